#include "engine/physics/BoxCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/physics/RaycastHit.h"

namespace {
Vec3 Abs(Vec3 _V) {
    return {std::fabs(_V.x), std::fabs(_V.y), std::fabs(_V.z)};
}
} // namespace

// The box frame is rebuilt from the transform's world position, rotation and lossy scale rather
// than by composing the parents' matrices: under a rotated parent with non-uniform scale the true
// shape is a skewed box, and a rigid box with the lossy scale is the usual approximation.
Vec3 BoxCollider::GetWorldCenter() const {
    const Transform* t = GetTransform();
    if (!t) return m_Center;
    return t->GetPosition() + Vec3::RotateZ(Vec3::Scale(m_Center, t->GetLossyScale()), t->GetRotation());
}

Vec3 BoxCollider::GetWorldSize() const {
    const Transform* t = GetTransform();
    return Abs(t ? Vec3::Scale(m_Size, t->GetLossyScale()) : m_Size);
}

float BoxCollider::GetWorldRotation() const {
    const Transform* t = GetTransform();
    return t ? t->GetRotation() : 0.f;
}

Bounds BoxCollider::GetBounds() const {
    const Vec3 size = GetWorldSize();
    const float r = GetWorldRotation() * Mathf::Deg2Rad;
    const float c = std::fabs(std::cos(r)), s = std::fabs(std::sin(r));
    return Bounds(GetWorldCenter(), {c * size.x + s * size.y, s * size.x + c * size.y, size.z});
}

bool BoxCollider::Raycast(const Ray& _Ray, RaycastHit& _Hit, float _MaxDistance) {
    const Vec3 dirWorld = _Ray.GetDirection();
    if (dirWorld == Vec3::zero() || !(_MaxDistance >= 0.f)) return false;

    // Into the box's frame: unrotated and centred. Scale is already in the half extents, so
    // distances along the local ray are world distances.
    const float rotation = GetWorldRotation();
    const Vec3 origin = Vec3::RotateZ(_Ray.GetOrigin() - GetWorldCenter(), -rotation);
    const Vec3 dir = Vec3::RotateZ(dirWorld, -rotation);
    const Vec3 half = GetWorldSize() * 0.5f;

    // Slab test: the ray is inside the box between the last entry and the first exit.
    float tNear = -Mathf::Infinity;
    float tFar = Mathf::Infinity;
    const float o[3] = {origin.x, origin.y, origin.z};
    const float d[3] = {dir.x, dir.y, dir.z};
    const float h[3] = {half.x, half.y, half.z};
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

    _Hit.collider = this;
    _Hit.distance = distance;
    _Hit.point = _Ray.GetPoint(distance);
    return true;
}

void BoxCollider::Enlist(Scene& _Scene) {
    _Scene.Live<BoxCollider>().push_back(this);
}

void BoxCollider::Delist(Scene& _Scene) {
    std::erase(_Scene.Live<BoxCollider>(), this);
}
