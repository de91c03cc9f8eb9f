/*
 * Subscribes the same handler to the card manager's two card-played events, passing the placed
 * entity on to have its animators triggered.
 */
#include "game/content/PlayFeedback.h"

#include "engine/core/GameObject.h"
#include "engine/render/Animator.h"
#include "game/cards/CardManager.h"
#include "game/content/MatchContext.h"
#include "game/fx/GameAnimations.h"
#include "game/grid/GridEntity.h"

namespace {
void Land(GridEntity* _Entity) {
    // A play that hands over no entity triggers nothing.
    if (!_Entity) return;
    for (Animator* animator : _Entity->GetGameObject()->GetComponentsInChildren<Animator>())
        animator->SetTrigger(GameAnimations::c_Land);
}
} // namespace

void BuildPlayFeedback(const MatchContext& _Context) {
    CardManager* cards = _Context.m_Cards.Get();
    // BuildMatchObjects fills m_Cards, so it must run first; otherwise this returns with nothing
    // subscribed.
    if (!cards) return;
    cards->onPlayerCardPlayed.Subscribe(cards, [](CardData*, Vec2i, GridEntity* _Entity) { Land(_Entity); });
    cards->onEnemyCardPlayed.Subscribe(cards, [](CardData*, Vec2i, GridEntity* _Entity) { Land(_Entity); });
}
