#pragma once
// LifeBar: the bar above a turret or a base: a level badge and a fill that shows the share of
// life left. The fill is a sprite stretched from the bar's left edge.
#include <string>

#include "engine/core/Component.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"

class LifeBar : public Component {
public:
    LifeBar() { m_NeedsUpdate = false; }

    Ref<TextMesh> m_LevelText;
    Ref<SpriteRenderer> m_LifeFill;
    // The fill at a full bar: its width and the local x of its left edge.
    float m_FillWidth = 1.f;
    float m_FillLeft = -0.5f;

    void SetLevel(const std::string& _LevelStr);
    // Fill = life over total, within 0..1 (0 while there is no total yet).
    virtual void SetLife(float _Life, float _TotalLife);

    float GetFillAmount() const { return m_FillAmount; }
    std::string GetLevelText() const;

private:
    float m_FillAmount = 1.f;
};
