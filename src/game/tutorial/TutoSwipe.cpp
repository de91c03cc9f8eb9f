#include "game/tutorial/TutoSwipe.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"

void TutoSwipe::Awake() {
    m_Time = Time::time();
    // The ends are the container's left and right edges at mid-height, in the cursor's anchored
    // space: the cursor is anchored at the container's centre.
    if (const RectTransform* container = m_Container.Get()) {
        const Rect rect = container->GetRect();
        const float midY = rect.yMin() + rect.height * 0.5f;
        m_LeftPosition = {rect.xMin(), midY, 0.f};
        m_RightPosition = {rect.xMax(), midY, 0.f};
    }
}

void TutoSwipe::Update() {
    const float t = (Time::time() - m_Time) / m_AnimDuration;
    const float a = std::clamp(m_AnimCurve.Evaluate(t), 0.f, 1.f);
    const Vec3 from = m_GoRight ? m_LeftPosition : m_RightPosition;
    const Vec3 to = m_GoRight ? m_RightPosition : m_LeftPosition;
    const Vec3 position = from + (to - from) * a;
    if (RectTransform* cursor = m_Cursor.Get()) cursor->SetAnchoredPosition({position.x, position.y});
    if (t > 1.f) {
        m_Time = Time::time();
        m_GoRight = !m_GoRight;
    }
}
