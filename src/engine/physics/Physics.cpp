#include "engine/physics/Physics.h"

#include <algorithm>
#include <cstdint>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"

namespace {
// Calls _OnHit(collider, distance) for every collider of the playing scene that the ray meets, in
// the order of the scene's list. Runs for every bullet every frame: nothing here allocates.
template <class F> void ForEachHit(const Ray& _Ray, float _MaxDistance, LayerMask _Mask, F&& _OnHit) {
    Scene* scene = SceneManager::GetActiveScene();
    if (!scene || _Ray.GetDirection() == Vec3::zero() || !(_MaxDistance >= 0.f)) return;
    const auto mask = static_cast<std::uint32_t>(_Mask.GetValue());
    Vec3 reachMin, reachMax;
    BoxCollider::SegmentBounds(_Ray, _MaxDistance, reachMin, reachMax);
    for (const BoxCollider::Live& live : BoxCollider::LiveIn(*scene)) {
        if ((live.layerBit & mask) == 0) continue;
        // One destroyed this frame stays listed (in memory) until the frame ends.
        const BoxCollider* collider = live.collider;
        if (collider->IsDestroyed()) continue;
        const BoxCollider::WorldBox& box = collider->GetWorldBox();
        float distance = 0.f;
        if (box.MayMeet(reachMin, reachMax) && box.Cast(_Ray, _MaxDistance, distance))
            _OnHit(live.collider, distance);
    }
}
} // namespace

bool Physics::Raycast(const Ray& _Ray, RaycastHit& _Hit, float _MaxDistance, LayerMask _Mask) {
    BoxCollider* nearest = nullptr;
    float nearestDistance = 0.f;
    ForEachHit(_Ray, _MaxDistance, _Mask, [&](BoxCollider* _Collider, float _Distance) {
        if (nearest && !(_Distance < nearestDistance)) return;
        nearest = _Collider;
        nearestDistance = _Distance;
    });
    if (!nearest) return false;
    _Hit.collider = nearest;
    _Hit.distance = nearestDistance;
    _Hit.point = _Ray.GetPoint(nearestDistance);
    return true;
}

bool Physics::Raycast(const Ray& _Ray, float _MaxDistance, LayerMask _Mask) {
    RaycastHit hit;
    return Raycast(_Ray, hit, _MaxDistance, _Mask);
}

bool Physics::Raycast(Vec3 _Origin, Vec3 _Direction, RaycastHit& _Hit, float _MaxDistance, LayerMask _Mask) {
    return Raycast(Ray(_Origin, _Direction), _Hit, _MaxDistance, _Mask);
}

bool Physics::Raycast(Vec3 _Origin, Vec3 _Direction, float _MaxDistance, LayerMask _Mask) {
    RaycastHit hit;
    return Raycast(Ray(_Origin, _Direction), hit, _MaxDistance, _Mask);
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& _Ray, float _MaxDistance, LayerMask _Mask) {
    std::vector<RaycastHit> hits;
    ForEachHit(_Ray, _MaxDistance, _Mask, [&](BoxCollider* _Collider, float _Distance) {
        hits.push_back({_Collider, _Ray.GetPoint(_Distance), _Distance});
    });
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RaycastHit& _A, const RaycastHit& _B) { return _A.distance < _B.distance; });
    return hits;
}

std::vector<RaycastHit> Physics::RaycastAll(Vec3 _Origin, Vec3 _Direction, float _MaxDistance,
                                            LayerMask _Mask) {
    return RaycastAll(Ray(_Origin, _Direction), _MaxDistance, _Mask);
}
