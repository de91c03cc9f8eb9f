// The engine's random draws: in range at their edges, and the same numbers GCC's library gave,
// so that a seed recorded before still plays its match.
#include <algorithm>
#include <numeric>
#include <random>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Random.h"

TEST(RandomDrawTest, DrawsStayInTheirRangeAtTheEdges) {
    std::mt19937_64 bits(7);
    const std::uint64_t counts[] = {1, 2, 3, 1000, (1ull << 32) + 1, UINT64_MAX};
    for (std::uint64_t count : counts) {
        for (int i = 0; i < 2000; ++i)
            ASSERT_LT(RandomDraw::Below(bits, count), count) << count;
    }
}

TEST(RandomDrawTest, AShuffleIsAnOrderOfTheSameItems) {
    std::mt19937_64 bits(3);
    for (int n : {0, 1, 2, 5, 6, 33}) {
        std::vector<int> items(n);
        std::iota(items.begin(), items.end(), 0);
        RandomDraw::Shuffle(items, bits);
        std::vector<int> sorted = items;
        std::sort(sorted.begin(), sorted.end());
        for (int i = 0; i < n; ++i)
            ASSERT_EQ(sorted[i], i) << n;
    }
}

#ifdef __GLIBCXX__
// With GCC's library the draws are its distributions' own: what the seeded runs and replays
// recorded so far were made with.
TEST(RandomDrawTest, TheDrawsAreWhatGccsLibraryGave) {
    for (std::uint64_t seed : {1ull, 2ull, 99ull}) {
        std::mt19937_64 ours(seed);
        std::mt19937_64 theirs(seed);
        for (std::uint64_t count : {1ull, 2ull, 6ull, 901ull, (1ull << 24) + 1, (1ull << 40) + 3}) {
            for (int i = 0; i < 200; ++i) {
                ASSERT_EQ(RandomDraw::Below(ours, count),
                          std::uniform_int_distribution<std::uint64_t>(0, count - 1)(theirs));
            }
        }
        for (int i = 0; i < 200; ++i) {
            ASSERT_EQ(RandomDraw::Unit(ours) * 3.5f + 0.25f,
                      std::uniform_real_distribution<float>(0.25f, 3.75f)(theirs));
        }
        for (int n : {2, 5, 6, 17}) {
            std::vector<int> a(n);
            std::iota(a.begin(), a.end(), 0);
            std::vector<int> b = a;
            RandomDraw::Shuffle(a, ours);
            std::shuffle(b.begin(), b.end(), theirs);
            ASSERT_EQ(a, b) << n;
        }
    }
}
#endif
