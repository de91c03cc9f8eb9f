#pragma once
// TutoSwipe: a free-standing swipe hint: a cursor sliding across its container, right to left
// first, then back, on game time (it stands still while the match is paused).
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Curve.h"
#include "engine/math/Vec3.h"

class RectTransform;

class TutoSwipe final : public Component {
public:
    Ref<RectTransform> m_Container;
    Ref<RectTransform> m_Cursor;
    // Seconds of one pass (above 0), and its progress over the pass.
    float m_AnimDuration = 1.f;
    Curve m_AnimCurve = Curve::EaseInOut(0.f, 0.f, 1.f, 1.f);

    bool IsGoingRight() const { return m_GoRight; }

protected:
    void Awake() override;
    void Update() override;

private:
    Vec3 m_LeftPosition;
    Vec3 m_RightPosition;
    bool m_GoRight = false;
    float m_Time = 0.f;
};
