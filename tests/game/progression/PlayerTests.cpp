// The player level and the pseudonym: first launch, the level-up pass through the game scene,
// goals that would cost nothing, and the player's own text.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "game/content/GameSettings.h"
#include "game/core/Constants.h"
#include "game/core/SaveManager.h"
#include "game/progression/CurrencyManager.h"
#include "game/progression/PlayerManager.h"
#include "tests/support/GameFixture.h"

namespace {
class PlayerTest : public GameTest {
protected:
    // The game scene as a returning player opens it (the tutorial done: the menus come up).
    void OpenGame() {
        MarkTutorialDone();
        LoadGameScene();
        Frames(1);
    }
    static PlayerManager* Player() { return PlayerManager::Instance(); }
    static CurrencyManager* Currency() { return CurrencyManager::Instance(); }
    // A player manager of these goals (the settings would refuse some of them), paid from _Currency.
    static PlayerManager* CreatePlayer(PlayerManagerTuning _Tuning, CurrencyManager* _Currency) {
        GameObject* go = GameObject::Create("PlayerManager");
        go->SetActive(false);
        PlayerManager* player = go->AddComponent<PlayerManager>();
        player->m_Tuning = _Tuning;
        player->m_Currencies = _Currency;
        go->SetActive(true);
        return player;
    }
};
} // namespace

TEST_F(PlayerTest, AFreshInstallStartsAtLevelOneWithADefaultPseudonymThatIsKept) {
    OpenGame();
    const std::string pseudo = PlayerManager::GetPlayerPseudo();
    // "Player_" and a number from 1000 to 9999.
    const std::string digits = pseudo.substr(std::min(pseudo.size(), std::string("Player_").size()));
    EXPECT_EQ(pseudo.rfind("Player_", 0), 0u) << pseudo;
    EXPECT_EQ(digits.size(), 4u) << pseudo;
    EXPECT_TRUE(std::all_of(digits.begin(), digits.end(), [](char _C) {
        return std::isdigit(static_cast<unsigned char>(_C));
    })) << pseudo;
    EXPECT_NE(digits.substr(0, 1), "0") << pseudo;
    EXPECT_GE(Prefs().SaveCount(), 1);
    EXPECT_EQ(Player()->GetPlayerLevel(), 0);
    EXPECT_EQ(Player()->GetLevelText(), "1");
    EXPECT_EQ(Player()->GetProgressText(),
              "0/" + std::to_string(GameSettings::Progression().m_Player.m_BaseLevelGoal));
    EXPECT_EQ(Player()->GetProgressFill(), 0.f);

    // The next launch keeps it.
    LoadGameScene();
    Frames(1);
    EXPECT_EQ(PlayerManager::GetPlayerPseudo(), pseudo);
}

TEST_F(PlayerTest, AGainCoveringSeveralGoalsChargesEachLevelItsOwnGoal) {
    LoadEmptyScene();
    CurrencyManager* currency = GameObject::Create("CurrencyManager")->AddComponent<CurrencyManager>();
    PlayerManager* player = CreatePlayer({100, 40}, currency);
    ASSERT_EQ(player->GetLevelGoal(), 100);
    int refreshes = 0;
    player->onPlayerUIRefreshed.Subscribe(this, [&refreshes] { ++refreshes; });
    const int saves = Prefs().SaveCount();

    currency->EarnCurrency(GameCurrencyType::XP, 250, false, false);

    EXPECT_EQ(player->GetPlayerLevel(), 2);
    EXPECT_EQ(SaveManager::GetPlayerLevel(), 2);
    EXPECT_EQ(currency->GetCurrency(GameCurrencyType::XP), 10); // 250 - 100 - 140
    EXPECT_EQ(player->GetLevelGoal(), 180);
    EXPECT_EQ(player->GetLevelText(), "3");
    EXPECT_EQ(player->GetProgressText(), "10/180");
    EXPECT_EQ(Prefs().SaveCount(), saves + 1);
    EXPECT_GE(refreshes, 1);
}

// What the home screen says a locked card still takes: the rest of this level's goal, then each
// goal on the way; nothing for a level already reached; a goal too large for an int holds there.
TEST_F(PlayerTest, TheXPToReachALevelIsTheRestOfThisGoalAndEveryGoalBetween) {
    constexpr int c_Max = std::numeric_limits<int>::max();
    struct Case {
        PlayerManagerTuning goals;
        int earned, target, expected;
    };
    const Case cases[] = {
        {{100, 40}, 30, 1, 70},             // level 0, 30 of 100
        {{100, 40}, 30, 3, 70 + 140 + 180}, // then the goals of levels 1 and 2
        {{100, 40}, 250, 3, 170},           // at level 2 with 10 of 180
        {{100, 40}, 250, 2, 0},             // the level the player stands at
        {{100, 40}, 250, 0, 0},             // a level left behind
        {{c_Max, 0}, 0, 3, c_Max},          // 3 x the largest int, held
        {{c_Max - 5, c_Max}, 4, 2, c_Max},  // the rest of the goal plus a held one
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.earned) + " XP, level " + std::to_string(c.target));
        Prefs().DeleteAll();
        LoadEmptyScene();
        CurrencyManager* currency = GameObject::Create("CurrencyManager")->AddComponent<CurrencyManager>();
        PlayerManager* player = CreatePlayer(c.goals, currency);
        currency->EarnCurrency(GameCurrencyType::XP, c.earned, false, false);
        EXPECT_EQ(player->GetXPToReach(c.target), c.expected);
    }
}

