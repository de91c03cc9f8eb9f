#include "engine/core/Scene.h"

#include <algorithm>
#include <exception>

#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"

Scene::Scene(std::string _Name, bool _Plays) : m_Name(std::move(_Name)), m_Plays(_Plays) {
    m_Updatables.reserve(256);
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
    if (_C->m_NeedsUpdate && !_C->m_InUpdateList) {
        _C->m_InUpdateList = true;
        m_Updatables.push_back(_C);
    }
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

    // Components added during Update are appended and wait for their Start next frame.
    const std::size_t n = m_Updatables.size();
    for (std::size_t i = 0; i < n; ++i) {
        Component* c = m_Updatables[i];
        if (!c->m_Started || !c->IsActiveAndEnabled()) continue;
        // The hot loop calls the hook directly; Invoke's indirection costs more than the call.
        try {
            c->Update();
        } catch (...) {
            c->ReportHookFailure("Update", std::current_exception());
        }
    }

    m_Tasks.ResumeAll();

    const std::size_t m = m_Updatables.size();
    for (std::size_t i = 0; i < m; ++i) {
        Component* c = m_Updatables[i];
        if (!c->m_Started || !c->IsActiveAndEnabled()) continue;
        try {
            c->LateUpdate();
        } catch (...) {
            c->ReportHookFailure("LateUpdate", std::current_exception());
        }
    }

    ProcessDelayedDestroy();
    FlushDestroyed();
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

void Scene::DestroyObjectLater(Object* _Object, float _Delay) {
    GameObject* go = dynamic_cast<GameObject*>(_Object);
    Component* comp = go ? nullptr : dynamic_cast<Component*>(_Object);
    Scene* scene = go ? go->m_Scene : (comp && comp->m_GameObject ? comp->m_GameObject->m_Scene : nullptr);
    if (!scene) return;
    scene->m_DelayedDestroy.push_back({Ref<Object>(_Object), Time::timeAsDouble() + _Delay});
}

void Scene::QueueDestroy(Object* _Object) {
    m_DestroyQueue.push_back(_Object);
}

void Scene::ProcessDelayedDestroy() {
    if (m_DelayedDestroy.empty()) return;
    const double now = Time::timeAsDouble();
    // Destroy may append (a handler can schedule more); index loop, then compact.
    for (std::size_t i = 0; i < m_DelayedDestroy.size(); ++i) {
        if (m_DelayedDestroy[i].time > now) continue;
        if (Object* o = m_DelayedDestroy[i].target.Get()) Object::Destroy(o);
        m_DelayedDestroy[i].target.Reset();
    }
    std::erase_if(m_DelayedDestroy, [](const Delayed& d) { return !d.target; });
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
                }
            } else if (auto* c = dynamic_cast<Component*>(o)) {
                RunExitHooks(c);
                m_LosingComponents.push_back(c->m_GameObject);
            }
        }
    }

    // Nothing below calls game code: drop every reference to what goes, then free it.
    std::erase_if(m_Updatables, [](Component* c) { return c->IsDestroyed(); });
    std::erase_if(m_StartQueue, [](Component* c) { return c->IsDestroyed(); });
    std::erase_if(m_PendingActivation, [](Component* c) { return c->IsDestroyed(); });
    // Only objects that lost a single component need their list compacted (a destroyed object
    // frees all of its own below).
    for (GameObject* go : m_LosingComponents)
        if (!go->IsDestroyed())
            std::erase_if(go->m_Components,
                          [](const std::unique_ptr<Component>& c) { return c->IsDestroyed(); });
    m_LosingComponents.clear();
    for (auto& go : m_Objects) {
        if (!go->IsDestroyed()) continue;
        Transform* t = go->m_Transform;
        if (t->m_Parent && !t->m_Parent->IsDestroyed()) t->DetachFromParent();
    }
    std::erase_if(m_Objects, [](const std::unique_ptr<GameObject>& go) { return go->IsDestroyed(); });
}

void Scene::Clear() {
    for (auto& go : m_Objects)
        if (!go->IsDestroyed() && !go->m_Transform->GetParent()) DestroyObject(go.get());
    FlushDestroyed();
    m_Tasks.StopAll();
    m_Objects.clear();
    m_DelayedDestroy.clear();
}

void Scene::NotifyApplicationQuit() {
    for (std::size_t i = 0; i < m_Objects.size(); ++i) {
        GameObject* go = m_Objects[i].get();
        if (go->IsDestroyed()) continue;
        for (std::size_t k = 0; k < go->m_Components.size(); ++k)
            if (!go->m_Components[k]->IsDestroyed())
                go->m_Components[k]->Invoke(&Component::OnApplicationQuit, "OnApplicationQuit");
    }
}

GameObject* Scene::FindGameObject(const std::string& _Name) const {
    for (const auto& go : m_Objects)
        if (!go->IsDestroyed() && go->GetName() == _Name) return go.get();
    return nullptr;
}

std::vector<GameObject*> Scene::RootObjects() const {
    std::vector<GameObject*> out;
    for (const auto& go : m_Objects)
        if (!go->IsDestroyed() && !go->GetTransform()->GetParent()) out.push_back(go.get());
    return out;
}
