// Card progress rules: shard goals, capacity, level-ups, displayed stats, the AI level.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "game/cards/CardData_GridObject.h"
#include "game/core/SaveManager.h"
#include "tests/support/GameFixture.h"

namespace {
// Builds cards in code and checks what they report. Progress (level, shards, unlock) is kept in
// the store under the card's key while the asset holds just the rules, so two cards made here see
// the same progress. A test that runs several cases on stored progress therefore clears the store
// between them.
class CardDataTest : public GameTest {
protected:
    // With these numbers the goal is 2 at level 0 and grows by 2 a level, reaching the cap of 20
    // exactly at level 9, the last of the ten default levels. A maximum of -1 stands for a card
    // without one.
    static CardData_GridObject MakeCard(int _MaxLevel = 10) {
        CardData_GridObject card;
        card.m_Key = "TestCard";
        card.m_MaxLevel = _MaxLevel;
        card.m_BaseShardGoal = 2;
        card.m_ShardGoalIncrement = 2;
        card.m_MaxShardGoal = 20;
        return card;
    }
    // _SendToUnit also decides whether the displayed text includes the gain of the next level.
    static CardStat MakeStat(float _Base, bool _SendToUnit, std::string _Suffix = "") {
        CardStat s;
        s.m_Key = "Damage";
        s.m_SendToUnit = _SendToUnit;
        s.m_IsDisplayed = true;
        s.m_BaseValue = _Base;
        s.m_LevelPercent = 1.1f;
        s.m_DisplaySuffix = std::move(_Suffix);
        return s;
    }
};
} // namespace

TEST_F(CardDataTest, UntouchedCardReadsLevelZeroNoShardsLocked) {
    const CardData_GridObject card = MakeCard();
    EXPECT_EQ(card.GetLevel(), 0);
    EXPECT_EQ(card.GetShardCount(), 0);
    EXPECT_FALSE(card.IsUnlocked());
}

TEST_F(CardDataTest, UnlockAndProgressAreStoredUnderTheCardKey) {
    CardData_GridObject card = MakeCard();
    card.Unlock();
    card.SetLevel(3);
    card.SetShardCount(5);
    EXPECT_TRUE(card.IsUnlocked());
    EXPECT_TRUE(SaveManager::IsCardUnlocked("TestCard"));
    EXPECT_EQ(SaveManager::GetShardableLevel("TestCard"), 3);
    EXPECT_EQ(SaveManager::GetShardableShardCount("TestCard"), 5);
    // A second card object with the same key reads the level that the first one stored.
    EXPECT_EQ(MakeCard().GetLevel(), 3); // nothing is cached in the asset
}

// The goal is base + increment * level, then limited: 2 + 2 * 3 = 8 stays, while 2 + 2 * 15 = 32
// is cut to 20. A cap of -1 turns off both the upper limit and the floor at 0, so 5 - 3 * 4 stays
// -7.
TEST_F(CardDataTest, ShardGoalFormulaAndCap) {
    struct Case {
        int base, increment, cap, level, goal;
    };
    const std::vector<Case> cases{
        {2, 2, 20, 0, 2},   {2, 2, 20, 3, 8},   {2, 2, 20, 9, 20},
        {2, 2, 20, 15, 20}, {5, -3, -1, 4, -7}, // no cap: a negative goal stays as it is
        {5, -3, 30, 4, 0},                      // any cap: a negative goal becomes 0
        {0, 0, 0, 5, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.base << "+" << c.increment << "*" << c.level << " cap " << c.cap);
        CardData_GridObject card = MakeCard();
        card.m_BaseShardGoal = c.base;
        card.m_ShardGoalIncrement = c.increment;
        card.m_MaxShardGoal = c.cap;
        EXPECT_EQ(card.GetShardGoal(c.level), c.goal);
    }
}

// The level is an index into the list, held at both ends: 7 reads the third entry and -2 the
// first.
TEST_F(CardDataTest, ScriptedGoalsReuseTheLastEntryPastTheEnd) {
    CardData_GridObject card = MakeCard();
    card.m_HasScriptedGoals = true;
    card.m_ScriptedGoals = {10, 20, 30};
    EXPECT_EQ(card.GetShardGoal(0), 10);
    EXPECT_EQ(card.GetShardGoal(1), 20);
    EXPECT_EQ(card.GetShardGoal(7), 30);
    EXPECT_EQ(card.GetShardGoal(-2), 10);
}

