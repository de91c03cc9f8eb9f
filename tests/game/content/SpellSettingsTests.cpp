// Settings/Spells.json: the areas designers give the spells reach the spell templates, and an
// area that could hit nothing is named by file and field and refused.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/platform/AssetFolder.h"
#include "game/combat/Spell_EffectOnGrid.h"
#include "game/content/GameAssets.h"
#include "game/content/GameContent.h"
#include "game/content/GameSettings.h"
#include "tests/engine/platform/TempDir.h"
#include "tests/support/GameFixture.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {
// Follows spell areas from an edited Spells.json into the spell prototypes and the spells built
// from them. UseEditedSpells copies the assets, changes the file, switches the asset root and
// drops the prototypes; AreaOf or a template's Build then makes the spell anew with the edited
// area. The root and the prototypes are shared between tests, so both are reset in TearDown.
class SpellSettingsTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        // A prototype left by an earlier test would still carry the area it was built with, and
        // the edit would never show.
        TemplateLibrary::ClearPrototypes();
    }
    void TearDown() override {
        AssetFolder::SetRoot(LB_SOURCE_ASSETS_DIR);
        GameAssets::Reload();
        TemplateLibrary::ClearPrototypes();
        GameTest::TearDown();
    }
    // A copy of the shipped assets in _Root whose Spells.json _Edit has changed.
    static void UseEditedSpells(const TempDir& _Root, const std::function<void(json&)>& _Edit) {
        // Copies without an overwrite option, so each folder can be used for one call only; a
        // second copy into it would fail on the existing files.
        fs::copy(LB_SOURCE_ASSETS_DIR, _Root.Path(), fs::copy_options::recursive);
        const fs::path file = _Root / "Settings" / "Spells.json";
        json j = json::parse(TempDir::Read(file));
        _Edit(j);
        TempDir::Write(file, j.dump(2));
        AssetFolder::SetRoot(_Root.Path());
        GameAssets::Reload();
        // Comes last, so that the next prototype is built from the reloaded file.
        TemplateLibrary::ClearPrototypes();
    }
    // The reference points into the prototype, so ask again after the prototypes are cleared.
    static const SpellAreaTuning& AreaOf(const char* _Template) {
        return Template<Spell_EffectOnGrid>(_Template).Prototype()->m_Tuning;
    }

    TempDir m_Root;
};

TEST_F(SpellSettingsTest, BothSidesOfASpellTakeTheAreaOfItsCard) {
    UseEditedSpells(m_Root, [](json& _J) {
        // One entry in the file, and both the player's and the enemy's spell must show it.
        _J["Lightning"]["m_AllSlotsOnX"] = true;
        _J["Lightning"]["m_AroundZoneExtents"] = {2, 0};
    });
    for (const char* name : {"Spell_Lightning_Player", "Spell_Lightning_Enemy"}) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(AreaOf(name).m_AllSlotsOnX);
        EXPECT_EQ(AreaOf(name).m_AroundZoneExtents, (Vec2i{2, 0}));
    }
}

TEST_F(SpellSettingsTest, AnEmptyAreaIsNamedByFileAndFieldOnceAndTheSpellHitsItsAimedSlotAlone) {
    UseEditedSpells(m_Root, [](json& _J) {
        // With all three switches off no slot is covered, whatever the extents say.
        _J["Meteor"]["m_AllSlotsOnX"] = false;
        _J["Meteor"]["m_AllSlotsOnY"] = false;
        _J["Meteor"]["m_AroundZone"] = false;
    });
    LoadEmptyScene();
    {
        LogCapture log;
        // Two rounds over two sides make four builds, which must share a single report.
        for (int i = 0; i < 2; ++i)
            for (const char* name : {"Spell_Meteor_Player", "Spell_Meteor_Enemy"}) {
                Spell_EffectOnGrid* spell = Template<Spell_EffectOnGrid>(name).Build();
                ASSERT_NE(spell, nullptr);
                const SpellAreaTuning& area = spell->m_Tuning;
                EXPECT_FALSE(area.IsEmpty());
                EXPECT_TRUE(area.m_AroundZone);
                EXPECT_EQ(area.m_AroundZoneExtents, (Vec2i{0, 0}));
            }
        // Counts lines of every level, so a stray warning fails this too.
        ASSERT_EQ(log.Lines().size(), 1u) << "one line, however often the spell is made";
        const std::string line = log.Lines()[0].message;
        EXPECT_NE(line.find("Spells.json"), std::string::npos) << line;
        EXPECT_NE(line.find("Meteor.m_AroundZone"), std::string::npos) << line;
        EXPECT_NE(line.find("empty"), std::string::npos) << line;
    }
    GameSettings::Reload();
    EXPECT_GE(ValidateGameAssets(), 1);
}

TEST_F(SpellSettingsTest, NegativeOrFractionalExtentsAreNamedAndTheDefaultKept) {
    // In turn: a negative number, a fraction, an array with one number instead of two, and a whole
    // number too large for a 32-bit int.
    for (const json& extents : {json{-1, 1}, json{1.5, 1}, json{1}, json{1e10, 1}}) {
        SCOPED_TRACE(extents.dump());
        // A new folder for each value, as UseEditedSpells cannot copy into the same one twice.
        TempDir root;
        UseEditedSpells(root, [&](json& _J) { _J["Meteor"]["m_AroundZoneExtents"] = extents; });
        LogCapture log;
        // Asking for the area builds the prototype, and that must produce the error counted on the
        // next line.
        EXPECT_EQ(AreaOf("Spell_Meteor_Player").m_AroundZoneExtents, (Vec2i{0, 0}));
        EXPECT_EQ(log.Count(LogLevel::ERROR, "Meteor.m_AroundZoneExtents"), 1);
    }
}
} // namespace
