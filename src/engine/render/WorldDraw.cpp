/*
 * Turns world-space drawing requests into draw-list commands for one camera and screen. A renderer
 * asks Pose where and how it looks, maps points with ToPixels and hands over its commands; sprites
 * are culled and split by mask region here, while text passes straight through. Poses and mask
 * regions are worked out on first use and kept, so later changes to an animator do not show in the
 * same instance.
 */
#include "engine/render/WorldDraw.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/render/WorldRenderer.h"

namespace {
bool HasArea(const Rect& _R) {
    return _R.width > 0.f && _R.height > 0.f;
}

// The box a rect turned by _Degrees covers, for culling and mask overlap tests.
Rect TurnedBounds(const Rect& _Rect, float _Degrees) {
    if (_Degrees == 0.f) return _Rect;
    const float r = _Degrees * Mathf::Deg2Rad;
    // The absolute values keep both reaches positive in every quadrant: a 4 x 2 rect turned by 90
    // degrees gets hw 1 and hh 2, a 2 x 4 box about the same centre.
    const float c = std::fabs(std::cos(r)), s = std::fabs(std::sin(r));
    const float hw = 0.5f * (_Rect.width * c + _Rect.height * s);
    const float hh = 0.5f * (_Rect.width * s + _Rect.height * c);
    const Vec2 m = _Rect.center();
    return {m.x - hw, m.y - hh, 2.f * hw, 2.f * hh};
}
} // namespace

WorldDraw::WorldDraw(DrawList& _List, const Camera& _Camera, const Rect& _Screen, std::vector<Rect> _Masks)
    : m_List(_List), m_Camera(_Camera), m_PixelsPerUnit(_Camera.PixelsPerUnit()), m_Screen(_Screen),
      m_Masks(std::move(_Masks)) {}

Vec2 WorldDraw::ToPixels(Vec2 _World) const {
    const Vec3 s = m_Camera.WorldToScreenPoint(Vec3(_World));
    // Screen points count y from the bottom, the draw list from the top: at height 1000, y 200
    // becomes 800.
    return {s.x, m_Screen.height - s.y};
}

WorldPose WorldDraw::Pose(const Transform& _Transform) {
    const Vec3 p = _Transform.GetPosition();
    const Vec3 s = _Transform.GetLossyScale();
    WorldPose out;
    out.position = p.xy();
    out.scale = {s.x, s.y};
    out.rotation = _Transform.GetRotation();
    const Animator* animator = nullptr;
    // A disabled animator does not end the climb. The first enabled one does, and the poses of
    // those above it are not combined with its own.
    for (const Transform* t = &_Transform; t && !animator; t = t->GetParent())
        if (const Animator* a = t->GetGameObject()->GetComponent<Animator>(); a && a->IsActiveAndEnabled())
            animator = a;
    if (!animator) return out;
    auto it = m_Poses.find(animator);
    if (it == m_Poses.end()) it = m_Poses.emplace(animator, animator->GetPose()).first;
    const AnimatorPose& pose = it->second;
    const Vec2 pivot = animator->GetTransform()->GetPosition().xy();
    // Scaled and turned about the animator's position, then shifted. With the pivot at (10, 0),
    // scale 2 and no turn or offset, a point at (11, 0) lands on (12, 0).
    out.position =
        pivot + pose.offset + Vec2::Rotate(Vec2::Scale(out.position - pivot, pose.scale), pose.rotation);
    out.scale = Vec2::Scale(out.scale, pose.scale);
    out.rotation += pose.rotation;
    out.alpha = pose.alpha;
    out.tint = pose.tint;
    return out;
}

void WorldDraw::AddSprite(SpriteCommand _Command, SpriteMaskInteraction _Interaction) {
    const Rect bounds = TurnedBounds(_Command.rect, _Command.rotation);
    if (!HasArea(_Command.rect) || !bounds.Overlaps(m_Screen)) return;
    if (_Interaction == SpriteMaskInteraction::NONE) {
        m_List.AddSprite(std::move(_Command));
        return;
    }
    for (const Rect& region : Regions(_Interaction)) {
        if (!region.Overlaps(bounds)) continue;
        // Each piece keeps the full rect and differs in its clip alone, so the pieces line up; a
        // clip already in the command is replaced.
        SpriteCommand piece = _Command;
        piece.clip = region;
        m_List.AddSprite(std::move(piece));
    }
}

void WorldDraw::AddText(TextCommand _Command) {
    m_List.AddText(std::move(_Command));
}

const std::vector<Rect>& WorldDraw::Regions(SpriteMaskInteraction _Interaction) {
    const int i = _Interaction == SpriteMaskInteraction::VISIBLE_INSIDE_MASK ? 0 : 1;
    // Masks and screen are fixed at construction, so one computation per interaction is enough.
    // NONE must not get here: it would share the slot of the outside regions.
    if (!m_RegionsReady[i]) {
        m_Regions[i] = WorldRenderer::VisibleRegions(_Interaction, m_Masks, m_Screen);
        m_RegionsReady[i] = true;
    }
    return m_Regions[i];
}
