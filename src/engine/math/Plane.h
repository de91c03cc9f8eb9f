#pragma once
// An infinite plane: the points p with Dot(normal, p) + distance = 0, normal of unit length.
// The placement input intersects pointer rays with the board plane z = 0.
#include "engine/math/Mathf.h"
#include "engine/math/Ray.h"
#include "engine/math/Vec3.h"

class Plane final {
public:
    constexpr Plane() = default;
    Plane(Vec3 _Normal, float _Distance) : m_Normal(_Normal.Normalized()), m_Distance(_Distance) {}
    // The plane with this normal through _Point.
    Plane(Vec3 _Normal, Vec3 _Point)
        : m_Normal(_Normal.Normalized()), m_Distance(-Vec3::Dot(m_Normal, _Point)) {}

    Vec3 GetNormal() const { return m_Normal; }
    float GetDistance() const { return m_Distance; }

    // Signed: positive on the side the normal points to.
    float GetDistanceToPoint(Vec3 _Point) const { return Vec3::Dot(m_Normal, _Point) + m_Distance; }
    bool GetSide(Vec3 _Point) const { return GetDistanceToPoint(_Point) > 0.f; }
    Vec3 ClosestPointOnPlane(Vec3 _Point) const { return _Point - m_Normal * GetDistanceToPoint(_Point); }

    // Where the ray meets the plane: true with _Enter the distance along the ray when it meets it
    // ahead of the origin. A ray parallel to the plane gives false and _Enter 0; a plane behind
    // the origin gives false with a negative _Enter; a ray starting on the plane gives false, 0.
    bool Raycast(const Ray& _Ray, float& _Enter) const {
        const float along = Vec3::Dot(_Ray.GetDirection(), m_Normal);
        if (Mathf::Approximately(along, 0.f)) {
            _Enter = 0.f;
            return false;
        }
        _Enter = -GetDistanceToPoint(_Ray.GetOrigin()) / along;
        return _Enter > 0.f;
    }

private:
    Vec3 m_Normal = Vec3::up();
    float m_Distance = 0.f;
};
