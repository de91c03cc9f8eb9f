/*
 * Deals and runs the cards of both sides during a match. Loading the player builds the deck from
 * the deck slots and deals the board; InitEnemyDeck then composes the opponent's deck and takes
 * its levels from the player's deck, so it has to come after InitPlayerDeck. Both sides share the
 * static Deal, Reroll and GetElligibleReroll, which work on whichever deck, board and next card
 * they are given. Energy changes are followed only between the start and the end of a match, to
 * keep track of which board cards the player can afford.
 */
#include "game/cards/CardManager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/math/Mathf.h"
#include "game/cards/CardBoardView.h"
#include "game/cards/CardData.h"
#include "game/cards/EnergyManager.h"
#include "game/core/ExtensionMethodsList.h"
#include "game/core/GameManager.h"
#include "game/core/HandedIn.h"
#include "game/core/SaveManager.h"
#include "game/fx/VibrationManager.h"
#include "game/grid/GridManager.h"
#include "game/progression/PopupManager.h"

void CardManager::Awake() {
    // Copied before the wiring check, so GetCard and GetStartCards find the cards even when a
    // manager was not handed in.
    m_RawCards = m_CardAssets;
    m_IsWired = HandedIn::Check(*this, m_Game, m_Energy, m_Grids, m_Board, m_Vibration, m_Popups);
    // The collection is built either way: the screens between matches read it.
    InitUpgradeUI();
    // The handlers below use m_Board and m_Energy without checking them, so they are subscribed
    // only once every reference is known to be there.
    if (!m_IsWired) return;
    m_Game->onLoadPlayer.Subscribe(this, &CardManager::OnLoadPlayer);
    m_Game->onGameStarted.Subscribe(this, &CardManager::OnGameStarted);
    m_Game->onGameFinished.Subscribe(this, &CardManager::OnGameFinished);
    m_IsSubscribedToGame = true;
}

void CardManager::OnDestroy() {
    SingletonMB::OnDestroy();
    // The managers may have gone first, with the scene.
    if (GameManager* game = m_Game.Get(); game && m_IsSubscribedToGame) {
        game->onLoadPlayer.Unsubscribe(this, &CardManager::OnLoadPlayer);
        game->onGameStarted.Unsubscribe(this, &CardManager::OnGameStarted);
        game->onGameFinished.Unsubscribe(this, &CardManager::OnGameFinished);
    }
    // This subscription has its own flag because it lasts only for a match; it is still held when
    // the scene goes away in the middle of one.
    if (EnergyManager* energy = m_Energy.Get(); energy && m_IsSubscribedToEnergy)
        energy->onPlayerEnergyChanged.Unsubscribe(this, &CardManager::OnPlayerEnergyChanged);
}

CardData* CardManager::GetCard(const std::string& _Key) const {
    for (CardData* card : m_RawCards)
        if (card->m_Key == _Key) return card;
    return nullptr;
}

std::vector<CardData*> CardManager::GetStartCards() const {
    std::vector<CardData*> cards;
    for (CardData* card : m_RawCards)
        if (card->m_UnlockAtStart) cards.push_back(card);
    return cards;
}

bool CardManager::IsBoardIndex(int _CardIndex) {
    return _CardIndex >= 0 && _CardIndex < Constants::c_BoardCardCount;
}

bool CardManager::IsPlayerCardInteractable(int _CardIndex) const {
    return IsBoardIndex(_CardIndex) && m_PlayerCardInteractable[static_cast<std::size_t>(_CardIndex)];
}

void CardManager::OnLoadPlayer() {
    // The board is prepared first because InitPlayerDeck ends by showing the dealt cards on it.
    m_Board->InitCardBoard();
    InitPlayerDeck();
}

void CardManager::InitPlayerDeck() {
    m_PlayerDeck.clear();
    // Empty deck slots come back as null and are left out, so the deck can be shorter than the
    // number of slots.
    for (CardData* card : GetDeckSlotCards())
        if (card) m_PlayerDeck.push_back(card);
    if (m_PlayerDeck.empty()) {
        // Nothing to deal from would leave the player without a board. The match is played with
        // the starting cards; the deck slots in the store stay as they are.
        Log::Warning("The deck holds no card: the board is dealt from the starting cards");
        m_PlayerDeck = GetStartCards();
    }
    Deal(m_PlayerDeck, m_PlayerBoard, m_NextPlayerCard);
    ShowPlayerBoard();
}

void CardManager::InitEnemyBoard() {
    Deal(m_EnemyDeck, m_EnemyBoard, m_NextEnemyCard);
}

