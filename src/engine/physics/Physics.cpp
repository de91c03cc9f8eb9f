#include "engine/physics/Physics.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"

namespace {
// Calls _OnHit(hit) for every collider of the playing scene that the ray meets.
template <class F> void ForEachHit(const Ray& _Ray, float _MaxDistance, LayerMask _Mask, F&& _OnHit) {
    Scene* scene = SceneManager::GetActiveScene();
    if (!scene || _Ray.GetDirection() == Vec3::zero()) return;
    // The live list holds enabled colliders of active objects; one destroyed this frame stays
    // in it (in memory) until the frame ends, so skip those.
    for (BoxCollider* collider : scene->Live<BoxCollider>()) {
        if (collider->IsDestroyed()) continue;
        if (!_Mask.Contains(collider->GetGameObject()->GetLayer())) continue;
        RaycastHit hit;
        if (collider->Raycast(_Ray, hit, _MaxDistance)) _OnHit(hit);
    }
}
} // namespace

bool Physics::Raycast(const Ray& _Ray, RaycastHit& _Hit, float _MaxDistance, LayerMask _Mask) {
    bool found = false;
    ForEachHit(_Ray, _MaxDistance, _Mask, [&](const RaycastHit& _H) {
        if (found && !(_H.distance < _Hit.distance)) return;
        _Hit = _H;
        found = true;
    });
    return found;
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
    ForEachHit(_Ray, _MaxDistance, _Mask, [&](const RaycastHit& _H) { hits.push_back(_H); });
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RaycastHit& _A, const RaycastHit& _B) { return _A.distance < _B.distance; });
    return hits;
}

std::vector<RaycastHit> Physics::RaycastAll(Vec3 _Origin, Vec3 _Direction, float _MaxDistance,
                                            LayerMask _Mask) {
    return RaycastAll(Ray(_Origin, _Direction), _MaxDistance, _Mask);
}
