// Where the opponent places a card: candidates under each constraint, the placement rules, and
// the pick among the best few by the AI level.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "engine/core/Random.h"
#include "game/grid/GridSlot.h"
#include "tests/game/ai/AIFixture.h"

namespace {
using WeightedSlot = AISystem::WeightedSlot;

// A cross of one slot each way around the centre, on the centre's grid.
AISystem::SpellArea CrossArea(GridMatrix* _Grid) {
    // Appends to _Out without clearing it. Places outside the grid are left out, so a corner of a
    // 4 x 3 grid gives three slots and an inner slot five. The grid is captured as a pointer, so
    // an area must not be used after ResizeGrids.
    return [_Grid](GridSlot* _Centre, std::vector<GridSlot*>& _Out) {
        const Vec2i c = _Centre->GetCoords();
        for (Vec2i d : {Vec2i{0, 0}, Vec2i{-1, 0}, Vec2i{1, 0}, Vec2i{0, -1}, Vec2i{0, 1}})
            if (_Grid->IsInside(c + d)) _Out.push_back(_Grid->GetSlot(c + d));
    };
}

float WeightOf(const std::vector<WeightedSlot>& _Weighted, Vec2i _Coords) {
    for (const WeightedSlot& w : _Weighted)
        if (w.m_Slot->GetCoords() == _Coords) return w.m_Weight;
    // A missing candidate is reported as a failure because 0 alone could pass for the weight of a
    // real one.
    ADD_FAILURE() << "no candidate at " << _Coords.x << "," << _Coords.y;
    return 0.f;
}

// The weights of every candidate of the card on the enemy grid, jitter included.
std::vector<WeightedSlot> Weigh(const CardData* _Card, const AIConstraints& _Constraints = {}) {
    std::vector<GridSlot*> slots;
    // The order matters: the candidates come first, then the weighted list made from them, and
    // then the card's own rules are added to the weights in that list.
    AISystem::GenerateSlots_GridObject(_Card, _Constraints, slots);
    std::vector<WeightedSlot> weighted;
    AISystem::ComputeWeightedSlots(slots, weighted);
    AISystem::AddGridObjectWeights(_Card, weighted);
    return weighted;
}
} // namespace

TEST_F(AITest, TheLevelSetsHowManyOfTheBestSlotsMayBeTaken) {
    struct Case {
        const char* what;
        float level;
        int candidates;
        std::set<int> reachable; // ranks, 0 = heaviest
    };
    // The cases fit a draw among the first (1 - level) x candidates slots, with a half rounded to
    // the even number and never fewer than one slot: 2.5 and 1.5 both become 2, while 0.5 becomes
    // 0 and still leaves the best.
    const std::vector<Case> cases{
        {"level 0.5, five candidates: 2.5 rounds to 2", 0.5f, 5, {0, 1}},
        {"level 0.5, three candidates: 1.5 rounds to 2", 0.5f, 3, {0, 1}},
        {"level 0.5, one candidate: 0.5 rounds to 0", 0.5f, 1, {0}},
        {"level 1 takes the best", 1.f, 5, {0}},
        {"level 0 takes any", 0.f, 4, {0, 1, 2, 3}},
        {"a level above 1 is taken as 1", 3.f, 5, {0}},
        {"a level below 0 is taken as 0", -2.f, 3, {0, 1, 2}},
    };
    const std::vector<GridSlot*>& slots = Enemy()->GetAllSlots();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::set<int> seen;
        // The draw is random, so the ranks are collected over many draws. The list is built anew
        // each time because FindSlot reorders it.
        for (int draw = 0; draw < 200; ++draw) {
            // Given out of order: the pick sorts them.
            std::vector<WeightedSlot> weighted;
            // Five candidates get the weights 0, 3, 1, 4 and 2, so the heaviest is the fourth one
            // handed in.
            for (int i = 0; i < c.candidates; ++i)
                weighted.push_back(
                    {slots[static_cast<std::size_t>(i)], static_cast<float>((i * 3) % c.candidates)});
            GridSlot* picked = AISystem::FindSlot(c.level, weighted);
            // FindSlot leaves the list sorted with the heaviest first, so the place of the picked
            // slot in it is its rank.
            const auto it = std::find_if(weighted.begin(), weighted.end(),
                                         [picked](const WeightedSlot& _W) { return _W.m_Slot == picked; });
            ASSERT_NE(it, weighted.end());
            seen.insert(static_cast<int>(it - weighted.begin()));
        }
        EXPECT_EQ(seen, c.reachable);
    }
}

