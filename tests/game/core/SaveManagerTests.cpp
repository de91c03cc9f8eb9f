// The persisted keys: their names, types and defaults.
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/JsonPrefsStore.h"
#include "engine/ui/InputField.h"
#include "game/fx/VibrationManager.h"
#include "game/progression/PlayerManager.h"
#include "tests/engine/platform/TempDir.h"

#include "game/core/Constants.h"
#include "game/core/SaveManager.h"
#include "tests/support/GameFixture.h"

using SaveManagerTest = GameTest;

TEST_F(SaveManagerTest, FreshInstallReadsEveryDefault) {
    EXPECT_EQ(SaveManager::GetWinCount(), 0);
    EXPECT_EQ(SaveManager::GetPlayerLevel(), 0);
    // A missing pseudonym reads as no value and not as an empty string, so callers can tell "never
    // chosen" from "stored empty". The card slots below make no such difference and read as "".
    EXPECT_EQ(SaveManager::GetPlayerPseudo(), std::nullopt);
    EXPECT_FALSE(SaveManager::IsVibrationEnabled());
    EXPECT_FALSE(SaveManager::IsTutoDone());
    EXPECT_FALSE(SaveManager::IsTutoStepDone("DragAndDrop"));
    EXPECT_FALSE(SaveManager::IsCardUnlocked("Cannon"));
    for (int slot = 0; slot < Constants::c_DeckCardCount; ++slot)
        EXPECT_EQ(SaveManager::GetCardOnSlot(slot), "");
    EXPECT_EQ(SaveManager::GetCurrentLeague(), 0);
    // The level reads as 0 when absent, which could also be a stored value; only HasBalancingLevel
    // tells the two apart.
    EXPECT_FALSE(SaveManager::HasBalancingLevel("EnemyLevel"));
    EXPECT_FLOAT_EQ(SaveManager::GetBalancingLevel("EnemyLevel"), 0.f);
    EXPECT_EQ(SaveManager::GetCurrency(Constants::c_XPSaveKey), 0);
    EXPECT_EQ(SaveManager::GetShardableLevel("Cannon"), 0);
    EXPECT_EQ(SaveManager::GetShardableShardCount("Cannon"), 0);
    EXPECT_TRUE(Prefs().Values().empty()); // reading wrote nothing
}

// Each typed write lands under its documented key with its documented type.
TEST_F(SaveManagerTest, WritesUseTheDocumentedKeysAndTypes) {
    // The value is a variant, so the comparison covers the type as well as the number: an int 1
    // does not equal a float 1. Renaming a key or changing its type here would make progress
    // already stored under the old form read as absent.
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
        // Starting each case from an empty store lets the size check prove that a write creates
        // its own key and no other.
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
    // Only the int 1 reads as on. Other non-zero ints are off, and so are a float or a string that
    // spells 1, because neither is converted.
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
    // The store keeps the 42, but the pseudonym is read as a string, so an int under its key
    // counts as missing.
    Prefs().SetInt("PlayerPseudo", 42);
    EXPECT_EQ(SaveManager::GetPlayerPseudo(), std::nullopt);
    Prefs().SetString("PlayerPseudo", "");
    // An empty string has the right type, so it comes back as a value that is present and empty.
    EXPECT_EQ(SaveManager::GetPlayerPseudo(), std::optional<std::string>(""));

    Prefs().SetString("BalancingLevel_CardLevel", "0.7");
    // Text is not parsed as a number: "0.7" under a float key leaves the level absent. Storing a
    // real float under the same key replaces it.
    EXPECT_FALSE(SaveManager::HasBalancingLevel("CardLevel"));
    Prefs().SetFloat("BalancingLevel_CardLevel", -1.f); // even a float equal to a probe value
    EXPECT_TRUE(SaveManager::HasBalancingLevel("CardLevel"));
    EXPECT_FLOAT_EQ(SaveManager::GetBalancingLevel("CardLevel"), -1.f);

    Prefs().SetString("WinCount", "many");
    // Numbers and slots treat a wrong type as the string keys do: "many" gives the default count
    // of 0, and a float in a slot gives the empty name.
    EXPECT_EQ(SaveManager::GetWinCount(), 0);
    Prefs().SetFloat("Card_0", 3.f);
    EXPECT_EQ(SaveManager::GetCardOnSlot(0), "");
}

