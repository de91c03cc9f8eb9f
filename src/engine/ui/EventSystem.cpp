/*
 * Turns each frame's mouse state into pointer events on UI components. Update brings the layouts
 * up to date, finds the topmost graphic under the pointer and hands its object to Press and
 * Release, with TrackDrag in between; handlers are found by climbing from that object. Those
 * chosen at press time are kept as Refs and looked up again through Live before they are called.
 * The hover result is stamped with frame and position so that IsPointerOverUI can reuse it.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/platform/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTraversal.h"

namespace {
// Keeps the last graphic in draw order that the point hits.
class RaycastVisitor final : public UiVisitor {
public:
    explicit RaycastVisitor(Vec2 _Point) : m_Point(_Point) {}
    void Visit(RectTransform& _Node, const UiNodeState& _State) override {
        if (!_State.group.blocksRaycasts) return;
        if (_State.clip && !_State.clip->Contains(m_Point)) return;
        for (const auto& c : _Node.GetGameObject()->Components()) {
            if (!c->IsKind(Component::Kind::GRAPHIC)) continue;
            // The static_cast rests on the kind flag alone, so a component may carry GRAPHIC only
            // if it really is a Graphic.
            auto* g = static_cast<Graphic*>(c.get());
            if (g->GetRaycastTarget() && g->IsActiveAndEnabled() && g->Raycast(m_Point)) m_Hit = g;
        }
    }
    Graphic* Hit() const { return m_Hit; }

private:
    Vec2 m_Point;
    Graphic* m_Hit = nullptr;
};
} // namespace

EventSystem* EventSystem::GetCurrent() {
    Scene* scene = SceneManager::GetActiveScene();
    if (!scene) return nullptr;
    for (EventSystem* e : scene->Live<EventSystem>())
        if (!e->IsDestroyed()) return e;
    return nullptr;
}

EventSystem* EventSystem::Ensure() {
    if (EventSystem* current = GetCurrent()) return current;
    GameObject* go = GameObject::Create("EventSystem");
    return go ? go->AddComponent<EventSystem>() : nullptr;
}

bool EventSystem::IsCurrentOfItsScene() const {
    for (const EventSystem* e : GetGameObject()->GetScene()->Live<EventSystem>()) {
        // Tested before IsDestroyed, so a system already marked destroyed still counts as current
        // here, where GetCurrent would pass it over. OnDisable needs that to drop its press and
        // selection.
        if (e == this) return true;
        if (!e->IsDestroyed()) return false;
    }
    return false;
}

void EventSystem::Enlist(Scene& _Scene) {
    std::vector<EventSystem*>& live = _Scene.Live<EventSystem>();
    // Checked before the push, so the list holds just the others. The newcomer is listed all the
    // same and takes over once those before it are gone.
    if (std::any_of(live.begin(), live.end(), [](const EventSystem* _E) { return !_E->IsDestroyed(); }))
        Log::Warning("A second EventSystem on \"" + GetGameObject()->GetName() +
                     "\" is ignored while another is current");
    live.push_back(this);
}

void EventSystem::Delist(Scene& _Scene) {
    std::erase(_Scene.Live<EventSystem>(), this);
}

Graphic* EventSystem::Raycast(Vec2 _ScreenPoint) {
    Graphic* hit = nullptr;
    Canvas::ForEachActiveCanvas([&](Canvas* _Canvas) {
        RectTransform* root = _Canvas->GetRectTransform();
        if (!root) return;
        RaycastVisitor visitor(_ScreenPoint);
        UiTraversal::Walk(*root, visitor);
        // Canvases come bottom first, so a hit on a later one is on top.
        if (visitor.Hit()) hit = visitor.Hit();
    });
    return hit;
}

bool EventSystem::IsPointerOverUI() {
    const Vec2 pointer = Input::mousePosition();
    // The event system's answer for this frame when it has one: world input that runs after it
    // sees exactly what the UI saw.
    if (const EventSystem* events = GetCurrent();
        events && events->m_HoverFrame == Time::frameCount() && events->m_HoverPosition == pointer)
        return events->m_HoverObject.Get() != nullptr;
    // Raycast reads positions from the layout, so the layout has to be current first.
    Canvas::ForceUpdateCanvases();
    return Raycast(pointer) != nullptr;
}

bool EventSystem::TapReaches(const Component* _Target) {
    if (!_Target || !_Target->IsActiveAndEnabled()) return false;
    const auto* rect = _Target->GetGameObject()->GetComponent<RectTransform>();
    if (!rect) return false;
    Canvas::ForceUpdateCanvases();
    // One point stands for the whole target: a button covered at its centre counts as out of reach
    // even if its edges are free.
    const Vec2 middle = rect->GetWorldCenter();
    if (middle.x < 0.f || middle.y < 0.f || middle.x >= static_cast<float>(Screen::width()) ||
        middle.y >= static_cast<float>(Screen::height()))
        return false;
    const Graphic* hit = Raycast(middle);
    // The hit may be a label inside the target, so handlers are compared, not graphics. A graphic
    // of something else on top leads to another handler or to none, and the answer is false.
    return hit && FindHandler(hit->GetGameObject(), PointerEvent::CLICK) == _Target;
}

Component* EventSystem::FindHandler(GameObject* _From, PointerEvent _Kind) {
    // The nearest handler wins, so a press on a label reaches the button around it. Being
    // interactable is not asked here: a Button that is not still takes the click, and its Press
    // ignores it, instead of the click passing on to a parent.
    for (Transform* t = _From ? _From->GetTransform() : nullptr; t; t = t->GetParent()) {
        for (const auto& c : t->GetGameObject()->Components()) {
            if (c->IsDestroyed() || !c->IsActiveAndEnabled()) continue;
            if (auto* h = dynamic_cast<PointerHandler*>(c.get());
                h && (h->HandledPointerEvents() & static_cast<unsigned>(_Kind)))
                return c.get();
        }
    }
    return nullptr;
}

PointerHandler* EventSystem::Live(const Ref<Component>& _Handler) {
    Component* c = _Handler.Get();
    // Null for a component that was destroyed or disabled after it was stored, so late events are
    // dropped.
    if (!c || !c->IsActiveAndEnabled()) return nullptr;
    return dynamic_cast<PointerHandler*>(c);
}

bool EventSystem::IsPointerOver(const Transform* _Transform) const {
    const GameObject* hover = m_HoverObject.Get();
    return hover && _Transform && hover->GetTransform()->IsChildOf(_Transform);
}

void EventSystem::SetSelected(Component* _Component) {
    if (m_Selected.Get() == _Component) return;
    Ref<Component> previous = m_Selected;
    // Stored before either callback, so one that selects the same component again ends at the
    // check above instead of recursing.
    m_Selected = _Component;
    if (PointerHandler* h = Live(previous)) h->OnDeselect();
    if (PointerHandler* h = Live(m_Selected)) h->OnSelect();
}

void EventSystem::OnEnable() {
    // Without this the first delta would include all the way the pointer moved while the system
    // was disabled.
    m_LastPosition = Input::mousePosition();
}

void EventSystem::OnDisable() {
    if (!IsCurrentOfItsScene()) return;
    CancelPress();
    SetSelected(nullptr);
}

void EventSystem::CancelPress() {
    // Calls no handler, which lets Release clear the state before its callbacks run.
    m_Pressing = m_Dragging = m_ClickEligible = false;
    m_PressedObject.Reset();
    m_DownHandler.Reset();
    m_UpHandler.Reset();
    m_ClickHandler.Reset();
    m_DragHandler.Reset();
}

void EventSystem::Update() {
    // Other systems in the scene stay idle, or each event would go out twice.
    if (GetCurrent() != this) return;
    Canvas::ForceUpdateCanvases();

    PointerEventData data;
    data.position = Input::mousePosition();
    data.delta = data.position - m_LastPosition;
    m_LastPosition = data.position;

    const bool down = Input::GetMouseButtonDown(), up = Input::GetMouseButtonUp(),
               held = Input::GetMouseButton();
    const float lines = Input::mouseScrollDelta();
    // The walk over every canvas is the UI's largest cost in a frame, and most frames the pointer
    // neither moves nor presses: then the hover found last stands (IsPointerOverUI looks again
    // itself when asked on such a frame, as the frame stamp is not renewed).
    if (!down && !up && lines == 0.f && data.position == m_HoverPosition && m_HoverFrame >= 0) return;

    Graphic* hitGraphic = Raycast(data.position);
    GameObject* hit = hitGraphic ? hitGraphic->GetGameObject() : nullptr;
    // Recorded before any handler runs, so a handler that asks IsPointerOverUI gets this frame's
    // answer without another walk.
    m_HoverObject = hit;
    m_HoverFrame = Time::frameCount();
    m_HoverPosition = data.position;
    if (down && up && held) {
        // Released and pressed again within one frame: the old press ends first.
        Release(data, hit);
        Press(data, hit);
    } else {
        // This order lets a tap that starts and ends within one frame still click: Press stores
        // the handlers that Release then uses.
        if (down) Press(data, hit);
        if (m_Pressing) TrackDrag(data);
        if (up) Release(data, hit);
    }

    if (lines != 0.f) {
        // Filled in this late so that the press, drag and release events carry no scroll.
        data.scrollDelta = lines;
        if (auto* h = dynamic_cast<PointerHandler*>(FindHandler(hit, PointerEvent::SCROLL)))
            h->OnScroll(data);
    }
}

void EventSystem::Press(const PointerEventData& _Data, GameObject* _Hit) {
    CancelPress();
    m_Pressing = true;
    m_ClickEligible = true;
    m_PressPosition = _Data.position;
    m_PressedObject = _Hit;
    // Each kind is looked up on its own, so one press can send its down and click to a button and
    // its drag to a list around it.
    m_DownHandler = FindHandler(_Hit, PointerEvent::DOWN);
    m_UpHandler = FindHandler(_Hit, PointerEvent::UP);
    m_ClickHandler = FindHandler(_Hit, PointerEvent::CLICK);
    m_DragHandler = FindHandler(_Hit, PointerEvent::DRAG);

    // A press anywhere but on the focused field takes the focus away.
    if (FindHandler(_Hit, PointerEvent::SELECT) != m_Selected.Get()) SetSelected(nullptr);

    PointerEventData data = _Data;
    data.pressPosition = m_PressPosition;
    // Comes after the focus was dropped, so a handler that selects itself here keeps the
    // selection.
    if (PointerHandler* h = Live(m_DownHandler)) h->OnPointerDown(data);
}

void EventSystem::TrackDrag(const PointerEventData& _Data) {
    PointerHandler* h = Live(m_DragHandler);
    // Without a live drag handler the press stays eligible for a click, however far the pointer
    // wanders before it returns.
    if (!h) return;
    PointerEventData data = _Data;
    data.pressPosition = m_PressPosition;
    if (!m_Dragging) {
        // Measured from the press point, so slow movement adds up: with a threshold of 10, steps
        // of 4 pixels in one direction start the drag at the third, at 12.
        if (Vec2::Distance(_Data.position, m_PressPosition) < m_DragThreshold) return;
        m_Dragging = true;
        // From here on the release is no click, even back over the same button.
        m_ClickEligible = false;
        h->OnBeginDrag(data);
        // OnBeginDrag may have destroyed or disabled the handler, so it is looked up again.
        if (!(h = Live(m_DragHandler))) return;
    }
    if (!(data.delta == Vec2{})) h->OnDrag(data);
}

void EventSystem::Release(const PointerEventData& _Data, GameObject* _Hit) {
    // The button can come up with no press on record, for instance after OnDisable cancelled it.
    if (!m_Pressing) return;
    PointerEventData data = _Data;
    data.pressPosition = m_PressPosition;
    // Handlers may press, select or destroy things; work from copies and clear first.
    const Ref<Component> upHandler = m_UpHandler, clickHandler = m_ClickHandler, dragHandler = m_DragHandler;
    const bool clickEligible = m_ClickEligible, dragging = m_Dragging;
    // Worked out before the callbacks, which may change the hierarchy FindHandler climbs. Pressing
    // a button's label and releasing over its icon still counts, and the test of clickHandler
    // keeps two missing handlers from matching.
    const bool releasedOverClick =
        clickHandler && FindHandler(_Hit, PointerEvent::CLICK) == clickHandler.Get();
    CancelPress();

    // Each handler goes through Live just before its call, as the callback before it may have
    // destroyed it. Click and end of drag exclude each other, since starting a drag clears the
    // eligibility.
    if (PointerHandler* h = Live(upHandler)) h->OnPointerUp(data);
    if (clickEligible && releasedOverClick)
        if (PointerHandler* h = Live(clickHandler)) h->OnPointerClick(data);
    if (dragging)
        if (PointerHandler* h = Live(dragHandler)) h->OnEndDrag(data);
}
