/*
 * Animates one tab between its unselected and selected shape. Select starts Animate, which hands
 * ApplyState a new time each frame; ApplyState turns it into one blend value that drives the
 * corners, height, icon and width share together. The share stays in m_CurrentWidthPercent, so
 * Update can work the width out again when no animation is running.
 */
#include "game/screens/PanelButtonUI_Selection.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

void PanelButtonUI_Selection::Awake() {
    m_PixelMult = m_Tuning.m_UnselectedPixelMult;
    if (Image* image = m_ButtonImage.Get())
        m_ButtonTr = image->GetGameObject()->GetComponent<RectTransform>();
    // The unselected tabs share what the selected one leaves.
    const int others = std::max(1, m_ButtonCount - 1);
    m_DefaultWidthPercent = (1.f - m_Tuning.m_SelectionWidthPercent) / static_cast<float>(others);
    m_CurrentWidthPercent = m_DefaultWidthPercent;
    // This needs the rect and the default share set above; time 0 stands for the unselected end.
    ApplyState(0.f);
}

void PanelButtonUI_Selection::Update() {
    ApplyWidth();
}

void PanelButtonUI_Selection::ApplyWidth() {
    RectTransform* button = m_ButtonTr.Get();
    const RectTransform* bar = m_ButtonContainerTr.Get();
    if (!button || !bar) return;
    // On a bar 1000 wide with the default values, the selected tab gets 440 - 12 = 428 and each of
    // the two others 280 - 12 = 268.
    const float width = bar->GetSize().x * m_CurrentWidthPercent - m_Tuning.m_ButtonSpacing;
    button->SetSizeWithCurrentAnchors(RectTransform::Axis::HORIZONTAL, std::max(0.f, width));
}

void PanelButtonUI_Selection::Select(bool _Select) {
    // Two animations running at once would both write the same sizes.
    StopTask(m_Animation);
    m_Animation = StartTask(Animate(_Select));
}

TimedTask PanelButtonUI_Selection::Animate(bool _Select) {
    float t = 0.f;
    while (t < 1.f) {
        t += Time::unscaledDeltaTime() / m_Tuning.m_SelectionDuration;
        ApplyState(_Select ? t : 1.f - t);
        co_await NextFrame();
    }
}

void PanelButtonUI_Selection::ApplyState(float _Time) {
    const PanelButtonSelectionTuning& s = m_Tuning;
    // The clamp cuts the default curve's peak of 1.08 to 1, so no size goes beyond its selected
    // value.
    const float a = Mathf::Clamp01(s.m_SelectionCurve.Evaluate(_Time));
    // With the default values the corner radius goes from 40 / 1 = 40 to 40 / 0.7, about 57.
    m_PixelMult = Mathf::Lerp(s.m_UnselectedPixelMult, s.m_SelectedPixelMult, a);
    m_CurrentWidthPercent = Mathf::Lerp(m_DefaultWidthPercent, s.m_SelectionWidthPercent, a);
    if (Image* image = m_ButtonImage.Get()) {
        // Our images round their corners by a radius; a multiplier above 1 tightens them.
        image->SetShape(image->GetShape(), m_BaseCornerRadius / std::max(0.01f, m_PixelMult));
    }
    if (RectTransform* button = m_ButtonTr.Get())
        button->SetSizeWithCurrentAnchors(RectTransform::Axis::VERTICAL,
                                          Mathf::Lerp(s.m_SelectionHeight.x, s.m_SelectionHeight.y, a));
    if (RectTransform* icon = m_IconTr.Get()) {
        const Vec2 position = icon->GetAnchoredPosition();
        icon->SetAnchoredPosition({position.x, Mathf::Lerp(s.m_SelectionIconY.x, s.m_SelectionIconY.y, a)});
        const float scale = Mathf::Lerp(s.m_SelectionIconScale.x, s.m_SelectionIconScale.y, a);
        icon->SetLocalScale({scale, scale, scale});
    }
    ApplyWidth();
}
