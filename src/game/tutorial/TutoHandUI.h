#pragma once
// TutoHandUI: the pointing hand of the tutorial overlay. It taps in place (pressing, then open,
// every tap period) or moves from one point to another, restarting or going back and forth.
// It runs on real time, so it keeps moving while the match is paused for a lesson.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Curve.h"
#include "engine/math/Vec3.h"
#include "engine/render/Sprite.h"
#include "game/tutorial/TutoPoint.h"

class Image;
class Transform;

// The hand's designer values (Settings/Tutorial.json, "Hand").
struct TutoHandUITuning {
    // Seconds of one pass of a move, and between two picture changes of a tap (both above 0).
    float m_MoveDuration = 1.2f;
    float m_TapDuration = 0.4f;
    // Progress of a move over one pass.
    Curve m_Curve = Curve::EaseInOut(0.f, 0.f, 1.f, 1.f);
    Sprite m_NormalSprite{"tuto_hand"};
    Sprite m_HoldSprite{"tuto_hand_press"};
};

class TutoHandUI final : public Component {
public:
    enum class InteractionType : int { MOVE = 0, TAP = 1 };

    TutoHandUITuning m_Tuning;
    Ref<Image> m_HandImage;

    // A tap on a followed object or at a fixed point.
    void Play(Transform* _From, bool _IsWorldSpace);
    void Play(Vec3 _From, bool _IsWorldSpace);
    // A move between two ends, each a followed object or a fixed point.
    void Play(Transform* _From, Transform* _To, bool _IsWorldSpace, bool _PingPong);
    void Play(Transform* _From, Vec3 _To, bool _IsWorldSpace, bool _PingPong);
    void Play(Vec3 _From, Transform* _To, bool _IsWorldSpace, bool _PingPong);
    void Play(Vec3 _From, Vec3 _To, bool _IsWorldSpace, bool _PingPong);
    // A move between ends of any kinds (a UI element to a world position, say).
    void Play(TutoPoint _From, TutoPoint _To, bool _PingPong);
    void Stop() { m_IsPlaying = false; }

    bool IsPlaying() const { return m_IsPlaying; }
    InteractionType GetInteraction() const { return m_Interaction; }
    bool IsForward() const { return m_IsForward; }
    bool IsPingPong() const { return m_PingPong; }
    float GetPercent() const { return m_Percent; }
    // Where the hand points now, and the two ends of its motion as they stand now, screen pixels.
    Vec3 GetPointedPosition() const;
    Vec3 GetStartPosition() { return m_From.Resolve(); }
    Vec3 GetEndPosition() { return m_To.Resolve(); }

protected:
    void Update() override;

private:
    void Start(InteractionType _Interaction, TutoPoint _From, TutoPoint _To, bool _PingPong);
    void PlaceAt(Vec3 _ScreenPoint);

    bool m_IsPlaying = false;
    InteractionType m_Interaction = InteractionType::TAP;
    bool m_PingPong = false;
    bool m_IsForward = true;
    float m_Percent = 0.f;
    TutoPoint m_From;
    TutoPoint m_To;
};
