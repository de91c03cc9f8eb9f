/*
 * Turns the image's settings into a single draw command. BuildCommand takes the box from the
 * RectTransform, scales lengths from canvas units to pixels and fits the sprite's proportions if
 * asked; Emit appends the result.
 */
#include "engine/ui/Image.h"

#include <algorithm>

#include "engine/ui/RectTransform.h"

void Image::SetSprite(const Sprite& _Sprite) {
    m_Sprite = _Sprite;
    // The later of SetSprite and SetShape decides what is drawn. SetShape leaves the sprite
    // stored, so asking for the SPRITE shape again brings it back.
    m_Shape = m_Sprite.IsValid() ? ShapeKind::SPRITE : ShapeKind::RECTANGLE;
}

void Image::SetShape(ShapeKind _Shape, float _CornerRadius) {
    m_Shape = _Shape;
    m_CornerRadius = _CornerRadius;
}

void Image::SetOutline(float _Width, const Color& _Color) {
    m_OutlineWidth = _Width;
    m_OutlineColor = _Color;
}

void Image::SetFillAmount(float _Amount) {
    m_FillAmount = std::clamp(_Amount, 0.f, 1.f);
}

SpriteCommand Image::BuildCommand(float _Alpha) const {
    SpriteCommand c;
    const RectTransform* rt = GetRectTransform();
    if (!rt) return c;
    const ScreenBox box = ComputeScreenBox(*rt);
    // SetShape can ask for SPRITE while no valid sprite is set; a rectangle is drawn then.
    c.shape = m_Shape == ShapeKind::SPRITE && !m_Sprite.IsValid() ? ShapeKind::RECTANGLE : m_Shape;
    c.sprite = m_Sprite.name;
    c.rect = box.rect;
    c.rotation = box.rotation;
    c.pivot = box.pivot;
    c.flipX = box.flipX;
    c.flipY = box.flipY;
    c.color = DrawColor(GetColor(), _Alpha);
    c.cornerRadius = m_CornerRadius * box.scaleY;
    c.outlineWidth = m_OutlineWidth * box.scaleY;
    c.outlineColor = DrawColor(m_OutlineColor, _Alpha);
    c.desaturate = m_Desaturate;
    if (m_Type == ImageType::FILLED) c.fill = Fill{m_FillMethod, m_FillAmount, m_FillOrigin, m_FillClockwise};

    // Zero means the rect is left as it is.
    const float aspect =
        m_PreserveAspect && c.shape == ShapeKind::SPRITE && s_AspectLookup ? s_AspectLookup(m_Sprite) : 0.f;
    if (aspect > 0.f && c.rect.width > 0.f && c.rect.height > 0.f) {
        // Takes the tighter limit: a 200 by 100 rect with aspect 1 gives w = min(200, 100) = 100
        // and h = 100, and a pivot x of 0.5 moves the art right by 50.
        const float w = std::min(c.rect.width, c.rect.height * aspect);
        const float h = w / aspect;
        // The spare room is shared as the pivot says (a bottom pivot keeps the art at the bottom);
        // the box is top-left based, so the vertical fraction is measured from the top.
        c.rect.x += (c.rect.width - w) * c.pivot.x;
        c.rect.y += (c.rect.height - h) * c.pivot.y;
        c.rect.width = w;
        c.rect.height = h;
    }
    return c;
}

void Image::Emit(DrawList& _List, float _Alpha) {
    if (!GetRectTransform()) return;
    _List.AddSprite(BuildCommand(_Alpha));
}
