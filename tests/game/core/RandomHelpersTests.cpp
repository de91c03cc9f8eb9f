// Pseudonym pools and the list shuffle.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/content/GameAssets.h"
#include "game/core/ExtensionMethodsList.h"
#include "game/core/PseudoPool.h"
#include "tests/support/GameFixture.h"

using PseudoPoolTest = GameTest;

// The inputs are spelled as UTF-8 bytes, so counting bytes would fail here: the emoji has four
// bytes but counts 2, and with a letter on either side it counts 4. That last literal is split in
// two because a hex escape takes in every hex digit that follows, and the letter b is one.
TEST_F(PseudoPoolTest, LengthCountsUtf16CodeUnits) {
    const std::vector<std::pair<std::string, int>> cases{
        {"", 0},
        {"abc", 3},
        {"Zo\xC3\xA9", 3},               // é: one unit, two bytes
        {"\xE6\x97\xA5\xE6\x9C\xAC", 2}, // two CJK characters, three bytes each
        {"\xF0\x9F\x98\x80", 2},         // an emoji: a surrogate pair
        {"a\xF0\x9F\x98\x80"
         "b",
         4},
    };
    for (const auto& [text, units] : cases)
        EXPECT_EQ(PseudoPool::Utf16Length(text), units) << text;
}

