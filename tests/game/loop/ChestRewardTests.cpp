// A won match's chest over the shipped cards: how many cards it rewards, the least share of each,
// the rest handed out one shard at a time, the cut at what a card can still use, and the cards
// that can take nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "game/cards/CardData.h"
#include "game/cards/CardManager.h"
#include "game/content/GameAssets.h"
#include "game/screens/ChestOpeningView.h"
#include "tests/support/GameFixture.h"

namespace {
class ChestRewardTest : public GameTest {
protected:
    // The pointers lead to the shared cards, so what one call's caller unlocks or levels is seen
    // through the next call.
    static std::vector<CardData*> Cards() { return GameAssets::Cards(); }
};

// One setup of the collection and one draw from it. prepare runs once on an emptied store, while
// check runs after each of the five seeded draws, so it may state only what holds whatever the
// order of the shuffle.
struct Case {
    const char* what;
    // Unlocks and levels the cards (the shipped ones, in load order).
    std::function<void(const std::vector<CardData*>&)> prepare;
    // Handed to DistributeCardShards in this order: the cards to reward, the shards to share out,
    // and the least each rewarded card gets.
    int cardCount, shardCount, minShardByCard;
    // The rewards for the cards that could take shards.
    std::function<void(const std::vector<ChestCardReward>&, int _Candidates)> check;
};

// The card unlocked at its last level (the store holds any level; reading keeps it in range).
void ToLastLevel(CardData* _Card) {
    _Card->Unlock();
    // 1 << 20 is 1048576, far past a last level. GetLevel brings it back into range, and writing
    // that value again leaves the store with the real last level instead of the oversized one.
    _Card->SetLevel(1 << 20);
    _Card->SetLevel(_Card->GetLevel());
}

void UnlockFirst(const std::vector<CardData*>& _Cards, int _Count) {
    // A count beyond the collection unlocks all of it and stops there.
    for (int i = 0; i < _Count && i < static_cast<int>(_Cards.size()); ++i)
        _Cards[static_cast<std::size_t>(i)]->Unlock();
}

int Total(const std::vector<ChestCardReward>& _Rewards) {
    int total = 0;
    for (const ChestCardReward& reward : _Rewards)
        total += reward.m_Amount;
    return total;
}
} // namespace