TEST_F(AITest, AnEmptyListPicksNoSlot) {
    std::vector<WeightedSlot> none;
    EXPECT_EQ(AISystem::FindSlot(0.5f, none), nullptr);
}

TEST_F(AITest, OnAnEmptyGridEachRoleGoesToItsRow) {
    struct Case {
        CardType type;
        const char* key;
        int row;
    };
    for (const Case& c : {Case{CardType::ATTACK, "", 1}, Case{CardType::DEFENSE, "", 2},
                          Case{CardType::UTIL, "EnergyGenerator", 0}}) {
        SCOPED_TRACE(CardTypeName(c.type));
        CardData* card = MakeCard(c.type, c.key);
        // Level 1 takes the heaviest slot. The jitter of at most 0.1 cannot outweigh a position
        // weight of 1, so the row must hold on each draw while the column may change.
        for (int draw = 0; draw < 20; ++draw) {
            ASSERT_TRUE(AISystem::IsCardPlayable(card, {}));
            // The 2 is the card's index, which the choice hands back unchanged.
            const AICardChoice choice = AISystem::GenerateChoice(1.f, 2, card, {});
            EXPECT_EQ(choice.m_CardIndex, 2);
            EXPECT_EQ(choice.m_CardData, card);
            ASSERT_TRUE(choice.m_Slot);
            EXPECT_EQ(choice.m_Slot->GetCoords().y, c.row);
        }
    }
}

