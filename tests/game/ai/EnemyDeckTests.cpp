// The opponent's deck: which cards it takes for its profile's wanted types, and the card levels
// that follow the player's deck.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <numeric>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/AssetFolder.h"
#include "game/cards/CardData_GridObject.h"
#include "game/cards/CardManager.h"
#include "game/content/GameAssets.h"
#include "tests/engine/platform/TempDir.h"
#include "tests/support/GameFixture.h"

namespace {
// Checks how the opponent's deck is composed and how levels are dealt to it, mostly by calling
// CardManager's static functions on cards made in memory. Cards builds them from short names and
// keeps them in m_Store, while Levels and Keys turn a deck into lists that compare easily. One
// test instead points the global asset root at an empty card folder and runs a real CardManager.
// Random draws are repeated, and only what must hold for each draw is checked.
class EnemyDeckTest : public GameTest {
protected:
    // Cards named by type letter and number: "A1" an attack card, "S1" a spell, "D1" a defence.
    std::vector<CardData*> Cards(const std::vector<std::string>& _Names, int _MaxLevel = 10) {
        std::vector<CardData*> out;
        for (const std::string& name : _Names) {
            auto card = std::make_unique<CardData_GridObject>();
            card->m_Key = name;
            card->m_MaxLevel = _MaxLevel;
            // The first letter decides the type; any letter not listed, S included, gives a spell.
            card->m_Type = name[0] == 'A'   ? CardType::ATTACK
                           : name[0] == 'D' ? CardType::DEFENSE
                           : name[0] == 'U' ? CardType::UTIL
                           : name[0] == 'X' ? CardType::SPELL_ATTACK
                                            : CardType::SPELL;
            // The raw pointer is taken before the move, which leaves the local one null. It stays
            // valid as the store grows, since only the owning pointers move.
            out.push_back(card.get());
            m_Store.push_back(std::move(card));
        }
        return out;
    }
    static std::vector<int> Levels(const std::vector<CardData*>& _Deck) {
        std::vector<int> levels;
        for (const CardData* c : _Deck)
            levels.push_back(c->GetAILevel());
        return levels;
    }
    static std::vector<std::string> Keys(const std::vector<CardData*>& _Deck) {
        std::vector<std::string> keys;
        for (const CardData* c : _Deck)
            keys.push_back(c->m_Key);
        return keys;
    }
    std::vector<std::unique_ptr<CardData>> m_Store;
};
} // namespace

