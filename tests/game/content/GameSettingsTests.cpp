// The settings files: read once per run, reported once, and what they hold reaches the components
// the content builds.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/platform/AssetFolder.h"
#include "game/combat/Life.h"
#include "game/combat/MainObject.h"
#include "game/content/GameAssets.h"
#include "game/content/GameSettings.h"
#include "game/fx/GameAudio.h"
#include "game/fx/VibrationManager.h"
#include "tests/engine/platform/TempDir.h"
#include "tests/support/GameFixture.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {
// Works on a copy of the shipped assets, so that a test can spoil one field of one settings file.
// Tests that edit nothing run on the shipped folder itself.
class GameSettingsTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        // Prototypes built earlier in the run were made from the settings of their time.
        TemplateLibrary::ClearPrototypes();
    }
    void TearDown() override {
        // The root goes back first, then the reload, then the prototypes are dropped. A prototype
        // made from edited settings would otherwise carry them into later tests.
        AssetFolder::SetRoot(LB_SOURCE_ASSETS_DIR);
        GameAssets::Reload();
        TemplateLibrary::ClearPrototypes();
        GameTest::TearDown();
    }
    // A copy of the shipped assets in which _Edit has changed one settings file.
    void UseEditedSettings(const std::string& _File, const std::function<void(json&)>& _Edit) {
        // Overwriting matters when a test calls this more than once: the shipped files replace the
        // edited ones, so a slip made by an earlier call is gone and only the new edit remains.
        fs::copy(LB_SOURCE_ASSETS_DIR, m_Root.Path(),
                 fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        const fs::path file = m_Root / "Settings" / (_File + ".json");
        // The edit is applied to the copied file, which at this point equals the shipped one, and
        // _Edit changes the parsed document in place.
        json j = json::parse(TempDir::Read(file));
        _Edit(j);
        TempDir::Write(file, j.dump(2));
        // The reload comes after both the write and the change of root; settings asked for earlier
        // would not show the edit.
        AssetFolder::SetRoot(m_Root.Path());
        GameAssets::Reload();
    }
    // Reads from the source folder, never from the current root, so it gives the unedited values
    // even after UseEditedSettings.
    static json Shipped(const std::string& _File) {
        return json::parse(TempDir::Read(fs::path(LB_SOURCE_ASSETS_DIR) / "Settings" / (_File + ".json")));
    }

    TempDir m_Root;
};
} // namespace

TEST_F(GameSettingsTest, ABadFieldIsReportedOnceHoweverOftenItsFileIsUsed) {
    // Zero is the edge of the range: the duration must be above 0. The field sits at the top of
    // the file, outside the Player and Enemy blocks, so both bases depend on it.
    UseEditedSettings("MainObject", [](json& _J) { _J["m_HitPulseDuration"] = 0; });
    LogCapture log;
    // Two scenes with three builds each make six uses of the file, the player's base twice in each
    // scene. A report per build would give 6 errors and a report per scene 2, where 1 is expected.
    for (int scene = 0; scene < 2; ++scene) {
        LoadGameScene();
        for (const char* name : {"MainObject_Player", "MainObject_Enemy", "MainObject_Player"})
            ASSERT_NE(BuildBase(name, Vec3::zero()), nullptr);
    }
    EXPECT_EQ(log.Count(LogLevel::ERROR, "field \"m_HitPulseDuration\": must be above 0"), 1);
    // Validation gives the same read: the problem is counted, not reported a second time.
    EXPECT_EQ(GameSettings::Validate(), 1);
    // Counts errors of every text, so it also fails if the validation or the builds logged some
    // other problem.
    EXPECT_EQ(log.Count(LogLevel::ERROR), 1);
}

