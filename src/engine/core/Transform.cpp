#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace {
// A 2D affine map (2x2 linear part and a translation) plus z, which only offsets and scales.
struct Affine {
    float a = 1.f, b = 0.f, c = 0.f, d = 1.f; // | a c | * (x, y) + (tx, ty)
    float tx = 0.f, ty = 0.f;                 // | b d |
    float z = 0.f, zs = 1.f;

    Vec3 Apply(Vec3 _P) const { return {a * _P.x + c * _P.y + tx, b * _P.x + d * _P.y + ty, zs * _P.z + z}; }
    Vec3 ApplyVector(Vec3 _V) const { return {a * _V.x + c * _V.y, b * _V.x + d * _V.y, zs * _V.z}; }
    Affine operator*(const Affine& _R) const {
        Affine o;
        o.a = a * _R.a + c * _R.b;
        o.b = b * _R.a + d * _R.b;
        o.c = a * _R.c + c * _R.d;
        o.d = b * _R.c + d * _R.d;
        o.tx = a * _R.tx + c * _R.ty + tx;
        o.ty = b * _R.tx + d * _R.ty + ty;
        o.z = zs * _R.z + z;
        o.zs = zs * _R.zs;
        return o;
    }
    Vec3 InverseApply(Vec3 _P) const {
        const float det = a * d - b * c;
        if (std::fabs(det) < 1e-12f) return {0.f, 0.f, 0.f};
        const float x = _P.x - tx, y = _P.y - ty;
        return {(d * x - c * y) / det, (-b * x + a * y) / det, zs != 0.f ? (_P.z - z) / zs : 0.f};
    }
};

Affine Local(Vec3 _Pos, float _RotDeg, Vec3 _Scale) {
    const float r = _RotDeg * 3.14159265358979f / 180.f;
    const float cs = std::cos(r), sn = std::sin(r);
    Affine m;
    m.a = cs * _Scale.x;
    m.b = sn * _Scale.x;
    m.c = -sn * _Scale.y;
    m.d = cs * _Scale.y;
    m.tx = _Pos.x;
    m.ty = _Pos.y;
    m.z = _Pos.z;
    m.zs = _Scale.z;
    return m;
}

Affine World(const Transform* _T) {
    Affine m = Local(_T->GetLocalPosition(), _T->GetLocalRotation(), _T->GetLocalScale());
    for (const Transform* p = _T->GetParent(); p; p = p->GetParent())
        m = Local(p->GetLocalPosition(), p->GetLocalRotation(), p->GetLocalScale()) * m;
    return m;
}

Affine ParentWorld(const Transform* _T) {
    return _T->GetParent() ? World(_T->GetParent()) : Affine{};
}
} // namespace

Vec3 Transform::GetPosition() const {
    return ParentWorld(this).Apply(m_LocalPosition);
}

void Transform::SetPosition(Vec3 _World) {
    m_LocalPosition = ParentWorld(this).InverseApply(_World);
}

float Transform::GetRotation() const {
    float r = m_LocalRotation;
    for (const Transform* p = m_Parent; p; p = p->m_Parent)
        r += p->m_LocalRotation;
    return r;
}

void Transform::SetRotation(float _WorldDegrees) {
    m_LocalRotation = _WorldDegrees - (GetRotation() - m_LocalRotation);
}

Vec3 Transform::GetLossyScale() const {
    Vec3 s = m_LocalScale;
    for (const Transform* p = m_Parent; p; p = p->m_Parent)
        s = Vec3::Scale(s, p->m_LocalScale);
    return s;
}

Vec3 Transform::TransformPoint(Vec3 _Local) const {
    return World(this).Apply(_Local);
}
Vec3 Transform::InverseTransformPoint(Vec3 _World) const {
    return World(this).InverseApply(_World);
}
Vec3 Transform::TransformVector(Vec3 _Local) const {
    return World(this).ApplyVector(_Local);
}

bool Transform::IsChildOf(const Transform* _Ancestor) const {
    for (const Transform* t = this; t; t = t->m_Parent)
        if (t == _Ancestor) return true;
    return false;
}

void Transform::DetachFromParent() {
    if (!m_Parent) return;
    auto& siblings = m_Parent->m_Children;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    m_Parent = nullptr;
}

void Transform::SetParent(Transform* _Parent, bool _WorldPositionStays) {
    if (_Parent == m_Parent) return;
    if (_Parent && _Parent->IsChildOf(this)) {
        Log::Error("Cannot parent \"" + GetGameObject()->GetName() + "\" under its own descendant \"" +
                   _Parent->GetGameObject()->GetName() + "\"");
        return;
    }
    const Vec3 worldPos = GetPosition();
    const float worldRot = GetRotation();
    const Vec3 worldScale = GetLossyScale();
    DetachFromParent();
    m_Parent = _Parent;
    if (_Parent) _Parent->m_Children.push_back(this);
    if (_WorldPositionStays) {
        SetPosition(worldPos);
        SetRotation(worldRot);
        const Vec3 ps = m_Parent ? m_Parent->GetLossyScale() : Vec3::one();
        m_LocalScale = {ps.x != 0.f ? worldScale.x / ps.x : worldScale.x,
                        ps.y != 0.f ? worldScale.y / ps.y : worldScale.y,
                        ps.z != 0.f ? worldScale.z / ps.z : worldScale.z};
    }
    OnParentChanged();
    GetGameObject()->RefreshActive();
}

Transform* Transform::GetChild(int _Index) const {
    if (_Index < 0 || _Index >= static_cast<int>(m_Children.size())) return nullptr;
    return m_Children[static_cast<std::size_t>(_Index)];
}

int Transform::GetSiblingIndex() const {
    if (!m_Parent) return 0;
    const auto& s = m_Parent->m_Children;
    return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}

void Transform::SetSiblingIndex(int _Index) {
    if (!m_Parent) return;
    auto& s = m_Parent->m_Children;
    s.erase(std::remove(s.begin(), s.end(), this), s.end());
    _Index = std::clamp(_Index, 0, static_cast<int>(s.size()));
    s.insert(s.begin() + _Index, this);
}

void Transform::SetAsLastSibling() {
    if (m_Parent) SetSiblingIndex(static_cast<int>(m_Parent->m_Children.size()));
}

Transform* Transform::Find(const std::string& _ChildName) const {
    for (Transform* c : m_Children)
        if (c->GetGameObject()->GetName() == _ChildName) return c;
    return nullptr;
}

Transform* Transform::GetRoot() {
    Transform* t = this;
    while (t->m_Parent)
        t = t->m_Parent;
    return t;
}
