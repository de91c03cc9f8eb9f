#pragma once
// AIBehaviour_Eco: saves energy: plays nothing until the enemy's energy reaches the target.
#include "game/ai/AIBehaviour.h"

class AIBehaviour_Eco final : public AIBehaviour {
public:
    // Also what a profile's Eco behaviour saves up to when its target is refused.
    static constexpr int c_DefaultEnergyTarget = 6;
    int m_EnergyTarget = c_DefaultEnergyTarget;

    // While the enemy's energy is below the target; constraints play no part.
    bool IsElligible(const AIManager& _Director, const AIConstraints& _Constraints) const override;
    // Ends on the first energy change that reaches the target.
    void Play(Callback _EndCallback) override;

protected:
    void OnDestroy() override;

private:
    void OnEnemyEnergyChanged(int _Energy);
    void Unsubscribe();

    Callback m_EndCallback;
    bool m_IsSubscribed = false;
};
