#pragma once
// BuildKit: the calls every builder of objects from code makes (the templates, the scenes, the
// gallery), so each object is put together the same way: a named child at a local position, then
// its one component. World: objects, sprites, shapes and texts. UI: rects, panels and labels.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/math/Color.h"
#include "engine/math/Vec2.h"
#include "engine/math/Vec3.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/View.h"

class Transform;

// Points of a rect, as fractions of its width and height from its bottom-left corner: where a
// child rect is anchored in its parent, or the point of its own that a rect is placed by (its
// pivot).
struct Anchor final {
    static constexpr Vec2 c_BottomLeft{0.f, 0.f};
    static constexpr Vec2 c_Bottom{0.5f, 0.f};
    static constexpr Vec2 c_BottomRight{1.f, 0.f};
    static constexpr Vec2 c_Left{0.f, 0.5f};
    static constexpr Vec2 c_Centre{0.5f, 0.5f};
    static constexpr Vec2 c_Right{1.f, 0.5f};
    static constexpr Vec2 c_TopLeft{0.f, 1.f};
    static constexpr Vec2 c_Top{0.5f, 1.f};
    static constexpr Vec2 c_TopRight{1.f, 1.f};
};

// Where a span rect lies in its parent: its bottom-left corner follows the anchor point
// anchorMin and its top-right corner anchorMax (the whole parent unless told), then each edge
// moves in by its inset, in canvas units; a negative inset moves the edge out. Written with
// the fields' names, `{.anchorMin = Anchor::c_TopLeft, .left = 24.f, .bottom = -356.f, ...}`,
// so that a layout says which edge each number moves.
struct Span final {
    Vec2 anchorMin = Anchor::c_BottomLeft;
    Vec2 anchorMax = Anchor::c_TopRight;
    float left = 0.f;
    float bottom = 0.f;
    float right = 0.f;
    float top = 0.f;
};

class BuildKit final {
public:
    BuildKit() = delete;

    // An empty object under _Parent (at the scene's root without one).
    static GameObject* AddObject(const std::string& _Name, Transform* _Parent,
                                 Vec3 _LocalPosition = Vec3::zero());
    // An object drawing the sprite assets/Sprites/<_Sprite>.svg at _Size world units.
    static SpriteRenderer* AddSprite(const std::string& _Name, Transform* _Parent, Vec3 _LocalPosition,
                                     const std::string& _Sprite, Vec2 _Size, int _SortingOrder = 0);
    // An object drawing a flat shape; _Radius rounds a rounded rectangle's corners.
    static SpriteRenderer* AddShape(const std::string& _Name, Transform* _Parent, Vec3 _LocalPosition,
                                    ShapeKind _Shape, Vec2 _Size, Color _Color, float _Radius = 0.f,
                                    int _SortingOrder = 0);
    // An object showing a text in the world, _CharacterSize world units high.
    static TextMesh* AddText(const std::string& _Name, Transform* _Parent, Vec3 _LocalPosition,
                             const std::string& _Text, float _CharacterSize, int _SortingOrder = 0);

    // A rect under _Parent for a layout group (or the caller) to place.
    static RectTransform* AddRect(const std::string& _Name, Transform* _Parent);
    // A rect under _Parent anchored at one point of it (0..1 on each axis) and placed there by
    // its centre, in canvas units.
    static RectTransform* AddRect(const std::string& _Name, Transform* _Parent, Vec2 _Anchor, Vec2 _Position,
                                  Vec2 _Size);
    // A rect covering _Parent, grown (or, negative, shrunk) by _SizeDelta.
    static RectTransform* AddFillingRect(const std::string& _Name, Transform* _Parent, Vec2 _SizeDelta = {});
    // The rect's own background: a colour, with rounded corners and a dark outline when asked.
    static Image* AddPanel(RectTransform* _Rect, Color _Color, float _Radius = 0.f, float _Outline = 0.f);
    // The rect's text, white with the game's dark outline; presses go through it.
    static Text* AddLabel(RectTransform* _Rect, const std::string& _Text, float _FontSize,
                          TextAlign _Alignment = TextAlign::MIDDLE_CENTER);
    // The thickness of the dark outline around the screens' panels, buttons and badges, in
    // canvas units.
    static constexpr float c_PanelOutline = 6.f;
    // The thickness of the outline of the screens' bold numbers and words, in canvas units.
    static constexpr float c_BoldOutline = 5.f;
    // The screens' numbers and words: a label in bold, on one line, with the thick outline.
    static Text* AddBoldLabel(RectTransform* _Rect, const std::string& _Text, float _FontSize,
                              TextAlign _Alignment = TextAlign::MIDDLE_CENTER);
    // A rect spanning _Parent as _Span says. Its pivot is its bottom-left corner.
    static RectTransform* AddSpanRect(const std::string& _Name, Transform* _Parent, const Span& _Span);
    // Art drawn at its own proportions inside the rect (none yet for an empty name); presses go
    // through it.
    static Image* AddIcon(RectTransform* _Rect, const std::string& _Sprite);
    // A panel that lets presses through to what is under it.
    static Image* AddBackdrop(RectTransform* _Rect, Color _Color, float _Radius, float _Outline);

    // A view's own object, stretched over the canvas and faded through its group. It stays
    // inactive until WakeView, so that the view's creation step finds everything wired, also
    // when the view is built into a scene that already plays.
    template <class V>
    static V* AddView(const std::string& _Name, Transform* _Canvas, const ViewTuning& _Fades) {
        GameObject* go = AddFillingRect(_Name, _Canvas)->GetGameObject();
        go->SetActive(false);
        CanvasGroup* group = go->AddComponent<CanvasGroup>();
        V* view = go->AddComponent<V>();
        view->m_Group = group;
        view->m_ViewTuning = _Fades;
        return view;
    }
    // Runs the view's creation step, which hides it until its first Show.
    static void WakeView(Component* _View);

    static RectTransform* AsRect(GameObject* _Object);
};
