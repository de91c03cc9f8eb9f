#include "engine/render/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"

namespace {
float EaseOut(float _T) {
    return 1.f - (1.f - _T) * (1.f - _T);
}

std::vector<AnimatorState> BuiltInStates() {
    std::vector<AnimatorState> s;
    s.push_back({"Idle", 1.f, true, "", [](float) { return AnimatorPose{}; }});
    s.push_back({"Hit", 0.25f, false, "Idle", [](float _T) {
                     AnimatorPose p;
                     // Out fast, back slower: a punch reads as an impact, not a pulse.
                     const float t = Mathf::Clamp01(_T);
                     const float k = t < 0.3f ? t / 0.3f : 1.f - (t - 0.3f) / 0.7f;
                     p.scale = Vec2::one() * (1.f + 0.25f * EaseOut(k));
                     p.tint = Color::Lerp(Color::white(), Color(1.f, 0.75f, 0.75f), k);
                     return p;
                 }});
    s.push_back({"Attack", 0.2f, false, "Idle", [](float _T) {
                     AnimatorPose p;
                     // Recoil: squashed along the firing axis, then springing back.
                     const float k = std::sin(Mathf::Clamp01(_T) * Mathf::PI);
                     p.scale = {1.f + 0.06f * k, 1.f - 0.12f * k};
                     return p;
                 }});
    s.push_back({"Generate", 0.4f, false, "Idle", [](float _T) {
                     AnimatorPose p;
                     const float k = std::sin(Mathf::Clamp01(_T) * Mathf::PI);
                     p.scale = Vec2::one() * (1.f + 0.1f * k);
                     p.tint = Color::Lerp(Color::white(), Color(0.8f, 1.f, 0.95f), k);
                     return p;
                 }});
    s.push_back({"Death", 0.5f, false, "", [](float _T) {
                     AnimatorPose p;
                     const float t = Mathf::Clamp01(_T);
                     p.scale = Vec2::one() * (1.f - 0.4f * EaseOut(t));
                     p.alpha = 1.f - t;
                     return p;
                 }});
    s.push_back({"Win", 0.6f, true, "", [](float _T) {
                     AnimatorPose p;
                     const float phase = _T - std::floor(_T);
                     const float hop = std::sin(phase * Mathf::PI);
                     p.offset = {0.f, 0.35f * hop};
                     // Squash at the bottom of each hop, stretch at the top.
                     p.scale = {1.f + 0.08f * (1.f - hop), 1.f - 0.08f * (1.f - hop) + 0.05f * hop};
                     return p;
                 }});
    s.push_back({"Lose", 0.8f, false, "", [](float _T) {
                     AnimatorPose p;
                     const float t = EaseOut(Mathf::Clamp01(_T));
                     p.offset = {0.f, -0.15f * t};
                     p.scale = {1.f + 0.05f * t, 1.f - 0.15f * t};
                     p.rotation = -8.f * t;
                     p.tint = Color::Lerp(Color::white(), Color(0.55f, 0.55f, 0.6f), t);
                     return p;
                 }});
    return s;
}
} // namespace

Animator::Animator() : m_States(BuiltInStates()) {}

int Animator::Find(const std::string& _Name) const {
    for (int i = 0; i < static_cast<int>(m_States.size()); ++i)
        if (m_States[i].name == _Name) return i;
    return -1;
}

bool Animator::HasState(const std::string& _Name) const {
    return Find(_Name) >= 0;
}

void Animator::AddState(AnimatorState _State) {
    if (!_State.pose) _State.pose = [](float) { return AnimatorPose{}; };
    if (int i = Find(_State.name); i >= 0)
        m_States[i] = std::move(_State);
    else
        m_States.push_back(std::move(_State));
}

void Animator::AddTransition(const std::string& _Trigger, const std::string& _State) {
    for (auto& t : m_Transitions)
        if (t.first == _Trigger) {
            t.second = _State;
            return;
        }
    m_Transitions.emplace_back(_Trigger, _State);
}

void Animator::SetTrigger(const std::string& _Trigger) {
    if (std::find(m_PendingTriggers.begin(), m_PendingTriggers.end(), _Trigger) == m_PendingTriggers.end())
        m_PendingTriggers.push_back(_Trigger);
}

void Animator::ResetTrigger(const std::string& _Trigger) {
    std::erase(m_PendingTriggers, _Trigger);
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
    return Current().name;
}

AnimatorPose Animator::GetPose() const {
    const AnimatorState& s = Current();
    return s.pose(GetNormalizedTime());
}

void Animator::Update() {
    Advance(Time::deltaTime());
}

void Animator::Advance(float _DeltaTime) {
    // Triggers set since the last update: the last one wins, as each replaces the state.
    std::vector<std::string> triggers;
    triggers.swap(m_PendingTriggers);
    for (const std::string& trigger : triggers) {
        std::string state = trigger;
        for (const auto& t : m_Transitions)
            if (t.first == trigger) state = t.second;
        if (Find(state) < 0) {
            Log::Warning("Animator: trigger \"" + trigger + "\" leads to no state");
            continue;
        }
        Play(state);
    }

    if (_DeltaTime <= 0.f || m_Finished) return;
    m_Time += _DeltaTime * m_Speed;
    const AnimatorState& s = Current();
    if (s.loop || m_Time < s.duration) return;
    m_Time = s.duration;
    m_Finished = true;
    const std::string finished = s.name;
    if (!s.next.empty() && Find(s.next) >= 0) Play(s.next);
    onStateFinished.Raise(finished);
}
