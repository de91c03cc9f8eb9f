/*
 * Builds scene and UI objects from code in layers: AddObject and AddRect create the named object,
 * and the other helpers add a component to it and set it up. The world helpers go through
 * AddObject; the rect helpers set anchors, size and position on a RectTransform. The panel, label
 * and icon helpers take a rect made beforehand and add their component to its object. What they
 * create is returned, for the caller to adjust further.
 */
#include "game/content/BuildKit.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/content/Palette.h"

namespace {
// The dark outline of UI text, in canvas units.
constexpr float c_LabelOutline = 3.f;
} // namespace

GameObject* BuildKit::AddObject(const std::string& _Name, Transform* _Parent, Vec3 _LocalPosition) {
    GameObject* go = GameObject::Create(_Name, _Parent);
    go->GetTransform()->SetLocalPosition(_LocalPosition);
    return go;
}

SpriteRenderer* BuildKit::AddSprite(const std::string& _Name, Transform* _Parent, Vec3 _LocalPosition,
                                    const std::string& _Sprite, Vec2 _Size, int _SortingOrder) {
    SpriteRenderer* r = AddObject(_Name, _Parent, _LocalPosition)->AddComponent<SpriteRenderer>();
    r->SetSprite(_Sprite);
    r->SetSize(_Size);
    r->SetSortingOrder(_SortingOrder);
    return r;
}

SpriteRenderer* BuildKit::AddShape(const std::string& _Name, Transform* _Parent, Vec3 _LocalPosition,
                                   ShapeKind _Shape, Vec2 _Size, Color _Color, float _Radius,
                                   int _SortingOrder) {
    SpriteRenderer* r = AddObject(_Name, _Parent, _LocalPosition)->AddComponent<SpriteRenderer>();
    r->SetShape(_Shape, _Radius);
    r->SetSize(_Size);
    r->SetColor(_Color);
    r->SetSortingOrder(_SortingOrder);
    return r;
}

TextMesh* BuildKit::AddText(const std::string& _Name, Transform* _Parent, Vec3 _LocalPosition,
                            const std::string& _Text, float _CharacterSize, int _SortingOrder) {
    TextMesh* t = AddObject(_Name, _Parent, _LocalPosition)->AddComponent<TextMesh>();
    t->SetText(_Text);
    t->SetCharacterSize(_CharacterSize);
    t->SetSortingOrder(_SortingOrder);
    return t;
}

RectTransform* BuildKit::AddRect(const std::string& _Name, Transform* _Parent) {
    // Creating the object with a RectTransform is what makes the cast in AsRect valid.
    return AsRect(GameObject::Create<RectTransform>(_Name, _Parent));
}

RectTransform* BuildKit::AddRect(const std::string& _Name, Transform* _Parent, Vec2 _Anchor, Vec2 _Position,
                                 Vec2 _Size) {
    RectTransform* rt = AddRect(_Name, _Parent);
    // With both anchors on one point the parent's size adds nothing, so the size delta is the
    // rect's whole size.
    rt->SetAnchors(_Anchor, _Anchor);
    rt->SetSizeDelta(_Size);
    rt->SetAnchoredPosition(_Position);
    return rt;
}

RectTransform* BuildKit::AddFillingRect(const std::string& _Name, Transform* _Parent, Vec2 _SizeDelta) {
    RectTransform* rt = AddRect(_Name, _Parent);
    rt->FillParent();
    // A delta of {-20, -20} makes the rect 20 units narrower and 20 units less high than its
    // parent.
    rt->SetSizeDelta(_SizeDelta);
    return rt;
}

Image* BuildKit::AddPanel(RectTransform* _Rect, Color _Color, float _Radius, float _Outline) {
    Image* image = _Rect->GetGameObject()->AddComponent<Image>();
    // A radius of 0 or less gives the plain rectangle.
    image->SetShape(_Radius > 0.f ? ShapeKind::ROUNDED_RECTANGLE : ShapeKind::RECTANGLE, _Radius);
    image->SetColor(_Color);
    if (_Outline > 0.f) image->SetOutline(_Outline, Palette::c_Outline);
    return image;
}

Text* BuildKit::AddLabel(RectTransform* _Rect, const std::string& _Text, float _FontSize,
                         TextAlign _Alignment) {
    Text* text = _Rect->GetGameObject()->AddComponent<Text>();
    text->SetText(_Text);
    text->SetFontSize(_FontSize);
    text->SetAlignment(_Alignment);
    text->SetOutline(c_LabelOutline, Palette::c_Outline);
    text->SetRaycastTarget(false);
    return text;
}

Text* BuildKit::AddBoldLabel(RectTransform* _Rect, const std::string& _Text, float _FontSize,
                             TextAlign _Alignment) {
    Text* text = AddLabel(_Rect, _Text, _FontSize, _Alignment);
    text->SetBold(true);
    text->SetWrap(false);
    // Replaces the thinner outline that AddLabel has just set, so it has to come after that call.
    text->SetOutline(c_BoldOutline, Palette::c_Outline);
    return text;
}

RectTransform* BuildKit::AddSpanRect(const std::string& _Name, Transform* _Parent, const Span& _Span) {
    RectTransform* rt = AddRect(_Name, _Parent);
    rt->SetAnchors(_Span.anchorMin, _Span.anchorMax);
    // The anchored position set below places the pivot, so the pivot must be the corner that left
    // and bottom are measured to.
    rt->SetPivot(Anchor::c_BottomLeft);
    // The insets come off the size: in a parent 400 wide, left 24 and right 16 give a delta of
    // -40, so the rect is 360 wide and runs from 24 to 384. With both anchors on the top edge,
    // bottom -356 and top 32 give a height of 356 - 32 = 324.
    rt->SetSizeDelta({-_Span.left - _Span.right, -_Span.bottom - _Span.top});
    rt->SetAnchoredPosition({_Span.left, _Span.bottom});
    return rt;
}

Image* BuildKit::AddIcon(RectTransform* _Rect, const std::string& _Sprite) {
    Image* image = _Rect->GetGameObject()->AddComponent<Image>();
    if (!_Sprite.empty()) image->SetSprite(_Sprite);
    image->SetPreserveAspect(true);
    image->SetRaycastTarget(false);
    return image;
}

Image* BuildKit::AddBackdrop(RectTransform* _Rect, Color _Color, float _Radius, float _Outline) {
    Image* image = AddPanel(_Rect, _Color, _Radius, _Outline);
    image->SetRaycastTarget(false);
    return image;
}

void BuildKit::WakeView(Component* _View) {
    _View->GetGameObject()->SetActive(true);
}

RectTransform* BuildKit::AsRect(GameObject* _Object) {
    // The cast is unchecked: pass only an object created with a RectTransform, as AddRect does.
    return static_cast<RectTransform*>(_Object->GetTransform());
}
