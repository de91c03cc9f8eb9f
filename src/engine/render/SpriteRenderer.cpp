/*
 * Turns a sprite or plain shape into a single SpriteCommand in pixels, placed by the pose that
 * WorldDraw gives for its transform.
 */
#include "engine/render/SpriteRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/render/WorldDraw.h"

void SpriteRenderer::SetSprite(const Sprite& _Sprite) {
    m_Sprite = _Sprite;
    m_Shape = ShapeKind::SPRITE;
}

void SpriteRenderer::SetShape(ShapeKind _Shape, float _CornerRadius) {
    m_Shape = _Shape;
    m_CornerRadius = _CornerRadius;
    // Forgets the old art, so GetSprite does not report a sprite that is no longer drawn.
    if (_Shape != ShapeKind::SPRITE) m_Sprite = Sprite();
}

void SpriteRenderer::Emit(WorldDraw& _Draw) const {
    const WorldPose pose = _Draw.Pose(*GetTransform());
    const float ppu = _Draw.PixelsPerUnit();
    SpriteCommand c;
    c.shape = m_Shape;
    if (c.shape == ShapeKind::SPRITE) c.sprite = m_Sprite.name;
    const Vec2 centre = _Draw.ToPixels(pose.position);
    const float w = std::fabs(m_Size.x * pose.scale.x) * ppu;
    const float h = std::fabs(m_Size.y * pose.scale.y) * ppu;
    c.rect = {centre.x - w * 0.5f, centre.y - h * 0.5f, w, h};
    c.rotation = pose.rotation;
    // The rectangle lost its sign to fabs, so mirroring travels in the flips. Two mirrors cancel:
    // m_FlipX with scale -1 and size 1 gives no flip.
    c.flipX = m_FlipX != (pose.scale.x * m_Size.x < 0.f);
    c.flipY = m_FlipY != (pose.scale.y * m_Size.y < 0.f);
    c.color = pose.Apply(m_Color);
    // A radius has one value for both axes, so the smaller scale rules: at scale (2, 0.5) a radius
    // of 0.2 becomes 0.1 world units.
    const float shapeScale = std::min(std::fabs(pose.scale.x), std::fabs(pose.scale.y)) * ppu;
    c.cornerRadius = m_CornerRadius * shapeScale;
    c.outlineWidth = m_OutlineWidth * shapeScale;
    c.outlineColor = pose.Apply(m_OutlineColor);
    c.desaturate = m_Desaturate;
    _Draw.AddSprite(std::move(c), m_MaskInteraction);
}
