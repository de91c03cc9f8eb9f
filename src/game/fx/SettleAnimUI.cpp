#include "game/fx/SettleAnimUI.h"

#include "engine/core/Time.h"

void SettleAnimUI::Play(Vec2 _FromOffset, float _FromScale) {
    RectTransform* target = m_TargetTr.Get();
    if (!target) return;
    if (!m_HasRest) {
        m_Rest = target->GetAnchoredPosition();
        m_HasRest = true;
    }
    m_FromOffset = _FromOffset;
    m_FromScale = _FromScale;
    m_Time = 0.f;
    m_IsPlaying = true;
    Apply(_FromOffset, _FromScale);
}

void SettleAnimUI::Stop() {
    m_IsPlaying = false;
    if (m_HasRest) Apply(Vec2::zero(), 1.f);
}

void SettleAnimUI::OnDisable() {
    // A deactivated element comes back at rest, never stuck part-way. One played while hidden
    // has not begun: it waits, at its start, for the element to show.
    if (m_Time > 0.f) Stop();
}

void SettleAnimUI::Update() {
    if (!m_IsPlaying) return;
    m_Time += Time::deltaTime() / m_Tuning.m_Duration;
    if (m_Time >= 1.f) {
        Stop();
        return;
    }
    const float left = 1.f - m_Tuning.m_Curve.Evaluate(m_Time);
    Apply(m_FromOffset * left, 1.f + (m_FromScale - 1.f) * left);
}

void SettleAnimUI::Apply(Vec2 _Offset, float _Scale) {
    if (RectTransform* target = m_TargetTr.Get()) {
        target->SetAnchoredPosition(m_Rest + _Offset);
        target->SetLocalScale({_Scale, _Scale, 1.f});
    }
}
