#pragma once
// Graphic: the base of everything the UI draws (Image, Text). It has a colour, a tint that
// Selectables drive (pressed, disabled) without touching the colour the game set, and decides
// whether presses can land on it (raycastTarget). Graphics are drawn in hierarchy order: a parent
// before its children, siblings in order, so the last drawn is the topmost.
#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vec2.h"

class DrawList;
class RectTransform;

// Where a RectTransform lands in the DrawList's space: a rect in drawable pixels, top-left
// origin, and the rotation about the pivot that the DrawList applies.
struct ScreenBox {
    Rect rect;
    float rotation = 0.f;   // degrees, counter-clockwise on screen
    Vec2 pivot{0.5f, 0.5f}; // fractions of rect from its top-left
    float scaleY = 1.f;     // canvas units to pixels, vertically (font sizes, outlines)
    bool flipX = false;
    bool flipY = false;
};

class Graphic : public Component {
public:
    Graphic() {
        m_NeedsUpdate = false;
        SetKind(Kind::GRAPHIC);
    }

    const Color& GetColor() const { return m_Color; }
    void SetColor(const Color& _Color) { m_Color = _Color; }
    // Multiplies the colour when drawn; white unless a Selectable is tinting this graphic.
    const Color& GetTint() const { return m_Tint; }
    void SetTint(const Color& _Tint) { m_Tint = _Tint; }
    bool GetRaycastTarget() const { return m_RaycastTarget; }
    void SetRaycastTarget(bool _Target) { m_RaycastTarget = _Target; }

    RectTransform* GetRectTransform() const;
    // Whether a press at this screen point lands on the graphic (its rect; nothing for a rect
    // without area). Masks and groups are the EventSystem's business.
    virtual bool Raycast(Vec2 _ScreenPoint) const;
    // Appends the graphic's commands. _Alpha is what the canvas groups above leave of opacity.
    virtual void Emit(DrawList& _List, float _Alpha) = 0;

    // Colour, tint and group alpha together, as drawn.
    Color DrawColor(const Color& _Base, float _Alpha) const;
    // The drawable-space box of a RectTransform (bottom-left UI space flipped to top-left).
    static ScreenBox ComputeScreenBox(const RectTransform& _Rect);

private:
    Color m_Color = Color::white();
    Color m_Tint = Color::white();
    bool m_RaycastTarget = true;
};
