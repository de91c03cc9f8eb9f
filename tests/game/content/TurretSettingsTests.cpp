// Settings/Turrets.json: a value that would break a turret is reported once by file and field and
// never reaches one; the shipped values do.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/platform/AssetFolder.h"
#include "game/cards/CardData_GridObject.h"
#include "game/combat/FireLaser.h"
#include "game/combat/Firerate.h"
#include "game/combat/GenerateUnits.h"
#include "game/combat/GridTurret.h"
#include "game/combat/Projectile.h"
#include "game/content/GameAssets.h"
#include "game/content/GameContent.h"
#include "game/content/GameSettings.h"
#include "game/core/GameLayers.h"
#include "tests/engine/platform/TempDir.h"
#include "tests/support/GameFixture.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {
// Checks turret settings and cards at the far end, on the components of the turret prototypes.
// UseEdited writes a changed copy of the assets and reloads; Part then looks up a component on a
// named prototype to see which value reached it. Prototypes are cleared in SetUp and TearDown but
// not in UseEdited, so an edit must come before anything builds a turret. The two tests that edit
// files call TearDown and SetUp between cases for that reason, while the last test reads the
// shipped cards unchanged.
class TurretSettingsTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        TemplateLibrary::ClearPrototypes();
    }
    void TearDown() override {
        // Root, reload, then prototypes: cleared any earlier, they could be rebuilt from the
        // edited files.
        AssetFolder::SetRoot(LB_SOURCE_ASSETS_DIR);
        GameAssets::Reload();
        TemplateLibrary::ClearPrototypes();
        GameTest::TearDown();
    }
    // A copy of the shipped assets with one file of _Folder changed by _Edit.
    void UseEdited(const std::string& _Folder, const std::string& _File,
                   const std::function<void(json&)>& _Edit) {
        // Each call gets its own numbered folder, "0", then "1" and so on. The counter belongs to
        // the fixture object, which the SetUp calls inside a test do not replace, so no copy lands
        // on an earlier one.
        const fs::path root = m_Root / std::to_string(m_Copies++);
        fs::create_directories(root);
        fs::copy(LB_SOURCE_ASSETS_DIR, root, fs::copy_options::recursive);
        const fs::path file = root / _Folder / (_File + ".json");
        json j = json::parse(TempDir::Read(file));
        _Edit(j);
        TempDir::Write(file, j.dump(2));
        AssetFolder::SetRoot(root);
        GameAssets::Reload();
    }
    // Gives null when the prototype or the component is missing. The table below dereferences the
    // result directly, so its names must be ones the game registers.
    template <class T> static T* Part(const char* _Template) {
        Component* root = TemplateLibrary::Prototype(_Template);
        return root ? root->GetGameObject()->GetComponent<T>() : nullptr;
    }

    TempDir m_Root;
    int m_Copies = 0;
};
} // namespace

