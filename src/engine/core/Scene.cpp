#include "engine/core/Scene.h"

#include <algorithm>
#include <exception>

#include "engine/core/Log.h"
#include "engine/core/ReusableCopy.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"

Scene::Scene(std::string _Name, bool _Plays) : m_Name(std::move(_Name)), m_Plays(_Plays) {
    for (HookList& list : m_Hooks)
        list.items.reserve(256);
    m_StartQueue.reserve(64);
    m_StartBatch.reserve(64);
    m_DestroyQueue.reserve(64);
}

Scene::~Scene() {
    Clear();
    std::erase(s_BuildTargets, this);
}

std::size_t Scene::NextStateId() {
    static std::size_t s_Next = 0;
    return s_Next++;
}

Scene* Scene::BuildTarget() {
    if (!s_BuildTargets.empty()) return s_BuildTargets.back();
    return SceneManager::GetActiveScene();
}

void Scene::PushBuildTarget() {
    s_BuildTargets.push_back(this);
}
void Scene::PopBuildTarget() {
    if (!s_BuildTargets.empty() && s_BuildTargets.back() == this) s_BuildTargets.pop_back();
}

void Scene::BeginBuild() {
    ++m_BuildDepth;
}

void Scene::EndBuild() {
    if (m_BuildDepth == 0 || --m_BuildDepth > 0) return;
    // Activations run in creation order; any they cause run immediately (depth is 0 again).
    for (std::size_t i = 0; i < m_PendingActivation.size(); ++i)
        RunActivation(m_PendingActivation[i]);
    m_PendingActivation.clear();
}

void Scene::Adopt(std::unique_ptr<GameObject> _Object) {
    _Object->m_SceneIndex = m_Objects.size();
    m_Objects.push_back(std::move(_Object));
}

void Scene::Activate(Component* _Component) {
    if (!m_Plays) return;
    if (m_BuildDepth > 0) {
        m_PendingActivation.push_back(_Component);
        return;
    }
    RunActivation(_Component);
}

void Scene::RunActivation(Component* _C) {
    if (_C->IsDestroyed() || _C->m_Awake || !_C->m_GameObject->activeInHierarchy()) return;
    _C->m_Awake = true;
    _C->Invoke(&Component::Awake, "Awake");
    if (_C->m_NeedsUpdate)
        for (std::uint8_t hook = 0; hook < Component::HOOK_COUNT; ++hook)
            if (hook != Component::UPDATE_HOOK || !_C->m_UpdatePaused) JoinHook(_C, hook);
    if (_C->IsDestroyed() || !_C->m_Enabled || !_C->m_GameObject->activeInHierarchy()) return;
    if (!_C->m_EnabledCalled) _C->RunEnable();
    QueueStart(_C);
}

void Scene::QueueStart(Component* _Component) {
    if (_Component->m_NeedsUpdate) m_StartQueue.push_back(_Component);
}

void Scene::Frame() {
    // Start: those that became active since the last frame; Starts that start others run too.
    while (!m_StartQueue.empty()) {
        m_StartBatch.swap(m_StartQueue);
        for (Component* c : m_StartBatch) {
            if (c->m_Started || !c->IsActiveAndEnabled()) continue;
            c->m_Started = true;
            c->Invoke(&Component::Start, "Start");
        }
        m_StartBatch.clear();
    }

    RunHook(Component::UPDATE_HOOK);
    m_Tasks.ResumeAll();
    RunHook(Component::LATE_UPDATE_HOOK);

    ProcessDelayedDestroy();
    FlushDestroyed();
}

void Scene::RunHook(std::uint8_t _Hook) {
    std::vector<Component*>& items = m_Hooks[_Hook].items;
    // Components added during the walk are appended and wait for their Start next frame.
    const std::size_t n = items.size();
    for (std::size_t i = 0; i < n; ++i) {
        // The components, their objects and their transforms lie all over the heap, and reading
        // each for the first time in a frame is most of what a short hook costs: ask for them a
        // few places ahead, each step of the chain once the one before it has had time to come,
        // and of each the lines that the walk and a moving object's hook read.
        if (i + 8 < n)
            if (const Component* ahead = items[i + 8]) __builtin_prefetch(&ahead->m_GameObject);
        if (i + 4 < n)
            if (const Component* ahead = items[i + 4]) {
                __builtin_prefetch(&ahead->m_GameObject->m_ActiveInHierarchy);
                __builtin_prefetch(&ahead->m_Transform->m_WorldDirty);
                __builtin_prefetch(&ahead->m_Transform->m_LocalPosition);
            }
        Component* c = items[i];
        if (!c || !c->m_Started || !c->IsActiveAndEnabled()) continue;
        // The hot loop calls the hook directly; Invoke's indirection costs more than the call.
        try {
            if (_Hook == Component::UPDATE_HOOK)
                c->Update();
            else
                c->LateUpdate();
        } catch (...) {
            c->ReportHookFailure(_Hook == Component::UPDATE_HOOK ? "Update" : "LateUpdate",
                                 std::current_exception());
        }
        // Component's own empty hook ran: the component has nothing to do in this one.
        if (c->m_HookEmpty[_Hook]) DropFromHook(c, _Hook);
    }
}

