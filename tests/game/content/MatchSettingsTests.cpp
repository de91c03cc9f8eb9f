// The match's settings files: a bad value is reported once, by file and field, and the default
// stays, so the match still runs.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/platform/AssetFolder.h"
#include "game/content/GameAssets.h"
#include "game/content/GameSettings.h"
#include "tests/engine/platform/TempDir.h"
#include "tests/support/GameFixture.h"

namespace fs = std::filesystem;

namespace {
// Runs the match on deliberately damaged settings and checks what the log and the settings then
// hold. Each row of the test's table edits one field in a scratch copy of the assets;
// UseEditedCopy then makes that copy the asset root and reloads. The test validates, builds the
// game scene, counts the errors and asks GameSettings for the value in use. The asset root is
// shared by the whole process, so TearDown must point it back at the shipped folder. The test
// calls TearDown and SetUp itself between rows, so no row sees the scene or settings of the one
// before.
class MatchSettingsTest : public GameTest {
protected:
    void TearDown() override {
        // The root goes back before the reload; in the other order the reload would pick up the
        // scratch copy again and the next test would start from edited files.
        AssetFolder::SetRoot(LB_SOURCE_ASSETS_DIR);
        GameAssets::Reload();
        GameTest::TearDown();
    }
    // A scratch copy of the shipped assets whose settings file _File has _Edit applied.
    void UseEditedCopy(const std::string& _File, const std::function<void(nlohmann::json&)>& _Edit) {
        // Every row reuses the same folder. Without the removal, the recursive copy would fail on
        // files that already exist, as no overwrite option is given. On the first call there is
        // nothing to remove, which is no error.
        fs::remove_all(m_Root);
        fs::copy(LB_SOURCE_ASSETS_DIR, m_Root, fs::copy_options::recursive);
        const fs::path path = m_Root / "Settings" / (_File + ".json");
        // The stream is a temporary, closed at the end of this statement, so the file is free to
        // be rewritten below. A file that is missing or is not JSON makes parse throw, which fails
        // the test.
        nlohmann::json json = nlohmann::json::parse(std::ifstream(path));
        _Edit(json);
        // This temporary stream too is flushed and closed at the semicolon, so the reload below
        // reads the whole edited text.
        std::ofstream(path) << json.dump(2);
        AssetFolder::SetRoot(m_Root);
        GameAssets::Reload();
    }
    TempDir m_Dir;
    // Initialised from m_Dir, so it must stay declared after it.
    const fs::path m_Root = m_Dir / "assets";
};
} // namespace