TEST_F(ChestRewardTest, DistributionsOverTheCollection) {
    // The setups index the cards directly, up to the fourth, and unlock as many as five, so a
    // smaller collection would make them meaningless or read past its end.
    ASSERT_GE(Cards().size(), 6u);
    const Case setups[]{
        {"five candidates for three cards: two each, the rest one at a time",
         [](auto& c) { UnlockFirst(c, 5); }, 3, 20, 2,
         [](const std::vector<ChestCardReward>& r, int) {
             ASSERT_EQ(r.size(), 3u);
             // The least shares take 3 x 2 = 6 shards, and the other 14 go out one by one, so the
             // total is still the full 20.
             EXPECT_EQ(Total(r), 20);
             for (const ChestCardReward& reward : r)
                 EXPECT_GE(reward.m_Amount, 2);
         }},
        {"two candidates for three cards share every shard", [](auto& c) { UnlockFirst(c, 2); }, 3, 20, 2,
         [](const std::vector<ChestCardReward>& r, int) {
             ASSERT_EQ(r.size(), 2u);
             // Two cards take 2 x 2 = 4 as least shares and the remaining 16 are split between
             // them: the missing third card costs no shards.
             EXPECT_EQ(Total(r), 20);
         }},
        {"least shares beyond the count are all given", [](auto& c) { UnlockFirst(c, 5); }, 3, 20, 10,
         [](const std::vector<ChestCardReward>& r, int) {
             ASSERT_EQ(r.size(), 3u);
             // 3 x 10 = 30 is more than the 20 of the chest. The least share wins over the count,
             // and nothing is left to hand out after it.
             for (const ChestCardReward& reward : r)
                 EXPECT_EQ(reward.m_Amount, 10);
         }},
        {"a card one level short of its last, 5 shards missing, draws 12 and gets 5",
         [](auto& c) {
             CardData* card = c[0];
             ToLastLevel(card);
             card->SetLevel(card->GetLevel() - 1);
             // The goal is read after the level is lowered, so the 5 missing shards are counted at
             // the level the draw will see.
             card->SetShardCount(card->GetShardGoal() - 5);
         },
         1, 12, 2,
         [](const std::vector<ChestCardReward>& r, int) {
             ASSERT_EQ(r.size(), 1u);
             // Of the 12 drawn, 5 fill the card and the other 7 are dropped, as there is no second
             // card to take them.
             EXPECT_EQ(r[0].m_Amount, 5);
             EXPECT_EQ(r[0].m_CardData->GetShardCount(), r[0].m_CardData->GetShardGoal());
         }},
        {"a card at its last level is never drawn",
         [](auto& c) {
             ToLastLevel(c[0]);
             c[1]->Unlock();
         },
         3, 20, 2,
         [](const std::vector<ChestCardReward>& r, int) {
             ASSERT_EQ(r.size(), 1u);
             EXPECT_FALSE(r[0].m_CardData->IsMax());
             // Three cards were asked for but only the second card can take shards, so it gets the
             // whole 20.
             EXPECT_EQ(r[0].m_Amount, 20);
         }},
        {"no card unlocked: nothing to give", [](auto&) {}, 3, 20, 2,
         [](const std::vector<ChestCardReward>& r, int _Candidates) {
             // The candidates are counted by the loop below, so this also checks that the cards
             // themselves say they can take nothing.
             EXPECT_EQ(_Candidates, 0);
             EXPECT_TRUE(r.empty());
         }},
        {"every unlocked card at its last level: nothing to give",
         [](auto& c) {
             for (int i = 0; i < 4; ++i)
                 ToLastLevel(c[static_cast<std::size_t>(i)]);
         },
         3, 20, 2,
         [](const std::vector<ChestCardReward>& r, int _Candidates) {
             EXPECT_EQ(_Candidates, 0);
             EXPECT_TRUE(r.empty());
         }},
        {"a chest of no card gives nothing", [](auto& c) { UnlockFirst(c, 5); }, 0, 20, 2,
         [](const std::vector<ChestCardReward>& r, int) { EXPECT_TRUE(r.empty()); }},
    };
    for (const Case& setup : setups) {
        SCOPED_TRACE(setup.what);
        // Unlocks, levels and shards live in the store, so clearing it puts the cards back to
        // locked and empty before the next setup.
        Prefs().DeleteAll();
        setup.prepare(Cards());
        std::map<const CardData*, int> before;
        int candidates = 0;
        for (CardData* card : Cards()) {
            // Taken after prepare, because a setup may store shards of its own. Each draw starts
            // from these counts and is measured against them.
            before[card] = card->GetShardCount();
            int max = 0;
            // A candidate is an unlocked card with room for at least one shard. The room reported
            // in max is not used here.
            if (card->IsUnlocked() && card->CanGiveShards(1, max)) ++candidates;
        }
        for (int seed = 1; seed <= 5; ++seed) {
            // A fixed seed makes each draw repeatable, and five of them vary which cards come out
            // first.
            Random::Seed(static_cast<std::uint64_t>(seed));
            // Each draw from the same store.
            for (CardData* card : Cards())
                card->SetShardCount(before[card]);
            const std::vector<ChestCardReward> rewards = CardManager::DistributeCardShards(
                Cards(), setup.cardCount, setup.shardCount, setup.minShardByCard);
            setup.check(rewards, candidates);
            // Three cards asked of five candidates give 3 rewards, three of two give 2, and none
            // of five gives 0.
            EXPECT_EQ(static_cast<int>(rewards.size()), std::min(setup.cardCount, candidates));
            // Distinct unlocked cards, each stored with what it got; the others untouched.
            std::set<const CardData*> rewarded;
            for (const ChestCardReward& reward : rewards) {
                ASSERT_NE(reward.m_CardData, nullptr);
                EXPECT_TRUE(reward.m_CardData->IsUnlocked());
                EXPECT_TRUE(rewarded.insert(reward.m_CardData).second) << "rewarded twice";
                // The distribution writes the shards to the store itself, and the amount it
                // reports must be what it stored, after the cut.
                EXPECT_EQ(reward.m_CardData->GetShardCount(), before[reward.m_CardData] + reward.m_Amount);
            }
            // This covers locked cards and those at their last level as well as candidates that
            // were not drawn.
            for (CardData* card : Cards())
                if (!rewarded.count(card)) {
                    EXPECT_EQ(card->GetShardCount(), before[card]) << card->m_Key;
                }
        }
    }
}

TEST_F(ChestRewardTest, TheChestIsShuffledNotTakenInLoadOrder) {
    UnlockFirst(Cards(), 6);
    std::set<std::string> firstDrawn;
    for (int seed = 1; seed <= 20; ++seed) {
        Random::Seed(static_cast<std::uint64_t>(seed));
        // With one card and one shard, the single reward is the first card drawn. The shards add
        // up in the store from seed to seed, as nothing resets them here.
        const std::vector<ChestCardReward> rewards = CardManager::DistributeCardShards(Cards(), 1, 1, 1);
        ASSERT_EQ(rewards.size(), 1u);
        firstDrawn.insert(rewards[0].m_CardData->m_Key);
    }
    // Taking the cards in load order would give the same card each time, a set of one. Twenty
    // draws among six cards must show at least three.
    EXPECT_GT(firstDrawn.size(), 2u);
}

TEST_F(ChestRewardTest, RewardCardsStartInARowCentredOnTheChest) {
    struct Case {
        int count;
        std::vector<float> offsets;
    };
    // The places are 200 apart and centred on 0, so an odd count has a card in the middle and an
    // even one a gap. For four cards the first stands 1.5 steps to the left, at -300.
    for (const Case& c : {Case{1, {0.f}}, Case{2, {-100.f, 100.f}}, Case{3, {-200.f, 0.f, 200.f}},
                          Case{4, {-300.f, -100.f, 100.f, 300.f}}}) {
        SCOPED_TRACE(c.count);
        for (int i = 0; i < c.count; ++i)
            EXPECT_FLOAT_EQ(ChestOpeningView::StartOffset(i, c.count, 200.f),
                            c.offsets[static_cast<std::size_t>(i)]);
    }
}
