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
// A layer's boxes of usual size are filed in a grid of cells over the board's plane, each about
// the size of a typical box: a cast reads only the boxes filed in the cells its reach covers. A
// shot steps a short way each frame, so it reads the one or two turrets about it, and none while
// it crosses the gap between the grids. The few boxes much larger than the others of their layer
// (a base across the whole board) are kept apart and read by every cast, so that they do not
// spread over every cell.
struct CastLayer {
    struct Box {
        Vec3 min;
        Vec3 max;
        std::uint32_t order; // in the scene's list: a tie between hits goes to the first
        BoxCollider* collider;
    };
    // A box filed in a cell, with the first cell of its own span: a box filed in several cells is
    // read only in the first of them that a cast's reach covers.
    struct Entry {
        std::uint32_t box;
        std::uint16_t firstColumn;
        std::uint16_t firstRow;
    };
    static constexpr int c_MaxCells = 64; // along each axis

    std::vector<Box> narrow;
    std::vector<Box> wide;
    std::vector<std::uint32_t> cellStart; // into entries, for each cell and one past the last
    std::vector<Entry> entries;
    // Kept between makings of the list, so that making it again allocates less.
    std::vector<float> scratch;        // for the medians
    std::vector<std::uint32_t> cursor; // where the next box of each cell is filed
    // Around all the layer's boxes: a cast whose reach is elsewhere (a shot crossing the middle
    // of the board) reads none of them.
    Vec3 allMin{Mathf::Infinity, Mathf::Infinity, Mathf::Infinity};
    Vec3 allMax{-Mathf::Infinity, -Mathf::Infinity, -Mathf::Infinity};
    float minX = 0.f, minY = 0.f, maxX = 0.f, maxY = 0.f; // around the narrow boxes
    float toColumn = 0.f, toRow = 0.f;                    // cells per world unit
    int columns = 0, rows = 0;                            // 0 when the layer has no narrow box

    void Clear() {
        narrow.clear();
        wide.clear();
        cellStart.clear();
        entries.clear();
        columns = rows = 0;
        allMin = {Mathf::Infinity, Mathf::Infinity, Mathf::Infinity};
        allMax = {-Mathf::Infinity, -Mathf::Infinity, -Mathf::Infinity};
    }

    // The cell along one axis of a coordinate, clamped into the grid: an endless reach ends in
    // the last cell, and on an axis of one cell (no cells per unit) infinity times 0 is the first.
    static int CellOf(float _Value, float _Min, float _ToCell, int _Count) {
        float c = (_Value - _Min) * _ToCell;
        c = c > 0.f ? c : 0.f; // NaN too
        const auto last = static_cast<float>(_Count - 1);
        return static_cast<int>(c < last ? c : last);
    }

    float Median(bool _Height) {
        scratch.clear();
        for (const Box& b : narrow)
            scratch.push_back(_Height ? b.max.y - b.min.y : b.max.x - b.min.x);
        const auto middle = scratch.begin() + static_cast<std::ptrdiff_t>(scratch.size() / 2);
        std::nth_element(scratch.begin(), middle, scratch.end());
        return *middle;
    }