// A stored number the game cannot use reads as the nearest one it can, named in one warning that
// holds the key, however often it is read; a usable one reads as stored, without a word, and is
// never written over by reading.
TEST_F(SaveManagerTest, EachStoredNumberIsHeldToWhatTheGameCanUse) {
    constexpr int c_IntMax = std::numeric_limits<int>::max();
    constexpr float c_Nan = std::numeric_limits<float>::quiet_NaN();
    constexpr float c_Inf = std::numeric_limits<float>::infinity();
    // The enemy's balancing level as the AI reads it: default 0.8, within 0.5 .. 1.5.
    const auto balancing = [] { return SaveManager::GetBalancingLevel("EnemyLevel", 0.8f, 0.5f, 1.5f); };
    // Results are compared as doubles. A double holds every int and every float exactly, so the
    // largest int and values such as 0.8f lose nothing on the way.
    struct Case {
        const char* key;
        PrefsValue stored;
        std::function<double()> read;
        double used;
        bool warned;
    };
    // Values beyond a limit go to that limit: a card level of 999 with a maximum of 9 reads as 9,
    // and minus infinity reads as 0.5. NaN is near neither end, so it takes the default, 0.8.
    // Counts and currencies may reach int's end, but the player level stops one below it, where
    // level + 1 still fits.
    const std::vector<Case> cases{
        {"WinCount", -5, [] { return SaveManager::GetWinCount(); }, 0, true},
        {"WinCount", c_IntMax, [] { return SaveManager::GetWinCount(); }, c_IntMax, false},
        {"Player_Level", -7, [] { return SaveManager::GetPlayerLevel(); }, 0, true},
        {"Player_Level", c_IntMax, [] { return SaveManager::GetPlayerLevel(); }, c_IntMax - 1, true},
        {"Player_Level", c_IntMax - 1, [] { return SaveManager::GetPlayerLevel(); }, c_IntMax - 1, false},
        {"XP", -500, [] { return SaveManager::GetCurrency(Constants::c_XPSaveKey); }, 0, true},
        {"LeaguePoint", -50, [] { return SaveManager::GetCurrency(Constants::c_LeaguePointSaveKey); }, 0,
         true},
        {"LeaguePoint", c_IntMax, [] { return SaveManager::GetCurrency(Constants::c_LeaguePointSaveKey); },
         c_IntMax, false},
        {"Cannon_Level", -1, [] { return SaveManager::GetShardableLevel("Cannon"); }, 0, true},
        {"Cannon_Level", 999, [] { return SaveManager::GetShardableLevel("Cannon", 9); }, 9, true},
        {"Cannon_Level", 9, [] { return SaveManager::GetShardableLevel("Cannon", 9); }, 9, false},
        {"Cannon_ShardCount", -40, [] { return SaveManager::GetShardableShardCount("Cannon"); }, 0, true},
        {"BalancingLevel_EnemyLevel", c_Nan, balancing, 0.8f, true},
        {"BalancingLevel_EnemyLevel", c_Inf, balancing, 1.5f, true},
        {"BalancingLevel_EnemyLevel", -c_Inf, balancing, 0.5f, true},
        {"BalancingLevel_EnemyLevel", 2.f, balancing, 1.5f, true},
        {"BalancingLevel_EnemyLevel", 1.25f, balancing, 1.25f, false},
        // A value of another type is no number at all: the default, as for an absent key.
        {"BalancingLevel_EnemyLevel", 7, balancing, 0.8f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.key << " " << ::testing::PrintToString(c.stored));
        Prefs().DeleteAll();
        // Each alternative goes through the setter of its own type, so the store holds exactly the
        // type the case names. The branches must be chosen at compile time, since a setter for one
        // type would not accept every other.
        std::visit(
            [&](const auto& _V) {
                using T = std::decay_t<decltype(_V)>;
                if constexpr (std::is_same_v<T, int>)
                    Prefs().SetInt(c.key, _V);
                else if constexpr (std::is_same_v<T, float>)
                    Prefs().SetFloat(c.key, _V);
                else
                    Prefs().SetString(c.key, _V);
            },
            c.stored);
        // Capturing starts after the value is stored, so the warnings counted below come from
        // reading.
        LogCapture log;
        EXPECT_DOUBLE_EQ(c.read(), c.used);
        // The second read must give the same result without a second warning; the counts below
        // cover both reads.
        EXPECT_DOUBLE_EQ(c.read(), c.used);
        EXPECT_EQ(log.Count(LogLevel::WARNING), c.warned ? 1 : 0);
        // The same count limited to messages with the quoted key shows that the warning names the
        // entry at fault.
        EXPECT_EQ(log.Count(LogLevel::WARNING, std::string("\"") + c.key + "\""), c.warned ? 1 : 0);
        // Printed, so that a NaN left in place compares equal to itself.
        EXPECT_EQ(::testing::PrintToString(Prefs().Values().at(c.key)), ::testing::PrintToString(c.stored));
    }
}

