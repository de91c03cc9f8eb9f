/*
 * Resolves a tutorial target to screen pixels: a followed object first refreshes the stored
 * position, then the kind decides whether that position is projected, scaled by the screen or
 * returned as it is.
 */
#include "game/tutorial/TutoPoint.h"

#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "game/core/MainCamera.h"

namespace {
Vec3 PositionOf(const Transform& _Object) {
    if (const auto* rect = dynamic_cast<const RectTransform*>(&_Object)) {
        const Vec2 centre = rect->GetWorldCenter();
        return {centre.x, centre.y, 0.f};
    }
    return _Object.GetPosition();
}
} // namespace

TutoPoint TutoPoint::Follow(Transform* _Object, bool _IsWorldSpace) {
    TutoPoint point{_IsWorldSpace ? Kind::WORLD : Kind::SCREEN, {}, _Object, true};
    // Seeds the last seen position, so an object gone before the first Resolve still leaves a
    // place to point at.
    if (_Object) point.m_Position = PositionOf(*_Object);
    return point;
}

Vec3 TutoPoint::WorldToScreen(Vec3 _World) {
    const MainCamera* main = MainCamera::Instance();
    const Camera* camera = main ? main->GetCamera() : nullptr;
    if (!camera) return _World;
    const Vec3 screen = camera->WorldToScreenPoint(_World);
    return {screen.x, screen.y, 0.f};
}

Vec3 TutoPoint::Resolve() {
    if (m_FollowsObject)
        if (const Transform* object = m_Object.Get()) m_Position = PositionOf(*object);
    switch (m_Kind) {
    case Kind::WORLD:
        return WorldToScreen(m_Position);
    case Kind::SCREEN_SHARE:
        // A share of (0.5, 0.25) on a 1920 by 1080 screen gives (960, 270).
        return {m_Position.x * static_cast<float>(Screen::width()),
                m_Position.y * static_cast<float>(Screen::height()), 0.f};
    case Kind::SCREEN:
        break;
    }
    return m_Position;
}