    // After the layer's boxes were added to narrow, in any order.
    void Build() {
        if (narrow.empty()) return;
        for (const Box& b : narrow) {
            allMin = {std::min(allMin.x, b.min.x), std::min(allMin.y, b.min.y), std::min(allMin.z, b.min.z)};
            allMax = {std::max(allMax.x, b.max.x), std::max(allMax.y, b.max.y), std::max(allMax.z, b.max.z)};
        }
        const float medianWidth = Median(false), medianHeight = Median(true);
        const auto firstWide = std::stable_partition(narrow.begin(), narrow.end(), [&](const Box& _B) {
            return _B.max.x - _B.min.x <= 2.f * medianWidth && _B.max.y - _B.min.y <= 2.f * medianHeight;
        });
        wide.assign(firstWide, narrow.end());
        narrow.erase(firstWide, narrow.end());
        if (narrow.empty()) return;
        minX = minY = Mathf::Infinity;
        maxX = maxY = -Mathf::Infinity;
        for (const Box& b : narrow) {
            minX = std::min(minX, b.min.x);
            minY = std::min(minY, b.min.y);
            maxX = std::max(maxX, b.max.x);
            maxY = std::max(maxY, b.max.y);
        }
        // Cells about a median box wide and high, at most c_MaxCells along an axis; a span of 0
        // (flat boxes all in one line) is one cell.
        auto axis = [](float _Span, float _Median, float& _ToCell) {
            const float cells = _Median > 0.f ? std::ceil(_Span / _Median) : static_cast<float>(c_MaxCells);
            const int count = std::clamp(static_cast<int>(std::min(cells, 1e6f)), 1, c_MaxCells);
            _ToCell = _Span > 0.f ? static_cast<float>(count) / _Span : 0.f;
            return count;
        };
        columns = axis(maxX - minX, medianWidth, toColumn);
        rows = axis(maxY - minY, medianHeight, toRow);
        // Filed by counting: each box into every cell its bounds cover.
        cellStart.assign(static_cast<std::size_t>(columns * rows) + 1, 0u);
        auto forEachCell = [&](const Box& _B, auto&& _Do) {
            const int c0 = CellOf(_B.min.x, minX, toColumn, columns),
                      c1 = CellOf(_B.max.x, minX, toColumn, columns);
            const int r0 = CellOf(_B.min.y, minY, toRow, rows), r1 = CellOf(_B.max.y, minY, toRow, rows);
            for (int r = r0; r <= r1; ++r)
                for (int c = c0; c <= c1; ++c)
                    _Do(static_cast<std::size_t>(r * columns + c), c0, r0);
        };
        for (const Box& b : narrow)
            forEachCell(b, [&](std::size_t _Cell, int, int) { ++cellStart[_Cell + 1]; });
        for (std::size_t i = 1; i < cellStart.size(); ++i)
            cellStart[i] += cellStart[i - 1];
        entries.resize(cellStart.back());
        cursor.assign(cellStart.begin(), cellStart.end() - 1);
        for (std::size_t i = 0; i < narrow.size(); ++i)
            forEachCell(narrow[i], [&](std::size_t _Cell, int _FirstColumn, int _FirstRow) {
                entries[cursor[_Cell]++] = {static_cast<std::uint32_t>(i),
                                            static_cast<std::uint16_t>(_FirstColumn),
                                            static_cast<std::uint16_t>(_FirstRow)};
            });
    }

    // Calls _Test for each narrow box filed in a cell that the reach covers, once each.
    template <class F> void ForEachNear(const Vec3& _ReachMin, const Vec3& _ReachMax, F&& _Test) const {
        // Nothing filed where the reach is (false for a reach of NaN too).
        if (!(_ReachMin.x <= maxX && _ReachMax.x >= minX && _ReachMin.y <= maxY && _ReachMax.y >= minY))
            return;
        const int c0 = CellOf(_ReachMin.x, minX, toColumn, columns),
                  c1 = CellOf(_ReachMax.x, minX, toColumn, columns);
        const int r0 = CellOf(_ReachMin.y, minY, toRow, rows), r1 = CellOf(_ReachMax.y, minY, toRow, rows);
        for (int r = r0; r <= r1; ++r)
            for (int c = c0; c <= c1; ++c) {
                const auto cell = static_cast<std::size_t>(r * columns + c);
                for (std::uint32_t e = cellStart[cell], end = cellStart[cell + 1]; e < end; ++e) {
                    const Entry& entry = entries[e];
                    // Where the box's span and the reach's first meet: the one cell to read it in.
                    if (std::max<int>(entry.firstColumn, c0) == c && std::max<int>(entry.firstRow, r0) == r)
                        _Test(narrow[entry.box]);
                }
            }
    }
};

struct CastList {
    std::array<CastLayer, 32> layers;
    // Every listed collider's bounds as filed, in the scene's order: when only transforms went
    // stale, the boxes are filed again only if one of them did change. A held card's slots are
    // lit and put out again every frame, which leaves them as they were when the pointer casts.
    std::vector<std::array<float, 6>> filed;
    std::uint64_t listChanges = ~std::uint64_t{0};
    std::uint64_t worldChanges = ~std::uint64_t{0};
};

