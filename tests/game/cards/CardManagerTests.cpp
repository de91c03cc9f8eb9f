// The match's cards: the deck from the store, the deal, the next-card draw, card use in its order,
// and the board's affordability, through the real game scene.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/cards/CardBoardView.h"
#include "game/cards/CardData_GridObject.h"
#include "game/cards/CardManager.h"
#include "game/cards/EnergyManager.h"
#include "game/content/GameAssets.h"
#include "game/core/GameManager.h"
#include "game/core/SaveManager.h"
#include "tests/support/GameFixture.h"

namespace {
// Cards are compared by address, so this counts the places that hold this very card object.
int CountOnBoard(const CardManager::Board& _Board, const CardData* _Card) {
    return static_cast<int>(std::count(_Board.begin(), _Board.end(), _Card));
}

// Deck cards the next-card draw may give: those on the board at most once.
std::set<CardData*> Candidates(const std::vector<CardData*>& _Deck, const CardManager::Board& _Board) {
    // A set, so that a card counts once however often the deck names it. An empty result means
    // that the draw has nothing to give. The tests hold this rule against the card that the
    // manager chose.
    std::set<CardData*> out;
    for (CardData* card : _Deck)
        if (CountOnBoard(_Board, card) <= 1) out.insert(card);
    return out;
}

// Tests the draw on its own, with six made-up cards and no scene. Decks and boards are written as
// letters, so "AABB" is a board with the first two cards twice each.
class RerollTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        for (int i = 0; i < 6; ++i)
            m_Cards[i].m_Key = std::string(1, static_cast<char>('A' + i));
    }
    // Only 'A' to 'F' are valid, as the letter is turned straight into an index. The same letter
    // gives the same address each time, which the comparisons by pointer rely on.
    CardData* Card(char _Name) { return &m_Cards[_Name - 'A']; }
    std::vector<CardData*> Deck(const std::string& _Names) {
        std::vector<CardData*> deck;
        for (char c : _Names)
            deck.push_back(Card(c));
        return deck;
    }
    // Needs a letter for each place of the board.
    CardManager::Board Board(const std::string& _Names) {
        CardManager::Board board{};
        for (std::size_t i = 0; i < board.size(); ++i)
            board[i] = Card(_Names[i]);
        return board;
    }
    CardData_GridObject m_Cards[6];
};

// Runs matches in the real game scene. Each test writes the store through StartMatch, then plays
// cards through the manager and compares its board with the energy, the HUD and the haptics.
class CardManagerTest : public GameTest {
protected:
    // The match as a fresh player meets it, after the deck slots below are stored.
    CardManager* StartMatch(const std::vector<std::string>& _Slots, bool _Vibration = false) {
        // Every card already unlocked: the collection then has nothing to add to the deck, and
        // the match deals from exactly these slots.
        for (CardData* card : GameAssets::Cards())
            card->Unlock();
        // An empty name leaves its slot as it is and does not clear it. A test that starts several
        // matches with different decks must therefore empty the store first.
        for (std::size_t i = 0; i < _Slots.size(); ++i)
            if (!_Slots[i].empty()) SaveManager::SetCardOnSlot(static_cast<int>(i), _Slots[i]);
        SaveManager::SetVibrationEnabled(_Vibration);
        // Past the tutorial, so that no lesson holds the match.
        MarkTutorialDone();
        // Comes after all the writes above, because the match takes its deck from what is stored
        // by then.
        LoadGameScene();
        // An EXPECT and not an ASSERT, since a fatal assertion cannot be used in a function that
        // returns a value.
        EXPECT_TRUE(PlayFromPreparation());
        return CardManager::Instance();
    }
    static EnergyManager* Energy() { return EnergyManager::Instance(); }
    // The card the HUD's board shows at a board index.
    static CardData* BoardCardShown(int _Index) {
        return CardBoardView::Instance()->GetCardBoardUI(_Index)->GetCardData();
    }
    static void SetPlayerEnergy(int _Energy) {
        // Spends the full maximum first, whatever is held, so that the amount earned next is the
        // whole balance. This counts on spending to stop at zero and not to leave a debt.
        Energy()->SpendPlayerEnergy(Constants::c_EnergyMaxAmount);
        Energy()->EarnPlayerEnergy(_Energy);
    }
    static std::vector<std::string> Keys(const std::vector<CardData*>& _Cards) {
        std::vector<std::string> keys;
        for (const CardData* c : _Cards)
            keys.push_back(c->m_Key);
        return keys;
    }
    // Card keys of the shipped assets, whatever the designers named them.
    static std::vector<std::string> ShippedKeys() { return Keys(GameAssets::Cards()); }
    // Keeps the order of the assets, which matters because the deck is compared with this list
    // entry by entry.
    static std::vector<std::string> StartKeys() {
        std::vector<std::string> keys;
        for (const CardData* c : GameAssets::Cards())
            if (c->m_UnlockAtStart) keys.push_back(c->m_Key);
        return keys;
    }
};
} // namespace

