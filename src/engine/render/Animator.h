#pragma once
// Animator: named states driving short procedural animations of an object's look. A state gives
// a pose (offset, scale, rotation, alpha, tint) by its normalised time; the world renderer
// applies the pose of the nearest animator above each renderer, about the animator's position.
// The transform itself is never touched, so gameplay positions, colliders and rays stay put.
//
// The states are the game's (AddState); the first one added is where the animator starts. A
// looping state plays for ever; another one, when done, plays its `next` state or, with none,
// holds its last pose. With no state at all the animator holds the rest pose.
// SetTrigger(name) plays the state of that name (or the one AddTransition mapped it to) on the
// animator's next Update; Play(state) switches at once. onStateFinished is raised with a
// state's name when a non-looping state completes.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/math/Color.h"
#include "engine/math/Vec2.h"

struct AnimatorPose {
    Vec2 offset; // world units
    Vec2 scale{1.f, 1.f};
    float rotation = 0.f; // degrees, counter-clockwise
    float alpha = 1.f;
    Color tint = Color::white();
};

struct AnimatorState {
    std::string name;
    float duration = 1.f; // seconds per cycle
    bool loop = false;
    std::string next; // played when a non-looping state ends; empty holds the last pose
    std::function<AnimatorPose(float _NormalizedTime)> pose;
};

class Animator final : public Component {
public:
    // Adds or replaces a state by name; the first one added is also played.
    void AddState(AnimatorState _State);
    bool HasState(const std::string& _Name) const;
    // Trigger _Trigger plays state _State.
    void AddTransition(const std::string& _Trigger, const std::string& _State);

    // Plays the trigger's state on the next Update; unknown triggers are ignored with a warning.
    void SetTrigger(const std::string& _Trigger);
    void ResetTrigger(const std::string& _Trigger);
    // Switches to the state now, from its start; an unknown state is refused with a warning.
    void Play(const std::string& _State);

    // "" while there is no state.
    const std::string& GetCurrentStateName() const;
    bool IsInState(const std::string& _Name) const { return GetCurrentStateName() == _Name; }
    // Time in the current state over its duration (grows past 1 for looping states).
    float GetNormalizedTime() const {
        return m_Current < 0 ? 0.f : m_Time / std::max(Current().duration, 1e-6f);
    }
    float GetSpeed() const { return m_Speed; }
    void SetSpeed(float _Speed) { m_Speed = _Speed; }

    // The pose now.
    AnimatorPose GetPose() const;
    // Advances by _DeltaTime game seconds (Update calls it).
    void Advance(float _DeltaTime);

    Event<const std::string&> onStateFinished;

protected:
    void Update() override;

private:
    const AnimatorState& Current() const { return m_States[m_Current]; }
    int Find(const std::string& _Name) const;
    // Trigger names are kept once for the whole run and pending triggers are their numbers: a
    // hit sets one on every frame of a battle, and that must copy no string.
    static int TriggerId(const std::string& _Trigger);
    static const std::string& TriggerName(int _Id);

    std::vector<AnimatorState> m_States;
    std::vector<std::pair<std::string, std::string>> m_Transitions;
    std::vector<int> m_PendingTriggers;
    // Those being applied by Advance; kept, like the pending ones, with their capacity.
    std::vector<int> m_ApplyingTriggers;
    int m_Current = -1; // none until a state is added
    float m_Time = 0.f;
    float m_Speed = 1.f;
    bool m_Finished = false;
};
