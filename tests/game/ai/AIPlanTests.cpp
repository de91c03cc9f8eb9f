// The pieces of an opponent's plan that decide without a running match: the cost pick of a
// behaviour, the columns of the openers and reactions, event filters and events.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Object.h"
#include "game/ai/AIBehaviour_PlayOneCard.h"
#include "game/ai/AIEvent.h"
#include "game/ai/AIOpener.h"
#include "game/ai/AIReaction.h"
#include "tests/game/ai/AIFixture.h"

TEST_F(AITest, TheCostFilterTakesTheFirstOfTheCheapestOrDearest) {
    using F = AIBehaviour_PlayOneCard::CostFilter;
    struct Case {
        F filter;
        std::vector<int> costs;
        int position;
    };
    // The result is a position in the list, not a cost, and a tie goes to the earlier one: {3, 5,
    // 5} gives 1, not 2.
    for (const Case& c : {Case{F::HIGHEST_COST, {3, 5, 5}, 1}, Case{F::LOWEST_COST, {4, 2, 2}, 1},
                          Case{F::LOWEST_COST, {6}, 0}, Case{F::HIGHEST_COST, {2, 2, 2, 2}, 0}}) {
        SCOPED_TRACE(static_cast<int>(c.filter));
        EXPECT_EQ(AIBehaviour_PlayOneCard::PickByCost(c.filter, c.costs), c.position);
    }
    // ANY_COST draws at random, so the test collects the positions that come up. With even odds,
    // one of four staying away for 200 draws is practically impossible, and the two equal costs
    // must both appear as positions of their own.
    std::vector<bool> seen(4, false);
    for (int draw = 0; draw < 200; ++draw)
        seen[static_cast<std::size_t>(
            AIBehaviour_PlayOneCard::PickByCost(F::ANY_COST, std::vector<int>{1, 9, 4, 4}))] = true;
    EXPECT_EQ(seen, std::vector<bool>(4, true));
}

TEST_F(AITest, TheEcoOpenerSpreadsOrGathersItsSpendBehavioursOverTheShuffledColumns) {
    using C = AIOpener_EcoAndSpend_Column::ColumnType;
    struct Case {
        C type;
        int spends;
        std::vector<int> columns;
    };
    // DIFFERENT takes the shuffled columns in their order and starts again at the front when they
    // run out, so six spends over {2, 0, 3, 1} end with 2 and 0. SAME gives the first column to
    // each spend.
    for (const Case& c : {Case{C::DIFFERENT, 3, {2, 0, 3}}, Case{C::SAME, 3, {2, 2, 2}},
                          Case{C::DIFFERENT, 6, {2, 0, 3, 1, 2, 0}}}) {
        SCOPED_TRACE(c.spends);
        GameObject* go = GameObject::Create("Opener");
        auto* opener = go->AddComponent<AIOpener_EcoAndSpend_Column>();
        opener->m_ColumnType = c.type;
        // SpendColumns returns one column for each behaviour, so here their number is what counts.
        opener->m_SpendBehaviours.assign(static_cast<std::size_t>(c.spends), Template<AIBehaviour>("Unused"));
        EXPECT_EQ(opener->SpendColumns({2, 0, 3, 1}), c.columns);
    }
}

TEST_F(AITest, ReactionColumnsFollowTheIntention) {
    using I = AIReaction_OnColumn::IntentionType;
    // These two entities take columns 1 and 3 of the player's grid, which leaves 0 and 2 for
    // EMPTY.
    Place(Player(), MakeCard(CardType::ATTACK), {1, 2});
    Place(Player(), MakeCard(CardType::DEFENSE, "", true), {3, 0});
    struct Case {
        I type;
        Vec2i played;
        std::vector<int> columns;
    };
    // SAME and OTHER go by the column of the played card. OTHER keeps occupied columns: a card in
    // column 0 still gives {1, 2, 3}, although 1 and 3 hold entities.
    for (const Case& c : {Case{I::SAME, {1, 2}, {1}}, Case{I::OTHER, {3, 0}, {0, 1, 2}},
                          Case{I::OTHER, {0, 1}, {1, 2, 3}}, Case{I::EMPTY, {1, 2}, {0, 2}}}) {
        SCOPED_TRACE(static_cast<int>(c.type));
        AIReaction_OnColumn::Intention intention;
        intention.m_IntentionType = c.type;
        EXPECT_EQ(AIReaction_OnColumn::GetElligibleColumns(Grids(), intention, c.played), c.columns);
    }
}