TEST_F(RerollTest, OnlyCardsOnTheBoardAtMostOnceCanComeNext) {
    struct Case {
        const char* deck;
        const char* board;
        std::string candidates; // empty: the draw finds none
    };
    // On AABB both A and B are there twice, so only C of the deck ABC is left. On AAAB the single
    // B may still come, while A may not.
    const std::vector<Case> cases{
        {"ABCDEF", "ABCD", "ABCDEF"}, {"ABC", "AABB", "C"}, {"ABC", "AABC", "BC"},
        {"AB", "AABB", ""},           {"A", "AAAA", ""},    {"AB", "AAAB", "B"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.deck) + " / " + c.board);
        std::set<CardData*> drawn;
        // The draw is random, so one result proves little. With six equal candidates the chance
        // that a given one is missing after 200 draws is (5/6)^200, about 1 in 10^16.
        for (int i = 0; i < 200; ++i)
            drawn.insert(CardManager::GetElligibleReroll(Deck(c.deck), Board(c.board)));
        std::set<CardData*> expected;
        for (char name : c.candidates)
            expected.insert(Card(name));
        // Without a candidate the draw returns null, and null must then be the only result seen.
        if (expected.empty()) expected.insert(nullptr);
        EXPECT_EQ(drawn, expected);
    }
}

// Each board card is there just once, so all six can come and four of the six are on the board. Of
// 6000 draws about 1000 go to each card. The standard deviation is about 29, so the margin of 150
// is wide enough for chance and still shows an uneven draw.
TEST_F(RerollTest, ASixCardDeckDrawsEvenlySoTwiceInThreeTheCardIsOnTheBoard) {
    std::map<CardData*, int> counts;
    const int draws = 6000;
    for (int i = 0; i < draws; ++i)
        ++counts[CardManager::GetElligibleReroll(Deck("ABCDEF"), Board("CFAD"))];
    ASSERT_EQ(counts.size(), 6u);
    int onBoard = 0;
    for (auto [card, n] : counts) {
        EXPECT_NEAR(n, draws / 6, 150) << card->m_Key;
        if (std::string("CFAD").find(card->m_Key) != std::string::npos) onBoard += n;
    }
    EXPECT_NEAR(static_cast<double>(onBoard) / draws, 2.0 / 3.0, 0.03);
}

TEST_F(CardManagerTest, TheDeckIsTheStoredSlotsInOrderSkippingEmptyAndUnknownKeys) {
    const std::vector<std::string> shipped = ShippedKeys();
    // Stops here if there are too few assets, before the indexes below run past the end.
    ASSERT_GE(shipped.size(), 3u);
    // The slots are out of asset order and have gaps, so the expected deck shows both that slot
    // order wins and that the gaps close up.
    CardManager* cards = StartMatch({shipped[2], "", "NoSuchCard", shipped[0], "", shipped[1]});
    EXPECT_EQ(Keys(cards->GetPlayerDeck()), (std::vector<std::string>{shipped[2], shipped[0], shipped[1]}));
    // Three cards on a board of four: each is there, one twice.
    const CardManager::Board& board = cards->GetPlayerBoard();
    for (CardData* card : cards->GetPlayerDeck())
        EXPECT_GE(CountOnBoard(board, card), 1) << card->m_Key;
    EXPECT_TRUE(Candidates(cards->GetPlayerDeck(), board).count(cards->GetNextPlayerCard()));
}

