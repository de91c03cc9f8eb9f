#pragma once
// Component: behaviour attached to a GameObject. The scene calls the hooks below; every hook is a
// contract the engine keeps (pinned by tests):
//   Awake      once, when the component first exists on an active object (for a template
//              instance: after its whole hierarchy is built)
//   OnEnable   after Awake, and each time the component becomes active and enabled again
//   Start      once, on the first frame the component is active, before its first Update
//   Update     every frame while active and enabled
//   LateUpdate every frame after all Updates and task resumptions
//   OnDisable  when it stops being active and enabled (deactivation, disabling, destruction)
//   OnDestroy  once, at the end of the frame in which it was destroyed (only if it was awake)
// A copy of a reusable template (see TemplateLibrary::Register) lives again after its OnDestroy:
// OnReuse, then the hooks above from Awake on, as a new copy would have them.
#include <cstdint>
#include <exception>

#include "engine/core/Object.h"
#include "engine/core/TimedTask.h"

class GameObject;
class Scene;
class Transform;

class Component : public Object {
public:
    Component() = default;
    ~Component() override;

    GameObject* GetGameObject() const { return m_GameObject; }
    // Its object's, kept here too: the one every hook reads, without going through the object.
    Transform* GetTransform() const { return m_Transform; }

    // Disabled components get no Start, Update or LateUpdate, but their object stays active.
    bool IsEnabled() const { return m_Enabled; }
    void SetEnabled(bool _Enabled);
    // Enabled and its object active in the hierarchy, and not destroyed. (Defined in GameObject.h.)
    bool IsActiveAndEnabled() const;

    // A component with nothing to do for a while (a spent effect waiting for its removal) leaves
    // the Update walk, and comes back when it has work again: from the next frame on, after the
    // components that were in the walk before it. Both are cheap and may be called from any hook,
    // its own Update included; a reused copy starts in the walk again.
    void PauseUpdate();
    void ResumeUpdate();
    bool IsUpdatePaused() const { return m_UpdatePaused; }

    // The engine's own kinds that its walks over every node pick out among the components (the
    // UI walk looks for groups, masks, graphics and rect transforms on every node, several times
    // a frame): a flag the kind's constructor sets answers what a dynamic_cast per component
    // would, for a fraction of its cost.
    enum class Kind : std::uint8_t {
        RECT_TRANSFORM = 1,
        CANVAS_GROUP = 2,
        RECT_MASK = 4,
        GRAPHIC = 8,
        LAYOUT_GROUP = 16
    };
    bool IsKind(Kind _Kind) const { return (m_Kinds & static_cast<std::uint8_t>(_Kind)) != 0; }

    template <class T> T* GetComponent() const;
    template <class T> T* GetComponentInChildren(bool _IncludeInactive = false) const;

    // Starts a task owned by this component: it runs at once up to its first wait, then resumes
    // once per frame. It ends when it returns, on StopTask/StopAllTasks, when the object is
    // deactivated, or when this component is destroyed.
    TaskHandle StartTask(TimedTask _Task);
    void StopTask(TaskHandle _Handle);
    void StopAllTasks();

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // The two per-frame hooks. A component that does not override one is taken out of that
    // hook's list after its first call, so the frame walks only those with work to do: an
    // override must not call these two (Component's own) from its body.
    virtual void Update() { m_HookEmpty[UPDATE_HOOK] = true; }
    virtual void LateUpdate() { m_HookEmpty[LATE_UPDATE_HOOK] = true; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    // Called on every live component when the application quits normally, before the scene goes.
    virtual void OnApplicationQuit() {}
    // A copy of a reusable template is handed out again, before its Awake: put back what its last
    // life changed that the builder had set (the objects' places, active flags, layers and names,
    // and the components' enabled flags, are put back by the engine).
    virtual void OnReuse() {}

    // Components that never update (transforms) stay out of the per-frame lists.
    bool m_NeedsUpdate = true;
    // Only the constructors of the kinds named in Kind call this.
    void SetKind(Kind _Kind) { m_Kinds |= static_cast<std::uint8_t>(_Kind); }

private:
    // Engine kinds that the scene keeps a list of (colliders, cameras, canvases, renderers...)
    // join it here, just before their OnEnable, and leave it just after their OnDisable. They are
    // separate from those hooks so that a subclass overriding OnEnable cannot forget them.
    virtual void Enlist(Scene&) {}
    virtual void Delist(Scene&) {}
    // While enlisted, the object moved to another layer.
    virtual void LayerChanged(Scene&) {}
    void RunEnable();
    void RunDisable();

    friend class GameObject;
    friend class Scene;
    friend class TaskScheduler;
    void MarkDestroyed() override;
    // Runs a hook; an exception escaping it (a dead Ref used, a bug) becomes one error line and
    // the frame goes on with the next component.
    void Invoke(void (Component::*_Hook)(), const char* _HookName);
    void ReportHookFailure(const char* _HookName, std::exception_ptr _Error);

    GameObject* m_GameObject = nullptr;
    Transform* m_Transform = nullptr; // m_GameObject's, set with it
    bool m_Enabled = true;
    bool m_Awake = false;
    bool m_Started = false;
    bool m_EnabledCalled = false; // OnEnable ran and OnDisable has not yet
    // Per hook (Update, LateUpdate): in the scene's list of it, at that place; found to be
    // Component's own empty one, which keeps the component out of that list for good.
    enum Hook : std::uint8_t { UPDATE_HOOK = 0, LATE_UPDATE_HOOK = 1, HOOK_COUNT = 2 };
    bool m_InHookList[HOOK_COUNT] = {false, false};
    bool m_HookEmpty[HOOK_COUNT] = {false, false};
    bool m_UpdatePaused = false;
    bool m_Enlisted = false;
    std::uint8_t m_Kinds = 0;
    int m_TaskCount = 0; // live tasks owned, so stopping them costs nothing when none
    std::uint32_t m_HookIndex[HOOK_COUNT] = {0, 0};
};