// Four levels are numbered 0 to 3, so at level 1 the goals still to pay are 20 and 30. Of these 50
// shards 5 are already held, which leaves room for 45. An amount that fits comes back unchanged in
// maxAmount; one that does not comes back as the room left, so 46 gives 45.
TEST_F(CardDataTest, CanGiveShardsCountsTheGoalsLeftBeforeTheLastLevel) {
    CardData_GridObject card = MakeCard(4);
    card.m_HasScriptedGoals = true;
    card.m_ScriptedGoals = {10, 20, 30};
    card.SetLevel(1);
    card.SetShardCount(5);
    struct Case {
        int amount;
        bool fits;
        int maxAmount;
    };
    for (const Case& c :
         std::vector<Case>{{100, false, 45}, {40, true, 40}, {45, true, 45}, {46, false, 45}}) {
        SCOPED_TRACE(c.amount);
        // A value that no case expects, so a call that leaves the output unwritten fails.
        int maxAmount = -99;
        EXPECT_EQ(card.CanGiveShards(c.amount, maxAmount), c.fits);
        EXPECT_EQ(maxAmount, c.maxAmount);
    }
}

TEST_F(CardDataTest, MaxedCardTakesNoShardsAndShowsNoGain) {
    CardData_GridObject card = MakeCard(5);
    card.m_Stats = {MakeStat(100.f, true)};
    card.SetLevel(4);
    card.SetShardCount(3);
    EXPECT_TRUE(card.IsMax());
    int maxAmount = 0;
    EXPECT_FALSE(card.CanGiveShards(1, maxAmount));
    // No goals are left, so the room is 0 minus the 3 shards held. The output can thus be
    // negative, and a caller must not hand it out as an amount without looking at the result.
    EXPECT_EQ(maxAmount, -3);
    // 100 * 1.1^4 is 146.41. The stat is sent to the unit, yet no gain follows because there is no
    // next level.
    EXPECT_EQ(card.GetDisplayStat(0), "146");
}

TEST_F(CardDataTest, CardWithoutMaximumTakesNoShardsAndIsNeverMax) {
    CardData_GridObject card = MakeCard(-1);
    card.SetLevel(50);
    // Starts away from 0 to show that the refusal writes the output too.
    int maxAmount = 7;
    EXPECT_FALSE(card.CanGiveShards(1, maxAmount));
    EXPECT_EQ(maxAmount, 0);
    EXPECT_FALSE(card.IsMax());
}

// One call pays one goal: 25 - 10 leaves 15. That would cover the next goal as well, but the level
// rises only by one.
TEST_F(CardDataTest, LevelUpCarriesTheSurplusOver) {
    CardData_GridObject card = MakeCard();
    card.m_BaseShardGoal = 10;
    card.m_ShardGoalIncrement = 0;
    card.SetShardCount(25);
    ASSERT_TRUE(card.IsUpgradable());
    card.LevelUp();
    EXPECT_EQ(card.GetLevel(), 1);
    EXPECT_EQ(card.GetShardCount(), 15);
}

// The stored level is read within the card's levels, so a level-up at the last one could only
// take the shards and give nothing.
TEST_F(CardDataTest, LevelUpAtTheLastLevelTakesNothing) {
    struct Case {
        const char* what;
        int storedLevel;
    };
    for (const Case& c : std::vector<Case>{{"at the last level", 2}, {"stored above it", 7}}) {
        SCOPED_TRACE(c.what);
        Prefs().DeleteAll();
        CardData_GridObject card = MakeCard(3);
        card.SetLevel(c.storedLevel);
        card.SetShardCount(100);
        // The shards cover the goal, so this check does not stop the level-up; LevelUp has to look
        // at the last level itself.
        ASSERT_TRUE(card.IsUpgradable());
        card.LevelUp();
        EXPECT_EQ(card.GetShardCount(), 100);
        EXPECT_EQ(card.GetLevel(), 2);
    }
}

// Only the shards are weighed against the goal here. Code that offers an upgrade has to ask IsMax
// as well.
TEST_F(CardDataTest, IsUpgradableIgnoresTheMaximumLevel) {
    CardData_GridObject card = MakeCard(3);
    card.SetLevel(2);
    card.SetShardCount(100);
    EXPECT_TRUE(card.IsMax());
    EXPECT_TRUE(card.IsUpgradable());
}

