#pragma once
// Physics: ray casts against the box colliders of the playing scene (SceneManager::GetActiveScene). A
// collider takes part when it is enabled, its object is active in the hierarchy and the object's layer is in
// the mask. Directions need not be normalised; a zero direction hits nothing.
#include <vector>

#include "engine/math/Mathf.h"
#include "engine/math/Ray.h"
#include "engine/math/Vec3.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Layers.h"
#include "engine/physics/RaycastHit.h"

class Physics final {
public:
    // Every layer but "Ignore Raycast": what a cast without a mask tests.
    static constexpr int c_DefaultRaycastLayers = ~(1 << Layers::c_IgnoreRaycast);

    // The nearest hit within _MaxDistance, into _Hit. Of colliders hit at the same distance, the
    // one enabled first wins (the scene's list of live colliders is in that order), so results
    // are reproducible. _Hit is left alone on a miss.
    static bool Raycast(Vec3 _Origin, Vec3 _Direction, RaycastHit& _Hit, float _MaxDistance = Mathf::Infinity,
                        LayerMask _Mask = c_DefaultRaycastLayers);
    static bool Raycast(Vec3 _Origin, Vec3 _Direction, float _MaxDistance = Mathf::Infinity,
                        LayerMask _Mask = c_DefaultRaycastLayers);
    static bool Raycast(const Ray& _Ray, RaycastHit& _Hit, float _MaxDistance = Mathf::Infinity,
                        LayerMask _Mask = c_DefaultRaycastLayers);
    static bool Raycast(const Ray& _Ray, float _MaxDistance = Mathf::Infinity,
                        LayerMask _Mask = c_DefaultRaycastLayers);

    // Every hit within _MaxDistance, nearest first (equal distances: the collider enabled first).
    static std::vector<RaycastHit> RaycastAll(Vec3 _Origin, Vec3 _Direction,
                                              float _MaxDistance = Mathf::Infinity,
                                              LayerMask _Mask = c_DefaultRaycastLayers);
    static std::vector<RaycastHit> RaycastAll(const Ray& _Ray, float _MaxDistance = Mathf::Infinity,
                                              LayerMask _Mask = c_DefaultRaycastLayers);
};
