#pragma once
// BonusFeedbacksView: the overlay that flies a reward line from a point of the screen to a place
// given as a share of the screen (the earn animation of the currencies): it moves along a curve,
// swells and shrinks on another, and is destroyed on arrival. Real time.
#include "engine/core/Object.h"
#include "engine/math/Curve.h"
#include "engine/math/Vec2.h"
#include "engine/math/Vec3.h"
#include "engine/ui/RectTransform.h"
#include "game/core/View.h"

struct CurrencyEarnAnim;
struct BonusFeedbacksTuning {
    // Seconds of real time (above 0) of one flight.
    float m_BonusDuration = 0.8f;
    Curve m_BonusMoveCurve = Curve::EaseInOut(0.f, 0.f, 1.f, 1.f);
    // The line's scale where the scale curve peaks (1 at its zeroes).
    float m_BonusScaleFactor = 1.4f;
    Curve m_BonusScaleCurve{{{0.f, 0.f, 0.f, 4.f}, {0.5f, 1.f, 0.f, 0.f}, {1.f, 0.f, -4.f, 0.f}}};
};

class BonusFeedbacksView final : public View<BonusFeedbacksView> {
public:
    BonusFeedbacksTuning m_Tuning;
    // Covers the screen; the flying lines are its children.
    Ref<RectTransform> m_BonusContainerTr;

    BonusFeedbacksView() { m_NeedsUpdate = false; }

    // _FromPos is a screen point, or a world point seen through the main camera when _WorldPos;
    // _ToPos is a share (0..1) of the container's top-right corner on each axis.
    void PlayBonusAnim(RectTransform* _Rect, bool _WorldPos, Vec3 _FromPos, Vec3 _ToPos);
    // CurrencyManager::onEarnAnim: the line made and flown, only while this view is shown.
    void OnEarnAnim(const CurrencyEarnAnim& _Anim);

protected:
    // A line whose flight was cut short (the view hidden on the way) goes with it, rather than
    // waiting frozen for the view to be shown again.
    void OnDisable() override;

private:
    TimedTask Fly(Ref<RectTransform> _Rect, Vec3 _From, Vec3 _To);
};
