#pragma once
// CardManager: the cards of a match, for both sides. Each side has a deck (the cards it brought),
// a board of four cards it can play and a next card that replaces the next card played. Playing a
// card tells everyone which card went where, puts the next card in its place, draws a new next
// card and pays the cost.
// The player's side drives the board of the match HUD (CardBoardView): its four widgets, the
// cards and the next card they show, and which of them the player can afford.
//
// Between matches it also keeps the collection (CardManager_Collection.cpp): cards unlocked at
// the start and by the player level, the six deck slots, equipping and upgrading. The collection
// screen follows onUpgradeUIRefreshed, onCardPopupRequested, onCardPopupClosed and
// onEquipChoiceChanged, and reads the rest here.
#include <array>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/math/Vec2i.h"
#include "game/cards/CardType.h"
#include "game/cards/ChestCardReward.h"
#include "game/core/Constants.h"
#include "game/core/SingletonMB.h"

class CardBoardView;
class CardData;
class EnergyManager;
class GameManager;
class GridEntity;
class GridManager;
class PopupManager;
class VibrationManager;

class CardManager final : public SingletonMB<CardManager> {
public:
    using Board = std::array<CardData*, Constants::c_BoardCardCount>;

    CardManager() { m_NeedsUpdate = false; }

    // Every card of the run, in file-name order, handed in by the builder: the collection is
    // made of them as the manager wakes.
    std::vector<CardData*> m_CardAssets;
    // Handed in by the scene's builder, all required: the match it deals for, the energy the
    // cards cost, the grids the cards are played on (handed on to what they put down), the HUD's
    // board the player's cards are shown on, the haptic of a play, the announcement of a card the
    // player level unlocks.
    Ref<GameManager> m_Game;
    Ref<EnergyManager> m_Energy;
    Ref<GridManager> m_Grids;
    Ref<CardBoardView> m_Board;
    Ref<VibrationManager> m_Vibration;
    Ref<PopupManager> m_Popups;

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

    // Collection side.
    using DeckSlots = std::array<CardData*, Constants::c_DeckCardCount>;

    // Slots, badge or card views may show something else: refresh them (the card popup too).
    Event<> onUpgradeUIRefreshed;
    // The card popup opens on a card, or closes.
    Event<CardData*> onCardPopupRequested;
    Event<> onCardPopupClosed;
    // The player starts choosing a slot for a card (every slot shows its equip button), or stops.
    Event<bool> onEquipChoiceChanged;
    // A card has just levelled up with the popup's Upgrade.
    Event<CardData*> onCardUpgraded;

    // What deck slot _Index shows: the card whose key it holds, or none when it is empty, names
    // no card, or holds a card an earlier slot holds already (a card counts once in the deck).
    CardData* GetDeckSlotCard(int _Index) const;
    DeckSlots GetDeckSlotCards() const;
    // One of the six slots holds the card's key.
    bool IsCardEquiped(const CardData* _CardData) const;
    // The two tiers of the collection, each by ascending m_Order, as the last build left them.
    const std::vector<CardData*>& GetUnlockedCards() const { return m_UnlockedCards; }
    const std::vector<CardData*>& GetLockedCards() const { return m_LockedCards; }
    // The UPGRADE tab's badge: some unlocked card holds the shards of its next level.
    bool IsAnyCardUpgradable() const;
    // The first card in load order that is unlocked and upgradable, or none.
    CardData* GetFirstUpgradableCard() const;
    bool IsEquipingCard() const { return m_IsEquipingCard; }
    CardData* GetPendingEquipCard() const { return m_PendingEquipCard; }

    // A card of the collection was tapped: any slot choice ends and its popup opens.
    void OnCardButton(CardData* _CardData);
    // Equip in the popup: the popup closes and, for an unlocked card not in the deck, the player
    // chooses its slot.
    void OnCardEquipButton(CardData* _CardData);
    // The slot chosen: the card goes there (replacing what it held) and leaves any other slot.
    void OnCardSlotEquipButton(int _Index);
    // Upgrade in the popup: the shards of the level are spent and the card levels up.
    void OnCardUpgradeButton(CardData* _CardData);
    // Ends a slot choice, if one is going on: the one way back out of equipping, for whatever
    // asks for it (the player leaving the UPGRADE panel, Esc, a Cancel button).
    void CancelEquipCard();

    // Chest side (CardManager_Rewards.cpp).

    // Some unlocked card can still take a shard.
    bool CanGiveCardShard() const;
    // A won match's chest: up to _CardCount unlocked cards that can still take shards, drawn at
    // random, each given at least _MinShardByCard and the rest of _ShardCount one at a time at
    // random among them, each cut to what it can still use. Stored and flushed; the rewards, for
    // the chest's opening.
    std::vector<ChestCardReward> GiveCardShards(int _CardCount, int _ShardCount, int _MinShardByCard);
    // The distribution over _Cards (in load order), stored but not flushed; the rewards in the
    // order they were drawn.
    static std::vector<ChestCardReward> DistributeCardShards(const std::vector<CardData*>& _Cards,
                                                             int _CardCount, int _ShardCount,
                                                             int _MinShardByCard);

    // The player's deck from the six deck slots of the store, then the deal.
    void InitPlayerDeck();
    // The enemy's deal from its deck (composed beforehand).
    void InitEnemyBoard();
    // The enemy's deck for this match, from the cards the enemy could own at its level
    // (_EnemyLevel, 0-based), guided by the profile's wanted types (_CardTypes), with card levels
    // that follow the player's deck shifted by the card balancing level (_CardLevel, 0..1); then
    // the deal. With no card to deal from, the enemy plays nothing this match.
    void InitEnemyDeck(const std::vector<CardType>& _CardTypes, int _EnemyLevel, float _CardLevel);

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
    // Unlocks what the player has earned (start cards, cards of the player level), equips and
    // announces them, and sorts the tiers. Once per scene.
    void InitUpgradeUI();
    void RefreshUpgradeUI();
    // The first slot that shows no card, or -1.
    int GetFirstFreeSlot() const;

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
    std::vector<CardData*> m_UnlockedCards;
    std::vector<CardData*> m_LockedCards;
    bool m_IsEquipingCard = false;
    CardData* m_PendingEquipCard = nullptr;
    bool m_IsWired = false;
    bool m_IsSubscribedToGame = false;
    bool m_IsSubscribedToEnergy = false;
};
