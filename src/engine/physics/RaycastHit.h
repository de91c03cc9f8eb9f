#pragma once
// What a ray cast met: the collider, the point and the distance along the ray. The collider is a
// plain pointer, good until the end of the frame (destruction is deferred to then); keep a
// Ref<BoxCollider> to hold it longer.
#include "engine/math/Vec3.h"

class BoxCollider;
class GameObject;
class Transform;

struct RaycastHit {
    BoxCollider* collider = nullptr;
    Vec3 point;
    float distance = 0.f;

    // The object and transform of the collider hit; none when nothing was hit.
    GameObject* GetGameObject() const;
    Transform* GetTransform() const;
};