TEST_F(PlayerTest, ALevelGoalBelowOneStopsThePassInsteadOfLevellingForEver) {
    LoadEmptyScene();
    CurrencyManager* currency = GameObject::Create("CurrencyManager")->AddComponent<CurrencyManager>();
    PlayerManager* player = CreatePlayer({0, 0}, currency);
    currency->EarnCurrency(GameCurrencyType::XP, 5, false, false);
    EXPECT_EQ(player->GetPlayerLevel(), 0);
    EXPECT_EQ(currency->GetCurrency(GameCurrencyType::XP), 5);
}

// A stored level and XP the game cannot use show as the nearest it can: no level below the first,
// no XP below nothing, no full bar for a negative goal, and no level past what an int counts. At
// the last level XP is banked, saturating, and the level stays.
TEST_F(PlayerTest, StoredLevelsAndXPShowAsTheNearestTheGameCanUse) {
    constexpr int c_Max = std::numeric_limits<int>::max();
    const PlayerManagerTuning goals{100, 40};
    struct Case {
        int level, xp;
        const char* levelText;
        std::string progressText;
        float fill;
    };
    const Case cases[] = {
        {-7, -500, "1", "0/100", 0.f},
        {c_Max, c_Max - 5, "2147483647", "2147483642/" + std::to_string(c_Max), 1.f},
        {c_Max - 1, 0, "2147483647", "0/" + std::to_string(c_Max), 0.f},
        {2, 90, "3", "90/180", 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        GameTest::TearDown();
        GameTest::SetUp();
        LoadEmptyScene();
        SaveManager::SetPlayerLevel(c.level);
        SaveManager::SetCurrency(Constants::c_XPSaveKey, c.xp);
        CurrencyManager* currency = GameObject::Create("CurrencyManager")->AddComponent<CurrencyManager>();
        PlayerManager* player = CreatePlayer(goals, currency);
        EXPECT_EQ(player->GetLevelText(), c.levelText);
        EXPECT_EQ(player->GetProgressText(), c.progressText);
        EXPECT_FLOAT_EQ(player->GetProgressFill(), c.fill);
        // A gain that covers the goal, at the last level too.
        currency->EarnCurrency(GameCurrencyType::XP, c_Max, false, false);
        EXPECT_GE(SaveManager::GetPlayerLevel(), std::clamp(c.level, 0, SaveManager::c_MaxPlayerLevel));
        EXPECT_LE(SaveManager::GetPlayerLevel(), SaveManager::c_MaxPlayerLevel);
        EXPECT_GE(currency->GetCurrency(GameCurrencyType::XP), 0);
        EXPECT_EQ(player->GetLevelText(), std::to_string(SaveManager::GetPlayerLevel() + 1));
    }
}

TEST(PseudoTest, TypedTextIsCleanedIntoAPseudonym) {
    const std::string sixteen = "ABCDEFGHIJKLMNOP";
    const struct {
        std::string typed;
        std::string kept;
    } cases[]{
        {"Ace", "Ace"},
        {"  Ace  ", "Ace"},
        {"A\tB\nC\r", "ABC"},
        {"\x1b[31mRed", "[31mRed"},
        {"Bj\xc3\xb6rn\xc2\x85", "Bj\xc3\xb6rn"}, // a C1 control after the name
        {"Bad\xff\xfe", "Bad"},
        {sixteen + "QRS", sixteen},
        // Sixteen characters, not sixteen bytes.
        {std::string(20, 'a').replace(0, 1, "\xc3\xa9"), "\xc3\xa9" + std::string(15, 'a')},
        {"Fifteen_chars_X YZ", "Fifteen_chars_X"},
        {"<color=red>X</color>", "<color=red>X</co"},
        {"   ", ""},
        {"\n\t", ""},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PlayerManager::CleanPseudo(c.typed), c.kept) << c.typed;
}

TEST_F(PlayerTest, APseudonymEditStoresTheCleanedTextAndAnEmptyOneKeepsTheSaved) {
    OpenGame();
    const std::string saved = PlayerManager::GetPlayerPseudo();
    // The combat panel's field, as the preparation screen hands it over.
    GameObject* go = GameObject::Create("PseudoField");
    InputField* field = go->AddComponent<InputField>();
    Player()->SetPseudoField(field);
    EXPECT_EQ(field->GetText(), saved);
    int changes = 0;
    Player()->onPseudoChanged.Subscribe(this, [&changes] { ++changes; });

    for (const char* empty : {"", "   ", "\t\n"}) {
        field->SetTextWithoutNotify(empty);
        field->onEndEdit.Raise(empty);
        EXPECT_EQ(field->GetText(), saved);
        EXPECT_EQ(PlayerManager::GetPlayerPseudo(), saved);
    }
    EXPECT_EQ(changes, 0);

    field->onEndEdit.Raise(" Nova\t");
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(PlayerManager::GetPlayerPseudo(), "Nova");
    EXPECT_EQ(field->GetText(), "Nova");
    EXPECT_EQ(field->GetCharacterLimit(), PlayerManager::c_PseudoMaxLength);
}