void Scene::DestroyObject(Object* _Object) {
    GameObject* go = dynamic_cast<GameObject*>(_Object);
    Component* comp = go ? nullptr : dynamic_cast<Component*>(_Object);
    if (comp && dynamic_cast<Transform*>(comp)) {
        Log::Error("A Transform cannot be destroyed on its own; destroy its game object \"" +
                   comp->GetGameObject()->GetName() + "\"");
        return;
    }
    Scene* scene = go ? go->m_Scene : (comp && comp->m_GameObject ? comp->m_GameObject->m_Scene : nullptr);
    _Object->MarkDestroyed();
    if (scene) scene->QueueDestroy(_Object);
}

void Scene::DestroyObjectLater(Object* _Object, double _Time, bool _Strictly) {
    GameObject* go = dynamic_cast<GameObject*>(_Object);
    Component* comp = go ? nullptr : dynamic_cast<Component*>(_Object);
    Scene* scene = go ? go->m_Scene : (comp && comp->m_GameObject ? comp->m_GameObject->m_Scene : nullptr);
    if (!scene) return;
    scene->m_DelayedDestroy.push_back({Ref<Object>(_Object), _Time, _Strictly});
    scene->m_NextDelayedTime = std::min(scene->m_NextDelayedTime, _Time);
}

void Scene::QueueDestroy(Object* _Object) {
    m_DestroyQueue.push_back(_Object);
}

void Scene::ProcessDelayedDestroy() {
    const double now = Time::timeAsDouble();
    if (m_DelayedDestroy.empty() || now < m_NextDelayedTime) return;
    // Destroy may append (a handler can schedule more, always later than now); index loop, then
    // compact, dropping too those whose object went some other way.
    for (std::size_t i = 0; i < m_DelayedDestroy.size(); ++i) {
        const Delayed& d = m_DelayedDestroy[i];
        if (d.time > now || (d.strictly && d.time == now)) continue;
        if (Object* o = m_DelayedDestroy[i].target.Get()) Object::Destroy(o);
        m_DelayedDestroy[i].target.Reset();
    }
    std::erase_if(m_DelayedDestroy, [](const Delayed& d) { return !d.target; });
    m_NextDelayedTime = std::numeric_limits<double>::infinity();
    for (const Delayed& d : m_DelayedDestroy)
        m_NextDelayedTime = std::min(m_NextDelayedTime, d.time);
}

void Scene::RunExitHooks(Component* _C) {
    if (_C->m_EnabledCalled) _C->RunDisable();
    if (_C->m_Awake) {
        _C->m_Awake = false;
        _C->Invoke(&Component::OnDestroy, "OnDestroy");
    }
}

