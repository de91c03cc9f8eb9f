#include "game/ai/AIManager.h"

#include <algorithm>
#include <charconv>

#include "engine/core/Log.h"
#include "game/cards/CardManager.h"
#include "game/core/FSMManager.h"
#include "game/core/GameManager.h"
#include "game/core/SaveManager.h"

namespace {
// The shortest text that reads back as the same float ("0.5", "0.45").
std::string FloatText(float _Value) {
    char buffer[32];
    const std::to_chars_result r = std::to_chars(buffer, buffer + sizeof(buffer), _Value);
    return std::string(buffer, r.ptr);
}
} // namespace

float AIManager::BalancingLevel::GetLevel() const {
    if (!SaveManager::HasBalancingLevel(m_SaveKey)) return m_DefaultValue;
    return std::clamp(SaveManager::GetBalancingLevel(m_SaveKey), m_LevelRange.x, m_LevelRange.y);
}

void AIManager::BalancingLevel::Save(float _Level) const {
    SaveManager::SetBalancingLevel(m_SaveKey, _Level);
}

void AIManager::BalancingLevel::AddWinOffset() {
    Save(std::clamp(GetLevel() + m_WinOffset, m_LevelRange.x, m_LevelRange.y));
}

void AIManager::BalancingLevel::AddLoseOffset() {
    Save(std::clamp(GetLevel() + m_LoseOffset, m_LevelRange.x, m_LevelRange.y));
}

void AIManager::BalancingLevel::ResetLevel() {
    Save(m_DefaultValue);
}

void AIManager::Awake() {
    m_IsWinStreakGracePeriod = SaveManager::GetWinCount() < m_Tuning.m_WinStreakGracePeriod;
    FSMManager::onGamePhaseChanged.Subscribe(this, &AIManager::OnGamePhaseChanged);
    if (GameManager* game = GameManager::Instance()) {
        game->onLoadEnemy.Subscribe(this, &AIManager::OnLoadEnemy);
        m_IsSubscribedToGame = true;
    }
}

void AIManager::OnDestroy() {
    SingletonMB::OnDestroy();
    FSMManager::onGamePhaseChanged.Unsubscribe(this, &AIManager::OnGamePhaseChanged);
    if (GameManager* game = GameManager::Instance(); game && m_IsSubscribedToGame)
        game->onLoadEnemy.Unsubscribe(this, &AIManager::OnLoadEnemy);
}

void AIManager::OnGamePhaseChanged(GamePhase, GamePhase _NewPhase) {
    Tuning& s = m_Tuning;
    switch (_NewPhase) {
    case GamePhase::LOADING:
        Log::Debug("Load AI with : enemy level = " + FloatText(s.m_EnemyLevel.GetLevel()) + " | Card level " +
                   FloatText(s.m_CardLevel.GetLevel()) + " | Behaviour level " +
                   FloatText(s.m_BehaviourLevel.GetLevel()));
        break;
    case GamePhase::SUCCESS:
        if (m_IsWinStreakGracePeriod) break;
        s.m_EnemyLevel.AddWinOffset();
        s.m_CardLevel.AddWinOffset();
        s.m_BehaviourLevel.AddWinOffset();
        SaveManager::ForceSave();
        break;
    case GamePhase::FAILURE:
        if (m_IsWinStreakGracePeriod) break;
        s.m_EnemyLevel.AddLoseOffset();
        s.m_CardLevel.AddLoseOffset();
        s.m_BehaviourLevel.AddLoseOffset();
        SaveManager::ForceSave();
        break;
    default:
        break;
    }
}

void AIManager::OnLoadEnemy() {
    if (CardManager* cards = CardManager::Instance()) cards->InitEnemyDeck({});
}

void AIManager::ResetBalancingLevels() {
    m_Tuning.m_EnemyLevel.ResetLevel();
    m_Tuning.m_CardLevel.ResetLevel();
    m_Tuning.m_BehaviourLevel.ResetLevel();
}
