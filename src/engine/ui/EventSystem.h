#pragma once
// EventSystem: turns the pointer into UI events, once per frame in its Update. A press goes to
// the topmost raycast target under the pointer (drawn last: the highest canvas, then the latest
// in hierarchy order) that no canvas group keeps from blocking raycasts and that no RectMask
// clips away; it then goes up the tree to the first component taking it (see PointerHandler).
// The release goes to whoever took the press, a click only when the release is over the same
// handler and the pointer did not start a drag; a press that moves past the drag threshold
// drags whatever takes drags (a scroll view). Whether a press does something is the widget's
// own business: a non-interactable button still catches the press, so nothing behind it does.
//
// One per scene (Ensure creates it); the playing scene's first enabled one is current, and a
// second one waits (with a warning) until the first goes. The game's world input asks
// IsPointerOverUI() to leave presses that land on the UI alone.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/math/Vec2.h"
#include "engine/ui/PointerHandler.h"

class Graphic;
class Transform;

class EventSystem final : public Component {
public:
    static EventSystem* GetCurrent();
    // The current event system, or a new one on its own object when there is none (null when
    // no scene is loaded).
    static EventSystem* Ensure();

    // The topmost raycast target at a screen point (see above), or none.
    static Graphic* Raycast(Vec2 _ScreenPoint);
    // Whether a press at the pointer would land on the UI (this frame's pointer).
    static bool IsPointerOverUI();
    // Whether a tap on the middle of _Target's rect would be taken by _Target: the middle is on
    // the screen, and what a press there lands on hands a click to _Target (nothing is drawn
    // over it that catches presses: a popup's dimmed screen, the tutorial's filter).
    static bool TapReaches(const Component* _Target);
    // The first active, enabled component on _From or above that takes _Kind.
    static Component* FindHandler(GameObject* _From, PointerEvent _Kind);

    // Past this distance in screen pixels a press becomes a drag (and no longer a click).
    float GetDragThreshold() const { return m_DragThreshold; }
    void SetDragThreshold(float _Pixels) { m_DragThreshold = _Pixels; }
    // The object the current press landed on; none when the pointer is up.
    GameObject* GetPressedObject() const { return m_PressedObject.Get(); }
    bool IsDragging() const { return m_Dragging; }
    // Whether this frame's pointer is over _Transform or one of its children.
    bool IsPointerOver(const Transform* _Transform) const;

    // Keyboard focus (an input field being edited); changing it deselects the previous one.
    Component* GetSelected() const { return m_Selected.Get(); }
    void SetSelected(Component* _Component);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void Enlist(Scene& _Scene) override;
    void Delist(Scene& _Scene) override;
    // Whether this is (or, destroyed this frame, was) the current one of its scene.
    bool IsCurrentOfItsScene() const;
    void Press(const PointerEventData& _Data, GameObject* _Hit);
    void Release(const PointerEventData& _Data, GameObject* _Hit);
    void TrackDrag(const PointerEventData& _Data);
    void CancelPress();
    // The handler if it still exists and takes events.
    static PointerHandler* Live(const Ref<Component>& _Handler);

    float m_DragThreshold = 10.f;
    bool m_Pressing = false;
    bool m_Dragging = false;
    bool m_ClickEligible = false;
    Vec2 m_PressPosition;
    Vec2 m_LastPosition;
    Ref<GameObject> m_PressedObject;
    Ref<GameObject> m_HoverObject;
    Ref<Component> m_DownHandler;
    Ref<Component> m_UpHandler;
    Ref<Component> m_ClickHandler;
    Ref<Component> m_DragHandler;
    Ref<Component> m_Selected;

    // The frame and pointer position m_HoverObject was found for.
    int m_HoverFrame = -1;
    Vec2 m_HoverPosition;
};