TEST_F(PseudoPoolTest, BothBoundsAreExclusive) {
    // Lengths 1 to 12.
    std::vector<std::string> names;
    // Each name repeats its own letter n times ("a", "bb", "ccc"), so a drawn name's size alone
    // tells which entry it was.
    for (int n = 1; n <= 12; ++n)
        names.push_back(std::string(static_cast<std::size_t>(n), 'a' + n - 1));
    const PseudoPool pool("Test", names);
    struct Case {
        int min, max;
        std::set<std::size_t> lengths;
    };
    // A max of -1 lifts the upper limit. Otherwise a name fits when min < length < max, so (1, 10)
    // leaves 2 to 9 and (10, 12) leaves only 11.
    const std::vector<Case> cases{
        {1, 10, {2, 3, 4, 5, 6, 7, 8, 9}},
        {1, -1, {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
        {5, -1, {6, 7, 8, 9, 10, 11, 12}},
        {10, 12, {11}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "(" << c.min << ", " << c.max << ")");
        std::set<std::size_t> seen;
        // The check below needs every eligible length to turn up. If draws are even, one of the 11
        // names allowed by (1, -1) is missed 400 times in a row with a chance of about
        // (10/11)^400, or 3 in 10^17.
        for (int i = 0; i < 400; ++i) {
            const std::string s = pool.GetRandomString(c.min, c.max);
            ASSERT_FALSE(s.empty());
            seen.insert(s.size());
        }
        EXPECT_EQ(seen, c.lengths); // nothing outside, and every eligible one shows up
    }
    EXPECT_EQ(pool.GetStrings(), names); // the asset's list is never touched
}

TEST_F(PseudoPoolTest, UpperBoundCountsCharactersOutsideTheBasicPlaneTwice) {
    const PseudoPool pool("Test", {"\xF0\x9F\x98\x80\xF0\x9F\x98\x80"}); // two emoji: 4 units, 8 bytes
    // The name counts 4 units, which is below 5, so it fits. With a max of 4 it no longer does,
    // and a min of 3 lets it in again. Counting characters (2) or bytes (8) would break one of
    // these checks.
    EXPECT_FALSE(pool.GetRandomString(1, 5).empty());
    LogCapture log;
    EXPECT_TRUE(pool.GetRandomString(1, 4).empty());
    EXPECT_FALSE(pool.GetRandomString(3, -1).empty());
}

TEST_F(PseudoPoolTest, ImpossibleRequestsYieldEmptyWithTheirWarning) {
    struct Case {
        std::vector<std::string> pool;
        int min, max;
        std::string warning;
    };
    // The text depends on the reason. Bounds in the wrong order (5, 3) get the "size asked"
    // message, while an empty pool and a pool whose names all fail the bounds share the "no
    // selection" one. "abc" fails (1, 3) because 3 is not below 3.
    const std::vector<Case> cases{
        {{"a", "b", "c"}, 1, -1, "No string selection found with min:1 max:-1 return empty"},
        {{"abcdef"}, 5, 3, "Error string size asked with min:5 max:3 return empty"},
        {{}, 1, -1, "No string selection found with min:1 max:-1 return empty"},
        {{"abc"}, 1, 3, "No string selection found with min:1 max:3 return empty"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.warning);
        LogCapture log;
        EXPECT_EQ(PseudoPool("Test", c.pool).GetRandomString(c.min, c.max), "");
        // Comparing the whole list also proves that one request logs one warning and not one per
        // rejected name.
        EXPECT_EQ(log.Messages(LogLevel::WARNING), std::vector<std::string>{c.warning});
    }
    LogCapture log;
    // The counterpart that succeeds: 7 is above 5 and there is no upper limit, so the only name is
    // returned and nothing is logged at any level.
    EXPECT_EQ(PseudoPool("Test", {"abcdefg"}).GetRandomString(5, -1), "abcdefg");
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(PseudoPoolTest, BadBoundsDrawNothingAndAnExhaustedPoolDrawsOncePerName) {
    const PseudoPool pool("Test", {"a", "b", "c", "d"});
    LogCapture log;
    // The draw counter runs on across calls, so each check compares it with a value taken just
    // before.
    std::uint64_t before = Random::DrawCount();
    pool.GetRandomString(5, 3);
    // Bounds in the wrong order are refused before the generator is touched, so a bad request does
    // not shift the random sequence for later callers.
    EXPECT_EQ(Random::DrawCount(), before);
    before = Random::DrawCount();
    pool.GetRandomString(1, -1);
    // All four names have length 1, which is not above the min of 1. Each is drawn once, rejected
    // and not drawn again, hence 4 draws before the search gives up.
    EXPECT_EQ(Random::DrawCount() - before, 4u);
}

TEST_F(PseudoPoolTest, ATakenNameGivesWayToTheNextFreeOneWithTheSameDraws) {
    const PseudoPool pool("Test", {"Ann", "Bo", "Cyd", "Dee", "Eve"});
    struct Case {
        std::set<std::string> taken;
        std::set<std::string> allowed;
    };
    // Names of more than one character; "Bo" is too short for the bounds used below.
    const Case cases[] = {
        {{}, {"Ann", "Cyd", "Dee", "Eve"}},
        {{"Ann", "Cyd"}, {"Dee", "Eve"}},
        {{"Ann", "Cyd", "Dee"}, {"Eve"}},
        {{"Ann", "Cyd", "Dee", "Eve"}, {"Ann", "Cyd", "Dee", "Eve"}}, // all taken: a repeat
    };
    for (const Case& c : cases) {
        for (std::uint64_t seed = 1; seed <= 20; ++seed) {
            // Seeding again with the same value replays the same sequence, so the two calls differ
            // only in the taken set. The draw counts can match only because seeding restarts the
            // counter too.
            Random::Seed(seed);
            const std::string plain = pool.GetRandomString(2, -1);
            const std::uint64_t draws = Random::DrawCount();
            Random::Seed(seed);
            const std::string avoiding = pool.GetRandomString(2, -1, c.taken);
            EXPECT_TRUE(c.allowed.contains(avoiding)) << avoiding;
            EXPECT_EQ(Random::DrawCount(), draws);
            // When the plain pick is free, avoiding names must not change the result. When it is
            // taken, the allowed set above is the only demand, since the replacement depends on
            // the seed.
            if (!c.taken.contains(plain)) {
                EXPECT_EQ(avoiding, plain);
            }
        }
    }
}

TEST_F(PseudoPoolTest, ShippedPoolsHoldHundredsOfUsableNames) {
    for (const std::string name : {"Opponents", "Leaderboard"}) {
        SCOPED_TRACE(name);
        const PseudoPool* pool = GameAssets::FindPseudoPool(name);
        ASSERT_NE(pool, nullptr);
        EXPECT_GE(pool->GetStrings().size(), 200u);
        // A set drops duplicates, so equal sizes mean that no name is listed twice.
        std::set<std::string> unique(pool->GetStrings().begin(), pool->GetStrings().end());
        EXPECT_EQ(unique.size(), pool->GetStrings().size());
        // Some names must be longer than 10 units, so that the (1, 10) request below really has
        // entries to leave out.
        const auto longer =
            std::count_if(pool->GetStrings().begin(), pool->GetStrings().end(),
                          [](const std::string& s) { return PseudoPool::Utf16Length(s) > 10; });
        EXPECT_GT(longer, 0);
        // The opponent's call and the leaderboard's call both find names.
        EXPECT_FALSE(pool->GetRandomString(1, -1).empty());
        EXPECT_FALSE(pool->GetRandomString(1, 10).empty());
    }
}

using ShuffleTest = GameTest;

TEST_F(ShuffleTest, ShuffleKeepsTheElementsAndDrawsOncePerElement) {
    std::vector<int> list{1, 2, 3, 4, 5, 6, 7, 8};
    const std::uint64_t before = Random::DrawCount();
    ExtensionMethodsList::Shuffle(&list);
    // Eight elements cost eight draws, so the count equals the list's size and not size minus one.
    // A change here would shift every seeded result that comes after a shuffle.
    EXPECT_EQ(Random::DrawCount() - before, 8u);
    std::vector<int> sorted = list;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
}

TEST_F(ShuffleTest, ShuffleReachesEveryOrderOfThree) {
    std::set<std::vector<int>> orders;
    for (int i = 0; i < 500; ++i) {
        // The list starts in order each time, so every recorded order is the work of a single
        // shuffle and not of several added up.
        std::vector<int> list{1, 2, 3};
        ExtensionMethodsList::Shuffle(&list);
        orders.insert(list);
    }
    // Three elements have 3 * 2 * 1 = 6 orders. With even odds, 500 shuffles practically cannot
    // miss one, so a smaller set means the shuffle cannot reach some order.
    EXPECT_EQ(orders.size(), 6u);
}

TEST_F(ShuffleTest, TinyListsKeepTheirOrder) {
    std::vector<int> empty;
    std::uint64_t before = Random::DrawCount();
    ExtensionMethodsList::Shuffle(&empty);
    EXPECT_EQ(Random::DrawCount(), before); // an empty list draws nothing
    std::vector<int> one{7};
    ExtensionMethodsList::Shuffle(&one);
    EXPECT_EQ(one, std::vector<int>{7});
}

TEST_F(ShuffleTest, BadListsAndIndexesAreErrorsThatLeaveTheListAlone) {
    struct Case {
        const char* what;
        std::function<void(std::vector<int>*)> call;
        bool nullList;
        std::string error;
    };
    // Valid indexes run from 0 to size - 1. With three elements, index 3 already fails and is
    // reported as "3 > 3", and a negative index has its own wording, "-1 < 0". The offending index
    // is named whether it came first or second.
    const std::vector<Case> cases{
        {"shuffle null", [](std::vector<int>* _L) { ExtensionMethodsList::Shuffle(_L); }, true,
         "Can't shuffle, the list is null"},
        {"swap null", [](std::vector<int>* _L) { ExtensionMethodsList::Swap(_L, 0, 1); }, true,
         "Can't swap indexes, the list is null"},
        {"second past the end", [](std::vector<int>* _L) { ExtensionMethodsList::Swap(_L, 0, 5); }, false,
         "Can't swap indexes, the list is out of range : 5 > 3"},
        {"first at the end", [](std::vector<int>* _L) { ExtensionMethodsList::Swap(_L, 3, 1); }, false,
         "Can't swap indexes, the list is out of range : 3 > 3"},
        {"negative", [](std::vector<int>* _L) { ExtensionMethodsList::Swap(_L, -1, 1); }, false,
         "Can't swap indexes, the list is out of range : -1 < 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<int> list{1, 2, 3};
        LogCapture log;
        c.call(c.nullList ? nullptr : &list);
        // Exactly one error per call, so a null list or a bad index ends the call at the first
        // failed check.
        EXPECT_EQ(log.Messages(LogLevel::ERROR), std::vector<std::string>{c.error});
        EXPECT_EQ(list, (std::vector<int>{1, 2, 3}));
    }
    // A valid swap, so that the unchanged lists above cannot come from a Swap that never does
    // anything.
    std::vector<int> list{1, 2, 3};
    ExtensionMethodsList::Swap(&list, 0, 2);
    EXPECT_EQ(list, (std::vector<int>{3, 2, 1}));
}