TEST_F(TurretSettingsTest, AValueThatWouldBreakATurretIsReportedOnceAndKeepsItsDefault) {
    // Captured by reference in the table's lambdas, so it has to outlive them.
    const TurretSettings defaults;
    // The kind serves twice: as the key in Turrets.json and as the middle of the template name, so
    // "Cannon" leads to "Turret_Cannon_Player".
    struct Case {
        const char* kind;
        const char* field;
        json value;
        const char* report;
        // The value the turret runs with: the default, not the file's.
        std::function<bool()> keptDefault;
    };
    // The bounds differ at zero: a fire rate of 0 is refused, while the Barracks count and delay
    // accept 0 and are probed with negative values.
    const std::vector<Case> cases{
        {"Cannon", "m_Firerate", 0, "field \"Cannon.m_Firerate\": must be above 0",
         [&] {
             return Part<Firerate>("Turret_Cannon_Player")->m_Tuning.m_Firerate ==
                    defaults.m_Cannon.m_Firerate;
         }},
        {"Laser", "m_Firerate", -2, "field \"Laser.m_Firerate\": must be above 0",
         [&] {
             // The file has one "Laser" object, but its fire rate is held in m_LaserFirerate,
             // apart from the m_Laser that holds the sprites.
             return Part<Firerate>("Turret_Laser_Enemy")->m_Tuning.m_Firerate ==
                    defaults.m_LaserFirerate.m_Firerate;
         }},
        {"Laser", "m_LoadingSprites", json::array({"laser_charge_3"}),
         "field \"Laser.m_LoadingSprites\": needs at least two sprites",
         [&] {
             return Part<FireLaser>("Turret_Laser_Player")->m_Tuning.m_LoadingSprites ==
                    defaults.m_Laser.m_LoadingSprites;
         }},
        {"Barracks", "m_GenUnitCount", -1, "field \"Barracks.m_GenUnitCount\": must be at least 0",
         [&] {
             return Part<GenerateUnits>("Turret_Barracks_Player")->m_Tuning.m_GenUnitCount ==
                    defaults.m_Barracks.m_GenUnitCount;
         }},
        {"Barracks", "m_GenUnitDelay", -0.5, "field \"Barracks.m_GenUnitDelay\": must be at least 0",
         [&] {
             return Part<GenerateUnits>("Turret_Barracks_Enemy")->m_Tuning.m_GenUnitDelay ==
                    defaults.m_Barracks.m_GenUnitDelay;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.report);
        UseEdited("Settings", "Turrets", [&](json& _J) { _J[c.kind][c.field] = c.value; });
        // Opened after the reload, so it records what the scene load and the builds report.
        LogCapture log;
        LoadGameScene();
        // Two builds on top of the scene load give a repeated report the chance to appear.
        for (int i = 0; i < 2; ++i)
            ASSERT_NE(BuildGridEntity(Template<GridEntity>(std::string("Turret_") + c.kind + "_Player"),
                                      Vec3::zero()),
                      nullptr);
        EXPECT_EQ(log.Count(LogLevel::ERROR, c.report), 1);
        // The line above finds the expected text once; this one shows that no other error came
        // with it.
        EXPECT_EQ(log.Count(LogLevel::ERROR), 1);
        EXPECT_TRUE(c.keptDefault());
        // Follows the log counts, so nothing it logs can disturb them.
        EXPECT_EQ(ValidateGameAssets(), 1) << "--validate-assets names it too";
        TearDown();
        SetUp();
    }
}

// A card that does not describe its turret names one the game builds.
TEST_F(TurretSettingsTest, ACardNamingNoTurretTemplateIsRefusedByFileAndField) {
    for (const char* field : {"m_PlayerEntityTemplate", "m_EnemyEntityTemplate"}) {
        SCOPED_TRACE(field);
        // The design fields are erased so that the card depends on its template names. One side is
        // then given an unknown name and the other keeps the shipped one, which shows that each
        // side is checked.
        UseEdited("Cards", "Cannon", [&](json& _J) {
            for (const char* design : {"m_Footprint", "m_TurretBehaviour", "m_TurretArt"})
                _J.erase(design);
            _J[field] = "Turret_Nothing";
        });
        LogCapture log;
        // The whole card is refused here, unlike a bad setting, where a default stands in. The
        // lookup comes before the count because the capture began after the reload.
        EXPECT_EQ(GameAssets::FindCard("Cannon"), nullptr);
        EXPECT_EQ(log.Count(LogLevel::ERROR, std::string("Cannon.json: field \"") + field +
                                                 "\": template \"Turret_Nothing\" is not registered"),
                  1);
        TearDown();
        SetUp();
    }
}

TEST_F(TurretSettingsTest, EveryGridObjectCardPlacesItsSidesTurret) {
    for (CardData* card : GameAssets::Cards()) {
        auto* gridObject = dynamic_cast<CardData_GridObject*>(card);
        // Cards that place nothing on the grid have no turret to check.
        if (!gridObject) continue;
        // Pointers to the card's own two fields, so that the side can be told below by comparing
        // addresses.
        for (const Template<GridEntity>* t :
             {&gridObject->m_PlayerEntityTemplate, &gridObject->m_EnemyEntityTemplate}) {
            SCOPED_TRACE(t->GetName());
            // A null prototype and one of another type both come out as null, and the assertion
            // stops the test before it is used.
            auto* turret = dynamic_cast<GridTurret*>(t->Prototype());
            ASSERT_NE(turret, nullptr);
            EXPECT_EQ(turret->m_IsPlayer, t == &gridObject->m_PlayerEntityTemplate);
            EXPECT_EQ(turret->GetGameObject()->GetLayer(),
                      turret->m_IsPlayer ? GameLayers::c_Player : GameLayers::c_Enemy);
            ASSERT_TRUE(turret->m_Life);
            EXPECT_TRUE(turret->m_MainBlock);
            // Hits reach the turret, not its Life.
            EXPECT_EQ(Projectile::FindLife(turret->GetGameObject()), static_cast<ILife*>(turret));
        }
    }
}
