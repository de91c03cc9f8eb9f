/*
 * Runs named states on a clock and turns the current one into a pose. SetTrigger only queues a
 * number; Advance applies the queue through Play, then moves the time and handles the end of a
 * non-looping state. GetPose samples the current state and changes nothing. The table of trigger
 * names is shared by all animators, while states, transitions and queues belong to each.
 */
#include "engine/render/Animator.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

int Animator::Find(const std::string& _Name) const {
    for (int i = 0; i < static_cast<int>(m_States.size()); ++i)
        if (m_States[i].name == _Name) return i;
    return -1;
}

bool Animator::HasState(const std::string& _Name) const {
    return Find(_Name) >= 0;
}

void Animator::AddState(AnimatorState _State) {
    // GetPose calls the function unchecked, and calling an empty std::function throws.
    if (!_State.pose) _State.pose = [](float) { return AnimatorPose{}; };
    if (int i = Find(_State.name); i >= 0) {
        // Replacing in place keeps the index, so m_Current stays valid and a state being played
        // goes on from its present time.
        m_States[i] = std::move(_State);
        return;
    }
    m_States.push_back(std::move(_State));
    if (m_Current < 0) Play(m_States.back().name);
}

void Animator::AddTransition(const std::string& _Trigger, const std::string& _State) {
    for (auto& t : m_Transitions)
        if (t.first == _Trigger) {
            t.second = _State;
            return;
        }
    m_Transitions.emplace_back(_Trigger, _State);
}

namespace {
// Names are only ever appended, so a number once given out keeps its meaning.
std::vector<std::string>& TriggerNames() {
    static std::vector<std::string> s_Names;
    return s_Names;
}
} // namespace

int Animator::TriggerId(const std::string& _Trigger) {
    std::vector<std::string>& names = TriggerNames();
    for (std::size_t i = 0; i < names.size(); ++i)
        if (names[i] == _Trigger) return static_cast<int>(i);
    names.push_back(_Trigger);
    return static_cast<int>(names.size() - 1);
}

const std::string& Animator::TriggerName(int _Id) {
    return TriggerNames()[static_cast<std::size_t>(_Id)];
}

void Animator::SetTrigger(const std::string& _Trigger) {
    const int id = TriggerId(_Trigger);
    if (std::find(m_PendingTriggers.begin(), m_PendingTriggers.end(), id) == m_PendingTriggers.end())
        m_PendingTriggers.push_back(id);
}

void Animator::ResetTrigger(const std::string& _Trigger) {
    std::erase(m_PendingTriggers, TriggerId(_Trigger));
}

void Animator::Play(const std::string& _State) {
    const int i = Find(_State);
    if (i < 0) {
        Log::Warning("Animator: no state \"" + _State + "\"");
        return;
    }
    m_Current = i;
    m_Time = 0.f;
    m_Finished = false;
}

const std::string& Animator::GetCurrentStateName() const {
    static const std::string s_None;
    return m_Current < 0 ? s_None : Current().name;
}

AnimatorPose Animator::GetPose() const {
    if (m_Current < 0) return {};
    return Current().pose(GetNormalizedTime());
}

void Animator::Update() {
    Advance(Time::deltaTime());
}

void Animator::Advance(float _DeltaTime) {
    // Triggers set since the last update: the last one wins, as each replaces the state. Those
    // set while they are applied wait for the next update.
    m_ApplyingTriggers.swap(m_PendingTriggers);
    for (const int id : m_ApplyingTriggers) {
        const std::string& trigger = TriggerName(id);
        // Without a transition, the trigger's own name is the state's name.
        const std::string* state = &trigger;
        for (const auto& t : m_Transitions)
            if (t.first == trigger) state = &t.second;
        if (Find(*state) < 0) {
            Log::Warning("Animator: trigger \"" + trigger + "\" leads to no state");
            continue;
        }
        Play(*state);
    }
    m_ApplyingTriggers.clear();

    // Triggers are applied above this line, so they work even with a zero time step.
    if (_DeltaTime <= 0.f || m_Finished || m_Current < 0) return;
    // With duration 0.5, speed 2 and steps of 0.1, the third step reaches 0.6; the time is set
    // back to 0.5, and the excess is not carried into the next state.
    m_Time += _DeltaTime * m_Speed;
    const AnimatorState& s = Current();
    if (s.loop || m_Time < s.duration) return;
    m_Time = s.duration;
    m_Finished = true;
    // Copied because Play may change the current state and a listener may add states, which can
    // move the vector's elements. Listeners run last and find the next state already playing.
    const std::string finished = s.name;
    if (!s.next.empty() && Find(s.next) >= 0) Play(s.next);
    onStateFinished.Raise(finished);
}
