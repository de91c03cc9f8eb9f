#pragma once
// The engine's random numbers. Seeded from entropy at start-up unless the command line gives
// --seed N; game code never seeds.
#include <cstdint>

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
