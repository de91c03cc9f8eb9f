// A turret of a kind the game knows is defined by its card's file alone: its footprint, what it
// does and its art. A slip in them is one problem naming the file and the field, and the card is
// left out.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/platform/AssetFolder.h"
#include "game/combat/Bullet.h"
#include "game/content/GameAssets.h"
#include "tests/engine/platform/TempDir.h"
#include "tests/support/BattleFixture.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {
// The shipped Cannon, made a new card two slots wide that nothing in the code names.
json DoubleCannon() {
    // Every field not set below keeps the shipped Cannon's value, so a change to Cannon.json also
    // changes this card.
    json card = json::parse(TempDir::Read(fs::path(LB_SOURCE_ASSETS_DIR) / "Cards" / "Cannon.json"));
    card["m_Key"] = "DoubleCannon";
    card["m_UnlockAtStart"] = false;
    card["m_Footprint"] = "WIDE";
    // The templates need names of their own: a template that Cannon.json also describes is
    // refused, as one of the cases further down shows.
    card["m_PlayerEntityTemplate"] = "Turret_DoubleCannon_Player";
    card["m_EnemyEntityTemplate"] = "Turret_DoubleCannon_Enemy";
    card["m_PreviewTemplate"] = "Preview_DoubleCannon";
    return card;
}

// A copy of the shipped assets, with the cards _Cards added (by file name), made the assets of
// the run.
void UseAssetsWith(const TempDir& _Root, const std::vector<std::pair<std::string, json>>& _Cards) {
    // The slip test calls this once per case on the same folder. The copy below has no overwrite
    // option and would fail on files left by the case before, so the folder is emptied first.
    fs::remove_all(_Root.Path());
    fs::copy(LB_SOURCE_ASSETS_DIR, _Root.Path(), fs::copy_options::recursive);
    for (const auto& [file, card] : _Cards)
        TempDir::Write(_Root / "Cards" / file, card.dump(2));
    // The root changes before the reload, so whatever is read from then on comes from the copy.
    AssetFolder::SetRoot(_Root.Path());
    GameAssets::Reload();
}

class DataCardTest : public BattleTest {
protected:
    void SetUp() override {
        // The card has to be on disk before the battle is set up, so that nothing there is built
        // from assets without it.
        UseAssetsWith(m_Root, {{"DoubleCannon.json", DoubleCannon()}});
        BattleTest::SetUp();
    }
    void TearDown() override {
        // The battle is taken down while its own assets are still the current ones; only then does
        // the root go back to the shipped folder for the tests that follow.
        BattleTest::TearDown();
        AssetFolder::SetRoot(LB_SOURCE_ASSETS_DIR);
        GameAssets::Reload();
    }
    TempDir m_Root;
};

// There is no SetUp here because each case writes its own assets; TearDown alone puts the shipped
// ones back.
class CardTurretTest : public GameTest {
protected:
    void TearDown() override {
        AssetFolder::SetRoot(LB_SOURCE_ASSETS_DIR);
        GameAssets::Reload();
        GameTest::TearDown();
    }
    TempDir m_Root;
};
} // namespace

TEST_F(DataCardTest, ATwoSlotCannonMadeOnlyOfDataStandsOnTwoSlotsAndFires) {
    GridTurret* cannon = Place("DoubleCannon", true, {1, 0});
    ASSERT_NE(cannon, nullptr);
    // WIDE placed at {1, 0} covers x = 1 and x = 2, and every other slot of row 0 must stay empty.
    for (int x = 0; x < Grid(true)->GetSize().x; ++x)
        EXPECT_EQ(Slot(true, {x, 0})->GetEntity(), x == 1 || x == 2 ? cannon : nullptr) << "slot " << x;
    EXPECT_FALSE(Slot(true, {1, 1})->IsBusy());
    const float baseBefore = BaseLife(false);
    ASSERT_TRUE(FramesUntil([] { return !FindObjectsOfType<Bullet>().empty(); }, 3 * 60)) << "it fires";
    EXPECT_TRUE(FramesUntil([&] { return BaseLife(false) < baseBefore; }, 5 * 60))
        << "up its lane to the base";
}

TEST_F(CardTurretTest, ASlipInADescribedTurretIsOneProblemAndTheCardIsLeftOut) {
    struct Case {
        const char* field;
        json value; // null: the field taken out
        std::string what;
    };
    // The expected texts may be only the start of the message: the list of behaviours is cut after
    // BULLETS, so the ones after it can change without breaking the case.
    const std::vector<Case> cases{
        {"m_Footprint", "HUGE", "unknown footprint \"HUGE\" (SINGLE, WIDE or TALL)"},
        {"m_Footprint", 2, "expected a string"},
        {"m_TurretBehaviour", "LASERS", "unknown turret behaviour \"LASERS\" (NONE, BULLETS, "},
        {"m_TurretBehaviour", nullptr, "missing"},
        {"m_TurretArt", "turret_nothing", "no sprite \"turret_nothing_player\""},
        {"m_TurretArt", "", "empty sprite name"},
        {"m_PlayerEntityTemplate", "", "empty template name"},
        {"m_PlayerEntityTemplate", "Bullet_Player", "template \"Bullet_Player\" is one the game builds"},
        {"m_EnemyEntityTemplate", "Turret_DoubleCannon_Player", "names the player's template too"},
        {"m_EnemyEntityTemplate", "Turret_Cannon_Enemy",
         "template \"Turret_Cannon_Enemy\" is also described by Cannon.json"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " = " + c.value.dump());
        json card = DoubleCannon();
        if (c.value.is_null())
            card.erase(c.field);
        else
            card[c.field] = c.value;
        UseAssetsWith(m_Root, {{"DoubleCannon.json", card}});
        LogCapture log;
        // The capture begins after the reload, so the one error expected below has to come from
        // these lookups. The Cannon must still be found: one bad card does not take the others
        // with it.
        EXPECT_EQ(GameAssets::FindCard("DoubleCannon"), nullptr);
        EXPECT_NE(GameAssets::FindCard("Cannon"), nullptr);
        const std::vector<std::string> errors = log.Messages(LogLevel::ERROR);
        ASSERT_EQ(errors.size(), 1u) << ::testing::PrintToString(errors);
        EXPECT_NE(errors[0].find((m_Root / "Cards" / "DoubleCannon.json").string() + ": field \"" + c.field +
                                 "\": " + c.what),
                  std::string::npos)
            << errors[0];
    }
}