TEST_F(GameSettingsTest, ABadFieldLeavesTheComponentsDefault) {
    // Two slips of different kinds: a number out of range in a field both sides share, and a
    // template name that does not exist in the enemy's own block.
    UseEditedSettings("MainObject", [](json& _J) {
        _J["m_HitPulseDuration"] = -1;
        _J["Enemy"]["m_LifeBarTemplate"] = "NoSuchBar";
    });
    LogCapture log;
    LoadGameScene();
    MainObject* enemy = BuildBase("MainObject_Enemy", Vec3::zero());
    ASSERT_NE(enemy, nullptr);
    // A freshly made tuning holds the default, so the test does not repeat the number and follows
    // it when it changes.
    EXPECT_FLOAT_EQ(enemy->m_Tuning.m_HitPulseDuration, MainObjectTuning{}.m_HitPulseDuration);
    // The expected name is taken from the enemy side of fresh settings, because the default
    // belongs to that side and not to life bars in general.
    EXPECT_EQ(enemy->m_Life->m_Tuning.m_LifeBarTemplate.GetName(),
              MainObjectSettings{}.m_Enemy.m_Life.m_LifeBarTemplate.GetName());
    // The other fields still come from the file.
    EXPECT_FLOAT_EQ(enemy->m_Tuning.m_HitOffset, Shipped("MainObject")["Enemy"]["m_HitOffset"].get<float>());
    // One error for each slip, and none for the fields around them.
    EXPECT_EQ(log.Count(LogLevel::ERROR), 2);
}

// Nothing is edited here: the values in the shipped JSON are compared with those on the built
// components, so tuning a shipped file does not break the test.
TEST_F(GameSettingsTest, ShippedSettingsReachTheComponents) {
    const json mainObject = Shipped("MainObject");
    const json vibration = Shipped("Vibration");
    LoadGameScene();
    for (const char* side : {"Player", "Enemy"}) {
        SCOPED_TRACE(side);
        MainObject* base = BuildBase(std::string("MainObject_") + side, Vec3::zero());
        ASSERT_NE(base, nullptr);
        // Fields read through mainObject[side] can differ between the two bases, while those read
        // straight from mainObject must arrive the same on both.
        EXPECT_FLOAT_EQ(base->m_Tuning.m_HitOffset, mainObject[side]["m_HitOffset"].get<float>());
        EXPECT_EQ(base->m_Tuning.m_HapticOnHit, mainObject[side]["m_HapticOnHit"].get<bool>());
        EXPECT_FLOAT_EQ(base->m_Tuning.m_HitPulseDuration, mainObject["m_HitPulseDuration"].get<float>());
        EXPECT_FLOAT_EQ(base->m_Tuning.m_CollapseDuration, mainObject["m_CollapseDuration"].get<float>());
        // The file writes the frequency as an array of two numbers; index 1 is the one that has to
        // arrive in y.
        EXPECT_FLOAT_EQ(base->m_Tuning.m_ShakeFrequency.y, mainObject["m_ShakeFrequency"][1].get<float>());
        EXPECT_EQ(base->m_Life->m_Tuning.m_LifeBarTemplate.GetName(),
                  mainObject[side]["m_LifeBarTemplate"].get<std::string>());
        EXPECT_EQ(base->m_MainRenderers[0]->GetSprite().name,
                  mainObject[side]["m_Sprite"].get<std::string>());
    }
    // The manager is asked for after the scene is loaded, and its three minimum frequencies are
    // compared one by one with Vibration.json.
    const VibrationTuning& haptics = VibrationManager::Instance()->m_Tuning;
    EXPECT_FLOAT_EQ(haptics.m_MinLightFrequency, vibration["m_MinLightFrequency"].get<float>());
    EXPECT_FLOAT_EQ(haptics.m_MinMediumFrequency, vibration["m_MinMediumFrequency"].get<float>());
    EXPECT_FLOAT_EQ(haptics.m_MinHardFrequency, vibration["m_MinHardFrequency"].get<float>());
}

TEST_F(GameSettingsTest, TheAudioSettingsReachTheListener) {
    // The shipped file holds the defaults: an edited one shows that the listener reads it.
    UseEditedSettings("Audio", [](json& _J) {
        _J["m_OpponentVolume"] = 0.25;
        _J["m_TickSeconds"] = 3;
    });
    LoadGameScene();
    const GameAudio* audio = GameAudio::Instance();
    ASSERT_NE(audio, nullptr);
    EXPECT_FLOAT_EQ(audio->m_Tuning.m_OpponentVolume, 0.25f);
    EXPECT_EQ(audio->m_Tuning.m_TickSeconds, 3);
    // This field was not edited, so it must still equal the shipped value: changing two fields
    // leaves the others as the file has them.
    EXPECT_FLOAT_EQ(audio->m_Tuning.m_MaxPan, Shipped("Audio")["m_MaxPan"].get<float>());
}

