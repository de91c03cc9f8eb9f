#include "game/ai/AIBehaviour_Eco.h"

#include "game/cards/EnergyManager.h"

bool AIBehaviour_Eco::IsElligible() const {
    return EnemyEnergy() < m_EnergyTarget;
}

bool AIBehaviour_Eco::IsElligible(const AIConstraints&) const {
    return IsElligible();
}

void AIBehaviour_Eco::Play(Callback _EndCallback) {
    m_EndCallback = std::move(_EndCallback);
    if (EnergyManager* energy = EnergyManager::Instance(); energy && !m_IsSubscribed) {
        energy->onEnemyEnergyChanged.Subscribe(this, &AIBehaviour_Eco::OnEnemyEnergyChanged);
        m_IsSubscribed = true;
    }
}

void AIBehaviour_Eco::OnEnemyEnergyChanged(int _Energy) {
    if (_Energy < m_EnergyTarget) return;
    Unsubscribe();
    Callback callback = std::move(m_EndCallback);
    m_EndCallback = nullptr;
    if (callback) callback();
}

void AIBehaviour_Eco::Unsubscribe() {
    if (!m_IsSubscribed) return;
    m_IsSubscribed = false;
    if (EnergyManager* energy = EnergyManager::Instance())
        energy->onEnemyEnergyChanged.Unsubscribe(this, &AIBehaviour_Eco::OnEnemyEnergyChanged);
}

void AIBehaviour_Eco::OnDestroy() {
    AIBehaviour::OnDestroy();
    Unsubscribe();
}
