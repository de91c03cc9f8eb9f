/*
 * Maps between world units and screen pixels for an unrotated view, and keeps the scene's list of
 * live cameras, from which main() picks. Both conversions use the same scale and the screen's
 * centre, so they must change together to stay inverse.
 */
#include "engine/render/Camera.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/platform/Input.h"

Camera* Camera::main() {
    Scene* scene = SceneManager::GetActiveScene();
    if (!scene) return nullptr;
    // A destroyed camera can still be in the list, so it is skipped.
    for (Camera* camera : scene->Live<Camera>())
        if (!camera->IsDestroyed()) return camera;
    return nullptr;
}

void Camera::Enlist(Scene& _Scene) {
    _Scene.Live<Camera>().push_back(this);
}

void Camera::Delist(Scene& _Scene) {
    std::erase(_Scene.Live<Camera>(), this);
}

void Camera::SetOrthographicSize(float _HalfHeight) {
    // Written as a negation so that NaN, which fails every comparison, is refused too.
    if (!(_HalfHeight > 0.f)) {
        Log::Warning("Camera: orthographic size must be positive, kept " +
                     std::to_string(m_OrthographicSize));
        return;
    }
    m_OrthographicSize = _HalfHeight;
}

float Camera::PixelsPerUnit() const {
    // A screen 1920 pixels high with the size at 10 shows 20 units, so 96 pixels each.
    return static_cast<float>(Screen::height()) / (2.f * m_OrthographicSize);
}

Vec3 Camera::WorldToScreenPoint(Vec3 _World) const {
    const Vec3 eye = GetTransform()->GetPosition();
    const float ppu = PixelsPerUnit();
    return {(_World.x - eye.x) * ppu + Screen::width() * 0.5f,
            (_World.y - eye.y) * ppu + Screen::height() * 0.5f, _World.z - eye.z};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 _Screen) const {
    const Vec3 eye = GetTransform()->GetPosition();
    const float ppu = PixelsPerUnit();
    return {(_Screen.x - Screen::width() * 0.5f) / ppu + eye.x,
            (_Screen.y - Screen::height() * 0.5f) / ppu + eye.y, eye.z + _Screen.z};
}

Ray Camera::ScreenPointToRay(Vec3 _ScreenPoint) const {
    return Ray(ScreenToWorldPoint({_ScreenPoint.x, _ScreenPoint.y, 0.f}), Vec3(0.f, 0.f, 1.f));
}
