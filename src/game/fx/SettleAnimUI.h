#pragma once
// SettleAnimUI: eases a UI element from somewhere else back to its rest (its anchored position and
// scale 1): a board card sliding in from the next-card place, a card that could not be dropped
// flying back to the board. On game time, so it stands still while the match is paused. The
// element always ends exactly at rest, and only its look moves: press targets that must stay put
// belong above it. It runs in Update rather than in a timed task: the order in which the game's
// own tasks resume each frame must not depend on what the screens show.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Curve.h"
#include "engine/math/Vec2.h"
#include "engine/ui/RectTransform.h"

struct SettleAnimUITuning {
    // Seconds of game time from the start to rest (above 0).
    float m_Duration = 0.2f;
    // The share of the way covered over 0..1; overshooting 1 springs past the rest.
    Curve m_Curve = Curve::EaseInOut(0.f, 0.f, 1.f, 1.f);
};

class SettleAnimUI final : public Component {
public:
    Ref<RectTransform> m_TargetTr;
    SettleAnimUITuning m_Tuning;

    // Puts the element _FromOffset canvas units off its rest, at scale _FromScale, and eases it
    // back. One already under way starts again from here. The rest is the anchored position the
    // element had when first played. Played while the element is hidden, it begins as it shows.
    void Play(Vec2 _FromOffset, float _FromScale = 1.f);
    // At rest now.
    void Stop();
    bool IsPlaying() const { return m_IsPlaying; }

protected:
    void OnDisable() override;
    void Update() override;

private:
    void Apply(Vec2 _Offset, float _Scale);

    Vec2 m_Rest;
    Vec2 m_FromOffset;
    float m_FromScale = 1.f;
    float m_Time = 0.f;
    bool m_HasRest = false;
    bool m_IsPlaying = false;
};
