// Spells in the real match scene: the area each aims at, what it hits, its blasts, and the direct
// spell played the moment its card is pressed.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/cards/CardData_Spell.h"
#include "game/cards/CardManager.h"
#include "game/cards/CardStat.h"
#include "game/combat/GameSystem.h"
#include "game/combat/Life.h"
#include "game/combat/MainObject.h"
#include "game/combat/Spell.h"
#include "game/combat/Spell_EffectOnGrid.h"
#include "game/core/Constants.h"
#include "game/core/GameManager.h"
#include "game/fx/SelfDestroy.h"
#include "game/grid/GridEntity.h"
#include "game/grid/GridMatrix.h"
#include "game/grid/GridObjectPreview.h"
#include "game/grid/GridSlot.h"
#include "game/grid/InputManager.h"
#include "tests/game/grid/PlacementFixture.h"

namespace {
// The order of the slots is kept, so comparing the result with a list checks the order of the area
// as well as its content.
std::vector<Vec2i> Coords(const std::vector<GridSlot*>& _Slots) {
    std::vector<Vec2i> coords;
    for (const GridSlot* s : _Slots)
        coords.push_back(s->GetCoords());
    return coords;
}

class SpellTest : public PlacementTest {
protected:
    // The card's value of a stat at its level, as the spell receives it.
    static float CardStatValue(const std::string& _Key, const std::string& _Stat) {
        const CardData* card = CardManager::Instance()->GetCard(_Key);
        // The level used is GetLevel, the player's own. A spell cast at an AI level needs its stat
        // read another way, as the enemy's test does.
        for (const CardStat& s : card->m_Stats)
            if (s.m_Key == _Stat) return s.GetValue(card->GetLevel());
        // A missing stat marks the test failed without ending it, since a helper that returns a
        // value cannot use ASSERT. The 0 returned lets the caller finish its checks.
        ADD_FAILURE() << _Key << " has no stat " << _Stat;
        return 0.f;
    }
    // The slots under a blast of this spell, in the order they appeared.
    static std::vector<GridSlot*> BlastedSlots(const char* _HitFX, GridMatrix* _Grid) {
        std::vector<GridSlot*> slots;
        // A blast is matched to its slot by exact position, so it has to appear right on the slot.
        // Two blasts on one slot list that slot twice, which lets a comparison or a count catch a
        // doubled hit.
        for (SelfDestroy* fx : FindObjectsOfType<SelfDestroy>()) {
            if (fx->GetGameObject()->GetName() != _HitFX) continue;
            for (GridSlot* slot : _Grid->GetAllSlots())
                if (slot->GetTransform()->GetPosition() == fx->GetTransform()->GetPosition())
                    slots.push_back(slot);
        }
        return slots;
    }
    static std::size_t Count(const std::vector<GridSlot*>& _Slots) { return _Slots.size(); }
};

// The area on the 4 x 3 enemy grid, from the player's spell, for the flags and the aimed slot.
TEST_F(SpellTest, TheAreaIsTheRowTheColumnAndTheCrossEachSlotOnceClippedToTheGrid) {
    StartMatch({"Cannon", "Wall", "Meteor", "Lightning"});
    struct Case {
        const char* name;
        SpellAreaTuning area;
        Vec2i aim;
        std::vector<Vec2i> slots;
    };
    // In the four flags the second turns on the row, the third the column and the fourth the
    // cross, whose reach on each axis is the pair after them. Order matters: row, column, then
    // cross, each adding only slots not yet listed. Row and cross (1, 1) at (1, 1) give the row
    // (0, 1) to (3, 1), then only (1, 0) and (1, 2), as the cross's other three slots are already
    // in.
    const std::vector<Case> cases{
        {"cross (1, 1)",
         {false, false, false, true, {1, 1}},
         {1, 1},
         {{0, 1}, {1, 1}, {2, 1}, {1, 0}, {1, 2}}},
        {"cross (0, 0) is the aimed slot", {false, false, false, true, {0, 0}}, {2, 1}, {{2, 1}}},
        {"cross (2, 2) clipped at a corner",
         {false, false, false, true, {2, 2}},
         {0, 0},
         {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {0, 2}}},
        {"row then the rest of the cross",
         {false, true, false, true, {1, 1}},
         {1, 1},
         {{0, 1}, {1, 1}, {2, 1}, {3, 1}, {1, 0}, {1, 2}}},
        {"column", {false, false, true, false, {0, 0}}, {3, 2}, {{3, 0}, {3, 1}, {3, 2}}},
        {"row and column",
         {false, true, true, false, {0, 0}},
         {0, 2},
         {{0, 2}, {1, 2}, {2, 2}, {3, 2}, {0, 0}, {0, 1}}},
        {"no part at all", {false, false, false, false, {1, 1}}, {1, 1}, {}},
    };
    GameObject* go = GameObject::Create("Probe");
    class ProbeSpell final : public Spell_EffectOnGrid {
    protected:
        // Left empty because the test asks GetSlots for the area and never plays the spell.
        void Apply(const std::vector<GridSlot*>&) override {}
    };
    ProbeSpell* spell = go->AddComponent<ProbeSpell>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // One probe serves all the cases, so the whole tuning is replaced each time and nothing
        // carries over from the case before.
        spell->m_Tuning = c.area;
        // Only the coordinates of the slot count, whichever grid it is on.
        EXPECT_EQ(Coords(spell->GetSlots(PlayerSlot(c.aim))), c.slots);
        // The coordinates alone would also match on the player's grid, so the slot itself is
        // compared with the enemy grid's slot at the same place.
        for (GridSlot* slot : spell->GetSlots(PlayerSlot(c.aim)))
            EXPECT_EQ(EnemyGrid()->GetSlot(slot->GetCoords()), slot) << "on the enemy's grid";
    }
    // With the owner flipped, the same cross must land on the other grid. Aimed at the enemy's (1,
    // 1), its first slot is (0, 1), the left end of the horizontal arm, now on the player's side.
    spell->m_IsPlayer = false;
    spell->m_Tuning = cases[0].area;
    EXPECT_EQ(spell->GetSlots(EnemySlot({1, 1})).front(), PlayerSlot({0, 1})) << "the enemy's spell";
}

