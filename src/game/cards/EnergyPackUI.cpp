#include "game/cards/EnergyPackUI.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/math/Mathf.h"

void EnergyPackUI::SetFill(float _Fill) {
    m_Fill = _Fill;
    if (Image* fill = m_FillImage.Get()) fill->SetFillAmount(_Fill);
    if (_Fill < m_Drained && m_DrainImage.Get()) {
        // A drain under way goes on toward the new fill, from where it stands.
        if (!m_IsDraining) {
            m_DrainFrom = m_Drained;
            m_DrainTime = 0.f;
            m_IsDraining = true;
        }
        return;
    }
    m_IsDraining = false;
    ShowDrain(_Fill);
}

void EnergyPackUI::OnDisable() {
    // Hidden part-way, the cell comes back showing its fill alone.
    m_IsDraining = false;
    ShowDrain(m_Fill);
}

void EnergyPackUI::Update() {
    if (!m_IsDraining) return;
    m_DrainTime += Time::deltaTime();
    const float t = (m_DrainTime - m_Drain.m_Delay) / m_Drain.m_Duration;
    if (t >= 1.f) {
        m_IsDraining = false;
        ShowDrain(m_Fill);
        return;
    }
    if (t <= 0.f) return;
    const float share = std::clamp(m_Drain.m_Curve.Evaluate(t), 0.f, 1.f);
    ShowDrain(std::max(m_Fill, Mathf::Lerp(m_DrainFrom, m_Fill, share)));
}

void EnergyPackUI::ShowDrain(float _Fill) {
    m_Drained = _Fill;
    if (Image* drain = m_DrainImage.Get()) drain->SetFillAmount(_Fill);
}
