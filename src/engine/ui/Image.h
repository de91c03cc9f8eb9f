#pragma once
// Image: a UI picture, a sprite or a plain shape filling its rect, tinted by its colour. A FILLED
// image shows only part of itself, horizontally, vertically or as a 360-degree sweep, for gauges,
// life bars and cooldowns. Without a sprite it is a plain rectangle of its colour.
#include <functional>

#include "engine/render/DrawList.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

enum class ImageType { SIMPLE, FILLED };

class Image final : public Graphic {
public:
    const Sprite& GetSprite() const { return m_Sprite; }
    // A sprite makes the image draw it; an empty one brings back the plain rectangle.
    void SetSprite(const Sprite& _Sprite);
    void SetSprite(const std::string& _Name) { SetSprite(Sprite(_Name)); }
    ShapeKind GetShape() const { return m_Shape; }
    // A plain shape instead of a sprite; the corner radius is in canvas units.
    void SetShape(ShapeKind _Shape, float _CornerRadius = 0.f);
    float GetCornerRadius() const { return m_CornerRadius; }
    // Plain shapes: a border this many canvas units wide inside the edge.
    void SetOutline(float _Width, const Color& _Color);
    bool GetDesaturate() const { return m_Desaturate; }
    void SetDesaturate(bool _Grey) { m_Desaturate = _Grey; }

    ImageType GetType() const { return m_Type; }
    void SetType(ImageType _Type) { m_Type = _Type; }
    FillMethod GetFillMethod() const { return m_FillMethod; }
    void SetFillMethod(FillMethod _Method) { m_FillMethod = _Method; }
    float GetFillAmount() const { return m_FillAmount; }
    // Clamped to 0..1; only a FILLED image shows it.
    void SetFillAmount(float _Amount);
    FillOrigin GetFillOrigin() const { return m_FillOrigin; }
    void SetFillOrigin(FillOrigin _Origin) { m_FillOrigin = _Origin; }
    bool GetFillClockwise() const { return m_FillClockwise; }
    void SetFillClockwise(bool _Clockwise) { m_FillClockwise = _Clockwise; }

    // Draws the sprite at its own proportions, as large as fits, placed by the pivot. Needs the
    // sprite's proportions (SetAspectLookup); without them the sprite fills the rect.
    bool GetPreserveAspect() const { return m_PreserveAspect; }
    void SetPreserveAspect(bool _Preserve) { m_PreserveAspect = _Preserve; }
    // Width / height of a sprite's art, or 0 when unknown. The backend, which loads the art,
    // installs it; headless runs have none.
    using AspectLookup = std::function<float(const Sprite&)>;
    static void SetAspectLookup(AspectLookup _Lookup) { s_AspectLookup = std::move(_Lookup); }

    void Emit(DrawList& _List, float _Alpha) override;
    // The command Emit would append, without appending it.
    SpriteCommand BuildCommand(float _Alpha) const;

private:
    Sprite m_Sprite;
    ShapeKind m_Shape = ShapeKind::RECTANGLE;
    float m_CornerRadius = 0.f;
    float m_OutlineWidth = 0.f;
    Color m_OutlineColor = Color::black();
    bool m_Desaturate = false;
    ImageType m_Type = ImageType::SIMPLE;
    FillMethod m_FillMethod = FillMethod::HORIZONTAL;
    float m_FillAmount = 1.f;
    FillOrigin m_FillOrigin = FillOrigin::LEFT;
    bool m_FillClockwise = true;
    bool m_PreserveAspect = false;
    static inline AspectLookup s_AspectLookup;
};
