/*
 * Enlists masks with their scene and computes the world rectangle each one covers.
 */
#include "engine/render/SpriteMask.h"

#include <cmath>

#include "engine/core/Scene.h"
#include "engine/core/Transform.h"

Rect SpriteMask::WorldRect() const {
    const Transform* t = GetTransform();
    const Vec3 p = t->GetPosition();
    const Vec3 s = t->GetLossyScale();
    // A mirrored mask still covers a positive area: width 2 at scale -1.5 gives 3.
    const float w = std::fabs(m_Size.x * s.x), h = std::fabs(m_Size.y * s.y);
    return {p.x - w * 0.5f, p.y - h * 0.5f, w, h};
}

void SpriteMask::Enlist(Scene& _Scene) {
    _Scene.Live<SpriteMask>().push_back(this);
}

void SpriteMask::Delist(Scene& _Scene) {
    std::erase(_Scene.Live<SpriteMask>(), this);
}
