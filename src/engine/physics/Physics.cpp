#include "engine/physics/Physics.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"

namespace {
// The scene's colliders by layer, each with the axis-aligned bounds of its world box and its
// place in the scene's list: a cast reads only the boxes of the layers its mask takes, from one
// array each, not every collider and its transform. Made again only when a box may have changed
// (the grids' and the bases' boxes stand still while hundreds of shots cast each second).
struct CastList {
    struct Box {
        Vec3 min;
        Vec3 max;
        std::uint32_t order; // in the scene's list: a tie between hits goes to the first
        BoxCollider* collider;
    };
    std::array<std::vector<Box>, 32> layers;
    std::uint64_t listChanges = ~std::uint64_t{0};
    std::uint64_t worldChanges = ~std::uint64_t{0};
};

const CastList& CastListOf(Scene& _Scene) {
    CastList& list = _Scene.State<CastList>();
    if (list.listChanges != BoxCollider::ListChanges() ||
        list.worldChanges != Transform::WatchedWorldChanges()) {
        for (std::vector<CastList::Box>& layer : list.layers)
            layer.clear();
        std::uint32_t order = 0;
        for (const BoxCollider::Live& live : BoxCollider::LiveIn(_Scene)) {
            const BoxCollider::WorldBox& box = live.collider->GetWorldBox();
            if (live.layerBit != 0)
                list.layers[static_cast<std::size_t>(std::countr_zero(live.layerBit))].push_back(
                    {box.boundsMin, box.boundsMax, order, live.collider});
            ++order;
        }
        // Read after the boxes: deriving them changes neither count.
        list.listChanges = BoxCollider::ListChanges();
        list.worldChanges = Transform::WatchedWorldChanges();
    }
    return list;
}

// Calls _OnHit(collider, distance, order) for every collider of the playing scene that the ray
// meets, layer by layer. Runs for every bullet every frame: nothing here allocates.
template <class F> void ForEachHit(const Ray& _Ray, float _MaxDistance, LayerMask _Mask, F&& _OnHit) {
    Scene* scene = SceneManager::GetActiveScene();
    if (!scene || _Ray.GetDirection() == Vec3::zero() || !(_MaxDistance >= 0.f)) return;
    Vec3 reachMin, reachMax;
    BoxCollider::SegmentBounds(_Ray, _MaxDistance, reachMin, reachMax);
    const CastList& list = CastListOf(*scene);
    for (auto mask = static_cast<std::uint32_t>(_Mask.GetValue()); mask != 0; mask &= mask - 1) {
        for (const CastList::Box& b : list.layers[static_cast<std::size_t>(std::countr_zero(mask))]) {
            // The six compares of WorldBox::MayMeet taken together, without a branch each: a cast
            // meets one or two boxes, so the one branch left is foreseen.
            const bool near = (reachMin.x <= b.max.x) & (reachMax.x >= b.min.x) & (reachMin.y <= b.max.y) &
                              (reachMax.y >= b.min.y) & (reachMin.z <= b.max.z) & (reachMax.z >= b.min.z);
            if (!near) continue;
            // One destroyed this frame stays listed (in memory) until the frame ends.
            BoxCollider* collider = b.collider;
            if (collider->IsDestroyed()) continue;
            float distance = 0.f;
            if (collider->GetWorldBox().Cast(_Ray, _MaxDistance, distance))
                _OnHit(collider, distance, b.order);
        }
    }
}
} // namespace

bool Physics::Raycast(const Ray& _Ray, RaycastHit& _Hit, float _MaxDistance, LayerMask _Mask) {
    BoxCollider* nearest = nullptr;
    float nearestDistance = 0.f;
    std::uint32_t nearestOrder = 0;
    ForEachHit(_Ray, _MaxDistance, _Mask, [&](BoxCollider* _Collider, float _Distance, std::uint32_t _Order) {
        if (nearest &&
            !(_Distance < nearestDistance || (_Distance == nearestDistance && _Order < nearestOrder)))
            return;
        nearest = _Collider;
        nearestDistance = _Distance;
        nearestOrder = _Order;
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
    std::vector<std::pair<RaycastHit, std::uint32_t>> found;
    ForEachHit(_Ray, _MaxDistance, _Mask, [&](BoxCollider* _Collider, float _Distance, std::uint32_t _Order) {
        found.push_back({{_Collider, _Ray.GetPoint(_Distance), _Distance}, _Order});
    });
    // Nearest first, ties in the scene's order.
    std::sort(found.begin(), found.end(), [](const auto& _A, const auto& _B) {
        return _A.first.distance < _B.first.distance ||
               (_A.first.distance == _B.first.distance && _A.second < _B.second);
    });
    std::vector<RaycastHit> hits;
    hits.reserve(found.size());
    for (const auto& f : found)
        hits.push_back(f.first);
    return hits;
}

std::vector<RaycastHit> Physics::RaycastAll(Vec3 _Origin, Vec3 _Direction, float _MaxDistance,
                                            LayerMask _Mask) {
    return RaycastAll(Ray(_Origin, _Direction), _MaxDistance, _Mask);
}