TEST_F(AITest, TheForwardWalkPassesWeakOrOtherEntitiesAndStopsAtTheFirstHealthyFriend) {
    struct Case {
        const char* what;
        std::vector<std::pair<int, float>> ahead; // (row, life share) in column 0, below row 0
        float gain;
    };
    // Forward means towards higher rows in the same column. A friend with more than half its life
    // adds 1 and ends the walk, so the turret at 0.4 is passed and the defence at 0.9 behind it
    // counts. Exactly 0.5 is not enough.
    const std::vector<Case> cases{
        {"a turret at 40 %, then a defence at 90 %", {{1, 0.4f}, {2, 0.9f}}, 1.f},
        {"only the turret at 40 %", {{1, 0.4f}}, 0.f},
        {"exactly at the threshold", {{2, 0.5f}}, 0.f},
        {"two healthy ones count once", {{1, 0.8f}, {2, 0.9f}}, 1.f},
        {"an entity without life is passed", {{1, -1.f}}, 0.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Fresh grids remove the entities of the case before.
        ResizeGrids({4, 3});
        CardData* attack = MakeCard(CardType::ATTACK);
        for (auto [row, life] : c.ahead)
            Place(Enemy(), row == 1 ? attack : MakeCard(CardType::DEFENSE), {0, row}, life);
        std::vector<WeightedSlot> weighted = Weigh(attack, AIConstraints::Columns({0}));
        // Column 0 has three slots, and each entity placed there takes one from the candidates.
        ASSERT_EQ(weighted.size(), 3u - c.ahead.size());
        // Row 0 of an attack card has no position term, so only the jitter is left beside it.
        const float w = WeightOf(weighted, {0, 0});
        EXPECT_GE(w, c.gain);
        EXPECT_LE(w, c.gain + 0.1f);
    }
}

// The booster must add 2 to each slot it touches. Counted by covered slots and not by entity, it
// would add 4.
TEST_F(AITest, ANeighbourCoveringTwoSlotsCountsOnce) {
    CardData* booster = MakeCard(CardType::UTIL, "FirerateBoostTurrer", true);
    Place(Enemy(), booster, {1, 0}); // covers (1, 0) and (1, 1), both beside (0, 0) and (0, 1)
    CardData* attack = MakeCard(CardType::ATTACK);
    const std::vector<WeightedSlot> weighted = Weigh(attack, AIConstraints::Columns({0}));
    // Row 0: around 2 only; row 1: position 1 + around 2.
    EXPECT_NEAR(WeightOf(weighted, {0, 0}), 2.05f, 0.051f);
    // The jitter lies between 0 and 0.1, so the expected value is its middle, and the tolerance is
    // half its width with a little room for float rounding.
    EXPECT_NEAR(WeightOf(weighted, {0, 1}), 3.05f, 0.051f);
}

TEST_F(AITest, NeighbourRulesFollowEachCardsTypesAndExclusions) {
    struct Case {
        const char* what;
        CardType type;
        const char* key;
        CardType neighbourType;
        const char* neighbourKey;
        float around;
    };
    // A neighbour that suits the card adds 2, and one that does not adds nothing. Support cards
    // share the type UTIL and are told apart by their exact key, so the booster's key must be
    // spelled here just as the rules spell it.
    const std::vector<Case> cases{
        {"attack beside a healer", CardType::ATTACK, "", CardType::UTIL, "HealTurret", 2.f},
        {"attack beside a generator", CardType::ATTACK, "", CardType::UTIL, "EnergyGenerator", 0.f},
        {"attack beside an attack", CardType::ATTACK, "", CardType::ATTACK, "", 0.f},
        {"defence beside a booster", CardType::DEFENSE, "", CardType::UTIL, "FirerateBoostTurrer", 0.f},
        {"defence beside a healer", CardType::DEFENSE, "", CardType::UTIL, "HealTurret", 2.f},
        {"generator beside a generator", CardType::UTIL, "EnergyGenerator", CardType::UTIL, "EnergyGenerator",
         0.f},
        {"booster beside an attack", CardType::UTIL, "FirerateBoostTurrer", CardType::ATTACK, "", 2.f},
        {"booster beside a defence", CardType::UTIL, "FirerateBoostTurrer", CardType::DEFENSE, "", 0.f},
        {"healer beside a defence", CardType::UTIL, "HealTurret", CardType::DEFENSE, "", 2.f},
        {"a booster spelled Turret is an unlisted support", CardType::UTIL, "FirerateBoostTurret",
         CardType::ATTACK, "", 0.f},
        {"an unlisted support card", CardType::UTIL, "Beacon", CardType::ATTACK, "", 0.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Without new grids the neighbour of the case before would still stand at (3, 0).
        ResizeGrids({4, 3});
        // The neighbour stands beside the candidate (2, 0), in another column, so no forward
        // term mixes in.
        Place(Enemy(), MakeCard(c.neighbourType, c.neighbourKey), {3, 0});
        CardData* card = MakeCard(c.type, c.key);
        const std::vector<WeightedSlot> weighted = Weigh(card, AIConstraints::Columns({2}));
        // The row term of (2, 0) by role, plus the neighbour's share.
        float row0 = 0.f;
        // Of the roles tested here, the generator alone has a position weight in row 0. Beside
        // another generator it gets 1 + 0, while a booster beside an attack gets 0 + 2.
        if (c.type == CardType::UTIL && std::string(c.key) == "EnergyGenerator") row0 = 1.f;
        const float w = WeightOf(weighted, {2, 0});
        EXPECT_GE(w, row0 + c.around);
        EXPECT_LE(w, row0 + c.around + 0.1f);
    }
}

TEST_F(AITest, AnUnlistedSupportCardIsPlacedByTheJitterAlone) {
    CardData* card = MakeCard(CardType::UTIL, "Beacon");
    // This neighbour would add 2 to a booster. Here it must add nothing, so the slots around it
    // stay within the jitter like the rest.
    Place(Enemy(), MakeCard(CardType::ATTACK), {1, 1});
    for (const WeightedSlot& w : Weigh(card)) {
        EXPECT_GE(w.m_Weight, 0.f);
        EXPECT_LE(w.m_Weight, 0.1f);
    }
}

TEST_F(AITest, CandidatesFollowTheConstraintAndSkipBusyOrTooSmallPlaces) {
    CardData* single = MakeCard(CardType::ATTACK);
    CardData* tall = MakeCard(CardType::DEFENSE, "", true);
    // The taken slot splits column 2: single blocks still fit above and below it, but a tall
    // entity does not fit anywhere in that column.
    Place(Enemy(), single, {2, 1});
    struct Case {
        const char* what;
        const CardData* card;
        AIConstraints constraints;
        std::vector<Vec2i> expected;
    };
    // Columns come in the order of the constraint, and rows from 0 up within each. For the tall
    // card in column 2, row 0 needs the taken slot and row 2 has nothing below it; in column 1,
    // rows 0 and 1 fit.
    const std::vector<Case> cases{
        {"columns in the listed order",
         single,
         AIConstraints::Columns({2, 0}),
         {{2, 0}, {2, 2}, {0, 0}, {0, 1}, {0, 2}}},
        {"a target keeps only its column", single, AIConstraints::Target({3, 2}), {{3, 0}, {3, 1}, {3, 2}}},
        {"a tall entity needs the slot below free", tall, AIConstraints::Columns({2, 1}), {{1, 0}, {1, 1}}},
        {"a column outside the grid has no slot", single, AIConstraints::Columns({7, -1}), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<GridSlot*> slots;
        AISystem::GenerateSlots_GridObject(c.card, c.constraints, slots);
        EXPECT_EQ(Coords(slots), c.expected);
        // A card is playable exactly when at least one candidate is left for it.
        EXPECT_EQ(AISystem::IsCardPlayable(c.card, c.constraints), !c.expected.empty());
    }
    std::vector<GridSlot*> all;
    AISystem::GenerateSlots_GridObject(single, {}, all);
    // Constraints left at their default restrict nothing, so 12 slots less the taken one remain.
    EXPECT_EQ(all.size(), 11u);
}

TEST_F(AITest, AttackSpellsAimOnlyWhereTheyHitAndPreferMoreTargets) {
    const AISystem::SpellArea cross = CrossArea(Player());
    std::vector<GridSlot*> slots;
    AISystem::GenerateSlots_SpellEffectOnGrid(cross, {}, slots);
    EXPECT_TRUE(slots.empty()) << "nothing on the player's grid";

    CardData* turret = MakeCard(CardType::ATTACK);
    Place(Player(), turret, {1, 1});
    Place(Player(), turret, {2, 1});
    // A centre may itself be empty as long as its cross reaches a turret. The crosses around (1,
    // 1) and (2, 1) hold five slots each and share two, which gives eight.
    AISystem::GenerateSlots_SpellEffectOnGrid(cross, {}, slots);
    EXPECT_EQ(Coords(slots),
              (std::vector<Vec2i>{{0, 1}, {1, 0}, {1, 1}, {1, 2}, {2, 0}, {2, 1}, {2, 2}, {3, 1}}));

    // For a spell, the target keeps the centres whose cross reaches it, in whatever column they
    // lie; for a grid object it keeps the target's column. The vector is reused: each call
    // replaces its contents.
    AISystem::GenerateSlots_SpellEffectOnGrid(cross, AIConstraints::Target({2, 1}), slots);
    EXPECT_EQ(Coords(slots), (std::vector<Vec2i>{{1, 1}, {2, 0}, {2, 1}, {2, 2}, {3, 1}}));

    // Columns limit the centre, not the slots that are hit. The result follows the order of the
    // grid, so column 0 comes first although 3 is listed first.
    AISystem::GenerateSlots_SpellEffectOnGrid(cross, AIConstraints::Columns({3, 0}), slots);
    EXPECT_EQ(Coords(slots), (std::vector<Vec2i>{{0, 1}, {3, 1}}));

    AISystem::GenerateSlots_SpellEffectOnGrid(cross, {}, slots);
    std::vector<WeightedSlot> weighted;
    AISystem::ComputeWeightedSlots(slots, weighted);
    AISystem::AddSpellEffectOnGridWeights(cross, weighted);
    EXPECT_NEAR(WeightOf(weighted, {1, 1}), 2.05f, 0.051f); // both turrets in the cross
    // Each turret in the cross adds 1, and from (0, 1) the cross reaches just the one at (1, 1).
    EXPECT_NEAR(WeightOf(weighted, {0, 1}), 1.05f, 0.051f);
    // (1, 1) and (2, 1) both hit two turrets, so the jitter decides between them and either one is
    // right.
    const GridSlot* best = AISystem::FindSlot(1.f, weighted);
    ASSERT_NE(best, nullptr);
    EXPECT_EQ(best->GetCoords().y, 1);
    EXPECT_TRUE(best->GetCoords().x == 1 || best->GetCoords().x == 2);
}

TEST_F(AITest, ASpellWithoutTargetIsAlwaysPlayableAndCarriesNoSlot) {
    CardData* repair = MakeSpellCard(CardType::SPELL);
    // The target (9, 9) lies outside both grids and would leave a grid object with no slot. A
    // spell without a target is not held to it.
    for (const AIConstraints& c :
         {AIConstraints::Nothing(), AIConstraints::Columns({}), AIConstraints::Target({9, 9})}) {
        EXPECT_TRUE(AISystem::IsCardPlayable(repair, c));
        EXPECT_FALSE(AISystem::GenerateChoice(0.5f, 0, repair, c).m_Slot);
    }
}

TEST_F(AITest, AGridLargerThanThePositionTablesGivesTheExtraRowsNoPositionWeight) {
    ResizeGrids({6, 5});
    CardData* defence = MakeCard(CardType::DEFENSE);
    const std::vector<WeightedSlot> weighted = Weigh(defence);
    // All 6 x 5 slots are candidates, so the larger size alone takes no slot away.
    ASSERT_EQ(weighted.size(), 30u);
    // Row 2 keeps the defence's position weight of 1 in the first column and in the last, while
    // row 4 is beyond the table and must count as 0, which leaves the jitter.
    for (int x : {0, 5}) {
        EXPECT_NEAR(WeightOf(weighted, {x, 2}), 1.05f, 0.051f);
        EXPECT_NEAR(WeightOf(weighted, {x, 4}), 0.05f, 0.051f);
    }
}
