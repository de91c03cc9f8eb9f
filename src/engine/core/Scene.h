#pragma once
// Scene: owns every game object of one loaded scene and runs their frame. One scene plays at a
// time (SceneManager::GetActiveScene answers which); templates' prototypes live in a scene of
// their own that never plays.
//
// Frame order (Scene::Frame): Start of components that have not started, Update of all, one
// resumption pass of timed tasks, LateUpdate of all, then deferred destruction (OnDisable and
// OnDestroy, then the memory). Objects created after the Start pass (in an Update, a task, a
// LateUpdate) join the lists at once but get their Start (and so their first Update) on the next
// frame; those created by a Start get theirs in the same pass.
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/TaskScheduler.h"

class Scene final {
public:
    explicit Scene(std::string _Name, bool _Plays = true);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& GetName() const { return m_Name; }

    void Frame();
    // Runs every deferred destruction now (also part of Frame).
    void FlushDestroyed();
    // Destroys every object, running OnDisable and OnDestroy.
    void Clear();
    void NotifyApplicationQuit();

    // Lifecycle calls of objects created inside a build wait until the outermost build ends,
    // so a template instance or a scene is wired completely before its first Awake.
    void BeginBuild();
    void EndBuild();
    // Make new objects go into this scene until the matching PopBuildTarget.
    void PushBuildTarget();
    void PopBuildTarget();

    // Calls _Visit(component) for every live component of live objects (active ones only unless
    // asked), in creation order, without building a list; _Visit returns false to stop early.
    template <class F> void ForEachComponent(bool _IncludeInactive, F&& _Visit) const {
        for (const auto& go : m_Objects) {
            if (!go || go->IsDestroyed() || (!_IncludeInactive && !go->activeInHierarchy())) continue;
            for (const auto& c : go->Components())
                if (!c->IsDestroyed() && !_Visit(c.get())) return;
        }
    }
    template <class T> std::vector<T*> FindObjectsOfType(bool _IncludeInactive = false) const {
        std::vector<T*> out;
        ForEachComponent(_IncludeInactive, [&](Component* _C) {
            if (auto* t = dynamic_cast<T*>(_C)) out.push_back(t);
            return true;
        });
        return out;
    }
    template <class T> T* FindObjectOfType(bool _IncludeInactive = false) const {
        T* found = nullptr;
        ForEachComponent(_IncludeInactive, [&](Component* _C) {
            found = dynamic_cast<T*>(_C);
            return found == nullptr;
        });
        return found;
    }
    GameObject* FindGameObject(const std::string& _Name) const;
    std::vector<GameObject*> RootObjects() const;
    std::size_t ObjectCount() const { return m_Objects.size() - m_ObjectHoles; }
    TaskScheduler& Tasks() { return m_Tasks; }
    bool Plays() const { return m_Plays; }

    // What an engine system keeps for this scene alone (its render passes, say): made on first
    // use, and gone with the scene, after its objects have left.
    template <class T> T& State() {
        const std::size_t id = StateId<T>();
        // Read by every ray cast: the making, once a scene, apart from the reading.
        if (id < m_States.size() && m_States[id]) [[likely]]
            return static_cast<StateOf<T>&>(*m_States[id]).value;
        return MakeState<T>(id);
    }
    // The components of kind T of this scene that are enlisted (see Component::Enlist): awake,
    // enabled and on active objects, in the order they became so. One destroyed this frame stays
    // until the frame ends (its OnDisable runs then), so walkers skip destroyed ones.
    template <class T> std::vector<T*>& Live() { return State<LiveList<T>>().items; }

