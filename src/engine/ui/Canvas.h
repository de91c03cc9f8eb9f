#pragma once
// Canvas: the root of a screen-space UI. Its RectTransform is fitted to the screen, with a
// reference resolution of 1080 x 1920 (the layout is designed at that size) scaled to the
// drawable: the scale factor is the smaller of width / 1080 and height / 1920, so the whole
// reference layout is always visible and never cropped; on a screen of another shape the canvas
// gains room along the other axis, which stretching anchors take up. The window is letterboxed
// to 9:16, where both ratios agree.
//
// Canvases draw above the world, in ascending sort order (equal orders in the order they were
// enabled); input goes to the topmost first. A Canvas belongs on a root object created with a
// RectTransform; a nested one is only a part of the canvas above it.
#include <cstdint>
#include <limits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/math/Vec2.h"

class RectTransform;
class Transform;

class Canvas final : public Component {
public:
    static constexpr float c_ReferenceWidth = 1080.f;
    static constexpr float c_ReferenceHeight = 1920.f;
    // Canvas passes draw after the world pass: order c_PassOrderBase + sort order.
    static constexpr int c_PassOrderBase = 100;

    Vec2 GetReferenceResolution() const { return m_ReferenceResolution; }
    void SetReferenceResolution(Vec2 _Resolution) {
        m_ReferenceResolution = _Resolution;
        m_LaidOut = false;
    }
    int GetSortOrder() const { return m_SortOrder; }
    void SetSortOrder(int _Order);
    // Canvas units to screen pixels for the current screen size.
    float GetScaleFactor() const;
    RectTransform* GetRectTransform() const;
    // On a root object: only then does it fit the screen and draw.
    bool IsRootCanvas() const;

    // Fits the root to the screen and runs the layout groups, when anything the layout reads
    // (a RectTransform, a layout group's settings, the screen size) changed since it last did.
    // The event system asks before input dispatch, the canvas after the Updates and the renderer
    // before drawing, so a frame lays out once when something changed and not at all otherwise.
    // Call it when freshly built UI must report its positions at once.
    void Refresh();
    static void ForceUpdateCanvases();
    // The playing scene's root canvases that draw, bottom first.
    static std::vector<Canvas*> GetActiveCanvases();
    // The same canvases in the same order, visited without building a list: input, layout and
    // drawing walk them every frame. _Visit must not enable or disable canvases.
    template <class F> static void ForEachActiveCanvas(F&& _Visit);
    // The root canvas _Transform draws in, if any.
    static Canvas* FindRootCanvas(const Transform* _Transform);

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    // An enabled root canvas is in its scene's list of canvases and has a render pass there.
    void Enlist(Scene& _Scene) override;
    void Delist(Scene& _Scene) override;
    void Register(Scene& _Scene);
    void Unregister(Scene& _Scene);

    Vec2 m_ReferenceResolution{c_ReferenceWidth, c_ReferenceHeight};
    int m_SortOrder = 0;
    int m_PassId = 0;
    bool m_Registered = false;
    bool m_WarnedNested = false;
    // What the last layout was made for.
    bool m_LaidOut = false;
    std::uint64_t m_LayoutVersion = 0;
    Vec2 m_LayoutScreen;
};

template <class F> void Canvas::ForEachActiveCanvas(F&& _Visit) {
    Scene* scene = SceneManager::GetActiveScene();
    if (!scene) return;
    const std::vector<Canvas*>& live = scene->Live<Canvas>();
    auto draws = [](const Canvas* _C) { return _C->IsActiveAndEnabled() && _C->IsRootCanvas(); };
    // A scene holds a handful of root canvases: one pass per distinct sort order, lowest first,
    // each in list order, sorts them stably with no buffer.
    bool any = true;
    long long after = std::numeric_limits<long long>::min();
    while (any) {
        any = false;
        long long next = std::numeric_limits<long long>::max();
        for (const Canvas* c : live)
            if (draws(c) && c->m_SortOrder > after && c->m_SortOrder < next) {
                next = c->m_SortOrder;
                any = true;
            }
        if (!any) return;
        for (std::size_t i = 0; i < live.size(); ++i)
            if (draws(live[i]) && live[i]->m_SortOrder == next) _Visit(live[i]);
        after = next;
    }
}
