// The persisted keys: their names, types and defaults.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/core/Constants.h"
#include "game/core/SaveManager.h"
#include "tests/support/GameFixture.h"

using SaveManagerTest = GameTest;

TEST_F(SaveManagerTest, FreshInstallReadsEveryDefault) {
    EXPECT_EQ(SaveManager::GetWinCount(), 0);
    EXPECT_EQ(SaveManager::GetPlayerLevel(), 0);
    EXPECT_EQ(SaveManager::GetPlayerPseudo(), std::nullopt);
    EXPECT_FALSE(SaveManager::IsVibrationEnabled());
    EXPECT_FALSE(SaveManager::IsTutoDone());
    EXPECT_FALSE(SaveManager::IsTutoStepDone("DragAndDrop"));
    EXPECT_FALSE(SaveManager::IsCardUnlocked("Cannon"));
    for (int slot = 0; slot < Constants::c_DeckCardCount; ++slot)
        EXPECT_EQ(SaveManager::GetCardOnSlot(slot), "");
    EXPECT_EQ(SaveManager::GetCurrentLeague(), 0);
    EXPECT_FALSE(SaveManager::HasBalancingLevel("EnemyLevel"));
    EXPECT_FLOAT_EQ(SaveManager::GetBalancingLevel("EnemyLevel"), 0.f);
    EXPECT_EQ(SaveManager::GetCurrency(Constants::c_XPSaveKey), 0);
    EXPECT_EQ(SaveManager::GetShardableLevel("Cannon"), 0);
    EXPECT_EQ(SaveManager::GetShardableShardCount("Cannon"), 0);
    EXPECT_TRUE(Prefs().Values().empty()); // reading wrote nothing
}

// Each typed write lands under its documented key with its documented type.
TEST_F(SaveManagerTest, WritesUseTheDocumentedKeysAndTypes) {
    struct Case {
        const char* what;
        std::function<void()> write;
        const char* key;
        PrefsValue value;
    };
    const std::vector<Case> cases{
        {"vibration on", [] { SaveManager::SetVibrationEnabled(true); }, "VibrationEnabled", 1},
        {"vibration off", [] { SaveManager::SetVibrationEnabled(false); }, "VibrationEnabled", 0},
        {"win count", [] { SaveManager::SetWinCount(7); }, "WinCount", 7},
        {"tuto done", [] { SaveManager::SetTutoDone(); }, "TutoDone", 1},
        {"tuto step", [] { SaveManager::SetTutoStepDone("DragAndDrop"); }, "TutoDragAndDrop", 1},
        {"player level", [] { SaveManager::SetPlayerLevel(4); }, "Player_Level", 4},
        {"pseudo", [] { SaveManager::SetPlayerPseudo("Player_1234"); }, "PlayerPseudo",
         std::string("Player_1234")},
        {"balancing", [] { SaveManager::SetBalancingLevel("EnemyLevel", 0.55f); },
         "BalancingLevel_EnemyLevel", 0.55f},
        {"xp", [] { SaveManager::SetCurrency(Constants::c_XPSaveKey, 35); }, "XP", 35},
        {"league points", [] { SaveManager::SetCurrency(Constants::c_LeaguePointSaveKey, 12); },
         "LeaguePoint", 12},
        {"unlock", [] { SaveManager::UnlockCard("Laser"); }, "Card_Laser_Unlock", 1},
        {"slot", [] { SaveManager::SetCardOnSlot(5, "Wall"); }, "Card_5", std::string("Wall")},
        {"card level", [] { SaveManager::SetShardableLevel("Wall", 3); }, "Wall_Level", 3},
        {"shards", [] { SaveManager::SetShardableShardCount("Wall", 9); }, "Wall_ShardCount", 9},
        {"league", [] { SaveManager::SetCurrentLeague(2); }, "CurrentLeague", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Prefs().DeleteAll();
        c.write();
        ASSERT_EQ(Prefs().Values().size(), 1u);
        EXPECT_EQ(Prefs().Values().begin()->first, c.key);
        EXPECT_EQ(Prefs().Values().begin()->second, c.value);
    }
}

TEST_F(SaveManagerTest, FlagsReadSetOnlyWhenTheyHoldExactlyOne) {
    struct Case {
        const char* what;
        std::function<void()> store;
        bool on;
    };
    const std::vector<Case> cases{
        {"1", [] { Prefs().SetInt("VibrationEnabled", 1); }, true},
        {"0", [] { Prefs().SetInt("VibrationEnabled", 0); }, false},
        {"2", [] { Prefs().SetInt("VibrationEnabled", 2); }, false},
        {"-1", [] { Prefs().SetInt("VibrationEnabled", -1); }, false},
        {"float 1", [] { Prefs().SetFloat("VibrationEnabled", 1.f); }, false},
        {"string 1", [] { Prefs().SetString("VibrationEnabled", "1"); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Prefs().DeleteAll();
        c.store();
        EXPECT_EQ(SaveManager::IsVibrationEnabled(), c.on);
    }
}

TEST_F(SaveManagerTest, ValuesOfAnotherTypeReadAsAbsent) {
    Prefs().SetInt("PlayerPseudo", 42);
    EXPECT_EQ(SaveManager::GetPlayerPseudo(), std::nullopt);
    Prefs().SetString("PlayerPseudo", "");
    EXPECT_EQ(SaveManager::GetPlayerPseudo(), std::optional<std::string>(""));

    Prefs().SetString("BalancingLevel_CardLevel", "0.7");
    EXPECT_FALSE(SaveManager::HasBalancingLevel("CardLevel"));
    Prefs().SetFloat("BalancingLevel_CardLevel", -1.f); // even a float equal to a probe value
    EXPECT_TRUE(SaveManager::HasBalancingLevel("CardLevel"));
    EXPECT_FLOAT_EQ(SaveManager::GetBalancingLevel("CardLevel"), -1.f);

    Prefs().SetString("WinCount", "many");
    EXPECT_EQ(SaveManager::GetWinCount(), 0);
    Prefs().SetFloat("Card_0", 3.f);
    EXPECT_EQ(SaveManager::GetCardOnSlot(0), "");
}

TEST_F(SaveManagerTest, WritesAreVisibleAtOnceAndReachStorageOnForceSave) {
    SaveManager::SetWinCount(3);
    EXPECT_EQ(SaveManager::GetWinCount(), 3);
    EXPECT_EQ(Prefs().SaveCount(), 0);
    SaveManager::ForceSave();
    EXPECT_EQ(Prefs().SaveCount(), 1);
}

TEST_F(SaveManagerTest, GenericPassThroughs) {
    EXPECT_FALSE(SaveManager::HasKey("Custom"));
    EXPECT_EQ(SaveManager::GetInt("Custom", 5), 5);
    SaveManager::SetInt("Custom", 8);
    EXPECT_EQ(SaveManager::GetInt("Custom", 5), 8);
    SaveManager::ClearKey("Custom");
    SaveManager::ClearKey("Custom"); // absent: nothing happens
    EXPECT_FALSE(SaveManager::HasKey("Custom"));
    SaveManager::SetFloat("F", 0.25f);
    EXPECT_FLOAT_EQ(SaveManager::GetFloat("F", 0.f), 0.25f);
    SaveManager::SetString("S", "x");
    EXPECT_EQ(SaveManager::GetString("S", "d"), "x");
    EXPECT_EQ(SaveManager::GetString("T", "d"), "d");
}
