#pragma once
// BoxCollider: gives its object a box shape for ray casts. The box is centred at m_Center in the
// object's local frame with size m_Size, and follows the transform's world position, rotation
// about z and lossy scale. Disable it (SetEnabled) to take it out of ray casts.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Bounds.h"
#include "engine/math/Mathf.h"
#include "engine/math/Ray.h"
#include "engine/math/Vec3.h"

class Scene;
struct RaycastHit;

class BoxCollider final : public Component {
public:
    // The box in the world as ray casts meet it, derived from the transform's world values and
    // the collider's centre and size, and derived again only when one of them changed: a scene's
    // boxes mostly stand still while every bullet casts against all of them each frame.
    struct WorldBox {
        Vec3 center;
        Vec3 size; // along the box's own axes, never negative
        Vec3 half;
        float rotation = 0.f; // degrees about z
        // The turn from the world into the box's frame (by -rotation).
        float cos = 1.f;
        float sin = 0.f;
        // An axis-aligned world box around it, a little larger than the exact one, so that
        // rounding can never make it miss what Cast would meet.
        Vec3 boundsMin;
        Vec3 boundsMax;

        // The distance along the ray (unit direction) to the box, when it is met within
        // _MaxDistance (not negative). 0 for a ray starting inside.
        bool Cast(const Ray& _Ray, float _MaxDistance, float& _Distance) const;
    };
    // Whether two axis-aligned boxes overlap (touching counts); false when either has a NaN. A
    // shot's ray covers a short stretch, far from most boxes, and this answers for them at the
    // cost of six compares, taken together without a branch each: a cast meets one or two boxes,
    // so a branch on the result is foreseen where one per compare would not be.
    static bool BoundsMeet(const Vec3& _AMin, const Vec3& _AMax, const Vec3& _BMin, const Vec3& _BMax) {
        return (_AMin.x <= _BMax.x) & (_AMax.x >= _BMin.x) & (_AMin.y <= _BMax.y) & (_AMax.y >= _BMin.y) &
               (_AMin.z <= _BMax.z) & (_AMax.z >= _BMin.z);
    }
    // The axis-aligned box around the stretch of _Ray up to _MaxDistance (which may be infinite),
    // a little larger than exact, to test against WorldBox's bounds with BoundsMeet.
    static void SegmentBounds(const Ray& _Ray, float _MaxDistance, Vec3& _Min, Vec3& _Max);

    // One collider of a scene's list of those that take part in ray casts, with the bit of its
    // object's layer kept beside it, so that a collider the mask leaves out costs one test.
    struct Live {
        BoxCollider* collider;
        std::uint32_t layerBit;
    };
    // The colliders of a scene that are awake, enabled and on active objects, in the order they
    // became so (a tie between hits goes to the first). One destroyed this frame stays until the
    // frame ends, so walkers skip destroyed ones.
    static std::vector<Live>& LiveIn(Scene& _Scene);
    // Moves each time a collider joins or leaves a list, changes layer, centre or size: with
    // Transform::WatchedWorldChanges, what tells that every listed box is as it was.
    static std::uint64_t ListChanges() { return s_ListChanges; }

    BoxCollider() { m_NeedsUpdate = false; }

    Vec3 GetCenter() const { return m_Center; }
    void SetCenter(Vec3 _Center) {
        m_Center = _Center;
        m_BoxVersion = 0;
        ++s_ListChanges;
    }
    Vec3 GetSize() const { return m_Size; }
    void SetSize(Vec3 _Size) {
        m_Size = _Size;
        m_BoxVersion = 0;
        ++s_ListChanges;
    }

    // The box in the world: its centre, its size along its own (rotated) axes, never negative,
    // and its rotation in degrees about z.
    Vec3 GetWorldCenter() const { return GetWorldBox().center; }
    Vec3 GetWorldSize() const { return GetWorldBox().size; }
    float GetWorldRotation() const { return GetWorldBox().rotation; }
    // The axis-aligned world box that encloses the (possibly rotated) box.
    Bounds GetBounds() const;

    const WorldBox& GetWorldBox() const {
        const GameObject* go = GetGameObject();
        const Transform* t = go ? go->GetTransform() : nullptr;
        if (!t || t->GetWorldVersion() != m_BoxVersion) Refresh(t);
        return m_Box;
    }

    // The ray against this box alone, whether enabled or not: true when it meets the box within
    // _MaxDistance. A ray starting inside the box hits it at distance 0, at its origin.
    bool Raycast(const Ray& _Ray, RaycastHit& _Hit, float _MaxDistance);

private:
    void Enlist(Scene& _Scene) override;
    void Delist(Scene& _Scene) override;
    void LayerChanged(Scene& _Scene) override;
    void Refresh(const Transform* _Transform) const;

    Vec3 m_Center;
    Vec3 m_Size = Vec3::one();
    mutable WorldBox m_Box;
    // The transform's world version m_Box was derived from; 0, which no transform reports, when
    // it must be derived again.
    mutable std::uint64_t m_BoxVersion = 0;
    static inline std::uint64_t s_ListChanges = 0;
};

inline bool BoxCollider::WorldBox::Cast(const Ray& _Ray, float _MaxDistance, float& _Distance) const {
    // Into the box's frame: unrotated and centred. Scale is already in the half extents, so
    // distances along the local ray are world distances.
    const Vec3 rel = _Ray.GetOrigin() - center;
    const Vec3 dirWorld = _Ray.GetDirection();
    const float o[3] = {cos * rel.x - sin * rel.y, sin * rel.x + cos * rel.y, rel.z};
    const float d[3] = {cos * dirWorld.x - sin * dirWorld.y, sin * dirWorld.x + cos * dirWorld.y, dirWorld.z};
    const float h[3] = {half.x, half.y, half.z};

    // Slab test: the ray is inside the box between the last entry and the first exit.
    float tNear = -Mathf::Infinity;
    float tFar = Mathf::Infinity;
    for (int i = 0; i < 3; ++i) {
        if (d[i] == 0.f) {
            // Parallel to this slab: inside it for ever or never. Closed, so a flat box (size 0
            // on an axis) still catches a ray running in its plane.
            if (std::fabs(o[i]) > h[i]) return false;
            continue;
        }
        float t1 = (-h[i] - o[i]) / d[i];
        float t2 = (h[i] - o[i]) / d[i];
        if (t1 > t2) std::swap(t1, t2);
        tNear = std::max(tNear, t1);
        tFar = std::min(tFar, t2);
        if (tNear > tFar || tFar < 0.f) return false;
    }
    const float distance = std::max(tNear, 0.f);
    if (distance > _MaxDistance) return false;
    _Distance = distance;
    return true;
}
