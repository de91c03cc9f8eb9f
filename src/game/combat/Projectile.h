#pragma once
// Projectile: what Bullet and Unit share. Once started it moves in a straight line at a fixed
// speed, tests the stretch it is about to cover with a ray against the opposing side's layer, and
// ends with its hit effect: on a hit, at its timeout, or at once when the match ends. Between its
// creation and Play it does nothing.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Template.h"
#include "engine/math/Vec3.h"
#include "engine/physics/LayerMask.h"

class GameManager;
class GameObject;
class ILife;

// A projectile's designer values.
struct ProjectileTuning {
    float m_Speed = 9.f;         // world units per second
    float m_Timeout = 4.f;       // seconds of game time
    Template<Component> m_HitFX; // left where it ends; unset for none
};

class Projectile : public Component {
public:
    ProjectileTuning m_Tuning;
    // The match, handed in by the shooter before Play: a projectile ends with it.
    Ref<GameManager> m_Game;

    // _Direction is a unit vector in the board plane; the damage is fixed here, so a change of
    // the shooter's stats reaches only later shots.
    virtual void Play(float _Damage, Vec3 _Direction, LayerMask _Mask);
    // Leaves the hit effect and removes the projectile; once.
    void Hit();

    bool IsPlaying() const { return m_IsPlaying; }
    float GetDamage() const { return m_Damage; }
    Vec3 GetDirection() const { return m_Direction; }
    LayerMask GetMask() const { return m_Mask; }

    // What a hit damages: the object's first life component in component order (on turrets and
    // bases the GridTurret or MainObject, so their hit reactions run), or none.
    static ILife* FindLife(GameObject* _Object);

protected:
    Projectile() = default;

    void Update() override;
    void OnDestroy() override;
    // Shots are reused: a copy handed out again waits for its Play like a new one.
    void OnReuse() override;
    // One frame of flight, covering _Step world units; true once the projectile has ended.
    virtual bool Fly(float _Step) = 0;
    bool IsTimedOut() const;

    float m_Damage = 0.f;
    Vec3 m_Direction;
    LayerMask m_Mask;
    bool m_IsPlaying = false;
    float m_Time = 0.f;

private:
    void OnGameFinished(bool _HasPlayerWon);

    // Hundreds of shots come and go each second: each ends its own subscription by its handle.
    EventSubscription m_GameFinished;
};
