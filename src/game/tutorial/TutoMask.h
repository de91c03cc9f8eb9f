#pragma once
// TutoMask: one framed area of the tutorial overlay: a bright frame around it, and a button over
// it. With its button off, every tap goes through to what lies beneath (the player drags the
// lesson's card through it); with its button on, taps on its images are swallowed and a tap on
// the framed area is reported to the overlay. The frame stays centred on its target every
// frame: a UI element, or a world position seen through the camera.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Vec2.h"
#include "game/tutorial/TutoPoint.h"

class Button;
class Image;
class RectTransform;
class TutoView;

class TutoMask final : public Component {
public:
    // The mask's visuals; they catch taps only while the button is on.
    std::vector<Ref<Image>> m_Images;
    // Covers the framed area.
    Ref<Button> m_Button;
    // The overlay that made it and hears its taps, set as the overlay makes it.
    Ref<TutoView> m_View;

    // The UI element followed (its rect's centre), or none.
    void SetTarget(RectTransform* _Target);
    // Any point the overlay can follow (a world position, a world object).
    void SetTarget(TutoPoint _Target);
    void EnableButton(bool _Enable);
    bool IsButtonEnabled() const { return m_ButtonEnabled; }
    void OnButtonTap();
    // The framed area in screen pixels.
    RectTransform* GetRect() const;

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    void Follow();

    TutoPoint m_Target;
    bool m_HasTarget = false;
    bool m_ButtonEnabled = false;
};
