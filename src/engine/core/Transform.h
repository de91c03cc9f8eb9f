#pragma once
// Transform: where a game object stands. Local position, rotation (degrees about z: the world is
// 2D, z only orders depth) and scale relative to the parent; an ordered list of children. World
// values are composed through the parents when first asked for and kept until a local value of
// this transform or of an ancestor changes, or the parent does.
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Vec3.h"

// A 2D affine map (2x2 linear part and a translation) plus z, which only offsets and scales:
// | a c | * (x, y) + (tx, ty)
// | b d |
struct Affine2D {
    float a = 1.f, b = 0.f, c = 0.f, d = 1.f;
    float tx = 0.f, ty = 0.f;
    float z = 0.f, zs = 1.f;
};

class Transform : public Component {
public:
    Transform() { m_NeedsUpdate = false; }

    Vec3 GetLocalPosition() const { return m_LocalPosition; }
    void SetLocalPosition(Vec3 _Position) {
        if (_Position == m_LocalPosition) return;
        m_LocalPosition = _Position;
        LocalChanged();
        Changed();
    }
    float GetLocalRotation() const { return m_LocalRotation; }
    void SetLocalRotation(float _Degrees) {
        if (_Degrees == m_LocalRotation) return;
        m_LocalRotation = _Degrees;
        LocalChanged();
        Changed();
    }
    Vec3 GetLocalScale() const { return m_LocalScale; }
    void SetLocalScale(Vec3 _Scale) {
        if (_Scale == m_LocalScale) return;
        m_LocalScale = _Scale;
        LocalChanged();
        Changed();
    }

    Vec3 GetPosition() const;
    void SetPosition(Vec3 _World);
    float GetRotation() const;
    void SetRotation(float _WorldDegrees);
    // World scale, ignoring the skew a rotated parent with non-uniform scale would add.
    Vec3 GetLossyScale() const;
    // Changes each time the world values are composed again, never otherwise: what is derived
    // from them (a collider's world box) is derived again only when this differs.
    std::uint64_t GetWorldVersion() const {
        if (m_WorldDirty) World();
        return m_WorldVersion;
    }
    // Something derived from this transform's world values is kept elsewhere (a collider's box in
    // the list ray casts walk): while one is, each time they go stale WatchedWorldChanges moves,
    // so that the keeper can tell all of its boxes still hold without reading each transform.
    void AddWorldWatcher() { ++m_Watchers; }
    void RemoveWorldWatcher() {
        if (m_Watchers > 0) --m_Watchers;
    }
    static std::uint64_t WatchedWorldChanges() { return s_WatchedWorldChanges; }

    Vec3 TransformPoint(Vec3 _Local) const;
    Vec3 InverseTransformPoint(Vec3 _World) const;
    Vec3 TransformVector(Vec3 _Local) const;

    Transform* GetParent() const { return m_Parent; }
    // Keeps the world position when _WorldPositionStays, else keeps the local values.
    // Refuses (with an error line) to make an object its own ancestor.
    void SetParent(Transform* _Parent, bool _WorldPositionStays = true);
    int GetChildCount() const { return static_cast<int>(m_Children.size()); }
    Transform* GetChild(int _Index) const;
    const std::vector<Transform*>& Children() const { return m_Children; }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int _Index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    bool IsChildOf(const Transform* _Ancestor) const;
    Transform* Find(const std::string& _ChildName) const;
    Transform* GetRoot();

protected:
    // Subclasses (RectTransform) react to a new parent.
    virtual void OnParentChanged() {}
    // For subclasses that set m_ReportsChanges: called after a local value, the parent or the
    // sibling order changed, and when the object is activated, deactivated or destroyed (what
    // a canvas's layout depends on).
    virtual void OnChanged() {}
    bool m_ReportsChanges = false;

private:
    friend class GameObject;
    friend class Scene;
    struct WorldCache {
        Affine2D matrix;
        float rotation = 0.f;
        Vec3 lossyScale = Vec3::one();
    };
    void DetachFromParent();
    void LocalChanged() {
        if (!m_WorldDirty) InvalidateWorld();
    }
    void Changed() {
        if (m_ReportsChanges) OnChanged();
    }
    // Marks this transform's world values and those below it stale. A stale transform's
    // descendants are always stale too, so the walk stops at one already marked; and one whose
    // children were all marked, none read since, does not read them again (a unit moved every
    // frame has a sprite and a life bar below it that nothing reads in a headless match).
    void InvalidateWorld();
    const WorldCache& World() const;

    // In the order a moving object reads them each frame, the flags and its world position
    // first: the update walk asks for the first two lines of them ahead.
    mutable bool m_WorldDirty = true;
    // Every child is stale: cleared when one of them works out its world values.
    mutable bool m_ChildrenStale = false;
    std::uint32_t m_Watchers = 0;
    mutable WorldCache m_World;
    Vec3 m_LocalPosition;
    float m_LocalRotation = 0.f;
    Vec3 m_LocalScale = Vec3::one();
    Transform* m_Parent = nullptr;
    std::vector<Transform*> m_Children;
    mutable std::uint64_t m_WorldVersion = 0;
    static inline std::uint64_t s_WatchedWorldChanges = 0;
};
