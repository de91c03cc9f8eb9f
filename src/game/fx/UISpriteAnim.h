#pragma once
// UISpriteAnim: frame-by-frame animation of a UI image (a spinning coin, a blinking icon), on
// real time so it keeps going while the match is paused.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"

struct UISpriteAnimTuning {
    // Play whenever the image becomes active.
    bool m_PlayOnEnable = true;
    std::vector<Sprite> m_Frames;
    // The whole sequence, in seconds of real time, shared evenly by the frames.
    float m_Duration = 1.f;
    // Start again after the last frame; otherwise the last frame stays.
    bool m_Loop = true;
};

class UISpriteAnim final : public Component {
public:
    UISpriteAnim() { m_NeedsUpdate = false; }

    Ref<Image> m_Image;
    UISpriteAnimTuning m_Tuning;

    // Starts the sequence from its first frame. A second Play runs a second sequence beside the
    // first; Stop ends them all.
    void Play();
    // The image keeps the frame it shows.
    void Stop();

protected:
    void OnEnable() override;

private:
    TimedTask Frames();
};
