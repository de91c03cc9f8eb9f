#include "game/ai/AIBehaviour.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/ai/AIManager.h"
#include "game/ai/AIText.h"
#include "game/cards/EnergyManager.h"

void AIBehaviour::Init(float _Level) {
    AIManager* ai = AIManager::Instance();
    m_Delay = ai ? ai->PickDelay(_Level) : 0.f;
    Log::Debug("DELAY " + AIFloatText(m_Delay));
}

int AIBehaviour::EnemyEnergy() {
    const EnergyManager* energy = EnergyManager::Instance();
    return energy ? energy->GetEnemyEnergy() : 0;
}

void AIBehaviour::WaitForEnergy(int _Amount, Callback _EndCallback) {
    m_NeededEnergy = _Amount;
    m_WaitForEnergyTime = Time::time();
    if (EnemyEnergy() >= _Amount) {
        _EndCallback();
        return;
    }
    m_EnergyCallback = std::move(_EndCallback);
    if (EnergyManager* energy = EnergyManager::Instance(); energy && !m_IsWaitingForEnergy) {
        energy->onEnemyEnergyChanged.Subscribe(this, &AIBehaviour::OnEnemyEnergyChanged);
        m_IsWaitingForEnergy = true;
    }
}

void AIBehaviour::OnEnemyEnergyChanged(int _Energy) {
    if (_Energy < m_NeededEnergy) return;
    StopWaitingForEnergy();
    Callback callback = std::move(m_EnergyCallback);
    m_EnergyCallback = nullptr;
    if (callback) callback();
}

void AIBehaviour::StopWaitingForEnergy() {
    if (!m_IsWaitingForEnergy) return;
    m_IsWaitingForEnergy = false;
    if (EnergyManager* energy = EnergyManager::Instance())
        energy->onEnemyEnergyChanged.Unsubscribe(this, &AIBehaviour::OnEnemyEnergyChanged);
}

bool AIBehaviour::NeedDelay() const {
    const float elapsed = Time::time() - m_WaitForEnergyTime;
    const bool need = elapsed < m_Delay;
    Log::Debug("Need delay => " + AIFloatText(elapsed) + " / " + AIFloatText(m_Delay) + " / " +
               AIBoolText(need));
    return need;
}

void AIBehaviour::OnDestroy() {
    StopWaitingForEnergy();
}
