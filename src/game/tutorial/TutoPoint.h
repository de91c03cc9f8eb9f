#pragma once
// TutoPoint: a place on screen the overlay points at, read afresh every frame so that masks and
// hands stay on their targets while the window is resized or a target moves. It is a fixed
// screen point, a world position seen through the scene's camera, a share of the screen's width
// and height, or a followed object (a UI element by its rect's centre, a world object by its
// position through the camera).
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/math/Vec2.h"
#include "engine/math/Vec3.h"

struct TutoPoint {
    enum class Kind { SCREEN, WORLD, SCREEN_SHARE };

    Kind m_Kind = Kind::SCREEN;
    // The fixed point, or (followed object) where the object was when it was last seen.
    Vec3 m_Position;
    Ref<Transform> m_Object;
    bool m_FollowsObject = false;

    static TutoPoint Screen(Vec3 _Position) { return {Kind::SCREEN, _Position, {}, false}; }
    static TutoPoint World(Vec3 _Position) { return {Kind::WORLD, _Position, {}, false}; }
    static TutoPoint Share(Vec2 _Share) { return {Kind::SCREEN_SHARE, {_Share.x, _Share.y, 0.f}, {}, false}; }
    // A UI element (screen space) or, with _IsWorldSpace, a world object.
    static TutoPoint Follow(Transform* _Object, bool _IsWorldSpace);

    // Screen pixels, origin at the bottom-left. A followed object that is gone leaves the point
    // where it was last seen.
    Vec3 Resolve();
    // The screen point of a world position through the scene's camera (unchanged without one).
    static Vec3 WorldToScreen(Vec3 _World);
};