TEST_F(SpellTest, AMeteorOnACornerClipsItsCrossAndBlastsEverySlotOfItEmptyOnesToo) {
    StartMatch({"Cannon", "Wall", "Meteor", "Lightning"});
    GridEntity* corner = PlaceTurret(true, {0, 0}, 1000.f);
    // (1, 1) touches the aimed corner only diagonally, so a cross leaves it out while a square
    // area would hit it.
    GridEntity* outside = PlaceTurret(true, {1, 1}, 1000.f);
    // A reach of 1 around (0, 0) would also take (-1, 0) and (0, -1), which are off the grid, so
    // three slots of five remain.
    const std::vector<Vec2i> cross{{0, 0}, {1, 0}, {0, 1}};

    Hold(BoardIndexOf("Meteor"));
    MoveTo(ScreenOf(EnemySlot({0, 0})));
    // Read while the card is still held: this is the aiming area, to be compared with the slots
    // the release then blasts.
    EXPECT_EQ(Coords(InputManager::Instance()->GetElligibleSlots()), cross) << "the area shown while aiming";
    Release(ScreenOf(EnemySlot({0, 0})));

    // The blasts are looked for straight after the release, because they remove themselves later.
    // Only one of the three slots holds a turret, so blasts on all of them show that empty slots
    // get one too.
    EXPECT_EQ(Coords(BlastedSlots("HitFX_Meteor", EnemyGrid())), cross);
    const float damage = CardStatValue("Meteor", Constants::c_StatDamage);
    EXPECT_FLOAT_EQ(LifeOf(corner), 1000.f - damage);
    EXPECT_FLOAT_EQ(LifeOf(outside), 1000.f);

    // The spent spell and its blasts take themselves off the board.
    EXPECT_TRUE(FramesUntil([] { return FindObjectsOfType<Spell>().empty(); }, 600));
    EXPECT_TRUE(BlastedSlots("HitFX_Meteor", EnemyGrid()).empty());
}

TEST_F(SpellTest, LightningHitsTheWholeColumnAndATurretOnTwoSlotsOfTheAreaOnce) {
    StartMatch({"Cannon", "Wall", "Meteor", "Lightning"});
    std::vector<GridEntity*> lane;
    for (int y = 0; y < 3; ++y)
        lane.push_back(PlaceTurret(true, {2, y}, 1000.f));
    // (1, 1) lies in the aimed row but not in the aimed column, so its full life shows that the
    // row is not hit.
    GridEntity* neighbour = PlaceTurret(true, {1, 1}, 1000.f);

    // The aim is the middle of the column, and the turrets at y = 0 and y = 2 must be hit just the
    // same.
    Drag(BoardIndexOf("Lightning"), ScreenOf(EnemySlot({2, 1})));

    const float damage = CardStatValue("Lightning", Constants::c_StatDamage);
    for (GridEntity* e : lane)
        EXPECT_FLOAT_EQ(LifeOf(e), 1000.f - damage);
    EXPECT_FLOAT_EQ(LifeOf(neighbour), 1000.f);
    EXPECT_EQ(Count(BlastedSlots("HitFX_Lightning", EnemyGrid())), 3u);

    // A wall across (0, 0) and (1, 0) under a meteor aimed at (0, 0) is hit once.
    GridEntity* wall = PlaceTurret(true, {0, 0}, 1000.f, true);
    // Both slots of the wall are in the meteor's area of (0, 0), (1, 0) and (0, 1). Damage dealt
    // per slot instead of per entity would take twice the amount off its life.
    Drag(BoardIndexOf("Meteor"), ScreenOf(EnemySlot({0, 0})));
    EXPECT_FLOAT_EQ(LifeOf(wall), 1000.f - CardStatValue("Meteor", Constants::c_StatDamage));
}

