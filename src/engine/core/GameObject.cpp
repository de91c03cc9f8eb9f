/*
 * Builds game objects, wires components into them and carries the active and destroyed states down
 * the transform tree. Creation hands the object to the scene, whose Activate is also the way in
 * for components attached to an active object. Whether an object is active in the hierarchy is
 * cached, and follows from its own flag and its parent's cached one, so a change has to be worked
 * out at the parent before its children.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Log.h"
#include "engine/core/ReusableCopy.h"
#include "engine/core/Scene.h"

GameObject::~GameObject() = default;

GameObject* GameObject::CreateWith(std::unique_ptr<Transform> _Transform, std::string _Name,
                                   Transform* _Parent) {
    Scene* scene = Scene::BuildTarget();
    if (!scene) {
        Log::Error("GameObject \"" + _Name + "\" not created: no scene is loaded");
        return nullptr;
    }
    auto go = std::unique_ptr<GameObject>(new GameObject());
    GameObject* raw = go.get();
    raw->m_Name = std::move(_Name);
    raw->m_Scene = scene;
    _Transform->m_GameObject = raw;
    // The transform counts as its own m_Transform, the field Attach fills in for other components.
    _Transform->m_Transform = _Transform.get();
    _Transform->SetName(raw->m_Name);
    raw->m_Transform = _Transform.get();
    raw->m_Components.push_back(std::move(_Transform));
    scene->Adopt(std::move(go));
    if (_Parent) raw->m_Transform->SetParent(_Parent, false);
    // The transform is a component like the others: it is awoken with its object.
    if (raw->m_ActiveInHierarchy) scene->Activate(raw->m_Transform);
    return raw;
}

void GameObject::Attach(std::unique_ptr<Component> _Component) {
    Component* c = _Component.get();
    c->m_GameObject = this;
    c->m_Transform = m_Transform;
    c->SetName(m_Name);
    m_Components.push_back(std::move(_Component));
    // A reusable copy that grew a component is no longer what its builder made.
    if (m_ReuseRoot) m_ReuseRoot->m_Reuse->broken = true;
    // An object already destroyed still takes ownership of the component, but marks it destroyed
    // and does not activate it.
    if (IsDestroyed()) {
        c->MarkDestroyed();
        return;
    }
    if (m_ActiveInHierarchy) m_Scene->Activate(c);
}

void GameObject::SetLayer(int _Layer) {
    if (_Layer == m_Layer) return;
    m_Layer = _Layer;
    for (const auto& c : m_Components)
        if (c->m_Enlisted) c->LayerChanged(*m_Scene);
}

void GameObject::SetActive(bool _Active) {
    if (m_ActiveSelf == _Active) return;
    m_ActiveSelf = _Active;
    m_Transform->Changed();
    RefreshActive();
}

void GameObject::RefreshActive() {
    const Transform* parent = m_Transform->GetParent();
    const bool active = m_ActiveSelf && (!parent || parent->GetGameObject()->m_ActiveInHierarchy);
    // Stopping here is enough, as children depend on this cached flag and their own. Switching on
    // a child of an inactive parent ends here: its m_ActiveSelf is true, active stays false and no
    // hook runs.
    if (active == m_ActiveInHierarchy) return;
    m_ActiveInHierarchy = active;
    const bool plays = m_Scene && m_Scene->Plays() && !IsDestroyed();
    // Hooks may add components or children; walk by index and re-read the sizes.
    if (plays) {
        for (std::size_t i = 0; i < m_Components.size(); ++i) {
            Component* c = m_Components[i].get();
            if (c->IsDestroyed()) continue;
            if (active) {
                // A component that has not been awoken takes the full Activate path; one that has
                // only needs enabling again, plus a queued start if it was switched off before
                // starting.
                if (!c->m_Awake) {
                    m_Scene->Activate(c);
                } else if (c->m_Enabled && !c->m_EnabledCalled) {
                    c->RunEnable();
                    if (!c->m_Started) m_Scene->QueueStart(c);
                }
            } else {
                // Tasks stop even on a disabled component, while the disable hook runs only to
                // match an earlier enable.
                c->StopAllTasks();
                if (c->m_EnabledCalled) c->RunDisable();
            }
            if (m_ActiveInHierarchy != active) return; // a hook flipped us back; that call finished the job
        }
    }
    for (std::size_t i = 0; i < m_Transform->Children().size(); ++i)
        m_Transform->Children()[i]->GetGameObject()->RefreshActive();
}

// Marks the whole subtree before returning, so Refs to its objects and components read as none at
// once; nothing is freed here.
void GameObject::MarkDestroyed() {
    if (IsDestroyed()) return;
    Object::MarkDestroyed();
    m_Transform->Changed();
    for (auto& c : m_Components)
        c->MarkDestroyed();
    for (Transform* child : m_Transform->Children())
        child->GetGameObject()->MarkDestroyed();
}
