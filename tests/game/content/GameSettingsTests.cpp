// The settings files: read once per run, reported once, and what they hold reaches the components
// the content builds.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/platform/AssetFolder.h"
#include "game/combat/MainObject.h"
#include "game/content/GameAssets.h"
#include "game/content/GameSettings.h"
#include "game/fx/VibrationManager.h"
#include "tests/engine/platform/TempDir.h"
#include "tests/support/GameFixture.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {
class GameSettingsTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        // Prototypes built earlier in the run were made from the settings of their time.
        TemplateLibrary::ClearPrototypes();
    }
    void TearDown() override {
        AssetFolder::SetRoot(LB_SOURCE_ASSETS_DIR);
        GameAssets::Reload();
        TemplateLibrary::ClearPrototypes();
        GameTest::TearDown();
    }
    // A copy of the shipped assets in which _Edit has changed one settings file.
    void UseEditedSettings(const std::string& _File, const std::function<void(json&)>& _Edit) {
        fs::copy(LB_SOURCE_ASSETS_DIR, m_Root.Path(), fs::copy_options::recursive);
        const fs::path file = m_Root / "Settings" / (_File + ".json");
        json j = json::parse(TempDir::Read(file));
        _Edit(j);
        TempDir::Write(file, j.dump(2));
        AssetFolder::SetRoot(m_Root.Path());
        GameAssets::Reload();
    }
    static json Shipped(const std::string& _File) {
        return json::parse(TempDir::Read(fs::path(LB_SOURCE_ASSETS_DIR) / "Settings" / (_File + ".json")));
    }

    TempDir m_Root;
};
} // namespace

TEST_F(GameSettingsTest, ABadFieldIsReportedOnceHoweverOftenItsFileIsUsed) {
    UseEditedSettings("MainObject", [](json& _J) { _J["m_HitPulseDuration"] = 0; });
    LogCapture log;
    for (int scene = 0; scene < 2; ++scene) {
        LoadGameScene();
        for (const char* name : {"MainObject_Player", "MainObject_Enemy", "MainObject_Player"})
            ASSERT_NE(Instantiate(Template<MainObject>(name), Vec3::zero()), nullptr);
    }
    EXPECT_EQ(log.Count(LogLevel::ERROR, "field \"m_HitPulseDuration\": must be above 0"), 1);
    // Validation gives the same read: the problem is counted, not reported a second time.
    EXPECT_EQ(GameSettings::Validate(), 1);
    EXPECT_EQ(log.Count(LogLevel::ERROR), 1);
}

TEST_F(GameSettingsTest, ABadFieldLeavesTheComponentsDefault) {
    UseEditedSettings("MainObject", [](json& _J) {
        _J["m_HitPulseDuration"] = -1;
        _J["Enemy"]["m_LifeBarTemplate"] = "NoSuchBar";
    });
    LogCapture log;
    LoadGameScene();
    MainObject* enemy = Instantiate(Template<MainObject>("MainObject_Enemy"), Vec3::zero());
    ASSERT_NE(enemy, nullptr);
    EXPECT_FLOAT_EQ(enemy->m_Tuning.m_HitPulseDuration, MainObjectTuning{}.m_HitPulseDuration);
    EXPECT_EQ(enemy->m_Life->m_Tuning.m_LifeBarTemplate.GetName(), LifeTuning{}.m_LifeBarTemplate.GetName());
    // The other fields still come from the file.
    EXPECT_FLOAT_EQ(enemy->m_Tuning.m_HitOffset, Shipped("MainObject")["Enemy"]["m_HitOffset"].get<float>());
    EXPECT_EQ(log.Count(LogLevel::ERROR), 2);
}

TEST_F(GameSettingsTest, ShippedSettingsReachTheComponents) {
    const json mainObject = Shipped("MainObject");
    const json vibration = Shipped("Vibration");
    LoadGameScene();
    for (const char* side : {"Player", "Enemy"}) {
        SCOPED_TRACE(side);
        MainObject* base = Instantiate(Template<MainObject>(std::string("MainObject_") + side), Vec3::zero());
        ASSERT_NE(base, nullptr);
        EXPECT_FLOAT_EQ(base->m_Tuning.m_HitOffset, mainObject[side]["m_HitOffset"].get<float>());
        EXPECT_EQ(base->m_Tuning.m_HapticOnHit, mainObject["m_HapticOnHit"].get<bool>());
        EXPECT_FLOAT_EQ(base->m_Tuning.m_HitPulseDuration, mainObject["m_HitPulseDuration"].get<float>());
        EXPECT_FLOAT_EQ(base->m_Tuning.m_CollapseDuration, mainObject["m_CollapseDuration"].get<float>());
        EXPECT_FLOAT_EQ(base->m_Tuning.m_ShakeFrequency.y, mainObject["m_ShakeFrequency"][1].get<float>());
        EXPECT_EQ(base->m_Life->m_Tuning.m_LifeBarTemplate.GetName(),
                  mainObject[side]["m_LifeBarTemplate"].get<std::string>());
        EXPECT_EQ(base->m_MainRenderers[0]->GetSprite().name,
                  mainObject[side]["m_Sprite"].get<std::string>());
    }
    const VibrationTuning& haptics = VibrationManager::Instance()->m_Tuning;
    EXPECT_FLOAT_EQ(haptics.m_MinLightFrequency, vibration["m_MinLightFrequency"].get<float>());
    EXPECT_FLOAT_EQ(haptics.m_MinMediumFrequency, vibration["m_MinMediumFrequency"].get<float>());
    EXPECT_FLOAT_EQ(haptics.m_MinHardFrequency, vibration["m_MinHardFrequency"].get<float>());
}
