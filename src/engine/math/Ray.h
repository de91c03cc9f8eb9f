#pragma once
// A half-line from an origin along a unit direction: camera rays into the board, bullet probes.
#include "engine/math/Vec3.h"

class Ray final {
public:
    constexpr Ray() = default;
    // The direction is normalised; a zero direction stays zero and such a ray hits nothing.
    Ray(Vec3 _Origin, Vec3 _Direction) : m_Origin(_Origin), m_Direction(_Direction.Normalized()) {}

    Vec3 GetOrigin() const { return m_Origin; }
    void SetOrigin(Vec3 _Origin) { m_Origin = _Origin; }
    Vec3 GetDirection() const { return m_Direction; }
    void SetDirection(Vec3 _Direction) { m_Direction = _Direction.Normalized(); }

    // The point _Distance units along the ray.
    Vec3 GetPoint(float _Distance) const { return m_Origin + m_Direction * _Distance; }

private:
    Vec3 m_Origin;
    Vec3 m_Direction;
};