// Another value under the same key is named again; so is the same value in a store installed
// afresh (another run).
TEST_F(SaveManagerTest, EachUnusableValueIsNamedOncePerStore) {
    // Three reads give two warnings: -1 is named once, then -2 once although it is read twice.
    // What is remembered is therefore the value under the key, not just the key.
    LogCapture log;
    SaveManager::SetWinCount(-1);
    SaveManager::GetWinCount();
    SaveManager::SetWinCount(-2);
    SaveManager::GetWinCount();
    SaveManager::GetWinCount();
    EXPECT_EQ(
        log.Messages(LogLevel::WARNING),
        (std::vector<std::string>{"progress: \"WinCount\" holds -1, which the game cannot use; using 0",
                                  "progress: \"WinCount\" holds -2, which the game cannot use; using 0"}));
    // The new store starts empty, so -2 has to be written again. It was already named for the old
    // store, yet it is named once more, which makes three in all.
    Platform::InstallTestDoubles();
    SaveManager::SetWinCount(-2);
    SaveManager::GetWinCount();
    EXPECT_EQ(log.Count(LogLevel::WARNING), 3);
}

// At int's end a win is still counted as the most there can be, never as a negative count.
TEST_F(SaveManagerTest, AWinAtTheLargestCountKeepsIt) {
    // From 0 the count goes to 1, from one below the largest int it reaches the largest, and from
    // there it stays. A plain + 1 at that point would overflow, which is undefined for a signed
    // int.
    for (const int count : {0, std::numeric_limits<int>::max() - 1, std::numeric_limits<int>::max()}) {
        SaveManager::SetWinCount(count);
        SaveManager::AddWin();
        EXPECT_EQ(SaveManager::GetWinCount(), count == std::numeric_limits<int>::max() ? count : count + 1);
    }
}

// A change the player makes is in the progress file as soon as it is made: a game killed right
// after (nothing else saved since) keeps it.
TEST_F(SaveManagerTest, EachChangeThePlayerMakesIsOnDiskAtOnce) {
    struct Case {
        const char* what;
        std::function<void()> change;
        const char* key;
        PrefsValue value;
    };
    const std::vector<Case> cases{
        {"a new pseudonym",
         [] {
             // This runs after the scene is loaded, so the field is wired to the scene's own
             // PlayerManager. Raising onEndEdit stands for the player finishing the text, and the
             // spaces around the name are gone from the stored value.
             InputField* field = GameObject::Create("PseudoField")->AddComponent<InputField>();
             PlayerManager::Instance()->SetPseudoField(field);
             field->onEndEdit.Raise(" Nova ");
         },
         "PlayerPseudo", std::string("Nova")},
        {"vibration on", [] { VibrationManager::Instance()->EnableVibrations(true); }, "VibrationEnabled", 1},
        {"vibration off",
         [] {
             // Vibration is switched on first so that switching it off is a real change, and the 0
             // on disk must have replaced a 1.
             VibrationManager::Instance()->EnableVibrations(true);
             VibrationManager::Instance()->EnableVibrations(false);
         },
         "VibrationEnabled", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case has its own folder, so a key left by an earlier case cannot satisfy the check.
        TempDir dir;
        // The file store has to be in place before the scene loads, so that everything the scene
        // reads or writes goes through it.
        Platform::SetPrefs(std::make_unique<JsonPrefsStore>(dir / "prefs.json"));
        MarkTutorialDone();
        LoadGameScene();
        Frames(2);
        c.change();
        // What a fresh start reads from disk.
        const JsonPrefsStore disk(dir / "prefs.json");
        ASSERT_TRUE(disk.HasKey(c.key));
        if (const int* number = std::get_if<int>(&c.value)) {
            EXPECT_EQ(disk.GetInt(c.key, -1), *number);
        } else {
            EXPECT_EQ(disk.GetString(c.key, ""), std::get<std::string>(c.value));
        }
        // The fixture is taken down and set up by hand to give the next case a fresh game while
        // the folder still exists. The last SetUp is matched by the TearDown that the test
        // framework runs itself.
        TearDown();
        SetUp();
    }
}

TEST_F(SaveManagerTest, WritesAreVisibleAtOnceAndReachStorageOnForceSave) {
    SaveManager::SetWinCount(3);
    EXPECT_EQ(SaveManager::GetWinCount(), 3);
    // A write changes what is read back at once but does not save by itself. Code that needs the
    // value on disk has to call ForceSave, which saves once per call.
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
    // Clearing a key that is already gone must be harmless, so callers need not check HasKey
    // first.
    SaveManager::ClearKey("Custom"); // absent: nothing happens
    EXPECT_FALSE(SaveManager::HasKey("Custom"));
    SaveManager::SetFloat("F", 0.25f);
    EXPECT_FLOAT_EQ(SaveManager::GetFloat("F", 0.f), 0.25f);
    SaveManager::SetString("S", "x");
    EXPECT_EQ(SaveManager::GetString("S", "d"), "x");
    // "T" was never written, so the caller's default comes back, while "S" above returns its
    // stored value in spite of the default.
    EXPECT_EQ(SaveManager::GetString("T", "d"), "d");
}