// The budget is the player's sum plus an offset of 24 times the card level's distance from 0.5. A
// sum of 12 at level 1 gives 12 + 12 = 24: two even passes over six cards use 12, and twelve
// single rises use the rest.
TEST_F(EnemyDeckTest, TheBudgetGoesInEvenPassesAboveHalfAndSingleRisesBelow) {
    struct Case {
        const char* what;
        int playerSum;
        float cardLevel;
        int minEach; // every card gets at least this from the even passes
        int total;   // levels handed out in all
    };
    const std::vector<Case> cases{
        {"L 0.5: offset 0, one even pass, six single rises", 12, 0.5f, 1, 12},
        {"L 1: offset +12, two even passes, twelve single rises", 12, 1.f, 2, 24},
        {"L 0: offset -12 leaves nothing", 12, 0.f, 0, 0},
        {"a negative budget hands out nothing", 3, 0.f, 0, 0},
        {"L 0.25: offset -6", 12, 0.25f, 0, 6},
        {"a level above 1 counts as 1", 0, 4.f, 1, 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (int draw = 0; draw < 20; ++draw) {
            const std::vector<CardData*> deck = Cards({"A1", "A2", "D1", "D2", "U1", "S1"});
            // If this level were kept, the sum would come out 7 too high.
            deck[0]->SetAILevel(7); // a level from a former match is not kept
            CardManager::AssignEnemyCardLevels(deck, c.playerSum, c.cardLevel);
            const std::vector<int> levels = Levels(deck);
            EXPECT_EQ(std::accumulate(levels.begin(), levels.end(), 0), c.total);
            EXPECT_GE(*std::min_element(levels.begin(), levels.end()), c.minEach);
        }
    }
}

TEST_F(EnemyDeckTest, ARiseACardsCapSwallowsIsLost) {
    const std::vector<CardData*> deck = Cards({"A1", "A2", "D1", "D2", "U1", "S1"}, 2);
    CardManager::AssignEnemyCardLevels(deck, 30, 1.f);
    // The budget is 30 + 12 = 42, yet with a maximum of 2 each card stops at 1, as levels count
    // from 0. Six rises land and the other 36 are lost.
    EXPECT_EQ(Levels(deck), std::vector<int>(6, 1));
}

TEST_F(EnemyDeckTest, WithNoCardToDealFromTheEnemyBoardStaysEmptyWithOneWarning) {
    TempDir root;
    std::filesystem::create_directories(root / "Cards");
    AssetFolder::SetRoot(root.Path());
    GameAssets::Reload();
    LoadEmptyScene();
    CardManager* cards = nullptr;
    {
        // Takes the messages of building the manager alone, so that the capture below counts only
        // those of dealing the deck.
        LogCapture alone; // built without the match's managers, which it says
        cards = GameObject::Create("Cards")->AddComponent<CardManager>();
    }
    LogCapture log;
    // The level budget of an empty deck must end too: an even pass over no card takes nothing.
    cards->InitEnemyDeck({CardType::ATTACK, CardType::SPELL}, 0, 0.5f);
    EXPECT_TRUE(cards->GetEnemyDeck().empty());
    for (const CardData* card : cards->GetEnemyBoard())
        EXPECT_EQ(card, nullptr);
    EXPECT_EQ(cards->GetNextEnemyCard(), nullptr);
    EXPECT_EQ(log.Messages(LogLevel::WARNING).size(), 1u);
    EXPECT_TRUE(log.Messages(LogLevel::ERROR).empty());
    // The asset root is shared by the whole process, so the shipped one is put back for later
    // tests.
    AssetFolder::SetRoot(LB_SOURCE_ASSETS_DIR);
    GameAssets::Reload();
}

TEST_F(EnemyDeckTest, TheDeckTakesTheWantedTypesThenFillsFromTheShuffledPool) {
    for (int draw = 0; draw < 30; ++draw) {
        const std::vector<CardData*> pool = Cards({"A1", "A2", "A3", "D1", "D2", "U1", "U2", "X1"});
        // The pool holds no spell, so that wish cannot be met; the deck must still reach six
        // cards.
        const std::vector<CardData*> deck =
            CardManager::ComposeEnemyDeck(pool, {CardType::ATTACK, CardType::ATTACK, CardType::SPELL});
        ASSERT_EQ(deck.size(), 6u);
        EXPECT_EQ(deck[0]->m_Type, CardType::ATTACK);
        EXPECT_EQ(deck[1]->m_Type, CardType::ATTACK);
        EXPECT_NE(deck[0], deck[1]);
        std::vector<std::string> keys = Keys(deck);
        std::sort(keys.begin(), keys.end());
        // Sorting puts equal keys side by side, and std::unique returns the end only if it found
        // no such pair.
        EXPECT_EQ(std::unique(keys.begin(), keys.end()), keys.end()) << "no card twice";
    }
}

TEST_F(EnemyDeckTest, APoolNoLargerThanTheWantedTypesIsTheDeckInItsOrder) {
    const std::vector<CardData*> pool = Cards({"S1", "A1", "D1", "A2", "U1"});
    const std::vector<CardType> six(6, CardType::ATTACK);
    // Five cards for six wanted types: the types are ignored and the pool's order, S1 first, is
    // kept.
    EXPECT_EQ(Keys(CardManager::ComposeEnemyDeck(pool, six)), Keys(pool));
    EXPECT_TRUE(CardManager::ComposeEnemyDeck({}, six).empty());
}