// A store edited by hand, or holding a value of another type, cannot give a card levels it has not.
TEST_F(CardDataTest, StoredLevelOutsideTheCardsLevelsIsKeptWithinThem) {
    struct Case {
        const char* what;
        // Writes to the store directly, so a value reaches the card that SetLevel might not have
        // written.
        std::function<void()> store;
        int maxLevel;
        int level;
    };
    // A number is brought to the nearest level the card has: with ten levels 12 becomes 9 and -3
    // becomes 0. A value of another type counts as nothing stored, so the text "7" gives 0 and not
    // 7.
    const std::vector<Case> cases{
        {"too high", [] { Prefs().SetInt("TestCard_Level", 12); }, 10, 9},
        {"negative", [] { Prefs().SetInt("TestCard_Level", -3); }, 10, 0},
        {"huge, no maximum", [] { Prefs().SetInt("TestCard_Level", 2000000000); }, -1, 2000000000},
        {"a string", [] { Prefs().SetString("TestCard_Level", "7"); }, 10, 0},
        {"a float", [] { Prefs().SetFloat("TestCard_Level", 7.f); }, 10, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Prefs().DeleteAll();
        c.store();
        CardData_GridObject card = MakeCard(c.maxLevel);
        card.m_Stats = {MakeStat(100.f, true)};
        EXPECT_EQ(card.GetLevel(), c.level);
        // At level 2000000000 the stat is far beyond the range of a float, and the display must
        // still return some text.
        EXPECT_FALSE(card.GetDisplayStat(0).empty());
        int maxAmount = 0;
        // The result does not matter; the call has to return for every stored level, even the huge
        // one without a maximum.
        card.CanGiveShards(1, maxAmount);
    }
    Prefs().SetInt("TestCard_Level", std::numeric_limits<int>::max());
    CardData_GridObject card = MakeCard(-1);
    card.m_Stats = {MakeStat(1.f, true)};
    // The last level a card without a maximum counts (its level shown is one more): a level-up
    // must not wrap round.
    EXPECT_EQ(card.GetLevel(), ShardableData::c_LastLevel);
    card.LevelUp();
    EXPECT_EQ(card.GetLevel(), ShardableData::c_LastLevel);
}

// The text is the rounded value, the suffix, then the gain of the next level in green. At level 1
// a base of 100 gives 110, and level 2 would give 121, hence +11. From 4 to 4.4 the gain rounds to
// 0 and is left out.
TEST_F(CardDataTest, DisplayedStat) {
    struct Case {
        const char* what;
        float base;
        bool send;
        std::string suffix;
        int level;
        std::string text;
    };
    const std::vector<Case> cases{
        {"gain in green", 100.f, true, "", 1, "110 <color=green>(+11)</color>"},
        {"suffix before the gain", 40.f, true, " /s", 0, "40 /s <color=green>(+4)</color>"},
        {"a gain that rounds to nothing is not shown", 4.f, true, " /s", 0, "4 /s"},
        {"display only", 100.f, false, "", 1, "110"},
        {"ties to even", 2.5f, false, "", 0, "2"},
        {"no gain is not shown", 0.f, true, "", 3, "0"},
        {"negative gain", -100.f, true, "", 0, "-100 <color=green>(-10)</color>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The ten default levels keep each case below the last level, where the gain would be
        // missing for another reason.
        CardData_GridObject card = MakeCard();
        card.m_Stats = {MakeStat(c.base, c.send, c.suffix)};
        card.SetLevel(c.level);
        EXPECT_EQ(card.GetDisplayStat(0), c.text);
    }
    CardData_GridObject card = MakeCard();
    card.m_Stats = {MakeStat(1.f, true)};
    // An index outside the list, on either side, gives an empty text.
    EXPECT_EQ(card.GetDisplayStat(1), "");
    EXPECT_EQ(card.GetDisplayStat(-1), "");
}

TEST_F(CardDataTest, StatValueIsBaseTimesPercentToTheLevel) {
    const CardStat s = MakeStat(200.f, true);
    EXPECT_FLOAT_EQ(s.GetValue(0), 200.f);
    EXPECT_FLOAT_EQ(s.GetValue(1), 220.f);
    EXPECT_FLOAT_EQ(s.GetValue(3), 200.f * 1.1f * 1.1f * 1.1f);
}

// A card with five levels accepts 0 to 4, so 9 becomes 4. Without a maximum there is no upper
// limit, but a negative level still becomes 0.
TEST_F(CardDataTest, AILevelIsKeptWithinTheCardsLevels) {
    struct Case {
        int maxLevel, asked, stored;
    };
    for (const Case& c : std::vector<Case>{
             {5, 9, 4}, {5, -3, 0}, {5, 2, 2}, {5, 4, 4}, {1, 3, 0}, {-1, 40, 40}, {-1, -1, 0}}) {
        SCOPED_TRACE(testing::Message() << "max " << c.maxLevel << " asked " << c.asked);
        CardData_GridObject card = MakeCard(c.maxLevel);
        card.SetAILevel(c.asked);
        EXPECT_EQ(card.GetAILevel(), c.stored);
    }
}