void CardManager::InitEnemyDeck(const std::vector<CardType>& _CardTypes, int _EnemyLevel, float _CardLevel) {
    std::vector<CardData*> pool;
    // A start card belongs to the pool whatever its m_UnlockLevel says.
    for (CardData* card : m_RawCards)
        if (card->m_UnlockAtStart || card->m_UnlockLevel <= _EnemyLevel) pool.push_back(card);
    m_EnemyDeck = ComposeEnemyDeck(std::move(pool), _CardTypes);
    if (m_EnemyDeck.empty()) {
        // Nothing to deal from: the board stays empty and the opponent's behaviours find no card.
        Log::Warning("The enemy deck holds no card: the opponent plays nothing this match");
        m_EnemyBoard.fill(nullptr);
        m_NextEnemyCard = nullptr;
        return;
    }
    // Read from the deck the player actually plays with, including the starting cards when those
    // stood in for an empty deck.
    int playerLevelSum = 0;
    for (const CardData* card : m_PlayerDeck)
        playerLevelSum += card->GetLevel();
    AssignEnemyCardLevels(m_EnemyDeck, playerLevelSum, _CardLevel);
    InitEnemyBoard();
}

std::vector<CardData*> CardManager::ComposeEnemyDeck(std::vector<CardData*> _Pool,
                                                     const std::vector<CardType>& _CardTypes) {
    if (_Pool.size() <= _CardTypes.size()) return _Pool;
    ExtensionMethodsList::Shuffle(&_Pool);
    std::vector<CardData*> deck;
    for (CardType type : _CardTypes) {
        auto it = std::find_if(_Pool.begin(), _Pool.end(),
                               [type](const CardData* _C) { return _C->m_Type == type; });
        if (it == _Pool.end()) continue;
        deck.push_back(*it);
        // A chosen card leaves the pool, so a type wanted twice gets two different entries and the
        // filling below cannot add the same entry again.
        _Pool.erase(it);
    }
    for (auto it = _Pool.begin();
         deck.size() < static_cast<std::size_t>(Constants::c_DeckCardCount) && it != _Pool.end(); ++it)
        deck.push_back(*it);
    return deck;
}

void CardManager::AssignEnemyCardLevels(const std::vector<CardData*>& _Deck, int _PlayerLevelSum,
                                        float _CardLevel) {
    const int n = static_cast<int>(_Deck.size());
    // The AI level lives in the card asset and would otherwise carry over from the previous match.
    for (CardData* card : _Deck)
        card->SetAILevel(0);
    // With no card, an even pass would hand out nothing and never end.
    if (n == 0) return;
    // With two levels a card and a deck of six, maxDiff is 12: a _CardLevel of 0 gives an offset
    // of -12, 0.5 gives 0, 0.75 gives +6 and 1 gives +12.
    const float maxDiff = static_cast<float>(Constants::c_AICardLevelMaxDiff * n);
    const int offset = RoundToInt(-maxDiff + std::clamp(_CardLevel, 0.f, 1.f) * 2.f * maxDiff);
    int total = _PlayerLevelSum + offset;
    // Fixed before the loop, as total shrinks inside it. At one half, six cards and a total of 20
    // give a half of 10: two even passes bring 20 to 14 and then 8, and the last 8 levels go out
    // singly. A total of zero or less skips the loop and leaves the cards at level 0.
    const int half = static_cast<int>(
        std::floor(static_cast<float>(std::max(total, 0)) * Constants::c_AICardLevelMinPercent));
    while (total > 0) {
        if (total > half && total >= n) {
            for (CardData* card : _Deck)
                card->SetAILevel(card->GetAILevel() + 1);
            total -= n;
        } else {
            CardData* card = _Deck[static_cast<std::size_t>(Random::Range(0, n))];
            card->SetAILevel(card->GetAILevel() + 1);
            // The budget shrinks even when SetAILevel holds the card at its maximum. That level is
            // lost, but the loop is sure to end.
            total -= 1;
        }
    }
}

void CardManager::ShowPlayerBoard() {
    // Dealt before the match by whoever deals it (a test's deck); a manager built without its
    // board (said as it woke) deals unseen.
    CardBoardView* view = m_Board.Get();
    if (!view) return;
    for (int i = 0; i < Constants::c_BoardCardCount; ++i)
        view->SetCard(i, m_PlayerBoard[static_cast<std::size_t>(i)]);
    view->SetNextCard(m_NextPlayerCard);
}

void CardManager::Deal(const std::vector<CardData*>& _Deck, Board& _Board, CardData*& _Next) {
    _Board.fill(nullptr);
    if (_Deck.empty()) {
        Log::Error("A deck without any card cannot be dealt: the board stays empty");
        return;
    }
    std::vector<CardData*> shuffled = _Deck;
    ExtensionMethodsList::Shuffle(&shuffled);
    const int count = static_cast<int>(shuffled.size());
    // A deck of three fills places 0 to 2 with its three cards in shuffled order, and place 3
    // repeats one of them at random.
    for (int i = 0; i < Constants::c_BoardCardCount; ++i)
        _Board[static_cast<std::size_t>(i)] =
            shuffled[static_cast<std::size_t>(i < count ? i : Random::Range(0, count))];
    // A deck of one or two cards can leave no candidate; with no next card kept from before, the
    // first play would leave its place empty for the rest of the match. The next card then repeats
    // a random deck card, as the board's own missing places do.
    CardData* next = GetElligibleReroll(_Deck, _Board);
    _Next = next ? next : _Deck[static_cast<std::size_t>(Random::Range(0, static_cast<int>(_Deck.size())))];
}

