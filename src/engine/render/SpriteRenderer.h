#pragma once
// SpriteRenderer: draws a sprite, or a plain shape, centred on its object in the world. Size is
// in world units before the transform's scale (a negative size or scale mirrors it, as a flip
// does); the transform's rotation turns it.
#include "engine/math/Color.h"
#include "engine/math/Vec2.h"
#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteMask.h"

class SpriteRenderer final : public Renderer {
public:
    const Sprite& GetSprite() const { return m_Sprite; }
    // Setting a sprite makes the renderer draw it (shape SPRITE); an empty one draws nothing.
    void SetSprite(const Sprite& _Sprite);
    void SetSprite(const std::string& _Name) { SetSprite(Sprite(_Name)); }
    ShapeKind GetShape() const { return m_Shape; }
    // A plain shape instead of a sprite (RECTANGLE, ROUNDED_RECTANGLE, ELLIPSE).
    void SetShape(ShapeKind _Shape, float _CornerRadius = 0.f);
    float GetCornerRadius() const { return m_CornerRadius; } // world units

    const Color& GetColor() const { return m_Color; }
    void SetColor(const Color& _Color) { m_Color = _Color; }
    Vec2 GetSize() const { return m_Size; }
    void SetSize(Vec2 _Size) { m_Size = _Size; }
    bool GetFlipX() const { return m_FlipX; }
    void SetFlipX(bool _Flip) { m_FlipX = _Flip; }
    bool GetFlipY() const { return m_FlipY; }
    void SetFlipY(bool _Flip) { m_FlipY = _Flip; }
    SpriteMaskInteraction GetMaskInteraction() const { return m_MaskInteraction; }
    void SetMaskInteraction(SpriteMaskInteraction _Interaction) { m_MaskInteraction = _Interaction; }
    // Plain shapes: a border of this many world units inside the edge.
    float GetOutlineWidth() const { return m_OutlineWidth; }
    const Color& GetOutlineColor() const { return m_OutlineColor; }
    void SetOutline(float _Width, const Color& _Color) {
        m_OutlineWidth = _Width;
        m_OutlineColor = _Color;
    }
    bool GetDesaturate() const { return m_Desaturate; }
    void SetDesaturate(bool _Grey) { m_Desaturate = _Grey; }

    void Emit(WorldDraw& _Draw) const override;

private:
    Sprite m_Sprite;
    ShapeKind m_Shape = ShapeKind::RECTANGLE;
    float m_CornerRadius = 0.f;
    Color m_Color = Color::white();
    Vec2 m_Size{1.f, 1.f};
    bool m_FlipX = false;
    bool m_FlipY = false;
    bool m_Desaturate = false;
    SpriteMaskInteraction m_MaskInteraction = SpriteMaskInteraction::NONE;
    float m_OutlineWidth = 0.f;
    Color m_OutlineColor = Color::black();
};