// Each base says for itself whether its hits are felt: a player who wants to feel the opponent's
// base take hits, and not the own one, can have it so.
TEST_F(GameSettingsTest, EachBaseHasItsOwnHapticOnHit) {
    // Both ways round are tried, so a reader that gave the two bases one shared flag, or mixed up
    // the sides, would fail in at least one pass.
    for (const bool player : {true, false}) {
        SCOPED_TRACE(player ? "felt on the player's base only" : "felt on the enemy's base only");
        // Each pass starts again from the shipped file and sets both flags, always to opposite
        // values.
        UseEditedSettings("MainObject", [&](json& _J) {
            _J["Player"]["m_HapticOnHit"] = player;
            _J["Enemy"]["m_HapticOnHit"] = !player;
        });
        LogCapture log;
        LoadGameScene();
        for (const char* side : {"Player", "Enemy"}) {
            MainObject* base = BuildBase(std::string("MainObject_") + side, Vec3::zero());
            ASSERT_NE(base, nullptr);
            // The flag is expected exactly on the side the pass chose. With player false, the
            // Enemy base gives false == false, so its hits must be felt, and the Player base gives
            // true == false, so its hits must not.
            EXPECT_EQ(base->m_Tuning.m_HapticOnHit, (std::string(side) == "Player") == player) << side;
        }
        EXPECT_EQ(log.Count(LogLevel::ERROR), 0);
    }
}

