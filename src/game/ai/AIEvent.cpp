#include "game/ai/AIEvent.h"

#include "game/combat/Life.h"
#include "game/combat/MainObject.h"
#include "game/core/GameManager.h"

void AIEvent_CardPlayed::Init(CardData* _Card, Vec2i _Coords, GridEntity* _Entity) {
    m_Card = _Card;
    m_Coords = _Coords;
    m_Entity = _Entity;
}

void AIEvent_LifeThreshold::Init(bool _IsPlayer, bool _IsUpper, float _Threshold) {
    m_IsPlayer = _IsPlayer;
    m_IsUpper = _IsUpper;
    m_Threshold = _Threshold;
}

bool AIEvent_LifeThreshold::IsStillActive() const {
    const GameManager* game = GameManager::Instance();
    const MainObject* base =
        game ? (m_IsPlayer ? game->GetPlayerMainObject() : game->GetEnemyMainObject()) : nullptr;
    const Life* life = base ? base->m_Life.Get() : nullptr;
    if (!life) return false;
    const float p = life->GetLifePercent();
    return m_IsUpper ? p > m_Threshold : p < m_Threshold;
}
