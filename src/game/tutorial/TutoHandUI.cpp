/*
 * Turns each Play overload into one or two TutoPoints and a single Start, which resets the motion,
 * so a new Play replaces a running one. While playing, Update resolves the ends afresh each frame,
 * advances m_Percent by real time and puts the object at the resulting screen point. Stopping only
 * halts Update, so the hand stays where it was.
 */
#include "game/tutorial/TutoHandUI.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"

namespace {
TutoPoint End(Transform* _Object, bool _IsWorldSpace) {
    return TutoPoint::Follow(_Object, _IsWorldSpace);
}
TutoPoint End(Vec3 _Position, bool _IsWorldSpace) {
    return _IsWorldSpace ? TutoPoint::World(_Position) : TutoPoint::Screen(_Position);
}
} // namespace

// A tap has no second end: the empty point passed here is never read by the tap branch of Update.
void TutoHandUI::Play(Transform* _From, bool _IsWorldSpace) {
    Start(InteractionType::TAP, End(_From, _IsWorldSpace), {}, false);
}
void TutoHandUI::Play(Vec3 _From, bool _IsWorldSpace) {
    Start(InteractionType::TAP, End(_From, _IsWorldSpace), {}, false);
}
void TutoHandUI::Play(Transform* _From, Transform* _To, bool _IsWorldSpace, bool _PingPong) {
    Start(InteractionType::MOVE, End(_From, _IsWorldSpace), End(_To, _IsWorldSpace), _PingPong);
}
void TutoHandUI::Play(Transform* _From, Vec3 _To, bool _IsWorldSpace, bool _PingPong) {
    Start(InteractionType::MOVE, End(_From, _IsWorldSpace), End(_To, _IsWorldSpace), _PingPong);
}
void TutoHandUI::Play(Vec3 _From, Transform* _To, bool _IsWorldSpace, bool _PingPong) {
    Start(InteractionType::MOVE, End(_From, _IsWorldSpace), End(_To, _IsWorldSpace), _PingPong);
}
void TutoHandUI::Play(Vec3 _From, Vec3 _To, bool _IsWorldSpace, bool _PingPong) {
    Start(InteractionType::MOVE, End(_From, _IsWorldSpace), End(_To, _IsWorldSpace), _PingPong);
}
void TutoHandUI::Play(TutoPoint _From, TutoPoint _To, bool _PingPong) {
    Start(InteractionType::MOVE, _From, _To, _PingPong);
}

void TutoHandUI::Start(InteractionType _Interaction, TutoPoint _From, TutoPoint _To, bool _PingPong) {
    m_IsPlaying = true;
    m_Interaction = _Interaction;
    m_PingPong = _Interaction == InteractionType::MOVE && _PingPong;
    m_IsForward = true;
    m_Percent = 0.f;
    m_From = _From;
    m_To = _To;
    if (Image* image = m_HandImage.Get()) image->SetSprite(m_Tuning.m_NormalSprite);
    // Placed at once, so the hand does not wait at its previous spot for the next Update.
    PlaceAt(m_From.Resolve());
}

Vec3 TutoHandUI::GetPointedPosition() const {
    return GetTransform()->GetPosition();
}

void TutoHandUI::PlaceAt(Vec3 _ScreenPoint) {
    GetTransform()->SetPosition({_ScreenPoint.x, _ScreenPoint.y, 0.f});
}

void TutoHandUI::Update() {
    if (!m_IsPlaying) return;
    const float dt = Time::unscaledDeltaTime();
    const Vec3 from = m_From.Resolve();
    if (m_Interaction == InteractionType::TAP) {
        PlaceAt(from);
        // m_Percent counts the time since the last picture change. With a period of 0.4 s, the
        // hold picture appears after 0.4 s and the normal one after 0.8 s. Time beyond the period
        // is dropped, so a long frame changes the picture once at most.
        m_Percent += dt / m_Tuning.m_TapDuration;
        if (m_Percent >= 1.f) {
            m_Percent = 0.f;
            if (Image* image = m_HandImage.Get())
                image->SetSprite(m_IsForward ? m_Tuning.m_HoldSprite : m_Tuning.m_NormalSprite);
            m_IsForward = !m_IsForward;
        }
        return;
    }
    const Vec3 to = m_To.Resolve();
    m_Percent += dt / m_Tuning.m_MoveDuration;
    // The pass that ends this frame shows its end before the next one begins.
    const float a = std::clamp(m_Tuning.m_Curve.Evaluate(std::min(m_Percent, 1.f)), 0.f, 1.f);
    // The way back applies the same eased progress from the other end: at a = 0.25 the hand is a
    // quarter of the way from the end to the start.
    PlaceAt(m_IsForward ? from + (to - from) * a : to + (from - to) * a);
    if (m_Percent >= 1.f) {
        m_Percent = 0.f;
        // Without ping-pong the direction stays forward, so the next pass starts over from the
        // first end.
        if (m_PingPong) m_IsForward = !m_IsForward;
    }
}
