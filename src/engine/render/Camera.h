#pragma once
// Camera: the orthographic view of the 2D world. It looks along +z from its position; the screen
// shows orthographicSize world units above and below its centre, and as many to the sides as the
// screen's aspect allows. Screen points are pixels with the origin at the bottom-left (as Input
// gives them), of a screen of Screen::width() x Screen::height(). The camera's rotation and
// scale are ignored: the board is never turned.
#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Ray.h"
#include "engine/math/Vec3.h"

class Camera final : public Component {
public:
    Camera() { m_NeedsUpdate = false; }

    // The playing scene's first enabled camera (in the order they were enabled); null when
    // there is none.
    static Camera* main();

    float GetOrthographicSize() const { return m_OrthographicSize; }
    // Half the visible height in world units; refuses a size that is not positive.
    void SetOrthographicSize(float _HalfHeight);
    const Color& GetBackgroundColor() const { return m_BackgroundColor; }
    void SetBackgroundColor(const Color& _Color) { m_BackgroundColor = _Color; }

    // Screen pixels per world unit at the current screen size.
    float PixelsPerUnit() const;
    // The ray through a screen point: from the camera plane (the camera's z) along +z.
    Ray ScreenPointToRay(Vec3 _ScreenPoint) const;
    // x, y in screen pixels; z is the distance in front of the camera plane.
    Vec3 WorldToScreenPoint(Vec3 _World) const;
    // The inverse: _Screen.z is the distance in front of the camera plane.
    Vec3 ScreenToWorldPoint(Vec3 _Screen) const;

private:
    void Enlist(Scene& _Scene) override;
    void Delist(Scene& _Scene) override;

    float m_OrthographicSize = 10.f;
    Color m_BackgroundColor = Color::black();
};
