/*
 * Builds the states of the turret and base animator, and those of the separate landing ring
 * animator. Each state pairs its length, loop flag and follow-up state with a function that turns
 * progress into a pose. These functions keep nothing between calls: each starts from a default
 * pose and changes only what it animates. The landing and ring states copy their tuning, so later
 * changes to it do not reach states already added.
 */
#include "game/fx/GameAnimations.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/math/Mathf.h"
#include "engine/render/Animator.h"

namespace {
// Quadratic ease: quick at first, slowing to a stop. Halfway in, 0.5 gives 0.75. Callers clamp
// their input to 0..1, as the curve turns back down past 1.
float EaseOut(float _T) {
    return 1.f - (1.f - _T) * (1.f - _T);
}

} // namespace

void GameAnimations::AddStates(Animator& _Animator, const TurretLandTuning& _Land) {
    std::vector<AnimatorState> s;
    s.push_back({"Idle", 1.f, true, "", [](float) { return AnimatorPose{}; }});
    s.push_back({"Hit", 0.25f, false, "Idle", [](float _T) {
                     AnimatorPose p;
                     // Out fast, back slower: a punch reads as an impact, not a pulse.
                     const float t = Mathf::Clamp01(_T);
                     // Rises to 1 at t = 0.3, then falls to 0 at t = 1, so the pose is back at
                     // rest when Idle takes over. At t = 0.65, k is 0.5, EaseOut gives 0.75 and
                     // the scale is about 1.19.
                     const float k = t < 0.3f ? t / 0.3f : 1.f - (t - 0.3f) / 0.7f;
                     p.scale = Vec2::one() * (1.f + 0.25f * EaseOut(k));
                     p.tint = Color::Lerp(Color::white(), Color(1.f, 0.75f, 0.75f), k);
                     return p;
                 }});
    s.push_back({"Attack", 0.2f, false, "Idle", [](float _T) {
                     AnimatorPose p;
                     // Recoil: squashed along the firing axis, then springing back.
                     const float k = std::sin(Mathf::Clamp01(_T) * Mathf::PI);
                     // The half sine is 0 at both ends, so the recoil joins Idle without a jump;
                     // at its middle the scale is 1.06 by 0.88.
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
                     // This state loops, so only the fraction of _T counts: 2.25 is a quarter of
                     // the way through a hop. The sine is 0 at both ends of the phase, so
                     // successive hops meet on the ground.
                     const float phase = _T - std::floor(_T);
                     const float hop = std::sin(phase * Mathf::PI);
                     p.offset = {0.f, 0.35f * hop};
                     // Squash at the bottom of each hop, stretch at the top.
                     p.scale = {1.f + 0.08f * (1.f - hop), 1.f - 0.08f * (1.f - hop) + 0.05f * hop};
                     return p;
                 }});
    s.push_back({"Lose", 0.8f, false, "", [](float _T) {
                     AnimatorPose p;
                     // One eased value drives every channel, so the droop, squash, tilt and
                     // darkening all settle together.
                     const float t = EaseOut(Mathf::Clamp01(_T));
                     p.offset = {0.f, -0.15f * t};
                     p.scale = {1.f + 0.05f * t, 1.f - 0.15f * t};
                     p.rotation = -8.f * t;
                     p.tint = Color::Lerp(Color::white(), Color(0.55f, 0.55f, 0.6f), t);
                     return p;
                 }});
    s.push_back({c_Land, _Land.m_Duration, false, "Idle", [_Land](float _T) {
                     AnimatorPose p;
                     const float t = Mathf::Clamp01(_T);
                     // Keeps both parts of the landing above zero length: a share of 0 or 1 would
                     // make one of the divisions below divide by zero.
                     const float fall = std::clamp(_Land.m_FallShare, 0.01f, 0.99f);
                     if (t < fall) {
                         // Falling faster and faster, a little stretched by the speed.
                         const float k = t / fall;
                         // Height lost grows with the square of the time. With a drop of 0.9,
                         // halfway through the fall the turret is still 0.675 up, and it reaches
                         // the slot at k = 1.
                         p.offset = {0.f, _Land.m_DropHeight * (1.f - k * k)};
                         p.scale = {1.f - 0.3f * _Land.m_Squash * k, 1.f + 0.3f * _Land.m_Squash * k};
                         p.alpha = std::min(1.f, 0.4f + k);
                         return p;
                     }
                     // On the slot: squashed at the impact, springing back to rest with one
                     // smaller rebound, exactly at rest at the end.
                     const float k = (t - fall) / (1.f - fall);
                     // The cosine makes three quarters of a turn while (1 - k) damps it. Squash
                     // starts at its full value, crosses zero at k = 1/3, swings to a stretch and
                     // ends at 0. With 0.22, k = 2/3 gives about -0.07, the smaller rebound.
                     const float squash = _Land.m_Squash * std::cos(k * 1.5f * Mathf::PI) * (1.f - k);
                     p.scale = {1.f + squash, 1.f - squash};
                     return p;
                 }});
    for (AnimatorState& state : s)
        _Animator.AddState(std::move(state));
}

void GameAnimations::AddRingStates(Animator& _Animator, const LandRingTuning& _Ring) {
    _Animator.AddState({"Hidden", 1.f, true, "", [](float) {
                            AnimatorPose p;
                            p.alpha = 0.f;
                            return p;
                        }});
    // The delay is part of the state, so the ring can start on the same trigger as the turret and
    // wait unseen. It is not derived from the turret's tuning: the default 0.14 matches a fall of
    // 0.36 * 0.4 = 0.144 seconds, so a change to either fall value needs a matching change here.
    const float total = _Ring.m_Delay + _Ring.m_Duration;
    _Animator.AddState({"Ring", total, false, "Hidden", [_Ring, total](float _T) {
                            AnimatorPose p;
                            // Seconds since the ring appeared, negative during the delay. With the
                            // defaults, _T = 0.5 gives 0.295 - 0.14 = 0.155, about a third of the
                            // growth time, which eases to 0.57: scale 1.07, alpha 0.39.
                            const float shown = Mathf::Clamp01(_T) * total - _Ring.m_Delay;
                            if (shown < 0.f) {
                                p.alpha = 0.f;
                                return p;
                            }
                            const float t = EaseOut(Mathf::Clamp01(shown / _Ring.m_Duration));
                            p.scale = Vec2::one() * Mathf::Lerp(_Ring.m_FromScale, _Ring.m_ToScale, t);
                            p.alpha = _Ring.m_Alpha * (1.f - t);
                            p.tint = _Ring.m_Color;
                            return p;
                        }});
    _Animator.AddTransition(c_Land, "Ring");
}
