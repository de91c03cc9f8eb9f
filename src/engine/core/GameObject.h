#pragma once
// GameObject: a named node of the scene with a Transform, a layer, an active flag and an ordered
// list of components. Thin on purpose: behaviour lives in components.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

class Scene;
struct ReusableCopy;

class GameObject final : public Object {
public:
    // Creates an object in the scene being built (a template's prototype) or else the playing
    // one, optionally under a parent. TR chooses the transform class (RectTransform for UI).
    // With no scene loaded there is nowhere to put it: one error line, and null.
    template <class TR = Transform>
    static GameObject* Create(std::string _Name, Transform* _Parent = nullptr) {
        return CreateWith(std::make_unique<TR>(), std::move(_Name), _Parent);
    }
    ~GameObject() override;

    Transform* GetTransform() const { return m_Transform; }
    Scene* GetScene() const { return m_Scene; }
    int GetLayer() const { return m_Layer; }
    // Lists kept per layer (the colliders' layer bits) follow at once.
    void SetLayer(int _Layer);

    void SetActive(bool _Active);
    bool activeSelf() const { return m_ActiveSelf; }
    bool activeInHierarchy() const { return m_ActiveInHierarchy; }

    // Adds a component; on an active object it gets Awake and OnEnable at once (or at the end of
    // the template or scene build in progress).
    template <class T, class... A> T* AddComponent(A&&... _Args) {
        auto c = std::make_unique<T>(std::forward<A>(_Args)...);
        T* raw = c.get();
        Attach(std::move(c));
        return raw;
    }
    template <class T> T* GetComponent() const {
        for (const auto& c : m_Components)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroyed()) return t;
        return nullptr;
    }
    template <class T> std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (const auto& c : m_Components)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroyed()) out.push_back(t);
        return out;
    }
    // This object first, then its children depth-first in child order.
    template <class T> T* GetComponentInChildren(bool _IncludeInactive = false) const {
        if (!_IncludeInactive && !m_ActiveInHierarchy) return nullptr;
        if (T* t = GetComponent<T>()) return t;
        for (Transform* child : m_Transform->Children())
            if (T* t = child->GetGameObject()->GetComponentInChildren<T>(_IncludeInactive)) return t;
        return nullptr;
    }
    template <class T> std::vector<T*> GetComponentsInChildren(bool _IncludeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren(out, _IncludeInactive);
        return out;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return m_Components; }
    // Calls _Visit(T&) for each live, enabled component of this object of the engine kind _Kind
    // (whose class is T), told by its flag rather than a dynamic_cast: for the UI's walks, which
    // ask it of every node each frame.
    template <class T, class F> void ForEachEnabledOfKind(Component::Kind _Kind, F&& _Visit) const {
        for (const auto& c : m_Components)
            if (c->IsKind(_Kind) && !c->IsDestroyed() && c->IsEnabled()) _Visit(static_cast<T&>(*c));
    }

private:
    friend class Scene;
    friend class Transform;
    friend class Component;
    GameObject() = default;
    static GameObject* CreateWith(std::unique_ptr<Transform> _Transform, std::string _Name,
                                  Transform* _Parent);
    void Attach(std::unique_ptr<Component> _Component);
    void MarkDestroyed() override;
    // Recomputes activeInHierarchy below this object and runs the enable/disable hooks.
    void RefreshActive();
    template <class T> void CollectInChildren(std::vector<T*>& _Out, bool _IncludeInactive) const {
        if (!_IncludeInactive && !m_ActiveInHierarchy) return;
        for (const auto& c : m_Components)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroyed()) _Out.push_back(t);
        for (Transform* child : m_Transform->Children())
            child->GetGameObject()->CollectInChildren(_Out, _IncludeInactive);
    }

    // What every component's hooks read of their object each frame comes first, together, so
    // that it is one read from memory (the update walk asks for it ahead).
    Transform* m_Transform = nullptr;
    Scene* m_Scene = nullptr;
    int m_Layer = 0;
    bool m_ActiveSelf = true;
    bool m_ActiveInHierarchy = true;
    // Destroyed, and taken by the flush in progress.
    bool m_Leaving = false;
    // On the root object of a reusable template's copy: what is kept to hand the copy out again.
    std::unique_ptr<ReusableCopy> m_Reuse;
    // On every object of such a copy: its root object.
    GameObject* m_ReuseRoot = nullptr;
    // Where it stands in its scene's list of objects, so that it leaves it without a search.
    std::size_t m_SceneIndex = 0;
    std::vector<std::unique_ptr<Component>> m_Components;
};

// Here rather than in Component.cpp, beside the other members that need the object's definition:
// the scene's update walk asks it of hundreds of components a frame, and inline it is read in place.
inline bool Component::IsActiveAndEnabled() const {
    return m_Enabled && !IsDestroyed() && m_GameObject && m_GameObject->activeInHierarchy();
}
template <class T> T* Component::GetComponent() const {
    return m_GameObject ? m_GameObject->GetComponent<T>() : nullptr;
}
template <class T> T* Component::GetComponentInChildren(bool _IncludeInactive) const {
    return m_GameObject ? m_GameObject->GetComponentInChildren<T>(_IncludeInactive) : nullptr;
}