TEST_F(MatchSettingsTest, EachBadValueIsReportedOnceByFileAndFieldAndTheDefaultStays) {
    // One row of the table. The edit reaches into the JSON by nested keys, while field is the same
    // place as the dotted path the report must quote.
    struct Case {
        const char* file;
        std::function<void(nlohmann::json&)> edit;
        const char* field;
        std::function<bool()> keptDefault;
    };
    // Default-constructed structs carry the C++ defaults that the rows compare against. The
    // lambdas capture them by reference, so they are declared before the table and outlive it.
    const GridSettings grids;
    const AIManager::Tuning ai;
    const GameManagerTuning game;
    const TutoDragAndDropTuning dragAndDrop;
    const TutoUpgradeTuning upgrade;
    const TutoHandUITuning hand;
    const std::vector<Case> cases{
        {"Grid",
         [](nlohmann::json& j) {
             // The braces become the JSON array [5, 3]. This row checks the report alone: its last
             // lambda returns true whatever the grid holds.
             j["EnemyGrid"]["m_Size"] = {5, 3};
         },
         "EnemyGrid.m_Size", [] { return true; }},
        {"Grid",
         [](nlohmann::json& j) {
             // One zero is enough to refuse the pair, and the whole size falls back: the 4 must
             // not survive beside a default second number.
             j["PlayerGrid"]["m_Size"] = {4, 0};
         },
         "PlayerGrid.m_Size",
         [&] { return GameSettings::Grid().m_PlayerGrid.m_Grid.m_Size == grids.m_PlayerGrid.m_Grid.m_Size; }},
        {"Grid",
         [](nlohmann::json& j) {
             j["NeutralGrid"]["m_SlotSize"] = {2.2, -1};
         },
         "NeutralGrid.m_SlotSize",
         [&] {
             return GameSettings::Grid().m_NeutralGrid.m_Grid.m_SlotSize ==
                    grids.m_NeutralGrid.m_Grid.m_SlotSize;
         }},
        {"Grid", [](nlohmann::json& j) { j["EnemyGrid"]["m_SlotTemplate"] = "NoSuchSlot"; },
         "EnemyGrid.m_SlotTemplate",
         [&] {
             // Templates are compared by the name they refer to.
             return GameSettings::Grid().m_EnemyGrid.m_Grid.m_SlotTemplate.GetName() ==
                    grids.m_EnemyGrid.m_Grid.m_SlotTemplate.GetName();
         }},
        {"Grid", [](nlohmann::json& j) { j["Slot"]["m_HighlightColor"] = "bright"; }, "Slot.m_HighlightColor",
         [&] { return GameSettings::Grid().m_Slot.m_HighlightColor == grids.m_Slot.m_HighlightColor; }},
        {"Grid", [](nlohmann::json& j) { j["Slot"]["m_Sprite"] = "no_such_art"; }, "Slot.m_Sprite",
         [] { return true; }},
        {"AI",
         [](nlohmann::json& j) {
             // Both numbers lie between 0 and 1, but the first is above the second, so it is their
             // order that is refused.
             j["m_CardLevel"]["m_LevelRange"] = {0.9, 0.1};
         },
         "m_CardLevel.m_LevelRange",
         [&] { return GameSettings::AI().m_CardLevel.m_LevelRange == ai.m_CardLevel.m_LevelRange; }},
        {"AI",
         [](nlohmann::json& j) {
             // Here the order is right and the upper end, 1.5, is too large.
             j["m_EnemyLevel"]["m_LevelRange"] = {0.0, 1.5};
         },
         "m_EnemyLevel.m_LevelRange",
         [&] { return GameSettings::AI().m_EnemyLevel.m_LevelRange == ai.m_EnemyLevel.m_LevelRange; }},
        {"AI", [](nlohmann::json& j) { j["m_BehaviourLevel"].erase("m_SaveKey"); },
         "m_BehaviourLevel.m_SaveKey",
         [&] { return GameSettings::AI().m_BehaviourLevel.m_SaveKey == ai.m_BehaviourLevel.m_SaveKey; }},
        {"AI", [](nlohmann::json& j) { j["m_WinStreakGracePeriod"] = -2; }, "m_WinStreakGracePeriod",
         [&] { return GameSettings::AI().m_WinStreakGracePeriod == ai.m_WinStreakGracePeriod; }},
        {"Match", [](nlohmann::json& j) { j["m_MainObjectBaseLife"] = 0; }, "m_MainObjectBaseLife",
         [&] { return GameSettings::Match().m_MainObjectBaseLife == game.m_MainObjectBaseLife; }},
        {"Match", [](nlohmann::json& j) { j["m_PlayerMainObjectTemplate"] = "Nope"; },
         "m_PlayerMainObjectTemplate",
         [&] {
             return GameSettings::Match().m_PlayerMainObjectTemplate.GetName() ==
                    game.m_PlayerMainObjectTemplate.GetName();
         }},
        {"Energy", [](nlohmann::json& j) { j["m_EnergySprite"] = ""; }, "m_EnergySprite",
         [&] { return GameSettings::Energy().m_EnergySprite == EnergyManagerTuning{}.m_EnergySprite; }},
        {"Tutorial", [](nlohmann::json& j) { j["DragAndDrop"]["m_DragAndDropCardKey"] = ""; },
         "DragAndDrop.m_DragAndDropCardKey",
         [&] {
             return GameSettings::Tutorial().m_DragAndDrop.m_DragAndDropCardKey ==
                    dragAndDrop.m_DragAndDropCardKey;
         }},
        {"Tutorial", [](nlohmann::json& j) { j["DragAndDrop"]["m_DragAndDropCardKey"] = "Canon"; },
         "DragAndDrop.m_DragAndDropCardKey",
         [] {
             // The row before gives an empty key; this one gives a key with text in it that must
             // be refused as well. The lambda captures nothing and builds its own default to
             // compare with.
             return GameSettings::Tutorial().m_DragAndDrop.m_DragAndDropCardKey ==
                    TutoDragAndDropTuning{}.m_DragAndDropCardKey;
         }},
        {"Tutorial", [](nlohmann::json& j) { j["DragAndDrop"]["m_LifeDepletionDelay"] = -1; },
         "DragAndDrop.m_LifeDepletionDelay",
         [&] {
             return GameSettings::Tutorial().m_DragAndDrop.m_LifeDepletionDelay ==
                    dragAndDrop.m_LifeDepletionDelay;
         }},
        {"Tutorial",
         [](nlohmann::json& j) {
             // Only the first coordinate is out of bounds, yet both must return to the default.
             j["Upgrade"]["m_HandFromPosPercent"] = {1.5, 0.2};
         },
         "Upgrade.m_HandFromPosPercent",
         [&] {
             return GameSettings::Tutorial().m_Upgrade.m_HandFromPosPercent == upgrade.m_HandFromPosPercent;
         }},
        {"Tutorial", [](nlohmann::json& j) { j["Hand"]["m_TapDuration"] = 0; }, "Hand.m_TapDuration",
         [&] { return GameSettings::Tutorial().m_Hand.m_TapDuration == hand.m_TapDuration; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.file) + " " + c.field);
        UseEditedCopy(c.file, c.edit);
        // Capturing starts after the edited copy is loaded, so the counts below cover validation,
        // the scene load and the two frames.
        LogCapture log;
        GameSettings::Validate();
        // Building the game scene reads the same values again: no second report.
        LoadGameScene();
        Frames(2);
        const std::string field = std::string("field \"") + c.field + "\"";
        // The quotes around the path are part of the search, so a longer field name that merely
        // contains this one does not count.
        EXPECT_EQ(log.Count(LogLevel::ERROR, field), 1)
            << ::testing::PrintToString(log.Messages(LogLevel::ERROR));
        // Counting by file name as well catches a second error about another field of the same
        // file.
        EXPECT_EQ(log.Count(LogLevel::ERROR, std::string(c.file) + ".json"), 1);
        // Has to be asked before TearDown, which reloads the shipped files and would hide what the
        // edited one led to.
        EXPECT_TRUE(c.keptDefault());
        // Run by hand to give the next row a fresh fixture. The last SetUp is matched by the
        // TearDown that the test framework calls itself.
        TearDown();
        SetUp();
    }
}
