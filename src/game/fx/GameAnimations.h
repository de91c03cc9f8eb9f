#pragma once
// GameAnimations: the animator states of turrets and bases. "Idle" (rest, loops; the state an
// animator starts in), "Hit" (scale punch), "Attack" (recoil), "Generate" (pulse), all three
// back to Idle when done; "Death" (shrink and fade, holds the last pose), "Win" (bounce, loops),
// "Lose" (droop and darken, holds). Each plays when a trigger of its own name is set.
class Animator;

class GameAnimations final {
public:
    GameAnimations() = delete;

    // Adds every state to _Animator, Idle first.
    static void AddStates(Animator& _Animator);
};