// A card that is on the board once still qualifies. With six different cards in the deck and four
// of them on the board, all six can be drawn, so the next card may match one already showing.
CardData* CardManager::GetElligibleReroll(const std::vector<CardData*>& _Deck, const Board& _Board) {
    // Counted in place and drawn by position, so the draw allocates nothing.
    auto isCandidate = [&_Board](const CardData* _Card) {
        return std::count(_Board.begin(), _Board.end(), _Card) <= 1;
    };
    const int candidates = static_cast<int>(std::count_if(_Deck.begin(), _Deck.end(), isCandidate));
    if (candidates == 0) return nullptr;
    int pick = Random::Range(0, candidates);
    // The && lets pick count down on candidates only: a pick of 2 passes over two candidates and
    // returns the third.
    for (CardData* card : _Deck)
        if (isCandidate(card) && pick-- == 0) return card;
    return nullptr;
}

void CardManager::Reroll(const std::vector<CardData*>& _Deck, Board& _Board, CardData*& _Next,
                         int _CardIndex) {
    // The next card goes down before the draw, so the draw counts the board as it will be: the new
    // card is included and the one just played is not, which may therefore come straight back as
    // the next card. The callers have checked _CardIndex.
    _Board[static_cast<std::size_t>(_CardIndex)] = _Next;
    if (CardData* next = GetElligibleReroll(_Deck, _Board)) _Next = next;
}

void CardManager::UsePlayerCard(int _CardIndex, Vec2i _Coords, GridEntity* _Entity) {
    if (!IsBoardIndex(_CardIndex) || !m_PlayerBoard[static_cast<std::size_t>(_CardIndex)]) {
        Log::Warning("UsePlayerCard: no card at board index " + std::to_string(_CardIndex));
        return;
    }
    // The card and its cost are taken now because Reroll puts another card in this place; read
    // afterwards, the index would charge for the wrong card.
    CardData* card = m_PlayerBoard[static_cast<std::size_t>(_CardIndex)];
    const int cost = card->m_Cost;
    onPlayerCardPlayed.Raise(card, _Coords, _Entity);

    Reroll(m_PlayerDeck, m_PlayerBoard, m_NextPlayerCard, _CardIndex);
    m_Board->DealCard(_CardIndex, m_PlayerBoard[static_cast<std::size_t>(_CardIndex)]);
    m_Board->SetNextCard(m_NextPlayerCard);

    // Paid after the reroll, so that a change of energy reaching OnPlayerEnergyChanged is weighed
    // against the newly dealt card rather than the one played.
    m_Energy->SpendPlayerEnergy(cost);
    m_Vibration->PlayLightHaptic();
}

// The same order as for the player, but nothing is shown and there is no haptic, since the
// opponent's board has no view here.
void CardManager::UseEnemyCard(int _CardIndex, Vec2i _Coords, GridEntity* _Entity) {
    if (!IsBoardIndex(_CardIndex) || !m_EnemyBoard[static_cast<std::size_t>(_CardIndex)]) {
        Log::Warning("UseEnemyCard: no card at board index " + std::to_string(_CardIndex));
        return;
    }
    CardData* card = m_EnemyBoard[static_cast<std::size_t>(_CardIndex)];
    const int cost = card->m_Cost;
    onEnemyCardPlayed.Raise(card, _Coords, _Entity);
    Reroll(m_EnemyDeck, m_EnemyBoard, m_NextEnemyCard, _CardIndex);
    m_Energy->SpendEnemyEnergy(cost);
}

void CardManager::OnGameStarted() {
    // Sets the starting state at once; without it the cards would keep their old state until the
    // energy first changed.
    RefreshPlayerBoardEnergyUI(m_Energy->GetPlayerEnergy());
    // The flag keeps a repeated start from subscribing the handler twice.
    if (!m_IsSubscribedToEnergy) {
        m_Energy->onPlayerEnergyChanged.Subscribe(this, &CardManager::OnPlayerEnergyChanged);
        m_IsSubscribedToEnergy = true;
    }
}

void CardManager::OnGameFinished(bool) {
    // The board keeps its last state.
    if (m_IsSubscribedToEnergy)
        m_Energy->onPlayerEnergyChanged.Unsubscribe(this, &CardManager::OnPlayerEnergyChanged);
    m_IsSubscribedToEnergy = false;
}

void CardManager::OnPlayerEnergyChanged(int _Energy) {
    RefreshPlayerBoardEnergyUI(_Energy);
}

// The flag read by IsPlayerCardInteractable and the widget are set together, so input and display
// agree. Energy equal to the cost is enough, and a place without a card is never affordable.
void CardManager::RefreshPlayerBoardEnergyUI(int _Energy) {
    for (int i = 0; i < Constants::c_BoardCardCount; ++i) {
        const CardData* card = m_PlayerBoard[static_cast<std::size_t>(i)];
        const bool affordable = card && _Energy >= card->m_Cost;
        m_PlayerCardInteractable[static_cast<std::size_t>(i)] = affordable;
        m_Board->SetCardInteractable(i, affordable);
    }
}
