/*
 * Fits a root canvas to the screen, lays it out when something changed and keeps it registered for
 * drawing. Enlist and Delist put it into and take it out of the scene's canvas list and render
 * passes together. Refresh may be called often, since it compares the layout version and screen
 * size with those of the last run before doing any work.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/platform/Input.h"
#include "engine/render/FrameRenderer.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiRenderer.h"

RectTransform* Canvas::GetRectTransform() const {
    return RectTransform::Of(GetTransform());
}

bool Canvas::IsRootCanvas() const {
    return GetTransform() && !GetTransform()->GetParent();
}

float Canvas::GetScaleFactor() const {
    // A reference without size cannot be divided by, so it means no scaling. Otherwise the smaller
    // ratio wins: 540 x 1200 against 1080 x 1920 gives 0.5 and 0.625, so 0.5.
    if (m_ReferenceResolution.x <= 0.f || m_ReferenceResolution.y <= 0.f) return 1.f;
    return std::min(static_cast<float>(Screen::width()) / m_ReferenceResolution.x,
                    static_cast<float>(Screen::height()) / m_ReferenceResolution.y);
}

void Canvas::SetSortOrder(int _Order) {
    if (_Order == m_SortOrder) return;
    m_SortOrder = _Order;
    // The pass order is set when the pass is added, so a new order needs a new pass. This also
    // moves the canvas to the end of the scene's list, and thus behind others of equal order.
    if (m_Registered) {
        Scene& scene = *GetGameObject()->GetScene();
        Unregister(scene);
        Register(scene);
    }
}

void Canvas::Awake() {
    if (!GetRectTransform())
        Log::Error("Canvas on \"" + GetGameObject()->GetName() +
                   "\" needs a RectTransform (create the object with GameObject::Create<RectTransform>); it "
                   "shows nothing");
}

void Canvas::Enlist(Scene& _Scene) {
    Register(_Scene);
}
void Canvas::Delist(Scene& _Scene) {
    Unregister(_Scene);
}

void Canvas::Register(Scene& _Scene) {
    if (m_Registered || !GetRectTransform()) return;
    if (!IsRootCanvas()) {
        if (!m_WarnedNested)
            Log::Warning("Canvas on \"" + GetGameObject()->GetName() +
                         "\" is not on a root object; it is drawn as part of the canvas above it");
        m_WarnedNested = true;
        return;
    }
    m_Registered = true;
    _Scene.Live<Canvas>().push_back(this);
    // The pass captures this, so Unregister has to remove it before the canvas goes away.
    m_PassId = FrameRenderer::AddPass(_Scene, c_PassOrderBase + m_SortOrder,
                                      [this](DrawList& _List) { UiRenderer::EmitCanvas(*this, _List); });
}

void Canvas::Unregister(Scene& _Scene) {
    if (!m_Registered) return;
    m_Registered = false;
    std::erase(_Scene.Live<Canvas>(), this);
    FrameRenderer::RemovePass(_Scene, m_PassId);
    m_PassId = 0;
}

void Canvas::LateUpdate() {
    Refresh();
}

void Canvas::Refresh() {
    RectTransform* rt = GetRectTransform();
    if (!rt || !IsRootCanvas()) return;
    Scene& scene = *GetGameObject()->GetScene();
    const Vec2 screen{static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
    // The reference resolution is not compared here; its setter clears m_LaidOut instead. Anything
    // new that affects the fit must do likewise or raise the layout version.
    if (m_LaidOut && m_LayoutVersion == RectTransform::LayoutVersion(scene) && m_LayoutScreen == screen)
        return;
    const float s = GetScaleFactor();
    // The root's own placement is overwritten at each layout, so values set on it by hand do not
    // last.
    rt->SetAnchors({0.f, 0.f}, {0.f, 0.f});
    rt->SetPivot({0.f, 0.f});
    rt->SetAnchoredPosition({0.f, 0.f});
    rt->SetLocalRotation(0.f);
    rt->SetLocalScale({s, s, 1.f});
    // The size is in canvas units: 540 x 1200 at factor 0.5 becomes 1080 x 2400, which the scale
    // brings back to the screen's size.
    rt->SetSizeDelta({static_cast<float>(Screen::width()) / s, static_cast<float>(Screen::height()) / s});
    LayoutGroup::LayoutTree(*rt);
    // Taken after the layout: what it moved itself is not a change to lay out again for. One pass
    // settles it: groups that fit their content are fitted, innermost first, before any
    // placement reads their sizes.
    m_LaidOut = true;
    m_LayoutVersion = RectTransform::LayoutVersion(scene);
    m_LayoutScreen = screen;
}

void Canvas::ForceUpdateCanvases() {
    ForEachActiveCanvas([](Canvas* _C) { _C->Refresh(); });
}

std::vector<Canvas*> Canvas::GetActiveCanvases() {
    std::vector<Canvas*> out;
    ForEachActiveCanvas([&](Canvas* _C) { out.push_back(_C); });
    return out;
}

Canvas* Canvas::FindRootCanvas(const Transform* _Transform) {
    if (!_Transform) return nullptr;
    const Transform* root = _Transform;
    // Climbs to the topmost ancestor and passes over nested canvases on the way; the result is
    // null if the root itself has none.
    while (root->GetParent())
        root = root->GetParent();
    return root->GetGameObject()->GetComponent<Canvas>();
}