void Scene::FlushDestroyed() {
    if (m_DestroyQueue.empty()) return;
    std::vector<Object*>& batch = m_DestroyBatch;
    std::vector<GameObject*>& order = m_DestroyOrder;
    while (!m_DestroyQueue.empty()) {
        batch.clear();
        batch.swap(m_DestroyQueue);
        for (Object* o : batch) {
            if (auto* go = dynamic_cast<GameObject*>(o)) {
                // Children leave before their parent, each object's components in reverse order.
                order.clear();
                order.push_back(go);
                for (std::size_t i = 0; i < order.size(); ++i)
                    for (Transform* child : order[i]->m_Transform->Children())
                        order.push_back(child->GetGameObject());
                for (auto it = order.rbegin(); it != order.rend(); ++it) {
                    GameObject* g = *it;
                    for (std::size_t k = g->m_Components.size(); k-- > 0;) {
                        RunExitHooks(g->m_Components[k].get());
                    }
                    if (!g->m_Leaving) {
                        g->m_Leaving = true;
                        m_Leaving.push_back(g);
                    }
                }
            } else if (auto* c = dynamic_cast<Component*>(o)) {
                RunExitHooks(c);
                m_LosingComponents.push_back(c->m_GameObject);
                m_LeavingComponents.push_back(c);
            }
        }
    }

    // Nothing below calls game code: drop every reference to what goes, then free it.
    for (GameObject* g : m_Leaving)
        for (const auto& c : g->m_Components)
            DropUpdatable(c.get());
    for (Component* c : m_LeavingComponents)
        DropUpdatable(c);
    m_LeavingComponents.clear();
    std::erase_if(m_StartQueue, [](Component* c) { return c->IsDestroyed(); });
    std::erase_if(m_PendingActivation, [](Component* c) { return c->IsDestroyed(); });
    // Only objects that lost a single component need their list compacted (a destroyed object
    // frees all of its own below).
    for (GameObject* go : m_LosingComponents) {
        // A reusable copy that lost a component is no longer what its builder made.
        if (go->m_ReuseRoot) go->m_ReuseRoot->m_Reuse->broken = true;
        if (!go->IsDestroyed())
            std::erase_if(go->m_Components,
                          [](const std::unique_ptr<Component>& c) { return c->IsDestroyed(); });
    }
    m_LosingComponents.clear();
    bool anyReusable = false;
    for (GameObject* g : m_Leaving) {
        Transform* t = g->m_Transform;
        if (t->m_Parent && !t->m_Parent->IsDestroyed()) t->DetachFromParent();
        anyReusable = anyReusable || g->m_ReuseRoot;
    }
    if (anyReusable) KeepDestroyedCopies();
    // Each leaves an empty place; the kept ones were moved out already.
    for (GameObject* g : m_Leaving) {
        m_Objects[g->m_SceneIndex].reset();
        ++m_ObjectHoles;
    }
    m_Leaving.clear();
    CompactLists();
}

void Scene::JoinHook(Component* _Component, std::uint8_t _Hook) {
    if (_Component->m_InHookList[_Hook] || _Component->m_HookEmpty[_Hook]) return;
    _Component->m_InHookList[_Hook] = true;
    _Component->m_HookIndex[_Hook] = static_cast<std::uint32_t>(m_Hooks[_Hook].items.size());
    m_Hooks[_Hook].items.push_back(_Component);
}

void Scene::DropFromHook(Component* _Component, std::uint8_t _Hook) {
    if (!_Component->m_InHookList[_Hook]) return;
    _Component->m_InHookList[_Hook] = false;
    m_Hooks[_Hook].items[_Component->m_HookIndex[_Hook]] = nullptr;
    ++m_Hooks[_Hook].holes;
}

void Scene::DropUpdatable(Component* _Component) {
    for (std::uint8_t hook = 0; hook < Component::HOOK_COUNT; ++hook)
        DropFromHook(_Component, hook);
}

void Scene::CompactLists() {
    // Not inside a build: a template's build counts the objects it made by their places.
    if (m_BuildDepth > 0) return;
    if (m_ObjectHoles > 0 && m_ObjectHoles * 2 >= m_Objects.size()) {
        std::size_t kept = 0;
        for (std::size_t i = 0; i < m_Objects.size(); ++i) {
            if (!m_Objects[i]) continue;
            if (kept != i) {
                m_Objects[kept] = std::move(m_Objects[i]);
                m_Objects[kept]->m_SceneIndex = kept;
            }
            ++kept;
        }
        m_Objects.resize(kept);
        m_ObjectHoles = 0;
    }
    // The hook lists are walked every frame, each empty place a wasted read: closed sooner.
    for (std::uint8_t hook = 0; hook < Component::HOOK_COUNT; ++hook) {
        HookList& list = m_Hooks[hook];
        if (list.holes == 0 || list.holes * 4 < list.items.size()) continue;
        std::size_t kept = 0;
        for (std::size_t i = 0; i < list.items.size(); ++i) {
            Component* c = list.items[i];
            if (!c) continue;
            if (kept != i) {
                list.items[kept] = c;
                c->m_HookIndex[hook] = static_cast<std::uint32_t>(kept);
            }
            ++kept;
        }
        list.items.resize(kept);
        list.holes = 0;
    }
}

