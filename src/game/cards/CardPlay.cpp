/*
 * Plays a card for either side in two steps: the card's own PlayOn puts its object down or casts
 * it, and only if that succeeds is the card manager told, with the coordinates and the entity. A
 * refused play returns a default Played and raises nothing here.
 */
#include "game/cards/CardPlay.h"

#include <vector>

#include "game/cards/CardData.h"
#include "game/cards/CardManager.h"
#include "game/cards/EnergyManager.h"
#include "game/combat/BattleContext.h"
#include "game/core/GameManager.h"
#include "game/grid/GridManager.h"
#include "game/grid/GridSlot.h"

namespace {
Vec2i CoordsOf(const GridSlot* _Slot) {
    return _Slot ? _Slot->GetCoords() : Vec2i{0, 0};
}
} // namespace

BattleContext CardPlay::Battle() const {
    return {m_Cards.m_Game, &m_Cards, m_Cards.m_Grids, m_Cards.m_Energy};
}

// Does no fit test of its own, unlike PlayCard, and relies on PlayOn's result before the use call.
CardPlay::Played CardPlay::PlayBoardCard(bool _IsPlayer, int _CardIndex, CardData& _Card, GridSlot* _Slot) {
    Played played;
    played.m_Played = _Card.PlayOn(_IsPlayer, _Slot, Battle(), played.m_Entity);
    if (!played.m_Played) return played;
    if (_IsPlayer)
        m_Cards.UsePlayerCard(_CardIndex, CoordsOf(_Slot), played.m_Entity);
    else
        m_Cards.UseEnemyCard(_CardIndex, CoordsOf(_Slot), played.m_Entity);
    return played;
}

CardPlay::Played CardPlay::PlayCard(bool _IsPlayer, CardData& _Card, GridSlot* _Slot) {
    Played played;
    std::vector<GridSlot*> covered;
    // Without a slot there is nothing to test, so the fit check is skipped and PlayOn alone
    // decides.
    if (_Slot && !_Card.CanPlayOn(_IsPlayer, _Slot, covered)) return played;
    played.m_Played = _Card.PlayOn(_IsPlayer, _Slot, Battle(), played.m_Entity);
    if (played.m_Played)
        (_IsPlayer ? m_Cards.onPlayerCardPlayed : m_Cards.onEnemyCardPlayed)
            .Raise(&_Card, CoordsOf(_Slot), played.m_Entity);
    return played;
}