    // Engine side (Object::Destroy).
    static void DestroyObject(Object* _Object);
    // At game time _Time; _Strictly waits for a frame later than it rather than one reaching it.
    static void DestroyObjectLater(Object* _Object, double _Time, bool _Strictly);

private:
    friend class GameObject;
    friend class Component;
    friend class TemplateLibrary;
    // The scene that new objects go into: the one being built (prototype builds included),
    // else the playing one; null when neither exists.
    static Scene* BuildTarget();
    void Adopt(std::unique_ptr<GameObject> _Object);
    // The component is on an active object: run its Awake and OnEnable now or after the build.
    void Activate(Component* _Component);
    void RunActivation(Component* _Component);
    void QueueStart(Component* _Component);
    void QueueDestroy(Object* _Object);
    void DestroyNow(GameObject* _Object);
    void ProcessDelayedDestroy();
    void RunExitHooks(Component* _Component);
    // Reusable copies (TemplateLibrary::Register): what a build of template _TemplateId made from
    // the objects and pending activations at those counts on is recorded as a copy to keep, when
    // it is the root's hierarchy alone.
    void MakeReusable(std::uint32_t _TemplateId, Component* _Root, std::size_t _ObjectsBefore,
                      std::size_t _PendingBefore);
    // A kept copy of the template, living again inside the build in progress; none when none waits.
    Component* ReviveCopy(std::uint32_t _TemplateId);
    // In FlushDestroyed: the destroyed copies still as built go to the kept ones instead of being
    // freed (their places in m_Objects are left empty).
    void KeepDestroyedCopies();
    void FreeKeptCopies();
    // Calls the hook on every started, active and enabled component of its list. Its loop is the
    // hottest of a frame: starting on a 64-byte boundary, it no longer moves across the
    // processor's fetch blocks as code elsewhere changes (a change in the ray casts alone made a
    // frame of a thousand updates 11% slower, with the very same instructions).
    [[gnu::aligned(64)]] void RunHook(std::uint8_t _Hook);
    // Takes a component's place in a hook's list (or in both, when it is destroyed), if it has one.
    void JoinHook(Component* _Component, std::uint8_t _Hook);
    void DropFromHook(Component* _Component, std::uint8_t _Hook);
    void DropUpdatable(Component* _Component);
    // Closes the empty places of the object list once they are half of it, of a hook list once
    // they are a quarter.
    void CompactLists();

    struct StateBase {
        virtual ~StateBase() = default;
    };
    template <class T> struct StateOf final : StateBase { T value; };
    template <class T> struct LiveList { std::vector<T*> items; };
    template <class T> [[gnu::noinline]] T& MakeState(std::size_t _Id) {
        if (_Id >= m_States.size()) m_States.resize(_Id + 1);
        m_States[_Id] = std::make_unique<StateOf<T>>();
        return static_cast<StateOf<T>&>(*m_States[_Id]).value;
    }
    static std::size_t NextStateId();
    template <class T> static std::size_t StateId() {
        static const std::size_t s_Id = NextStateId();
        return s_Id;
    }

    // First, so that it goes last: the objects' exit hooks still reach it.
    std::vector<std::unique_ptr<StateBase>> m_States;
    std::string m_Name;
    bool m_Plays;
    // The lists keep their order: a destroyed object or component leaves an empty place (none),
    // closed once there are enough of them, so that a frame in which shots end by the dozen does
    // not walk every object of the scene.
    std::vector<std::unique_ptr<GameObject>> m_Objects;
    std::size_t m_ObjectHoles = 0;
    // The components each per-frame hook is called on (Update, LateUpdate), in the order they
    // became active: one that turns out not to have the hook leaves that list.
    struct HookList {
        std::vector<Component*> items;
        std::size_t holes = 0;
    };
    HookList m_Hooks[Component::HOOK_COUNT];
    // The flush's: every object it takes, and the components destroyed on their own.
    std::vector<GameObject*> m_Leaving;
    std::vector<Component*> m_LeavingComponents;
    std::vector<Component*> m_StartQueue;
    std::vector<Component*> m_StartBatch;
    std::vector<Object*> m_DestroyQueue;
    std::vector<Object*> m_DestroyBatch;
    std::vector<GameObject*> m_DestroyOrder;
    std::vector<GameObject*> m_LosingComponents;
    struct Delayed {
        Ref<Object> target;
        double time;
        bool strictly;
    };
    std::vector<Delayed> m_DelayedDestroy;
    // The earliest time among them: until then a frame does not read the list (a battle keeps a
    // couple of hundred spent effects booked for removal).
    double m_NextDelayedTime = std::numeric_limits<double>::infinity();
    std::vector<Component*> m_PendingActivation;
    // Destroyed copies of reusable templates waiting to be handed out again, by template (their
    // root objects; each one's objects are held by its ReusableCopy).
    std::unordered_map<std::uint32_t, std::vector<GameObject*>> m_Kept;
    std::vector<GameObject*> m_Keeping;
    int m_BuildDepth = 0;
    TaskScheduler m_Tasks;

    static inline std::vector<Scene*> s_BuildTargets;
};

template <class T> std::vector<T*> FindObjectsOfType(bool _IncludeInactive = false) {
    Scene* s = SceneManager::GetActiveScene();
    return s ? s->FindObjectsOfType<T>(_IncludeInactive) : std::vector<T*>{};
}
template <class T> T* FindObjectOfType(bool _IncludeInactive = false) {
    Scene* s = SceneManager::GetActiveScene();
    return s ? s->FindObjectOfType<T>(_IncludeInactive) : nullptr;
}