TEST_F(AITest, AFilterMatchesItsKindOfEventWhateverItsOtherFlags) {
    CardData* wall = MakeCard(CardType::DEFENSE, "Wall");
    CardData* cannon = MakeCard(CardType::ATTACK, "Cannon");
    GridEntity* placed = Place(Player(), wall, {0, 0});
    AIEvent_CardPlayed wallPlayed;
    wallPlayed.Init(wall, {0, 0}, placed);
    AIEvent_CardPlayed cannonPlayed;
    // The card filters look at the card, so an event without an entity can match as well.
    cannonPlayed.Init(cannon, {1, 0}, nullptr);
    AIEvent_LifeThreshold lowLife;
    lowLife.Init(nullptr, false, 0.35f);

    AIReactionFilter byType;
    byType.m_HasCardType = true;
    byType.m_CardType = CardType::DEFENSE;
    byType.m_CardData = cannon; // ignored without m_HasSpecificCard
    AIReactionFilter bySpecific;
    bySpecific.m_HasSpecificCard = true;
    bySpecific.m_CardData = cannon;
    AIReactionFilter byLife;
    byLife.m_IsLifeThreshold = true;
    struct Case {
        const char* what;
        const AIReactionFilter& filter;
        bool wallPlayed, cannonPlayed, lowLife;
    };
    // Each filter meets all three events, so a filter that let another kind of event through would
    // fail here too.
    for (const Case& c : {Case{"card type", byType, true, false, false},
                          Case{"specific card", bySpecific, false, true, false},
                          Case{"life threshold", byLife, false, false, true}}) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.filter.Matches(wallPlayed), c.wallPlayed);
        EXPECT_EQ(c.filter.Matches(cannonPlayed), c.cannonPlayed);
        EXPECT_EQ(c.filter.Matches(lowLife), c.lowLife);
    }

    // A reaction needs one matching filter; with none it never reacts.
    GameObject* go = GameObject::Create("Reaction");
    AIReaction_SpellAttackOnTarget* reaction = go->AddComponent<AIReaction_SpellAttackOnTarget>();
    EXPECT_FALSE(reaction->MatchesAnyFilter(wallPlayed));
    // One match is enough: the wall fails the specific card but passes the card type. The life
    // event passes neither.
    reaction->m_Filters = {bySpecific, byType};
    EXPECT_TRUE(reaction->MatchesAnyFilter(wallPlayed));
    EXPECT_FALSE(reaction->MatchesAnyFilter(lowLife));
}

TEST_F(AITest, ACardPlayedEventHoldsWhileItsEntityStands) {
    CardData* cannon = MakeCard(CardType::ATTACK);
    GridEntity* entity = Place(Player(), cannon, {1, 0});
    AIEvent_CardPlayed turret;
    turret.Init(cannon, {1, 0}, entity);
    AIEvent_CardPlayed spell;
    // With no entity there is nothing that could still stand, so this event is inactive from the
    // start.
    spell.Init(cannon, {1, 0}, nullptr);
    EXPECT_TRUE(turret.IsStillActive());
    EXPECT_FALSE(spell.IsStillActive());
    // The event is not told about this. It has to notice by itself that the entity it was given is
    // gone.
    Object::Destroy(entity->GetGameObject());
    EXPECT_FALSE(turret.IsStillActive());
}
