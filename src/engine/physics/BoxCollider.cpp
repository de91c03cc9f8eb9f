#include "engine/physics/BoxCollider.h"

#include "engine/core/Scene.h"
#include "engine/physics/RaycastHit.h"

namespace {
Vec3 Abs(Vec3 _V) {
    return {std::fabs(_V.x), std::fabs(_V.y), std::fabs(_V.z)};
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
    m_Box = box;
    m_BoxVersion = _Transform ? _Transform->GetWorldVersion() : 0;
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
}

void BoxCollider::Delist(Scene& _Scene) {
    std::erase_if(LiveIn(_Scene), [this](const Live& _L) { return _L.collider == this; });
}

void BoxCollider::LayerChanged(Scene& _Scene) {
    for (Live& live : LiveIn(_Scene))
        if (live.collider == this) live.layerBit = LayerBit(GetGameObject()->GetLayer());
}
