#pragma once
// CardPlay: the one way a card is played on the battlefield, for either side: by the player's
// drop, by the opponent, and by the demo scenes and tests that set a battle up. The card makes
// its own object (a grid object placed with its stats, card and level, or a spell cast), then
// the card manager hears of it: for a board card its use call (the card-played event, the next
// card, the cost); for a card put on the battlefield from outside the board, the side's
// card-played event alone. What the card puts down is handed the match's battle context (the
// card manager's game, grids and energy) before it wakes.
class CardData;
class CardManager;
struct BattleContext;
class GridEntity;
class GridSlot;

class CardPlay final {
public:
    explicit CardPlay(CardManager& _Cards) : m_Cards(_Cards) {}

    struct Played {
        bool m_Played = false;
        // The grid object placed; none for a spell.
        GridEntity* m_Entity = nullptr;
    };

    // The side's board card _CardIndex, _Card, on _Slot (none: a spell cast where its template
    // stands). The caller has aimed it where it can go (the drag lights only such slots, the
    // opponent chooses among them) and checked that the side can pay.
    Played PlayBoardCard(bool _IsPlayer, int _CardIndex, CardData& _Card, GridSlot* _Slot);
    // _Card on _Slot from outside the board: nothing is played where the card does not fit. The
    // board and the energy stay as they are.
    Played PlayCard(bool _IsPlayer, CardData& _Card, GridSlot* _Slot);

private:
    BattleContext Battle() const;

    CardManager& m_Cards;
};
