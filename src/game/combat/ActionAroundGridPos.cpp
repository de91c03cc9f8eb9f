#include "game/combat/ActionAroundGridPos.h"

#include "game/cards/CardManager.h"

void ActionAroundGridPos::Play(GridTurret*) {
    if (m_IsSubscribed) return;
    CardManager* cards = CardManager::Instance();
    if (!cards) return;
    auto& played = m_IsPlayerGrid ? cards->onPlayerCardPlayed : cards->onEnemyCardPlayed;
    played.Subscribe(this, &ActionAroundGridPos::OnCardPlayed);
    m_IsSubscribed = true;
}

void ActionAroundGridPos::OnDestroy() {
    GridTurretBehaviour::OnDestroy();
    if (!m_IsSubscribed) return;
    if (CardManager* cards = CardManager::Instance()) {
        auto& played = m_IsPlayerGrid ? cards->onPlayerCardPlayed : cards->onEnemyCardPlayed;
        played.Unsubscribe(this, &ActionAroundGridPos::OnCardPlayed);
    }
    m_IsSubscribed = false;
}
