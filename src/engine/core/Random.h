#pragma once
// The engine's random numbers. Seeded from entropy at start-up unless the command line gives
// --seed N; game code never seeds.
#include <cstdint>
#include <random>
#include <utility>
#include <vector>

class Random final {
public:
    // Uniform integer in _Min.._Max-1 (the maximum is excluded). _Max <= _Min yields _Min.
    static int Range(int _Min, int _Max);
    // Uniform float in _Min.._Max, both ends included.
    static float Range(float _Min, float _Max);
    // Uniform float in 0..1, both ends included.
    static float Value();

    // Engine side only.
    static void Seed(std::uint64_t _Seed);
    static void SeedFromEntropy();
    // How many numbers have been drawn since the last seeding (tests check "draws nothing").
    static std::uint64_t DrawCount();
};

// Draws from a 64-bit generator that come out the same with every C++ library. The standard fixes
// the numbers mt19937_64 makes but not how its distributions or std::shuffle turn them into a
// range, and a seed must play the same match natively and in the browser (libstdc++ and libc++
// differ there). These are the methods GCC's library happens to use, so seeds recorded before
// keep their matches.
class RandomDraw final {
public:
    // Uniform in 0.._Count-1 (_Count at least 1): the high half of a 64 x 64-bit product, drawn
    // again while the low half falls in the biased sliver (Lemire's multiply-shift).
    static std::uint64_t Below(std::mt19937_64& _Bits, std::uint64_t _Count);
    // Uniform in [0, 1): one draw scaled by 2^-64 in single precision, kept below 1.
    static float Unit(std::mt19937_64& _Bits);
    // A uniformly random order. While the square of the count fits in 64 bits, two swaps share one
    // draw (their two positions are the quotient and the remainder of one number).
    template <class T> static void Shuffle(std::vector<T>& _Items, std::mt19937_64& _Bits) {
        const std::uint64_t n = _Items.size();
        if (n < 2) return;
        auto swapWith = [&](std::uint64_t _I, std::uint64_t _J) { std::swap(_Items[_I], _Items[_J]); };
        if (UINT64_MAX / n < n) {
            for (std::uint64_t i = 1; i < n; ++i)
                swapWith(i, Below(_Bits, i + 1));
            return;
        }
        std::uint64_t i = 1;
        // With an even count an odd number of places is left to fill: the first alone.
        if (n % 2 == 0) {
            swapWith(i, Below(_Bits, 2));
            ++i;
        }
        for (; i < n; i += 2) {
            const std::uint64_t first = i + 1;
            const std::uint64_t second = i + 2;
            const std::uint64_t both = Below(_Bits, first * second);
            swapWith(i, both / second);
            swapWith(i + 1, both % second);
        }
    }
};
