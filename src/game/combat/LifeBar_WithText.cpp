/*
 * Adds the life as a number to the inherited fill, bounded so that overkill does not show as a
 * negative figure.
 */
#include "game/combat/LifeBar_WithText.h"

#include <algorithm>

#include "engine/math/Mathf.h"

void LifeBar_WithText::SetLife(float _Life, float _TotalLife) {
    LifeBar::SetLife(_Life, _TotalLife);
    // The inner max keeps the upper bound from falling below the lower one, which std::clamp does
    // not allow.
    const float shown = std::clamp(_Life, 0.f, std::max(_TotalLife, 0.f));
    if (m_Text) m_Text->SetText(std::to_string(RoundToInt(shown)));
}