void Scene::MakeReusable(std::uint32_t _TemplateId, Component* _Root, std::size_t _ObjectsBefore,
                         std::size_t _PendingBefore) {
    GameObject* rootObject = _Root->GetGameObject();
    if (!m_Plays || !rootObject || rootObject->IsDestroyed()) return;
    // The copy is the root's object and all below it, each made by this build and none part of
    // another copy (a reusable template built inside this one keeps its own).
    std::vector<GameObject*> below{rootObject};
    for (std::size_t i = 0; i < below.size(); ++i)
        for (Transform* child : below[i]->m_Transform->m_Children)
            below.push_back(child->GetGameObject());
    auto copy = std::make_unique<ReusableCopy>();
    copy->templateId = _TemplateId;
    copy->root = _Root;
    copy->rootObject = rootObject;
    for (std::size_t i = _ObjectsBefore; i < m_Objects.size(); ++i) {
        GameObject* go = m_Objects[i].get();
        if (!go) continue;
        if (std::find(below.begin(), below.end(), go) == below.end()) continue;
        if (go->m_ReuseRoot || go->IsDestroyed()) return;
        copy->members.push_back({});
        copy->members.back().object = go;
    }
    if (copy->members.size() != below.size()) return;
    const auto indexOf = [&](const GameObject* _Object) {
        std::size_t i = 0;
        while (copy->members[i].object != _Object)
            ++i;
        return i;
    };
    for (ReusableCopy::Member& m : copy->members) {
        GameObject* go = m.object;
        const Transform* t = go->m_Transform;
        m.name = go->m_Name;
        m.position = t->m_LocalPosition;
        m.rotation = t->m_LocalRotation;
        m.scale = t->m_LocalScale;
        m.active = go->m_ActiveSelf;
        m.layer = go->m_Layer;
        m.componentCount = go->m_Components.size();
        for (const Transform* child : t->m_Children)
            m.children.push_back(indexOf(child->GetGameObject()));
        for (const auto& c : go->m_Components) {
            if (c->IsDestroyed()) return;
            copy->components.emplace_back(c.get(), c->m_Enabled);
        }
    }
    for (ReusableCopy::Member& m : copy->members)
        m.object->m_ReuseRoot = rootObject;
    for (std::size_t i = _PendingBefore; i < m_PendingActivation.size(); ++i)
        if (m_PendingActivation[i]->m_GameObject->m_ReuseRoot == rootObject)
            copy->activation.push_back(m_PendingActivation[i]);
    rootObject->m_Reuse = std::move(copy);
}

namespace {
// Destroyed whole and still as its builder made it: the same objects, under the same parents in
// the same order, with the same number of components each.
bool StillAsBuilt(const ReusableCopy& _Copy) {
    if (_Copy.broken) return false;
    for (const ReusableCopy::Member& m : _Copy.members) {
        if (!m.object || !m.object->IsDestroyed()) return false;
        const std::vector<Transform*>& children = m.object->GetTransform()->Children();
        if (children.size() != m.children.size() || m.object->Components().size() != m.componentCount)
            return false;
        for (std::size_t k = 0; k < children.size(); ++k)
            if (children[k] != _Copy.members[m.children[k]].object->GetTransform()) return false;
    }
    return true;
}
} // namespace

void Scene::KeepDestroyedCopies() {
    // The roots first: each copy is kept whole or not at all. One not kept leaves its objects
    // ordinary ones, freed below with the rest or living on.
    m_Keeping.clear();
    for (GameObject* g : m_Leaving) {
        if (!g->m_Reuse) continue;
        ReusableCopy& copy = *g->m_Reuse;
        copy.parking = m_Plays && StillAsBuilt(copy);
        if (copy.parking) {
            m_Keeping.push_back(g);
            copy.parked.resize(copy.members.size());
        } else {
            for (ReusableCopy::Member& m : copy.members)
                if (m.object) m.object->m_ReuseRoot = nullptr;
        }
    }
    for (GameObject* g : m_Leaving) {
        if (!g->m_ReuseRoot) continue;
        ReusableCopy& copy = *g->m_ReuseRoot->m_Reuse;
        if (copy.parking) {
            // In the members' order, which is the order of creation they come back in.
            std::size_t i = 0;
            while (copy.members[i].object != g)
                ++i;
            copy.parked[i] = std::move(m_Objects[g->m_SceneIndex]);
            g->m_Leaving = false;
            continue;
        }
        // Freed while the rest of its copy lives on: that copy will not be kept.
        copy.broken = true;
        for (ReusableCopy::Member& m : copy.members)
            if (m.object == g) m.object = nullptr;
        g->m_ReuseRoot = nullptr;
    }
    for (GameObject* root : m_Keeping) {
        root->m_Reuse->parking = false;
        m_Kept[root->m_Reuse->templateId].push_back(root);
    }
    m_Keeping.clear();
}

