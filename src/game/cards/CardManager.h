#pragma once
// CardManager: the cards of a match, for both sides. Each side has a deck (the cards it brought),
// a board of four cards it can play and a next card that replaces the next card played. Playing a
// card tells everyone which card went where, puts the next card in its place, draws a new next
// card and pays the cost.
// The player's side drives the board of the match HUD (CardBoardView): its four widgets, the
// cards and the next card they show, and which of them the player can afford.
#include <array>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/math/Vec2i.h"
#include "game/cards/CardType.h"
#include "game/core/Constants.h"
#include "game/core/SingletonMB.h"

class CardData;
class GridEntity;

class CardManager final : public SingletonMB<CardManager> {
public:
    using Board = std::array<CardData*, Constants::c_BoardCardCount>;

    CardManager() { m_NeedsUpdate = false; }

    // (card played, coordinates of its slot, the entity it created: none for a spell). Raised
    // before the board and the energy change.
    Event<CardData*, Vec2i, GridEntity*> onPlayerCardPlayed;
    Event<CardData*, Vec2i, GridEntity*> onEnemyCardPlayed;

    const std::vector<CardData*>& GetRawCards() const { return m_RawCards; }
    const std::vector<CardData*>& GetPlayerDeck() const { return m_PlayerDeck; }
    const Board& GetPlayerBoard() const { return m_PlayerBoard; }
    CardData* GetNextPlayerCard() const { return m_NextPlayerCard; }
    const std::vector<CardData*>& GetEnemyDeck() const { return m_EnemyDeck; }
    const Board& GetEnemyBoard() const { return m_EnemyBoard; }
    CardData* GetNextEnemyCard() const { return m_NextEnemyCard; }
    bool IsPlayerCardInteractable(int _CardIndex) const;

    // The first card whose key is _Key (exact), or none.
    CardData* GetCard(const std::string& _Key) const;
    // Every card marked to be unlocked at the start, in load order.
    std::vector<CardData*> GetStartCards() const;

    // The player's deck from the six deck slots of the store, then the deal.
    void InitPlayerDeck();
    // The enemy's deal from its deck (composed beforehand).
    void InitEnemyBoard();
    // The enemy's deck for this match, from the cards the enemy could own at its level, guided by
    // the profile's wanted types (_CardTypes), with card levels that follow the player's deck
    // shifted by the card balancing level; then the deal. With no card to deal from, the enemy
    // plays nothing this match.
    void InitEnemyDeck(const std::vector<CardType>& _CardTypes);

    // The two steps of the enemy deck. The deck: when the pool holds more cards than types are
    // wanted, the shuffled pool's first card of each wanted type (a type it lacks is passed
    // over), then the front of the pool up to a full deck; otherwise the whole pool, in order.
    static std::vector<CardData*> ComposeEnemyDeck(std::vector<CardData*> _Pool,
                                                   const std::vector<CardType>& _CardTypes);
    // The levels: a budget of the player's level sum moved by up to two levels a card either way
    // by the card balancing level (0..1). The part above one half goes in whole even passes over
    // the deck, the rest one level at a time to random cards. A deck of no card gets nothing.
    static void AssignEnemyCardLevels(const std::vector<CardData*>& _Deck, int _PlayerLevelSum,
                                      float _CardLevel);

    // A side has played its board card _CardIndex on the slot at _Coords ((0, 0) for a spell
    // without target), creating _Entity (none for a spell). The callers have checked the cost.
    void UsePlayerCard(int _CardIndex, Vec2i _Coords, GridEntity* _Entity);
    void UseEnemyCard(int _CardIndex, Vec2i _Coords, GridEntity* _Entity);

    // The next-card draw: a deck card that is on the board at most once, evenly among those.
    // None when every deck card is on the board twice or more (a deck of one or two cards).
    static CardData* GetElligibleReroll(const std::vector<CardData*>& _Deck, const Board& _Board);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnLoadPlayer();
    void OnGameStarted();
    void OnGameFinished(bool _HasPlayerWon);
    void OnPlayerEnergyChanged(int _Energy);
    void RefreshPlayerBoardEnergyUI(int _Energy);
    // Shuffles a copy of the deck and fills the board from it (repeating random deck cards when
    // the deck holds fewer than four), then draws the next card (a random deck card when the draw
    // finds none).
    static void Deal(const std::vector<CardData*>& _Deck, Board& _Board, CardData*& _Next);
    // Puts the next card on the played place and draws a new next card, keeping the old one when
    // the draw finds nothing.
    static void Reroll(const std::vector<CardData*>& _Deck, Board& _Board, CardData*& _Next, int _CardIndex);
    static bool IsBoardIndex(int _CardIndex);
    void ShowPlayerBoard();

    std::vector<CardData*> m_RawCards;
    std::vector<CardData*> m_PlayerDeck;
    Board m_PlayerBoard{};
    CardData* m_NextPlayerCard = nullptr;
    std::vector<CardData*> m_EnemyDeck;
    Board m_EnemyBoard{};
    CardData* m_NextEnemyCard = nullptr;
    std::array<bool, Constants::c_BoardCardCount> m_PlayerCardInteractable{};
    bool m_IsSubscribedToGame = false;
    bool m_IsSubscribedToEnergy = false;
};
