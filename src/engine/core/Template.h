#pragma once
// Templates: named recipes that build an object hierarchy (wiring its own internal references)
// and return its root component. content/ registers them by name so assets can name them.
//
//   Template<Bullet> m_BulletTemplate{"Bullet_Player"};
//   Bullet* b = Instantiate(m_BulletTemplate, position);
//
// Prototype() is one instance kept outside every scene: inactive, never updated, never awake.
// It answers questions about a template before any copy exists; never modify it.
#include <functional>
#include <string>
#include <unordered_map>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/math/Vec3.h"

class TemplateLibrary final {
public:
    using Builder = std::function<Component*()>;
    // For what comes and goes by the hundred (shots, hit effects): a reusable template's copies,
    // once destroyed, are kept by their scene, and the next build hands one out again instead of
    // running the builder. To everyone else it is a destroy and a new copy: the Refs of the old
    // life read none, the new one has a new instance id, runs OnReuse, then Awake, OnEnable and
    // Start as a new copy would, and comes last in the scene's lists. The engine puts back the
    // objects' parents and child order, local transforms, active flags, layers and names, and the
    // components' enabled flags, as the builder left them; whatever else a life changes, the
    // components put back in OnReuse or Awake. A copy whose shape changed in its life (a component
    // added or destroyed, an object moved in or out) is freed as usual.
    enum class Reuse : bool { NO, YES };
    static void Register(const std::string& _Name, Builder _Builder, Reuse _Reuse = Reuse::NO);
    static bool Has(const std::string& _Name);
    // A live, awake copy in the playing scene; none (with one error line) if the name is unknown
    // or no scene is loaded.
    // The parent and position are applied before the copy's first Awake, and so is _Prepare
    // (given the root component), where the builder hands the copy what it needs to wake.
    static Component* Build(const std::string& _Name, Transform* _Parent = nullptr,
                            const Vec3* _Position = nullptr,
                            const std::function<void(Component&)>& _Prepare = {});
    static Component* Prototype(const std::string& _Name);
    static std::vector<std::string> Names();
    // Drops every prototype (their scene goes with them); builders stay registered.
    static void ClearPrototypes();
    static void Clear();
};

template <class T> class Template {
public:
    Template() = default;
    Template(std::string _Name) : m_Name(std::move(_Name)) {}
    Template(const char* _Name) : m_Name(_Name) {}
    const std::string& GetName() const { return m_Name; }
    bool IsSet() const { return !m_Name.empty(); }
    bool IsRegistered() const { return TemplateLibrary::Has(m_Name); }
    T* Prototype() const { return Cast(TemplateLibrary::Prototype(m_Name)); }
    T* Build(Transform* _Parent = nullptr, const Vec3* _Position = nullptr) const {
        return Cast(TemplateLibrary::Build(m_Name, _Parent, _Position), true);
    }
    // A copy that _Prepare is given before it wakes (only a copy of the expected component).
    T* Build(Transform* _Parent, const Vec3* _Position, const std::function<void(T&)>& _Prepare) const {
        return Cast(TemplateLibrary::Build(m_Name, _Parent, _Position,
                                           [&_Prepare](Component& _Root) {
                                               if (T* t = dynamic_cast<T*>(&_Root)) _Prepare(*t);
                                           }),
                    true);
    }

private:
    T* Cast(Component* _C, bool _DestroyOnMismatch = false) const {
        if (!_C) return nullptr;
        if (T* t = dynamic_cast<T*>(_C)) return t;
        Log::Error("Template \"" + m_Name + "\" does not build the expected component");
        if (_DestroyOnMismatch) Object::Destroy(_C->GetGameObject());
        return nullptr;
    }
    std::string m_Name;
};

// A copy at a world position, unrotated, at the root of the current scene.
template <class T> T* Instantiate(const Template<T>& _Template, Vec3 _Position) {
    return _Template.Build(nullptr, &_Position);
}
// A copy under a parent, keeping the template's local values.
template <class T> T* Instantiate(const Template<T>& _Template, Transform* _Parent) {
    return _Template.Build(_Parent, nullptr);
}
// A copy under a parent, placed at a world position.
template <class T> T* Instantiate(const Template<T>& _Template, Vec3 _Position, Transform* _Parent) {
    return _Template.Build(_Parent, &_Position);
}
