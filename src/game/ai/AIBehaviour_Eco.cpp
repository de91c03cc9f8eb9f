/*
 * Waits on the enemy's energy event. Play keeps the end callback and subscribes, and the first
 * change that reaches the target runs it. Play does not look at the current energy itself, so it
 * relies on IsElligible having been asked just before.
 */
#include "game/ai/AIBehaviour_Eco.h"

#include "game/ai/AIManager.h"
#include "game/cards/EnergyManager.h"

bool AIBehaviour_Eco::IsElligible(const AIManager& _Director, const AIConstraints&) const {
    return EnemyEnergy(_Director) < m_EnergyTarget;
}

void AIBehaviour_Eco::Play(Callback _EndCallback) {
    m_EndCallback = std::move(_EndCallback);
    if (!m_IsSubscribed) {
        m_Director->m_Energy->onEnemyEnergyChanged.Subscribe(this, &AIBehaviour_Eco::OnEnemyEnergyChanged);
        m_IsSubscribed = true;
    }
}

void AIBehaviour_Eco::OnEnemyEnergyChanged(int _Energy) {
    if (_Energy < m_EnergyTarget) return;
    // Leaving the event and emptying m_EndCallback first means later energy changes cannot report
    // the end again.
    Unsubscribe();
    Callback callback = std::move(m_EndCallback);
    m_EndCallback = nullptr;
    if (callback) callback();
}

void AIBehaviour_Eco::Unsubscribe() {
    // Called both at the normal end and from OnDestroy; the flag makes the second call do nothing.
    if (!m_IsSubscribed) return;
    m_IsSubscribed = false;
    // The director and its energy may have gone first, with the scene.
    const AIManager* director = m_Director.Get();
    if (EnergyManager* energy = director ? director->m_Energy.Get() : nullptr)
        energy->onEnemyEnergyChanged.Unsubscribe(this, &AIBehaviour_Eco::OnEnemyEnergyChanged);
}

void AIBehaviour_Eco::OnDestroy() {
    AIBehaviour::OnDestroy();
    Unsubscribe();
}
