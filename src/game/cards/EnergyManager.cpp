/*
 * Keeps both sides' energy and refills it over time. Entering GAME resets the two sides and starts
 * the refill; from then on Update adds progress, turns a full unit into energy and pushes the
 * player's numbers to the board. Spending, earning and refilling all go through SetEnergy, which
 * clamps and announces.
 */
#include "game/cards/EnergyManager.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "game/cards/CardBoardView.h"
#include "game/core/Constants.h"
#include "game/core/FSMManager.h"
#include "game/core/HandedIn.h"

void EnergyManager::Awake() {
    m_EnergyGenMult = 1.f;
    // Stopping before the subscription keeps m_IsPlaying false, so Update returns before it
    // reaches the missing board.
    if (!HandedIn::Check(*this, m_Board)) return;
    FSMManager::onGamePhaseChanged.Subscribe(this, &EnergyManager::OnGamePhaseChanged);
}

void EnergyManager::OnDestroy() {
    SingletonMB::OnDestroy();
    FSMManager::onGamePhaseChanged.Unsubscribe(this, &EnergyManager::OnGamePhaseChanged);
}

void EnergyManager::OnGamePhaseChanged(GamePhase, GamePhase _NewPhase) {
    if (_NewPhase != GamePhase::GAME) return;
    m_IsPlaying = true;
    m_PlayerProgress = 0.f;
    m_PlayerFill = 0.f;
    m_PlayerEnergy = Constants::c_EnergyStartAmount;
    onPlayerEnergyChanged.Raise(m_PlayerEnergy);
    m_EnemyProgress = 0.f;
    m_EnemyEnergy = Constants::c_EnergyStartAmount;
    onEnemyEnergyChanged.Raise(m_EnemyEnergy);
    m_Board->InitEnergy(m_PlayerEnergy, Constants::c_EnergyMaxAmount);
}

void EnergyManager::SetEnergy(int& _Energy, int _Value, Event<int>& _Changed) {
    // Spending 3 from 2 leaves 0, not -1. The event is raised even when clamping leaves the value
    // unchanged.
    _Energy = std::clamp(_Value, 0, Constants::c_EnergyMaxAmount);
    _Changed.Raise(_Energy);
}

void EnergyManager::SpendPlayerEnergy(int _Amount) {
    SetEnergy(m_PlayerEnergy, m_PlayerEnergy - _Amount, onPlayerEnergyChanged);
}
void EnergyManager::SpendEnemyEnergy(int _Amount) {
    SetEnergy(m_EnemyEnergy, m_EnemyEnergy - _Amount, onEnemyEnergyChanged);
}
void EnergyManager::EarnPlayerEnergy(int _Amount) {
    SetEnergy(m_PlayerEnergy, m_PlayerEnergy + _Amount, onPlayerEnergyChanged);
}
void EnergyManager::EarnEnemyEnergy(int _Amount) {
    SetEnergy(m_EnemyEnergy, m_EnemyEnergy + _Amount, onEnemyEnergyChanged);
}

void EnergyManager::Refill(int& _Energy, float& _Progress, Event<int>& _Changed, float _Step) {
    _Progress += _Step;
    // With steps of 0.3 the progress goes 0.3, 0.6, 0.9, 1.2: the fourth step pays one unit and
    // the extra 0.2 is lost.
    if (_Progress <= 1.f) return;
    // What goes beyond the unit is dropped, not carried to the next one.
    _Progress = 0.f;
    SetEnergy(_Energy, _Energy + 1, _Changed);
}

void EnergyManager::Update() {
    if (!m_IsPlaying) return;
    // Scaled time: a paused game refills nothing. A side at the cap keeps its progress.
    const float step = Time::deltaTime() / Constants::c_EnergyStartFrequency * m_EnergyGenMult;
    // Read before the refill. If this frame's unit reaches the cap, Refill has just zeroed the
    // progress, so the fill is 0 as well. Progress kept at the cap is hidden until energy is
    // spent, then resumes.
    const bool playerBelowCap = m_PlayerEnergy < Constants::c_EnergyMaxAmount;
    if (playerBelowCap) Refill(m_PlayerEnergy, m_PlayerProgress, onPlayerEnergyChanged, step);
    m_PlayerFill = playerBelowCap ? m_PlayerProgress : 0.f;
    m_Board->RefreshEnergy(m_PlayerEnergy, m_PlayerFill);
    if (m_EnemyEnergy < Constants::c_EnergyMaxAmount)
        Refill(m_EnemyEnergy, m_EnemyProgress, onEnemyEnergyChanged, step);
}
