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
// place in the scene's list: a cast reads only the boxes of the layers its mask takes, not every
// collider and its transform. Made again only when a box may have changed (the grids' and the
// bases' boxes stand still while hundreds of shots cast each second).
//
// A layer's boxes are kept in the order of their left edges, with the widest one's width: a cast
// finds by halving the first box whose left edge lies within that width left of its own reach,
// and reads on only while the left edges stay left of its reach's right end. A shot goes up or
// down its lane, so it reads the turrets of its own column instead of every one of the grid. The
// few boxes much wider than the others of their layer (a base across the whole board) are kept
// apart and read by every cast, so that they do not widen the search for the rest.
struct CastLayer {
    struct Box {
        Vec3 min;
        Vec3 max;
        std::uint32_t order; // in the scene's list: a tie between hits goes to the first
        BoxCollider* collider;
    };
    std::vector<float> left; // each narrow box's min.x, in an array of its own for the halving
    std::vector<Box> narrow;
    std::vector<Box> wide;
    float widest = 0.f; // of the narrow ones

    void Clear() {
        narrow.clear();
        wide.clear();
        left.clear();
        widest = 0.f;
    }
    // After the layer's boxes were added to narrow, in any order.
    void Sort() {
        if (narrow.empty()) return;
        std::vector<float>& widths = left; // borrowed, filled again below
        for (const Box& b : narrow)
            widths.push_back(b.max.x - b.min.x);
        std::nth_element(widths.begin(), widths.begin() + static_cast<std::ptrdiff_t>(widths.size() / 2),
                         widths.end());
        const float limit = 2.f * widths[widths.size() / 2];
        const auto firstWide = std::stable_partition(
            narrow.begin(), narrow.end(), [limit](const Box& _B) { return _B.max.x - _B.min.x <= limit; });
        wide.assign(firstWide, narrow.end());
        narrow.erase(firstWide, narrow.end());
        std::sort(narrow.begin(), narrow.end(),
                  [](const Box& _A, const Box& _B) { return _A.min.x < _B.min.x; });
        left.clear();
        for (const Box& b : narrow) {
            left.push_back(b.min.x);
            widest = std::max(widest, b.max.x - b.min.x);
        }
        // The subtraction may round down: a little wider, so that no box that reaches a cast is
        // left out (reading one more costs nothing).
        widest = widest * 1.0001f + 1e-6f;
    }
};

struct CastList {
    std::array<CastLayer, 32> layers;
    std::uint64_t listChanges = ~std::uint64_t{0};
    std::uint64_t worldChanges = ~std::uint64_t{0};
};

const CastList& CastListOf(Scene& _Scene) {
    CastList& list = _Scene.State<CastList>();
    if (list.listChanges != BoxCollider::ListChanges() ||
        list.worldChanges != Transform::WatchedWorldChanges()) {
        for (CastLayer& layer : list.layers)
            layer.Clear();
        std::uint32_t order = 0;
        for (const BoxCollider::Live& live : BoxCollider::LiveIn(_Scene)) {
            const BoxCollider::WorldBox& box = live.collider->GetWorldBox();
            // A box of NaN (a transform gone wrong) meets no cast; left out, it cannot upset the
            // ordering below either.
            const bool usable = box.boundsMin.x <= box.boundsMax.x && box.boundsMin.y <= box.boundsMax.y &&
                                box.boundsMin.z <= box.boundsMax.z;
            if (live.layerBit != 0 && usable)
                list.layers[static_cast<std::size_t>(std::countr_zero(live.layerBit))].narrow.push_back(
                    {box.boundsMin, box.boundsMax, order, live.collider});
            ++order;
        }
        for (CastLayer& layer : list.layers)
            layer.Sort();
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
        const CastLayer& layer = list.layers[static_cast<std::size_t>(std::countr_zero(mask))];
        auto test = [&](const CastLayer::Box& _Box) {
            if (!BoxCollider::BoundsMeet(reachMin, reachMax, _Box.min, _Box.max)) return;
            // One destroyed this frame stays listed (in memory) until the frame ends.
            BoxCollider* collider = _Box.collider;
            if (collider->IsDestroyed()) return;
            float distance = 0.f;
            if (collider->GetWorldBox().Cast(_Ray, _MaxDistance, distance))
                _OnHit(collider, distance, _Box.order);
        };
        for (const CastLayer::Box& b : layer.wide)
            test(b);
        // Left of this one, a box's right edge is left of the reach too (a reach of NaN finds none).
        const std::size_t count = layer.narrow.size();
        auto i = static_cast<std::size_t>(
            std::lower_bound(layer.left.begin(), layer.left.end(), reachMin.x - layer.widest) -
            layer.left.begin());
        for (; i < count && layer.left[i] <= reachMax.x; ++i)
            test(layer.narrow[i]);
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
