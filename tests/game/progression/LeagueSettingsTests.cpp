// The leagues' settings: a ranking curve that would keep every player from rank 1 or give a worse
// rank for more points, and a leaderboard row of no height, are refused at load and named by the
// asset check; the defaults stand in.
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
using nlohmann::json;

namespace {
// Puts the league settings through the real load: a case copies the source assets to a temporary
// folder, changes one value of the JSON, moves the asset root there and reloads, then reads the
// settings. The log, the values read and the asset check must agree that the value was refused.
// The asset root outlives a test, so TearDown sets it back and reloads for whichever test comes
// next.
class LeagueSettingsTest : public GameTest {
protected:
    void TearDown() override {
        AssetFolder::SetRoot(LB_SOURCE_ASSETS_DIR);
        GameAssets::Reload();
        GameTest::TearDown();
    }
    // The game's assets with one value of Settings/League.json changed.
    void UseLeague(const char* _Section, const char* _Field, const json& _Value) {
        // Starting again from a clean copy keeps the slip of one case from adding a second error
        // to the next.
        fs::remove_all(m_Root.Path());
        fs::copy(LB_SOURCE_ASSETS_DIR, m_Root.Path(), fs::copy_options::recursive);
        const fs::path path = m_Root / "Settings" / "League.json";
        json file = json::parse(std::ifstream(path));
        file[_Section][_Field] = _Value;
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before the reload reads it.
        std::ofstream(path) << file.dump(2);
        AssetFolder::SetRoot(m_Root.Path());
        GameAssets::Reload();
    }
    TempDir m_Root;
};
} // namespace

TEST_F(LeagueSettingsTest, TheGamesLeagueSettingsHaveNoProblem) {
    LogCapture log;
    GameSettings::League();
    EXPECT_EQ(log.Count(LogLevel::ERROR), 0);
}

TEST_F(LeagueSettingsTest, SlipsAreNamedAndTheDefaultStandsIn) {
    const LeagueSettings defaults;
    // The first curve ends at 0.9. The second does reach 1 at 1, so only its fall from 1 at 0.5 to
    // 0.2 at 0.8 can refuse it.
    const struct {
        const char* section;
        const char* field;
        json value;
        const char* what;
    } cases[]{
        {"LeagueManager", "m_RankingCurve", json::parse("[[0, 0, 0, 0], [1, 0.9, 0, 0]]"),
         "must reach 1 at 1"},
        {"LeagueManager", "m_RankingCurve",
         json::parse("[[0, 0, 0, 0], [0.5, 1, 0, 0], [0.8, 0.2, 0, 0], [1, 1, 0, 0]]"), "must not fall"},
        {"LeagueManager", "m_FailXPPercent", 1.5, "m_FailXPPercent"},
        {"Leaderboard", "m_ItemHeight", 0, "m_ItemHeight"},
        {"Leaderboard", "m_FinalRankDiff", -1, "m_FinalRankDiff"},
        {"Leaderboard", "m_PseudosPool", "Nobody", "no pool \"Nobody\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " = " + c.value.dump());
        UseLeague(c.section, c.field, c.value);
        // Capturing from here, after the reload, counts only what the League() call logs.
        LogCapture log;
        const LeagueSettings& read = GameSettings::League();
        EXPECT_EQ(log.Count(LogLevel::ERROR, "League.json"), 1);
        EXPECT_EQ(log.Count(LogLevel::ERROR, c.what), 1);
        // All five fields are compared in each case, so the four left unchanged must match the
        // defaults too.
        EXPECT_EQ(read.m_Manager.m_RankingCurve.GetKeys(), defaults.m_Manager.m_RankingCurve.GetKeys());
        EXPECT_EQ(read.m_Manager.m_FailXPPercent, defaults.m_Manager.m_FailXPPercent);
        EXPECT_EQ(read.m_Leaderboard.m_ItemHeight, defaults.m_Leaderboard.m_ItemHeight);
        EXPECT_EQ(read.m_Leaderboard.m_FinalRankDiff, defaults.m_Leaderboard.m_FinalRankDiff);
        EXPECT_EQ(read.m_Leaderboard.m_PseudosPool, defaults.m_Leaderboard.m_PseudosPool);
        EXPECT_GE(ValidateGameAssets(), 1);
    }
}
