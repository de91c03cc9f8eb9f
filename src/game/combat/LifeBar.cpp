/*
 * Shows life as the width of a fill sprite and the level as text. It stores only the ratio, not
 * the life itself, so the owner must call SetLife after each change.
 */
#include "game/combat/LifeBar.h"

#include <algorithm>

#include "engine/core/Transform.h"

void LifeBar::SetLevel(const std::string& _LevelStr) {
    if (m_LevelText) m_LevelText->SetText(_LevelStr);
}

std::string LifeBar::GetLevelText() const {
    return m_LevelText ? m_LevelText->GetText() : std::string();
}

void LifeBar::SetLife(float _Life, float _TotalLife) {
    // A NaN ratio (no total yet) must not reach the renderer.
    const float ratio = _TotalLife > 0.f ? _Life / _TotalLife : 0.f;
    m_FillAmount = std::clamp(ratio, 0.f, 1.f);
    if (SpriteRenderer* fill = m_LifeFill.Get()) {
        const float width = m_FillWidth * m_FillAmount;
        Vec2 size = fill->GetSize();
        fill->SetSize({width, size.y});
        Transform* t = fill->GetTransform();
        Vec3 p = t->GetLocalPosition();
        // The position set is the sprite's centre, which must move with the width to keep the left
        // edge still: with the default sizes, half life gives width 0.5 and x -0.25.
        t->SetLocalPosition({m_FillLeft + width * 0.5f, p.y, p.z});
    }
}
