/*
 * Gives behaviours their eligibility test, their delay and a wait for enemy energy. WaitForEnergy
 * either calls back at once or keeps the callback until OnEnemyEnergyChanged sees enough, and
 * NeedDelay measures from the start of that wait. SetDirector has to come before Init and
 * WaitForEnergy, which use the director without a test.
 */
#include "game/ai/AIBehaviour.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/ai/AIManager.h"
#include "game/ai/AIText.h"
#include "game/cards/EnergyManager.h"

bool AIBehaviour::IsElligible() const {
    const AIManager* director = m_Director.Get();
    return director && IsElligible(*director, m_Constraints);
}

void AIBehaviour::SetDirector(AIManager* _Director) {
    m_Director = _Director;
}

void AIBehaviour::Init(float _Level) {
    m_Delay = m_Director->PickDelay(_Level);
    Log::Debug("DELAY " + AIFloatText(m_Delay));
}

int AIBehaviour::EnemyEnergy(const AIManager& _Director) {
    return _Director.m_Energy->GetEnemyEnergy();
}

void AIBehaviour::WaitForEnergy(int _Amount, Callback _EndCallback) {
    m_NeededEnergy = _Amount;
    // Stamped before the energy test, so that NeedDelay has a start time on both paths; with the
    // energy already there, hardly any of the delay has passed.
    m_WaitForEnergyTime = Time::time();
    if (EnemyEnergy(*m_Director) >= _Amount) {
        _EndCallback();
        return;
    }
    m_EnergyCallback = std::move(_EndCallback);
    // A second call during a wait replaces the amount and the callback but keeps the one
    // subscription.
    if (!m_IsWaitingForEnergy) {
        m_Director->m_Energy->onEnemyEnergyChanged.Subscribe(this, &AIBehaviour::OnEnemyEnergyChanged);
        m_IsWaitingForEnergy = true;
    }
}

void AIBehaviour::OnEnemyEnergyChanged(int _Energy) {
    if (_Energy < m_NeededEnergy) return;
    // The wait is closed and the callback moved out before it runs, because it may begin a new
    // wait or end this behaviour.
    StopWaitingForEnergy();
    Callback callback = std::move(m_EnergyCallback);
    m_EnergyCallback = nullptr;
    if (callback) callback();
}

void AIBehaviour::StopWaitingForEnergy() {
    if (!m_IsWaitingForEnergy) return;
    m_IsWaitingForEnergy = false;
    // The director and its energy may have gone first, with the scene.
    const AIManager* director = m_Director.Get();
    if (EnergyManager* energy = director ? director->m_Energy.Get() : nullptr)
        energy->onEnemyEnergyChanged.Unsubscribe(this, &AIBehaviour::OnEnemyEnergyChanged);
}

bool AIBehaviour::NeedDelay() const {
    // With a delay of 3 s, energy that came after 2 s still needs the delay; after 3 s or more it
    // does not.
    const float elapsed = Time::time() - m_WaitForEnergyTime;
    const bool need = elapsed < m_Delay;
    Log::Debug("Need delay => " + AIFloatText(elapsed) + " / " + AIFloatText(m_Delay) + " / " +
               AIBoolText(need));
    return need;
}

void AIBehaviour::OnDestroy() {
    StopWaitingForEnergy();
}