TEST_F(CardManagerTest, ASixCardDeckDealsFourDifferentCardsOfTheDeck) {
    const std::vector<std::string> shipped = ShippedKeys();
    ASSERT_GE(shipped.size(), 6u);
    // The deal is random, so one match without a repeated card could be luck.
    for (int match = 0; match < 20; ++match) {
        SCOPED_TRACE(match);
        CardManager* cards = StartMatch({shipped.begin(), shipped.begin() + 6});
        const CardManager::Board& board = cards->GetPlayerBoard();
        const std::set<CardData*> different(board.begin(), board.end());
        // Four different cards on four places means that none was dealt twice.
        EXPECT_EQ(different.size(), 4u);
        for (CardData* card : board)
            EXPECT_NE(std::find(cards->GetPlayerDeck().begin(), cards->GetPlayerDeck().end(), card),
                      cards->GetPlayerDeck().end());
    }
}

TEST_F(CardManagerTest, ADeckWithNoCardIsDealtFromTheStartingCardsWithoutTouchingTheStore) {
    struct Case {
        const char* what;
        std::vector<std::string> slots;
    };
    const std::vector<Case> cases{
        {"every slot empty", {}},
        {"slots naming no card", {"NoSuchCard", "", "Gone"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // StartMatch does not overwrite slots given as empty, so names left by an earlier case
        // would stay in the deck.
        Prefs().DeleteAll();
        // Has to exist before the match starts, since the warning is logged while the deck is set
        // up.
        LogCapture log;
        CardManager* cards = StartMatch(c.slots);
        EXPECT_EQ(log.Count(LogLevel::WARNING, "deck holds no card"), 1);
        EXPECT_EQ(Keys(cards->GetPlayerDeck()), StartKeys());
        for (CardData* card : cards->GetPlayerBoard())
            EXPECT_NE(card, nullptr);
        // The starting cards are used for this match only: each slot still reads what was stored,
        // even a name that no card has, and slots that were never written read as empty.
        for (int i = 0; i < Constants::c_DeckCardCount; ++i)
            EXPECT_EQ(SaveManager::GetCardOnSlot(i), i < static_cast<int>(c.slots.size()) ? c.slots[i] : "");
    }
}

TEST_F(CardManagerTest, PlayingACardAnnouncesItThenRerollsThenPaysThenAsksForAHaptic) {
    const std::vector<std::string> shipped = ShippedKeys();
    CardManager* cards = StartMatch({shipped.begin(), shipped.begin() + 6}, true);
    SetPlayerEnergy(Constants::c_EnergyMaxAmount);
    const int index = 2;
    // Both are noted before the play, which puts the next card on the board and draws a new one.
    CardData* played = cards->GetPlayerBoard()[index];
    CardData* next = cards->GetNextPlayerCard();

    std::vector<std::string> order;
    // Expectations inside the listeners check the state at the moment of each event; after the
    // call only the final state would be visible.
    cards->onPlayerCardPlayed.Subscribe(this, [&](CardData* _Card, Vec2i _Coords, GridEntity* _Entity) {
        order.push_back("played");
        EXPECT_EQ(_Card, played);
        EXPECT_EQ(_Coords, Vec2i(1, 2));
        EXPECT_EQ(_Entity, nullptr);
        // The listeners still see the old board and the old energy.
        EXPECT_EQ(cards->GetPlayerBoard()[index], played);
        EXPECT_EQ(BoardCardShown(index), played);
        EXPECT_EQ(Energy()->GetPlayerEnergy(), Constants::c_EnergyMaxAmount);
    });

    // Subscribed after the energy was filled above, so that the filling does not appear in the
    // order.
    Energy()->onPlayerEnergyChanged.Subscribe(this, [&](int _Energy) {
        order.push_back("energy");
        EXPECT_EQ(_Energy, Constants::c_EnergyMaxAmount - played->m_Cost);
        // The affordability refresh that follows sees the new card at the played place, and the
        // board already shows it.
        EXPECT_EQ(cards->GetPlayerBoard()[index], next);
        EXPECT_EQ(BoardCardShown(index), next);
    });
    // Drops what starting the match may have caused, so that the count below belongs to this play.
    Haptics().Clear();
    cards->UsePlayerCard(index, {1, 2}, nullptr);
    EXPECT_EQ(order, (std::vector<std::string>{"played", "energy"}));
    EXPECT_EQ(cards->GetPlayerBoard()[index], next);
    EXPECT_TRUE(
        Candidates(cards->GetPlayerDeck(), cards->GetPlayerBoard()).count(cards->GetNextPlayerCard()));
    // The haptic is looked for a few frames later, so it need not arrive within the call itself.
    Frames(10);
    EXPECT_EQ(Haptics().LightCount(), 1);
}

TEST_F(CardManagerTest, ACardIsInteractableExactlyWhileItsSideCanPayForIt) {
    const std::vector<std::string> shipped = ShippedKeys();
    CardManager* cards = StartMatch({shipped.begin(), shipped.begin() + 6});
    // Runs through every amount from 0 to the maximum, so each cost within it is met exactly as
    // well as missed by one. Holding just the cost is enough.
    for (int energy = 0; energy <= Constants::c_EnergyMaxAmount; ++energy) {
        SCOPED_TRACE(energy);
        SetPlayerEnergy(energy);
        for (int i = 0; i < Constants::c_BoardCardCount; ++i) {
            const bool affordable = energy >= cards->GetPlayerBoard()[i]->m_Cost;
            EXPECT_EQ(cards->IsPlayerCardInteractable(i), affordable) << i;
            // The board card can be pressed exactly then.
            EXPECT_EQ(CardBoardView::Instance()->GetCardBoardUI(i)->m_EventTrigger->IsEnabled(), affordable)
                << i;
        }
    }
}

TEST_F(CardManagerTest, PayingLeavesTheRestAndTheBoardFollowsIt) {
    const std::vector<std::string> shipped = ShippedKeys();
    CardManager* cards = StartMatch({shipped.begin(), shipped.begin() + 6});
    const int cost = cards->GetPlayerBoard()[0]->m_Cost;
    // Exactly the cost, so paying leaves 0. After that only a card that costs nothing may be
    // playable, and this includes the new card at place 0.
    SetPlayerEnergy(cost);
    cards->UsePlayerCard(0, {0, 0}, nullptr);
    EXPECT_EQ(Energy()->GetPlayerEnergy(), 0);
    for (int i = 0; i < Constants::c_BoardCardCount; ++i)
        EXPECT_EQ(cards->IsPlayerCardInteractable(i), cards->GetPlayerBoard()[i]->m_Cost <= 0);
}

// With one card the board holds it in every place, so no draw ever has a candidate. With two it
// depends on the play: on BABB with A next, playing the third place gives BAAB, where both cards
// are there twice. The draw then finds none and A stays next.
TEST_F(CardManagerTest, ADrawWithNoCandidateKeepsThePreviousNextCardAndTheBoardStaysFull) {
    const std::vector<std::string> shipped = ShippedKeys();
    struct Case {
        const char* what;
        std::vector<std::string> slots;
    };
    for (const Case& c : {Case{"one card", {shipped[0]}}, Case{"two cards", {shipped[0], shipped[1]}}}) {
        SCOPED_TRACE(c.what);
        int kept = 0;
        // With two cards chance decides which boards come up, so several matches are played to
        // reach one without a candidate.
        for (int match = 0; match < 10; ++match) {
            Prefs().DeleteAll();
            CardManager* cards = StartMatch(c.slots);
            const std::vector<CardData*>& deck = cards->GetPlayerDeck();
            ASSERT_EQ(deck.size(), c.slots.size());
            for (int play = 0; play < 12; ++play) {
                CardData* before = cards->GetNextPlayerCard();
                ASSERT_NE(before, nullptr);
                // Refilled before each play, so that the cost never decides whether a card can be
                // used.
                SetPlayerEnergy(Constants::c_EnergyMaxAmount);
                // Goes round the places in turn, so that all of them are refilled and not just
                // one.
                cards->UsePlayerCard(play % Constants::c_BoardCardCount, {0, 0}, nullptr);
                // Looks at the board after the play, since the new next card is drawn once the old
                // one has taken its place.
                if (Candidates(deck, cards->GetPlayerBoard()).empty()) {
                    EXPECT_EQ(cards->GetNextPlayerCard(), before);
                    ++kept;
                }
                for (CardData* card : cards->GetPlayerBoard())
                    EXPECT_NE(std::find(deck.begin(), deck.end(), card), deck.end());
            }
        }
        // Without this the test would also pass if no such board ever came up and the check above
        // never ran.
        EXPECT_GT(kept, 0) << "such a deck reaches a board with no candidate";
    }
}

TEST_F(CardManagerTest, TheEnemyPlaysCardsOfItsLevelWithoutHaptics) {
    // Vibration is on, so the missing haptic at the end comes from the enemy's side and not from
    // the setting.
    CardManager* cards = StartMatch({}, true);
    ASSERT_FALSE(cards->GetEnemyDeck().empty());
    for (const CardData* card : cards->GetEnemyDeck())
        EXPECT_TRUE(card->m_UnlockAtStart || card->m_UnlockLevel <= GameManager::Instance()->GetEnemyLevel())
            << card->m_Key;
    const int index = 1;
    CardData* played = cards->GetEnemyBoard()[index];
    ASSERT_NE(played, nullptr);
    CardData* next = cards->GetNextEnemyCard();
    int announced = 0;
    cards->onEnemyCardPlayed.Subscribe(this, [&](CardData* _Card, Vec2i, GridEntity*) {
        ++announced;
        EXPECT_EQ(_Card, played);
    });
    // Earning stops at the maximum, so this fills the enemy's energy whatever it held, and the
    // balance after the play is the maximum minus the cost.
    Energy()->EarnEnemyEnergy(Constants::c_EnergyMaxAmount);
    Haptics().Clear();
    cards->UseEnemyCard(index, {3, 0}, nullptr);
    EXPECT_EQ(announced, 1);
    EXPECT_EQ(cards->GetEnemyBoard()[index], next);
    EXPECT_EQ(Energy()->GetEnemyEnergy(), Constants::c_EnergyMaxAmount - played->m_Cost);
    // As many frames as in the player's test, where the haptic has shown up by then.
    Frames(10);
    EXPECT_EQ(Haptics().LightCount(), 0);
}

TEST_F(CardManagerTest, AfterTheMatchTheBoardKeepsItsLastState) {
    const std::vector<std::string> shipped = ShippedKeys();
    CardManager* cards = StartMatch({shipped.begin(), shipped.begin() + 6});
    // Starts from zero, where only cards that cost nothing are playable. If the board still
    // followed the energy after the match, the full amount given below would change that.
    SetPlayerEnergy(0);
    // Far more damage than the enemy's main object is meant to survive, which ends the match.
    GameManager::Instance()->GetEnemyMainObject()->TakeDamage(1e9f);
    SetPlayerEnergy(Constants::c_EnergyMaxAmount);
    for (int i = 0; i < Constants::c_BoardCardCount; ++i)
        EXPECT_EQ(cards->IsPlayerCardInteractable(i), cards->GetPlayerBoard()[i]->m_Cost <= 0);
}
