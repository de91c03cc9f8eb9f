#pragma once
// SpriteAnim: frame-by-frame animation of a world sprite (a turret's glow, a flag), looping
// without end on game time, so it stands still while the match is paused.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

struct SpriteAnimTuning {
    // Seconds of game time each sprite is shown.
    float m_FrameDuration = 0.1f;
    // At least one.
    std::vector<Sprite> m_Sprites;
};

class SpriteAnim final : public Component {
public:
    Ref<SpriteRenderer> m_SpriteRenderer;
    SpriteAnimTuning m_Tuning;

    int GetFrameIndex() const { return m_FrameIndex; }

protected:
    // Starts again at the first sprite each time the object becomes active.
    void OnEnable() override;
    void Update() override;

private:
    void ShowFrame();

    float m_LastTime = 0.f;
    int m_FrameIndex = 0;
};
