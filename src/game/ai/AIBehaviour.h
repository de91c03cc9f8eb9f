#pragma once
// AIBehaviour: one short step of the opponent's play (save energy, play a card, wait), a
// component on a template object. The director never runs a template: it plays a fresh copy
// with its own constraints, and destroys the copy once the behaviour reports its end.
//
// Templates (their prototypes) are asked before any copy exists, so they are handed the director
// that asks; a copy is given its director as the director takes it, and asks through it.
#include <functional>

#include "engine/core/Component.h"
#include "game/ai/AIConstraints.h"

class AIManager;

class AIBehaviour : public Component {
public:
    using Callback = std::function<void()>;

    AIBehaviour() { m_NeedsUpdate = false; }

    // Whether the behaviour can do its step now under its own constraints; never for a copy no
    // director has taken.
    bool IsElligible() const;
    // Whether it could under _Constraints, for _Director's match.
    virtual bool IsElligible(const AIManager& _Director, const AIConstraints& _Constraints) const = 0;
    // Draws the delay for the behaviour level _Level (0..1).
    virtual void Init(float _Level);
    // Starts the step; _EndCallback follows exactly once when it is over, whether a card was
    // played or not.
    virtual void Play(Callback _EndCallback) = 0;

    void SetConstraints(AIConstraints _Constraints) { m_Constraints = std::move(_Constraints); }
    // The director that plays this copy, set as it takes the copy and before the copy starts.
    void SetDirector(AIManager* _Director);
    const AIConstraints& GetConstraints() const { return m_Constraints; }
    float GetDelay() const { return m_Delay; }

protected:
    void OnDestroy() override;

    // Calls _EndCallback once the enemy has _Amount energy: at once when it has.
    void WaitForEnergy(int _Amount, Callback _EndCallback);
    // Whether less than the delay has passed since the energy wait began.
    bool NeedDelay() const;
    static int EnemyEnergy(const AIManager& _Director);

    float m_Delay = 0.f;
    AIConstraints m_Constraints;
    Ref<AIManager> m_Director;

private:
    void OnEnemyEnergyChanged(int _Energy);
    void StopWaitingForEnergy();

    int m_NeededEnergy = 0;
    Callback m_EnergyCallback;
    float m_WaitForEnergyTime = 0.f;
    bool m_IsWaitingForEnergy = false;
};