// A number outside what the code can run with is named by its file and field, and the field keeps
// its default while the rest of the file still counts.
TEST_F(GameSettingsTest, ASettingOutOfItsRangeIsNamedAndKeepsItsDefault) {
    // One slip per row. The pointer says where the value is written, down to one array element,
    // while field is the name the error must use: a bad /PlayerGrid/m_Size/1 is reported as
    // PlayerGrid.m_Size.
    const struct Case {
        std::string file;
        std::string pointer;
        json value;
        std::string field, what;
        // A function and not a stored result: the table is built before any file is edited, so the
        // settings have to be read later, when the loop calls it.
        std::function<bool()> keptDefault;
    } cases[]{
        {"Camera", "/m_OrthographicSize", 1e30, "m_OrthographicSize", "must be between 1 and",
         [] { return GameSettings::Camera().m_OrthographicSize == CameraSettings{}.m_OrthographicSize; }},
        {"Camera", "/m_OrthographicSize", 0, "m_OrthographicSize", "must be between 1 and",
         [] { return GameSettings::Camera().m_OrthographicSize == CameraSettings{}.m_OrthographicSize; }},
        {"Vibration", "/m_MinHardFrequency", -0.5, "m_MinHardFrequency", "must be between 0 and",
         [] { return GameSettings::Vibration().m_MinHardFrequency == VibrationTuning{}.m_MinHardFrequency; }},
        {"Match", "/m_MainObjectBaseLife", 0, "m_MainObjectBaseLife", "must be above 0",
         [] {
             return GameSettings::Match().m_MainObjectBaseLife == GameManagerTuning{}.m_MainObjectBaseLife;
         }},
        {"Match", "/m_MainObjectBaseLife", -2000, "m_MainObjectBaseLife", "must be above 0",
         [] {
             // Zero and a negative number are separate rows: the first is the bound itself, which
             // is refused, the second lies well past it.
             return GameSettings::Match().m_MainObjectBaseLife == GameManagerTuning{}.m_MainObjectBaseLife;
         }},
        {"Match", "/m_MainObjectLifeOffset", -150, "m_MainObjectLifeOffset", "must be between 0 and",
         [] {
             return GameSettings::Match().m_MainObjectLifeOffset ==
                    GameManagerTuning{}.m_MainObjectLifeOffset;
         }},
        {"Match", "/m_XSideLimit", 0, "m_XSideLimit", "must be above 0",
         [] { return GameSettings::Match().m_XSideLimit == GameManagerTuning{}.m_XSideLimit; }},
        {"Match", "/m_EnemyMainObjectPos/1", -1e6, "m_EnemyMainObjectPos", "every coordinate must be between",
         [] {
             // Only one coordinate is spoilt, yet the whole position has to be the default: a
             // vector is taken or refused as one field, never half from the file.
             return GameSettings::Match().m_EnemyMainObjectPos == GameManagerTuning{}.m_EnemyMainObjectPos;
         }},
        {"Match", "/m_PlayerMainObjectTemplate", "LifeBar_Player", "m_PlayerMainObjectTemplate",
         "does not build a MainObject",
         [] {
             // The value is a string, as the field wants, but the template it names builds
             // something else. The row after this one covers a value that is no string at all.
             return GameSettings::Match().m_PlayerMainObjectTemplate.GetName() ==
                    GameManagerTuning{}.m_PlayerMainObjectTemplate.GetName();
         }},
        {"Match", "/m_EnemyMainObjectTemplate", 7, "m_EnemyMainObjectTemplate", "expected a string",
         [] {
             return GameSettings::Match().m_EnemyMainObjectTemplate.GetName() ==
                    GameManagerTuning{}.m_EnemyMainObjectTemplate.GetName();
         }},
        {"Grid", "/PlayerGrid/m_Size/1", 1000, "PlayerGrid.m_Size", "whole numbers from 1 to",
         [] {
             // The whole size is compared, so the width the file gives must not survive beside a
             // default height.
             return GameSettings::Grid().m_PlayerGrid.m_Grid.m_Size ==
                    GridSettings{}.m_PlayerGrid.m_Grid.m_Size;
         }},
        {"Grid", "/EnemyGrid/m_Position/1", 1e5, "EnemyGrid.m_Position", "every coordinate must be between",
         [] { return GameSettings::Grid().m_EnemyGrid.m_Position == GridSettings{}.m_EnemyGrid.m_Position; }},
        {"Grid", "/Slot/m_Gap", 50, "Slot.m_Gap", "must be below the narrowest slot side",
         [] { return GameSettings::Grid().m_SlotLook.m_Gap == GridSettings{}.m_SlotLook.m_Gap; }},
        {"AI", "/m_EnemyLevel/m_DefaultValue", 1.5, "m_EnemyLevel.m_DefaultValue", "must be between",
         [] {
             return GameSettings::AI().m_EnemyLevel.m_DefaultValue ==
                    AIManager::Tuning{}.m_EnemyLevel.m_DefaultValue;
         }},
        {"AI", "/m_CardLevel/m_WinOffset", 5, "m_CardLevel.m_WinOffset", "must be between -1 and 1",
         [] {
             return GameSettings::AI().m_CardLevel.m_WinOffset == AIManager::Tuning{}.m_CardLevel.m_WinOffset;
         }},
        {"MainObject", "/m_CollapseOffset", -3, "m_CollapseOffset", "must be between 0 and",
         [] {
             // A field shared by both sides is checked on the player here; the next row checks its
             // own shared field on the enemy.
             return GameSettings::MainObject().m_Player.m_Tuning.m_CollapseOffset ==
                    MainObjectTuning{}.m_CollapseOffset;
         }},
        {"MainObject", "/m_HitPulseFactor", 0, "m_HitPulseFactor", "must be above 0",
         [] {
             return GameSettings::MainObject().m_Enemy.m_Tuning.m_HitPulseFactor ==
                    MainObjectTuning{}.m_HitPulseFactor;
         }},
        {"MainObject", "/m_ShakeFrequency/0", -0.1, "m_ShakeFrequency", "both ends must be between 0 and",
         [] {
             return GameSettings::MainObject().m_Player.m_Tuning.m_ShakeFrequency ==
                    MainObjectTuning{}.m_ShakeFrequency;
         }},
        {"MainObject", "/Player/m_SpriteSize/0", 0, "Player.m_SpriteSize", "both sizes must be above 0",
         [] { return GameSettings::MainObject().m_Player.m_SpriteSize == MainObjectSide{}.m_SpriteSize; }},
        {"MainObject", "/Enemy/m_LifeBarOffset/1", 500, "Enemy.m_LifeBarOffset",
         "every coordinate must be between",
         [] {
             // Compared with the enemy side of fresh settings, since the slip is made in the Enemy
             // block.
             return GameSettings::MainObject().m_Enemy.m_Life.m_LifeBarOffset ==
                    MainObjectSettings{}.m_Enemy.m_Life.m_LifeBarOffset;
         }},
        {"League", "/LeagueManager/m_FailXPPercent", 2, "LeagueManager.m_FailXPPercent",
         "must be between 0 and 1",
         [] {
             return GameSettings::League().m_Manager.m_FailXPPercent == LeagueManagerTuning{}.m_FailXPPercent;
         }},
        {"Loop", "/ChestOpeningView/m_CardSlotCount", 2, "ChestOpeningView.m_CardSlotCount",
         "the extra ones would share the last place",
         [] {
             // Here too few is the slip: the expected message says that the extra cards would
             // share the last place.
             return GameSettings::Loop().m_ChestOpening.m_CardSlotCount ==
                    ChestOpeningTuning{}.m_CardSlotCount;
         }},
        {"Loop", "/LoadingView/m_EnemyDelayRange/0", -1, "LoadingView.m_EnemyDelayRange",
         "both ends must be between 0 and",
         [] {
             return GameSettings::Loop().m_LoadingView.m_EnemyDelayRange ==
                    LoadingViewTuning{}.m_EnemyDelayRange;
         }},
        {"Loop", "/m_EndViewFades/m_FadeInDuration", 0, "m_EndViewFades.m_FadeInDuration", "must be above 0",
         [] {
             return GameSettings::Loop().m_EndViewFades.m_FadeInDuration ==
                    LoopSettings{}.m_EndViewFades.m_FadeInDuration;
         }},
    };
    // A field of each file the slip does not touch.
    const std::map<std::string, std::function<bool(const json&)>> restRead{
        {"Camera",
         [](const json& _J) {
             // The hex text is parsed by the same function the expected colour needs, and the
             // result is dereferenced, so the shipped colour has to be a valid one.
             return GameSettings::Camera().m_BackgroundColor ==
                    *Color::ParseHex(_J["m_BackgroundColor"].get<std::string>());
         }},
        {"Vibration",
         [](const json& _J) {
             return GameSettings::Vibration().m_MinLightFrequency == _J["m_MinLightFrequency"].get<float>();
         }},
        {"Match",
         [](const json& _J) {
             return GameSettings::Match().m_PseudosPool == _J["m_PseudosPool"].get<std::string>();
         }},
        {"Grid",
         [](const json& _J) {
             // None of the Grid rows above touches the highlight colour, so this one check serves
             // all three of them.
             return GameSettings::Grid().m_Slot.m_HighlightColor ==
                    *Color::ParseHex(_J["Slot"]["m_HighlightColor"].get<std::string>());
         }},
        {"AI",
         [](const json& _J) {
             return GameSettings::AI().m_WinStreakGracePeriod == _J["m_WinStreakGracePeriod"].get<int>();
         }},
        {"MainObject",
         [](const json& _J) {
             return GameSettings::MainObject().m_Player.m_Tuning.m_HitOffset ==
                    _J["Player"]["m_HitOffset"].get<float>();
         }},
        {"League",
         [](const json& _J) {
             return GameSettings::League().m_Leaderboard.m_ItemHeight ==
                    _J["Leaderboard"]["m_ItemHeight"].get<float>();
         }},
        {"Loop",
         [](const json& _J) {
             // This field lies in the same block as the card slot count spoilt above, so a slip
             // must not cost the rest of its block either.
             return GameSettings::Loop().m_ChestOpening.m_CardXOffset ==
                    _J["ChestOpeningView"]["m_CardXOffset"].get<float>();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file + c.pointer + " = " + c.value.dump());
        // Each turn copies the shipped assets again before writing its value, which removes the
        // slip of the turn before. That is why exactly one problem can be expected every time.
        UseEditedSettings(c.file, [&](json& _J) { _J[json::json_pointer(c.pointer)] = c.value; });
        LogCapture log;
        // The capture is already running when validation reads the files, so the number returned
        // and the messages logged can be checked against each other.
        EXPECT_EQ(GameSettings::Validate(), 1);
        const std::vector<std::string> errors = log.Messages(LogLevel::ERROR);
        // Stops the test when there is not exactly one error, because errors[0] is read below.
        ASSERT_EQ(errors.size(), 1u) << ::testing::PrintToString(errors);
        const std::string named =
            (m_Root / "Settings" / (c.file + ".json")).string() + ": field \"" + c.field + "\": ";
        // Searching backwards from position 0 can match only at the start, so the message has to
        // begin with the full path and the field name; the reason may stand anywhere after them.
        EXPECT_EQ(errors[0].rfind(named, 0), 0u) << errors[0];
        EXPECT_NE(errors[0].find(c.what), std::string::npos) << errors[0];
        EXPECT_TRUE(c.keptDefault());
        // The lookup throws for a file without an entry, so a row for a new settings file needs a
        // check in restRead too.
        EXPECT_TRUE(restRead.at(c.file)(Shipped(c.file)));
    }
}
