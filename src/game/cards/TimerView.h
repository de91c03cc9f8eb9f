#pragma once
// TimerView: the match clock at the top of the screen, the energy-boost badge beside it, and the
// extra-time banner that opens across the middle when the extra time begins. The match lifecycle
// writes the clock; the banner plays on real time, so a pause (the tutorial) never freezes it.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/math/Curve.h"
#include "engine/math/Vec2.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/View.h"

// The banner's designer values. Durations are seconds of real time, above 0.
struct TimerViewTuning {
    // Opening, and again closing, of the banner's height.
    float m_ExtraTimeScaleDuration = 0.25f;
    Curve m_ExtraTimeScaleCurve{{{0.f, 0.f, 0.f, 0.f}, {0.7f, 1.08f, 0.f, 0.f}, {1.f, 1.f, 0.f, 0.f}}};
    // The banner's content slides in from the left by this many canvas units, stays, and
    // leaves to the right by as much.
    float m_ExtraTimeInnerPosOffset = 1100.f;
    float m_ExtraTimeInnerPosDuration = 0.35f;
    Curve m_ExtraTimeInnerPosCurve = Curve::EaseInOut(0.f, 0.f, 1.f, 1.f);
    float m_ExtraTimeInnerStayDuration = 1.4f;
};

class TimerView final : public View<TimerView> {
public:
    Ref<Text> m_TimerText;
    Ref<GameObject> m_EnergyBoostContainer;
    Ref<GameObject> m_ExtraTimeContainer;
    Ref<RectTransform> m_ExtraTimeInnerContainer;
    TimerViewTuning m_Tuning;

    // The clock as "mm:ss", and its colour (white, red in extra time).
    void SetTimer(const std::string& _Text);
    void SetTimerColor(const Color& _Color);
    // Shows the badge for the rest of the match and plays the banner once.
    void PlayExtraTime();

protected:
    // Starts with the badge, the banner and its content hidden.
    void Awake() override;

private:
    TimedTask ExtraTimeBanner();
    TimedTask SlideContent();
    TimedTask MoveContent(Vec2 _From, Vec2 _To);
    // Vertical scale of the banner, the others staying 1.
    void SetBannerHeight(float _ScaleY);
};