Component* Scene::ReviveCopy(std::uint32_t _TemplateId) {
    auto it = m_Kept.find(_TemplateId);
    if (it == m_Kept.end() || it->second.empty()) return nullptr;
    GameObject* rootObject = it->second.back();
    it->second.pop_back();
    ReusableCopy& copy = *rootObject->m_Reuse;
    // The objects as the builder left them, reached by new handles only.
    for (ReusableCopy::Member& m : copy.members) {
        GameObject* go = m.object;
        go->Revive();
        if (go->m_Name != m.name) go->m_Name = m.name;
        go->m_Layer = m.layer;
        go->m_ActiveSelf = m.active;
        Transform* t = go->m_Transform;
        t->m_LocalPosition = m.position;
        t->m_LocalRotation = m.rotation;
        t->m_LocalScale = m.scale;
        t->m_WorldDirty = true;
        t->m_Children.clear();
        for (std::size_t child : m.children) {
            Transform* c = copy.members[child].object->m_Transform;
            c->m_Parent = t;
            t->m_Children.push_back(c);
        }
    }
    rootObject->m_Transform->m_Parent = nullptr;
    // Active in the hierarchy: the root at the scene's root, each below it by its parent.
    std::vector<GameObject*>& walk = m_Keeping;
    walk.assign(1, rootObject);
    rootObject->m_ActiveInHierarchy = rootObject->m_ActiveSelf;
    for (std::size_t i = 0; i < walk.size(); ++i)
        for (Transform* child : walk[i]->m_Transform->m_Children) {
            GameObject* c = child->GetGameObject();
            c->m_ActiveInHierarchy = c->m_ActiveSelf && walk[i]->m_ActiveInHierarchy;
            walk.push_back(c);
        }
    walk.clear();
    for (auto& [c, enabled] : copy.components) {
        c->Revive();
        c->m_Enabled = enabled;
        c->m_Awake = false;
        c->m_Started = false;
        c->m_EnabledCalled = false;
        c->m_InHookList[Component::UPDATE_HOOK] = false;
        c->m_InHookList[Component::LATE_UPDATE_HOOK] = false;
        c->m_UpdatePaused = false;
    }
    for (auto& go : copy.parked)
        Adopt(std::move(go));
    copy.parked.clear();
    for (ReusableCopy::Member& m : copy.members)
        m.object->m_Transform->Changed();
    for (auto& [c, enabled] : copy.components)
        c->Invoke(&Component::OnReuse, "OnReuse");
    for (Component* c : copy.activation)
        Activate(c);
    return copy.root;
}

void Scene::FreeKeptCopies() {
    for (auto& [id, roots] : m_Kept)
        for (GameObject* root : roots) {
            // Out of the copy first: the root's memory goes with the rest.
            std::vector<std::unique_ptr<GameObject>> objects = std::move(root->m_Reuse->parked);
            objects.clear();
        }
    m_Kept.clear();
}

void Scene::Clear() {
    for (auto& go : m_Objects)
        if (go && !go->IsDestroyed() && !go->m_Transform->GetParent()) DestroyObject(go.get());
    FlushDestroyed();
    FreeKeptCopies();
    m_Tasks.StopAll();
    m_Objects.clear();
    m_ObjectHoles = 0;
    for (HookList& list : m_Hooks) {
        list.items.clear();
        list.holes = 0;
    }
    m_DelayedDestroy.clear();
    m_NextDelayedTime = std::numeric_limits<double>::infinity();
}

void Scene::NotifyApplicationQuit() {
    for (std::size_t i = 0; i < m_Objects.size(); ++i) {
        GameObject* go = m_Objects[i].get();
        if (!go || go->IsDestroyed()) continue;
        for (std::size_t k = 0; k < go->m_Components.size(); ++k)
            if (!go->m_Components[k]->IsDestroyed())
                go->m_Components[k]->Invoke(&Component::OnApplicationQuit, "OnApplicationQuit");
    }
}

GameObject* Scene::FindGameObject(const std::string& _Name) const {
    for (const auto& go : m_Objects)
        if (go && !go->IsDestroyed() && go->GetName() == _Name) return go.get();
    return nullptr;
}

std::vector<GameObject*> Scene::RootObjects() const {
    std::vector<GameObject*> out;
    for (const auto& go : m_Objects)
        if (go && !go->IsDestroyed() && !go->GetTransform()->GetParent()) out.push_back(go.get());
    return out;
}
