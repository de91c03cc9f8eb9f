// The HUD's designer values: read once per run, each bad field reported by file and name and left
// at the component's default.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/Log.h"
#include "engine/platform/AssetFolder.h"
#include "game/content/GameAssets.h"
#include "game/content/GameSettings.h"
#include "tests/engine/platform/TempDir.h"
#include "tests/support/GameFixture.h"

namespace fs = std::filesystem;

namespace {
// Starts from an asset folder that holds no files, only empty Settings and Sprites folders, so the
// HUD file is absent until a test writes one.
class HudSettingsTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        fs::create_directories(m_Root / "Settings");
        fs::create_directories(m_Root / "Sprites");
        // The base fixture has been set up by now; from here the settings are looked for in the
        // new folder, and the reload makes them be read again.
        AssetFolder::SetRoot(m_Root);
        GameAssets::Reload();
    }
    void TearDown() override {
        // The shipped assets come back before the base fixture is taken down, so later tests do
        // not look into this test's folder.
        AssetFolder::SetRoot(LB_SOURCE_ASSETS_DIR);
        GameAssets::Reload();
        GameTest::TearDown();
    }
    // The stream is a temporary, closed at the end of the statement, so the text is on disk before
    // the settings are read.
    void WriteHud(const std::string& _Json) { std::ofstream(m_Root / "Settings" / "Hud.json") << _Json; }

    // Must stay above m_Root, which is built from it: members are initialised in the order they
    // are declared.
    TempDir m_Dir;
    const fs::path m_Root = m_Dir / "assets";
};

// The pulse block is complete; the banner's opening lasts 0 s and the board's fade out is missing.
const char* c_BadHud = R"({
  "TimerView": {
    "m_FadeInDuration": 0.5, "m_FadeOutDuration": 0.4,
    "m_ExtraTimeScaleDuration": 0, "m_ExtraTimeScaleCurve": [[0, 0, 0, 0], [1, 1, 0, 0]],
    "m_ExtraTimeInnerPosOffset": 900, "m_ExtraTimeInnerPosDuration": 0.3,
    "m_ExtraTimeInnerPosCurve": [[0, 0, 0, 0], [1, 1, 0, 0]], "m_ExtraTimeInnerStayDuration": 1,
    "m_EnergyBoostPulse": {"m_PlayOnEnable": true, "m_Loop": false, "m_ExeOnUpdate": false,
                           "m_ScaleFactor": 1.3, "m_Duration": 0.6, "m_Curve": [[0, 0, 0, 0], [1, 1, 0, 0]]}
  },
  "CardBoardView": {"m_FadeInDuration": 0.2,
                    "m_CardSlideIn": {"m_Duration": 0.3, "m_Curve": [[0, 0, 0, 0], [1, 1, 0, 0]]},
                    "m_CardReturn": {"m_Duration": 0.2, "m_Curve": [[0, 0, 0, 0], [1, 1, 0, 0]]},
                    "m_EnergyDrain": {"m_Delay": 0, "m_Duration": 0.4, "m_Curve": [[0, 0, 0, 0], [1, 1, 0, 0]]}}
})";
} // namespace

TEST_F(HudSettingsTest, BadFieldsAreReportedOnceAndKeepTheirDefaults) {
    WriteHud(c_BadHud);
    LogCapture log;
    const HudSettings& settings = GameSettings::Hud();
    // The second call is there for the count below: reading again would report both problems again
    // and give 4 errors.
    GameSettings::Hud();
    EXPECT_EQ(log.Count(LogLevel::ERROR), 2);
    // Together with the total above, this shows that both errors name the file they come from.
    EXPECT_EQ(log.Count(LogLevel::ERROR, "Hud.json"), 2);
    EXPECT_EQ(log.Count(LogLevel::ERROR, "m_ExtraTimeScaleDuration"), 1);
    EXPECT_EQ(log.Count(LogLevel::ERROR, "m_FadeOutDuration"), 1);

    // The file gives 0 here, which is refused like a missing value, and the default stands in.
    EXPECT_EQ(settings.m_TimerView.m_ExtraTimeScaleDuration, TimerViewTuning{}.m_ExtraTimeScaleDuration);
    EXPECT_EQ(settings.m_CardBoardViewFades.m_FadeOutDuration, ViewTuning{}.m_FadeOutDuration);
    // The good values around them are taken.
    EXPECT_EQ(settings.m_TimerViewFades.m_FadeInDuration, 0.5f);
    // Comes from the same block as the refused duration, so one bad field does not discard its
    // neighbours.
    EXPECT_EQ(settings.m_TimerView.m_ExtraTimeInnerPosOffset, 900.f);
    EXPECT_EQ(settings.m_CardBoardViewFades.m_FadeInDuration, 0.2f);
    EXPECT_FALSE(settings.m_EnergyBoostPulse.m_Loop);
    EXPECT_EQ(settings.m_EnergyBoostPulse.m_ScaleFactor, 1.3f);
}

// No file is written here. Its absence is one problem, not one for each field.
TEST_F(HudSettingsTest, MissingFileLeavesEveryDefault) {
    LogCapture log;
    const HudSettings& settings = GameSettings::Hud();
    EXPECT_EQ(log.Count(LogLevel::ERROR, "Hud.json"), 1);
    EXPECT_EQ(settings.m_TimerViewFades.m_FadeInDuration, ViewTuning{}.m_FadeInDuration);
    EXPECT_EQ(settings.m_EnergyBoostPulse.m_Duration, HudSettings{}.m_EnergyBoostPulse.m_Duration);
}
