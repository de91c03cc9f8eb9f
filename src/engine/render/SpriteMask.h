#pragma once
// SpriteMask: a world rectangle (size in world units, centred on the object, scaled by its
// transform) that sprite renderers with a mask interaction are shown inside or outside of.
// Every active mask of the scene applies to every such renderer; their union is the mask.
#include "engine/core/Component.h"
#include "engine/math/Rect.h"
#include "engine/math/Vec2.h"

// How a renderer relates to the scene's SpriteMasks.
enum class SpriteMaskInteraction { NONE, VISIBLE_INSIDE_MASK, VISIBLE_OUTSIDE_MASK };

class SpriteMask final : public Component {
public:
    SpriteMask() { m_NeedsUpdate = false; }

    Vec2 GetSize() const { return m_Size; }
    void SetSize(Vec2 _Size) { m_Size = _Size; }
    // The world rectangle it covers now (rotation ignored: masks are axis-aligned).
    Rect WorldRect() const;

private:
    void Enlist(Scene& _Scene) override;
    void Delist(Scene& _Scene) override;

    Vec2 m_Size{1.f, 1.f};
};
