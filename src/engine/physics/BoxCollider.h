#pragma once
// BoxCollider: gives its object a box shape for ray casts. The box is centred at m_Center in the
// object's local frame with size m_Size, and follows the transform's world position, rotation
// about z and lossy scale. Disable it (SetEnabled) to take it out of ray casts.
#include "engine/core/Component.h"
#include "engine/math/Bounds.h"
#include "engine/math/Ray.h"
#include "engine/math/Vec3.h"

struct RaycastHit;

class BoxCollider final : public Component {
public:
    BoxCollider() { m_NeedsUpdate = false; }

    Vec3 GetCenter() const { return m_Center; }
    void SetCenter(Vec3 _Center) { m_Center = _Center; }
    Vec3 GetSize() const { return m_Size; }
    void SetSize(Vec3 _Size) { m_Size = _Size; }

    // The box in the world: its centre, its size along its own (rotated) axes, never negative,
    // and its rotation in degrees about z.
    Vec3 GetWorldCenter() const;
    Vec3 GetWorldSize() const;
    float GetWorldRotation() const;
    // The axis-aligned world box that encloses the (possibly rotated) box.
    Bounds GetBounds() const;

    // The ray against this box alone, whether enabled or not: true when it meets the box within
    // _MaxDistance. A ray starting inside the box hits it at distance 0, at its origin.
    bool Raycast(const Ray& _Ray, RaycastHit& _Hit, float _MaxDistance);

private:
    // Ray casts walk the scene's list of live colliders (Scene::Live) instead of searching the
    // scene: bullets cast every frame.
    void Enlist(Scene& _Scene) override;
    void Delist(Scene& _Scene) override;

    Vec3 m_Center;
    Vec3 m_Size = Vec3::one();
};
