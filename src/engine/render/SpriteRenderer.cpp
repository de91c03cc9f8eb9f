#include "engine/render/SpriteRenderer.h"

void SpriteRenderer::SetSprite(const Sprite& _Sprite) {
    m_Sprite = _Sprite;
    m_Shape = ShapeKind::SPRITE;
}

void SpriteRenderer::SetShape(ShapeKind _Shape, float _CornerRadius) {
    m_Shape = _Shape;
    m_CornerRadius = _CornerRadius;
    if (_Shape != ShapeKind::SPRITE) m_Sprite = Sprite();
}
