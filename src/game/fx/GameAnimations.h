#pragma once
// GameAnimations: the animator states of turrets and bases. "Idle" (rest, loops; the state an
// animator starts in), "Hit" (scale punch), "Attack" (recoil), "Generate" (pulse), all three
// back to Idle when done; "Death" (shrink and fade, holds the last pose), "Win" (bounce, loops),
// "Lose" (droop and darken, holds), "Land" (a short drop onto the slot and a squash, when the
// turret is placed; back to Idle). Each plays when a trigger of its own name is set.
//
// The ring a turret's landing leaves on its slot has an animator of its own: hidden at rest, the
// "Land" trigger plays "Ring" (it grows and fades), so one trigger on every animator of a placed
// turret plays both.
#include "engine/math/Color.h"

class Animator;

// The landing: the turret falls the first share of the time and squashes on its slot for the rest.
struct TurretLandTuning {
    // Seconds of game time, above 0.
    float m_Duration = 0.36f;
    // World units above the slot the turret falls from.
    float m_DropHeight = 0.9f;
    // The share of the time spent falling, the rest squashing and settling (0..1).
    float m_FallShare = 0.4f;
    // How much wider (and less tall) the turret is at the impact.
    float m_Squash = 0.22f;
};

// The ring on the slot: grows from one scale to another while it fades out.
struct LandRingTuning {
    // Seconds of game time before it shows: the turret's fall.
    float m_Delay = 0.14f;
    // Seconds of game time it shows, above 0.
    float m_Duration = 0.45f;
    float m_FromScale = 0.7f;
    float m_ToScale = 1.35f;
    // Its opacity at the start.
    float m_Alpha = 0.9f;
    Color m_Color = Color::white();
};

class GameAnimations final {
public:
    GameAnimations() = delete;

    static constexpr const char* c_Land = "Land";

    // Adds every state to _Animator, Idle first.
    static void AddStates(Animator& _Animator, const TurretLandTuning& _Land = {});
    // The landing ring's states: "Hidden" first, "Ring" on the "Land" trigger.
    static void AddRingStates(Animator& _Animator, const LandRingTuning& _Ring);
};
