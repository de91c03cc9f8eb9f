#pragma once
// GridTurretBehaviour: the one component that does a turret's actual job (fire bullets, release
// units, fire a laser, make energy, boost or heal the neighbours). The turret starts it once, on
// its first frame, when the turret already stands on its slots; the turret's death destroys it,
// which ends everything it was doing at once.
//
// The behaviours that act over time keep a playing flag: BeginPlaying sets it and listens for the
// end of the match, which clears it, and each loop ends at its next look at the flag.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Vec3.h"
#include "engine/physics/LayerMask.h"
#include "game/combat/BattleContext.h"

class Firerate;
class GridTurret;

class GridTurretBehaviour : public Component {
public:
    // The match, handed on by its turret before Play: the turret starts no behaviour without
    // every part of it.
    BattleContext m_Battle;

    // Called once, on the turret's first frame.
    virtual void Play(GridTurret* _GridTurret) = 0;

    bool IsPlaying() const { return m_IsPlaying; }

    // What a side shoots at: the player's side aims at the layer "Enemy", the opponent's at
    // "Player".
    static LayerMask OpposingMask(bool _IsPlayer);
    // Where a side shoots: the player sits at the bottom and shoots up, the opponent down.
    static Vec3 Forward(bool _IsPlayer);

protected:
    GridTurretBehaviour() = default;

    void BeginPlaying();
    // The period of now, into _Period; false without a fire rate.
    static bool ReadPeriod(const Ref<Firerate>& _Firerate, float& _Period);
    // Subclasses that clean up on their own call this first.
    void OnDestroy() override;

    bool m_IsPlaying = false;

private:
    void OnGameFinished(bool _HasPlayerWon);

    bool m_IsSubscribed = false;
};
