#pragma once
// PanelButtonUI_Selection: the selection animation of one tab of the preparation screen. The
// selected tab grows to a larger share of the bar's width, stands taller, lifts and enlarges its
// icon and rounds its corners differently; the other tabs share what it leaves. The width is
// taken from the bar every frame, so the tabs follow the bar when the screen is resized.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/TimedTask.h"
#include "engine/math/Curve.h"
#include "engine/math/Vec2.h"

class Image;
class RectTransform;

// The designer values of the tab animation (Settings/Screens.json, "m_TabSelection").
struct PanelButtonSelectionTuning {
    // Icon scale, unselected -> selected.
    Vec2 m_SelectionIconScale{1.f, 1.25f};
    // Icon local y above the tab's bottom edge, unselected -> selected (canvas units).
    Vec2 m_SelectionIconY{102.f, 126.f};
    // Share of the bar's width the selected tab takes (0..1).
    float m_SelectionWidthPercent = 0.44f;
    // Tab height, unselected -> selected (canvas units).
    Vec2 m_SelectionHeight{170.f, 206.f};
    // Seconds of real time the animation takes.
    float m_SelectionDuration = 0.25f;
    Curve m_SelectionCurve{{{0.f, 0.f, 0.f, 0.f}, {0.6f, 1.08f, 0.6f, 0.6f}, {1.f, 1.f, 0.f, 0.f}}};
    // The image's pixels-per-unit multiplier unselected and selected: the larger, the tighter the
    // rounded corners look (the corner radius is the base radius divided by it).
    float m_UnselectedPixelMult = 1.f;
    float m_SelectedPixelMult = 0.7f;
    // Canvas units taken off each tab's width, the gap between two tabs.
    float m_ButtonSpacing = 12.f;
};

class PanelButtonUI_Selection final : public Component {
public:
    PanelButtonSelectionTuning m_Tuning;
    Ref<RectTransform> m_ButtonContainerTr; // the whole tab bar
    int m_ButtonCount = 3;
    Ref<Image> m_ButtonImage; // its rect is resized
    Ref<RectTransform> m_IconTr;
    // The corner radius at a pixels-per-unit multiplier of 1.
    float m_BaseCornerRadius = 40.f;

    // Stops the animation running on this tab and starts one towards _Select from its start.
    void Select(bool _Select);

    float GetCurrentWidthPercent() const { return m_CurrentWidthPercent; }
    float GetDefaultWidthPercent() const { return m_DefaultWidthPercent; }
    float GetPixelMult() const { return m_PixelMult; }

protected:
    void Awake() override;
    void Update() override;

private:
    TimedTask Animate(bool _Select);
    void ApplyState(float _Time);
    void ApplyWidth();

    Ref<RectTransform> m_ButtonTr;
    float m_CurrentWidthPercent = 0.f;
    float m_DefaultWidthPercent = 0.f;
    float m_PixelMult = 1.f;
    TaskHandle m_Animation;
};
