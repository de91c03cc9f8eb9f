/*
 * Ties a support turret to the card-played event of its own side, from Play until its destruction.
 * m_IsSubscribed keeps the two paired, so a repeated Play adds nothing. m_IsPlayerGrid must not
 * change in between, since it picks the event both times.
 */
#include "game/combat/ActionAroundGridPos.h"

#include "game/cards/CardManager.h"

void ActionAroundGridPos::Play(GridTurret*) {
    if (m_IsSubscribed) return;
    CardManager& cards = *m_Battle.m_Cards;
    auto& played = m_IsPlayerGrid ? cards.onPlayerCardPlayed : cards.onEnemyCardPlayed;
    played.Subscribe(this, &ActionAroundGridPos::OnCardPlayed);
    m_IsSubscribed = true;
}

void ActionAroundGridPos::OnDestroy() {
    GridTurretBehaviour::OnDestroy();
    if (!m_IsSubscribed) return;
    // The cards may have gone first, with the scene.
    if (CardManager* cards = m_Battle.m_Cards.Get()) {
        auto& played = m_IsPlayerGrid ? cards->onPlayerCardPlayed : cards->onEnemyCardPlayed;
        played.Unsubscribe(this, &ActionAroundGridPos::OnCardPlayed);
    }
    m_IsSubscribed = false;
}
