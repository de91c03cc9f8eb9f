#include "engine/physics/BoxCollider.h"

#include "engine/core/Scene.h"
#include "engine/physics/RaycastHit.h"

namespace {
Vec3 Abs(Vec3 _V) {
    return {std::fabs(_V.x), std::fabs(_V.y), std::fabs(_V.z)};
}

// Far more than the rounding of any of the sums involved (a float carries about 7 digits), far
// less than anything in a scene measures.
float Margin(float _Magnitude) {
    return 1e-4f * (1.f + _Magnitude);
}

std::uint32_t LayerBit(int _Layer) {
    return _Layer >= 0 && _Layer < 32 ? 1u << _Layer : 0u;
}

struct LiveColliders {
    std::vector<BoxCollider::Live> items;
};
} // namespace

std::vector<BoxCollider::Live>& BoxCollider::LiveIn(Scene& _Scene) {
    return _Scene.State<LiveColliders>().items;
}

// The box frame is rebuilt from the transform's world position, rotation and lossy scale rather
// than by composing the parents' matrices: under a rotated parent with non-uniform scale the true
// shape is a skewed box, and a rigid box with the lossy scale is the usual approximation.
void BoxCollider::Refresh(const Transform* _Transform) const {
    WorldBox box;
    if (_Transform) {
        const Vec3 scale = _Transform->GetLossyScale();
        box.rotation = _Transform->GetRotation();
        box.center = _Transform->GetPosition() + Vec3::RotateZ(Vec3::Scale(m_Center, scale), box.rotation);
        box.size = Abs(Vec3::Scale(m_Size, scale));
    } else {
        box.center = m_Center;
        box.size = Abs(m_Size);
    }
    box.half = box.size * 0.5f;
    const float r = -box.rotation * Mathf::Deg2Rad;
    box.cos = std::cos(r);
    box.sin = std::sin(r);
    // The turned box's extents along the world axes (z is never turned).
    const float c = std::fabs(box.cos), s = std::fabs(box.sin);
    const Vec3 extents{c * box.half.x + s * box.half.y, s * box.half.x + c * box.half.y, box.half.z};
    const float margin = Margin(std::max({std::fabs(box.center.x), std::fabs(box.center.y),
                                          std::fabs(box.center.z), extents.x, extents.y, extents.z}));
    const Vec3 pad{margin, margin, margin};
    box.boundsMin = box.center - extents - pad;
    box.boundsMax = box.center + extents + pad;
    m_Box = box;
    m_BoxVersion = _Transform ? _Transform->GetWorldVersion() : 0;
}

void BoxCollider::SegmentBounds(const Ray& _Ray, float _MaxDistance, Vec3& _Min, Vec3& _Max) {
    // The three axes at once, without a branch (every cast of every shot starts here), in the
    // compiler's four-wide vectors (GCC and Clang); the fourth lane is unused.
    using F4 = float __attribute__((vector_size(16)));
    const Vec3 o3 = _Ray.GetOrigin(), d3 = _Ray.GetDirection();
    const F4 origin{o3.x, o3.y, o3.z, 0.f}, direction{d3.x, d3.y, d3.z, 0.f};
    const F4 zero{};
    // A direction of 0 along an axis stays on the origin's value, even for an endless ray (where
    // the step would be 0 times infinity).
    const F4 step = direction * _MaxDistance;
    const F4 end = origin + (direction == zero ? zero : step);
    const F4 low = end < origin ? end : origin;
    const F4 high = end < origin ? origin : end;
    // As Margin, of the larger magnitude of the two ends.
    const F4 magnitude = high > -low ? high : -low;
    const F4 margin = 1e-4f * (1.f + magnitude);
    const F4 lo = low - margin, hi = high + margin;
    _Min = {lo[0], lo[1], lo[2]};
    _Max = {hi[0], hi[1], hi[2]};
}

Bounds BoxCollider::GetBounds() const {
    const WorldBox& box = GetWorldBox();
    const float r = box.rotation * Mathf::Deg2Rad;
    const float c = std::fabs(std::cos(r)), s = std::fabs(std::sin(r));
    return Bounds(box.center, {c * box.size.x + s * box.size.y, s * box.size.x + c * box.size.y, box.size.z});
}

bool BoxCollider::Raycast(const Ray& _Ray, RaycastHit& _Hit, float _MaxDistance) {
    if (_Ray.GetDirection() == Vec3::zero() || !(_MaxDistance >= 0.f)) return false;
    float distance = 0.f;
    if (!GetWorldBox().Cast(_Ray, _MaxDistance, distance)) return false;
    _Hit.collider = this;
    _Hit.distance = distance;
    _Hit.point = _Ray.GetPoint(distance);
    return true;
}

void BoxCollider::Enlist(Scene& _Scene) {
    LiveIn(_Scene).push_back({this, LayerBit(GetGameObject()->GetLayer())});
    GetTransform()->AddWorldWatcher();
    ++s_ListChanges;
}

void BoxCollider::Delist(Scene& _Scene) {
    std::erase_if(LiveIn(_Scene), [this](const Live& _L) { return _L.collider == this; });
    GetTransform()->RemoveWorldWatcher();
    ++s_ListChanges;
}

void BoxCollider::LayerChanged(Scene& _Scene) {
    ++s_ListChanges;
    for (Live& live : LiveIn(_Scene))
        if (live.collider == this) live.layerBit = LayerBit(GetGameObject()->GetLayer());
}