TEST_F(SpellTest, ADirectSpellIsPlayedOnPressWithCoordinatesZeroAndNoEntity) {
    StartMatch({"Cannon", "Wall", "Meteor", "Repair"});
    std::vector<std::pair<Vec2i, GridEntity*>> played;
    // Subscribed after StartMatch, when the scene's CardManager exists, and before the press,
    // which is the moment the card is played.
    CardManager::Instance()->onPlayerCardPlayed.Subscribe(this,
                                                          [&](CardData*, Vec2i _Coords, GridEntity* _Entity) {
                                                              played.push_back({_Coords, _Entity});
                                                          });
    Life* life = GameManager::Instance()->GetPlayerMainObject()->m_Life.Get();
    // The base is hurt first so that the heal has something to restore.
    life->TakeDamage(400.f);
    const float before = life->GetStat(Constants::c_StatLife);
    // Energy, board index and cost are read before the press, so the checks below do not depend on
    // what the board holds once the card is spent.
    const int energy = PlayerEnergy();
    const int index = BoardIndexOf("Repair");
    const int cost = BoardCard(index)->m_Cost;

    // Only the press: no move and no release come before the checks, so everything they find was
    // done by the press itself.
    Hold(index);

    EXPECT_FALSE(InputManager::Instance()->IsHoldingCard());
    EXPECT_TRUE(FindObjectsOfType<GridObjectPreview>().empty());
    // An ASSERT, because the next lines read the first entry.
    ASSERT_EQ(played.size(), 1u);
    EXPECT_EQ(played[0].first, (Vec2i{0, 0}));
    EXPECT_EQ(played[0].second, nullptr);
    EXPECT_EQ(PlayerEnergy(), energy - cost);
    // The heal stops at the total life, so the expected value is the smaller of life plus
    // regeneration and that total.
    EXPECT_FLOAT_EQ(life->GetStat(Constants::c_StatLife),
                    std::min(before + CardStatValue("Repair", Constants::c_StatLifeRegen),
                             life->GetStat(Constants::c_StatTotalLife)));
    // One frame is given for the spell's removal to take effect before it is looked for.
    Frames(1);
    EXPECT_TRUE(FindObjectsOfType<Spell>().empty()) << "a direct spell removes itself";
    // The release is made over a slot of the player's grid, where letting go of a held card could
    // place something.
    Release(ScreenOf(PlayerSlot({1, 1})));
    EXPECT_EQ(played.size(), 1u) << "the release after it plays nothing more";
    // The handler writes to a list local to this test, so it must be gone before the list is.
    CardManager::Instance()->onPlayerCardPlayed.Clear();
}

TEST_F(SpellTest, RepairAtFullLifeChangesNothingAndShowsNoHeal) {
    StartMatch({"Cannon", "Wall", "Meteor", "Repair"});
    MainObject* base = GameManager::Instance()->GetPlayerMainObject();
    Life* life = base->m_Life.Get();
    const float total = life->GetStat(Constants::c_StatTotalLife);
    // The heal effect would be a new child of the base, so the number of children before the press
    // is enough to tell whether one appeared.
    const int children = base->GetTransform()->GetChildCount();
    Hold(BoardIndexOf("Repair"));
    EXPECT_FLOAT_EQ(life->GetStat(Constants::c_StatLife), total);
    EXPECT_EQ(base->GetTransform()->GetChildCount(), children) << "no heal effect under the base";
}

// The opponent casts through the same path as the AI will: its spell, its card level, a slot of
// the player's grid, and the player's turrets take it.
TEST_F(SpellTest, TheEnemysSpellHitsThePlayersGrid) {
    StartMatch({"Cannon", "Wall", "Meteor", "Lightning"});
    // The turret is at the far end of column 1 from the aimed slot (1, 0), so it is hit only if
    // the whole column is.
    GridEntity* mine = PlaceTurret(false, {1, 2}, 1000.f);
    // The cast is unchecked: the key must name a spell card.
    auto* card = static_cast<CardData_Spell*>(CardManager::Instance()->GetCard("Lightning"));
    card->SetAILevel(2);
    Spell* spell = Instantiate(card->m_EnemySpell, PlayerSlot({1, 0})->GetTransform()->GetPosition());
    ASSERT_NE(spell, nullptr);
    // The card's stats go on the spell before Play, because the damage is checked right after Play
    // with no frame in between.
    GameSystem::ApplyCardStats(spell->GetGameObject(), card, false);
    spell->Play(PlayerSlot({1, 0}));
    float damage = 0.f;
    // The value is taken at level 2, the AI level set above. CardStatValue would use the player's
    // level of the card instead.
    for (const CardStat& s : card->m_Stats)
        if (s.m_Key == Constants::c_StatDamage) damage = s.GetValue(2);
    EXPECT_FLOAT_EQ(LifeOf(mine), 1000.f - damage);
    EXPECT_EQ(Count(BlastedSlots("HitFX_Lightning", PlayerGrid())), 3u);
}
} // namespace