std::array<float, 6> BoundsOf(const BoxCollider::WorldBox& _Box) {
    return {_Box.boundsMin.x, _Box.boundsMin.y, _Box.boundsMin.z,
            _Box.boundsMax.x, _Box.boundsMax.y, _Box.boundsMax.z};
}

// Whether every collider of the list is where it was filed, to the bit (so a NaN box is too).
bool StillAsFiled(const CastList& _List, Scene& _Scene) {
    const std::vector<BoxCollider::Live>& live = BoxCollider::LiveIn(_Scene);
    if (live.size() != _List.filed.size()) return false;
    for (std::size_t i = 0; i < live.size(); ++i)
        if (std::bit_cast<std::array<std::uint32_t, 6>>(BoundsOf(live[i].collider->GetWorldBox())) !=
            std::bit_cast<std::array<std::uint32_t, 6>>(_List.filed[i]))
            return false;
    return true;
}

// Files the scene's boxes again, by layer, unless none has changed.
[[gnu::noinline]] void Refile(CastList& _List, Scene& _Scene) {
    if (_List.listChanges == BoxCollider::ListChanges() && StillAsFiled(_List, _Scene)) {
        _List.worldChanges = Transform::WatchedWorldChanges();
        return;
    }
    for (CastLayer& layer : _List.layers)
        layer.Clear();
    _List.filed.clear();
    std::uint32_t order = 0;
    for (const BoxCollider::Live& live : BoxCollider::LiveIn(_Scene)) {
        const BoxCollider::WorldBox& box = live.collider->GetWorldBox();
        _List.filed.push_back(BoundsOf(box));
        // A box of NaN (a transform gone wrong) meets no cast; left out, it cannot upset the
        // filing below either.
        const bool usable = box.boundsMin.x <= box.boundsMax.x && box.boundsMin.y <= box.boundsMax.y &&
                            box.boundsMin.z <= box.boundsMax.z;
        if (live.layerBit != 0 && usable)
            _List.layers[static_cast<std::size_t>(std::countr_zero(live.layerBit))].narrow.push_back(
                {box.boundsMin, box.boundsMax, order, live.collider});
        ++order;
    }
    for (CastLayer& layer : _List.layers)
        layer.Build();
    // Read after the boxes: deriving them changes neither count.
    _List.listChanges = BoxCollider::ListChanges();
    _List.worldChanges = Transform::WatchedWorldChanges();
}

// The scene's boxes as casts read them, filed again first when one may have changed. The check
// is all that most of the casts of a frame pay, with the filing apart so as not to weigh on it.
const CastList& CastListOf(Scene& _Scene) {
    CastList& list = _Scene.State<CastList>();
    if (list.listChanges != BoxCollider::ListChanges() ||
        list.worldChanges != Transform::WatchedWorldChanges()) [[unlikely]]
        Refile(list, _Scene);
    return list;
}

// Calls _OnHit(collider, distance, order) for every box of _Layer that the ray meets. Apart from
// the cast's own steps, which most casts end with, so that those do not make room for all this.
template <class F>
[[gnu::noinline]] void ReadLayer(const CastLayer& _Layer, const Ray& _Ray, float _MaxDistance,
                                 const Vec3& _ReachMin, const Vec3& _ReachMax, F& _OnHit) {
    auto test = [&](const CastLayer::Box& _Box) {
        if (!BoxCollider::BoundsMeet(_ReachMin, _ReachMax, _Box.min, _Box.max)) return;
        // One destroyed this frame stays listed (in memory) until the frame ends.
        BoxCollider* collider = _Box.collider;
        if (collider->IsDestroyed()) return;
        float distance = 0.f;
        if (collider->GetWorldBox().Cast(_Ray, _MaxDistance, distance))
            _OnHit(collider, distance, _Box.order);
    };
    for (const CastLayer::Box& b : _Layer.wide)
        test(b);
    if (_Layer.columns > 0) _Layer.ForEachNear(_ReachMin, _ReachMax, test);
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
        // (An empty layer's bounds are the wrong way round: they meet nothing.)
        if (BoxCollider::BoundsMeet(reachMin, reachMax, layer.allMin, layer.allMax))
            ReadLayer(layer, _Ray, _MaxDistance, reachMin, reachMax, _OnHit);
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
