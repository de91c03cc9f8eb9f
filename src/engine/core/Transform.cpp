/*
 * Places objects in a parent-child tree and answers world-space questions from a cached matrix.
 * Changes do not recompute anything: InvalidateWorld marks a transform and its descendants dirty,
 * and World rebuilds the cache on the next read, parents first. World-space setters convert their
 * value through the parent's cache into a local one. Parent and child links must change together,
 * as SetParent and DetachFromParent do.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace {
using Affine = Affine2D;

// x and y go through a 2D matrix with columns (a, b) and (c, d); z has its own scale and offset
// and does not mix with them.
Vec3 Apply(const Affine& _M, Vec3 _P) {
    return {_M.a * _P.x + _M.c * _P.y + _M.tx, _M.b * _P.x + _M.d * _P.y + _M.ty, _M.zs * _P.z + _M.z};
}
// Leaves out the translation, so offsets and directions turn and scale but do not shift.
Vec3 ApplyVector(const Affine& _M, Vec3 _V) {
    return {_M.a * _V.x + _M.c * _V.y, _M.b * _V.x + _M.d * _V.y, _M.zs * _V.z};
}
// The result applies _R first, then _L, which is why World passes the parent on the left.
Affine Multiply(const Affine& _L, const Affine& _R) {
    Affine o;
    o.a = _L.a * _R.a + _L.c * _R.b;
    o.b = _L.b * _R.a + _L.d * _R.b;
    o.c = _L.a * _R.c + _L.c * _R.d;
    o.d = _L.b * _R.c + _L.d * _R.d;
    o.tx = _L.a * _R.tx + _L.c * _R.ty + _L.tx;
    o.ty = _L.b * _R.tx + _L.d * _R.ty + _L.ty;
    o.z = _L.zs * _R.z + _L.z;
    o.zs = _L.zs * _R.zs;
    return o;
}
Vec3 InverseApply(const Affine& _M, Vec3 _P) {
    const float det = _M.a * _M.d - _M.b * _M.c;
    // A matrix flattened by a zero scale has no inverse; the answer is then the origin. A zero z
    // scale likewise gives z = 0.
    if (std::fabs(det) < 1e-12f) return {0.f, 0.f, 0.f};
    const float x = _P.x - _M.tx, y = _P.y - _M.ty;
    return {(_M.d * x - _M.c * y) / det, (-_M.b * x + _M.a * y) / det,
            _M.zs != 0.f ? (_P.z - _M.z) / _M.zs : 0.f};
}

Affine Local(Vec3 _Pos, float _RotDeg, Vec3 _Scale) {
    // Most of a battle's objects are never turned: they skip the sine and cosine (whose values
    // at 0 are exactly these), which otherwise cost more than the rest of composing the matrix.
    float cs = 1.f, sn = 0.f;
    if (_RotDeg != 0.f) {
        const float r = _RotDeg * 3.14159265358979f / 180.f;
        cs = std::cos(r);
        sn = std::sin(r);
    }
    // Scales, then rotates, then moves. With 90 degrees and scale (2, 1), a = 0, b = 2, c = -1 and
    // d = 0, so the point (1, 0) lands at (0, 2) from the position.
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
} // namespace

void Transform::InvalidateWorld() {
    m_WorldDirty = true;
    // Stands before the early return, so a watched transform is counted on each call, even while
    // already dirty.
    if (m_Watchers > 0) ++s_WatchedWorldChanges;
    // Set once the children have been marked, so moving a parent repeatedly without reading its
    // children walks them only once. A dirty child can be skipped below because World cleans
    // ancestors first, so nothing under it can be clean.
    if (m_ChildrenStale) return;
    for (Transform* child : m_Children)
        if (!child->m_WorldDirty) child->InvalidateWorld();
    m_ChildrenStale = true;
}

const Transform::WorldCache& Transform::World() const {
    if (!m_WorldDirty) return m_World;
    const Affine local = Local(m_LocalPosition, m_LocalRotation, m_LocalScale);
    if (m_Parent) {
        const WorldCache& parent = m_Parent->World();
        m_World.matrix = Multiply(parent.matrix, local);
        // Degrees are summed without wrapping: 350 under 20 reads 370. The lossy scale is a plain
        // product per axis, so it does not show the skew that a rotated child gets from an
        // unevenly scaled parent.
        m_World.rotation = parent.rotation + m_LocalRotation;
        m_World.lossyScale = Vec3::Scale(parent.lossyScale, m_LocalScale);
    } else {
        m_World.matrix = local;
        m_World.rotation = m_LocalRotation;
        m_World.lossyScale = m_LocalScale;
    }
    m_WorldDirty = false;
    // This child is clean again, so the parent's next change must walk its children; otherwise
    // this one would keep an outdated matrix.
    if (m_Parent) m_Parent->m_ChildrenStale = false;
    ++m_WorldVersion;
    return m_World;
}

Vec3 Transform::GetPosition() const {
    const Affine& m = World().matrix;
    return {m.tx, m.ty, m.z};
}

void Transform::SetPosition(Vec3 _World) {
    // A root's local position is its world one: no inverse of the identity for every shot moved.
    SetLocalPosition(m_Parent ? InverseApply(m_Parent->World().matrix, _World) : _World);
}

float Transform::GetRotation() const {
    return World().rotation;
}

void Transform::SetRotation(float _WorldDegrees) {
    // Under a parent turned by 30, a world rotation of 90 is stored as 60.
    SetLocalRotation(_WorldDegrees - (m_Parent ? m_Parent->World().rotation : 0.f));
}

Vec3 Transform::GetLossyScale() const {
    return World().lossyScale;
}

Vec3 Transform::TransformPoint(Vec3 _Local) const {
    return Apply(World().matrix, _Local);
}
Vec3 Transform::InverseTransformPoint(Vec3 _World) const {
    return InverseApply(World().matrix, _World);
}
Vec3 Transform::TransformVector(Vec3 _Local) const {
    return ApplyVector(World().matrix, _Local);
}

bool Transform::IsChildOf(const Transform* _Ancestor) const {
    // Starts at the transform itself, so it counts as its own child; SetParent relies on this to
    // refuse parenting something to itself.
    for (const Transform* t = this; t; t = t->m_Parent)
        if (t == _Ancestor) return true;
    return false;
}

void Transform::DetachFromParent() {
    if (!m_Parent) return;
    auto& siblings = m_Parent->m_Children;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    m_Parent = nullptr;
    // The local values stay as they were, now read without a parent, so the object may jump in the
    // world.
    LocalChanged();
    Changed();
}

void Transform::SetParent(Transform* _Parent, bool _WorldPositionStays) {
    if (_Parent == m_Parent) return;
    if (_Parent && _Parent->IsChildOf(this)) {
        Log::Error("Cannot parent \"" + GetGameObject()->GetName() + "\" under its own descendant \"" +
                   _Parent->GetGameObject()->GetName() + "\"");
        return;
    }
    // Read before the links change, because afterwards World would answer for the new parent.
    const Vec3 worldPos = GetPosition();
    const float worldRot = GetRotation();
    const Vec3 worldScale = GetLossyScale();
    DetachFromParent();
    m_Parent = _Parent;
    if (_Parent) _Parent->m_Children.push_back(this);
    LocalChanged();
    if (_WorldPositionStays) {
        SetPosition(worldPos);
        SetRotation(worldRot);
        // Each axis is divided by the parent's scale: 6 in the world under a parent of 2 becomes
        // 3. Where the parent's axis is 0, the world value is kept to avoid dividing by zero.
        const Vec3 ps = m_Parent ? m_Parent->GetLossyScale() : Vec3::one();
        SetLocalScale({ps.x != 0.f ? worldScale.x / ps.x : worldScale.x,
                       ps.y != 0.f ? worldScale.y / ps.y : worldScale.y,
                       ps.z != 0.f ? worldScale.z / ps.z : worldScale.z});
    }
    OnParentChanged();
    Changed();
    GetGameObject()->RefreshActive();
}

Transform* Transform::GetChild(int _Index) const {
    if (_Index < 0 || _Index >= static_cast<int>(m_Children.size())) return nullptr;
    return m_Children[static_cast<std::size_t>(_Index)];
}

int Transform::GetSiblingIndex() const {
    // A root answers 0, the same as a first child.
    if (!m_Parent) return 0;
    const auto& s = m_Parent->m_Children;
    return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}

void Transform::SetSiblingIndex(int _Index) {
    if (!m_Parent) return;
    auto& s = m_Parent->m_Children;
    s.erase(std::remove(s.begin(), s.end(), this), s.end());
    // Clamped after the removal, so the index counts the other siblings only. For A, B, C, moving
    // A to 2 gives B, C, A; SetAsLastSibling passes 3, which is clamped to the same place.
    _Index = std::clamp(_Index, 0, static_cast<int>(s.size()));
    s.insert(s.begin() + _Index, this);
    Changed();
}

void Transform::SetAsLastSibling() {
    if (m_Parent) SetSiblingIndex(static_cast<int>(m_Parent->m_Children.size()));
}

// Looks at direct children only; among equal names the first in sibling order wins.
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
