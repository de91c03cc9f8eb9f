// The progression's settings: goals that would let a level cost nothing are refused at load and
// named by the asset check.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/platform/AssetFolder.h"
#include "game/content/GameAssets.h"
#include "game/content/GameContent.h"
#include "game/content/GameSettings.h"
#include "tests/engine/platform/TempDir.h"
#include "tests/support/GameFixture.h"

namespace fs = std::filesystem;

namespace {
// Loads progression settings with bad level goals from a temporary copy of the assets and checks
// that each is logged once, replaced by its default and counted by the asset check. TearDown
// returns the shared asset root to the source folder and reloads.
class ProgressionSettingsTest : public GameTest {
protected:
    void TearDown() override {
        AssetFolder::SetRoot(LB_SOURCE_ASSETS_DIR);
        GameAssets::Reload();
        GameTest::TearDown();
    }
    void UseProgression(const nlohmann::json& _Player) {
        // Only the assets folder inside m_Dir is removed, so the temporary directory itself stays
        // for the next case.
        fs::remove_all(m_Root);
        fs::copy(LB_SOURCE_ASSETS_DIR, m_Root, fs::copy_options::recursive);
        const fs::path path = m_Root / "Settings" / "Progression.json";
        nlohmann::json json = nlohmann::json::parse(std::ifstream(path));
        // The whole Player object is replaced, which is why each case gives both fields, the good
        // one included.
        json["Player"] = _Player;
        std::ofstream(path) << json.dump(2);
        AssetFolder::SetRoot(m_Root);
        GameAssets::Reload();
    }
    TempDir m_Dir;
    // Built from m_Dir, so it must stay declared after it.
    const fs::path m_Root = m_Dir / "assets";
};
} // namespace

TEST_F(ProgressionSettingsTest, GoalsThatCostNothingAreRefusedAndNamed) {
    const PlayerManagerTuning defaults;
    const struct {
        nlohmann::json player;
        const char* field;
        int PlayerManagerTuning::*refused;
    } cases[]{
        {{{"m_BaseLevelGoal", 0}, {"m_LevelGoalInc", 40}},
         "Player.m_BaseLevelGoal",
         &PlayerManagerTuning::m_BaseLevelGoal},
        {{{"m_BaseLevelGoal", -100}, {"m_LevelGoalInc", 40}},
         "Player.m_BaseLevelGoal",
         &PlayerManagerTuning::m_BaseLevelGoal},
        {{{"m_BaseLevelGoal", 100}, {"m_LevelGoalInc", -1}},
         "Player.m_LevelGoalInc",
         &PlayerManagerTuning::m_LevelGoalInc},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.player.dump());
        UseProgression(c.player);
        LogCapture log;
        const PlayerManagerTuning& read = GameSettings::Progression().m_Player;
        EXPECT_EQ(log.Count(LogLevel::ERROR, "Progression.json"), 1);
        EXPECT_EQ(log.Count(LogLevel::ERROR, c.field), 1);
        // The member pointer picks the refused field alone; the accepted one may differ from its
        // default.
        EXPECT_EQ(read.*c.refused, defaults.*c.refused);
        EXPECT_GE(ValidateGameAssets(), 1);
    }
}
