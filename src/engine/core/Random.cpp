#include "engine/core/Random.h"

#include <cmath>
#include <random>

namespace {
std::mt19937_64& Engine() {
    static std::mt19937_64 s_Engine{std::random_device{}()};
    return s_Engine;
}
std::uint64_t s_Draws = 0;

// 2^24 + 1 evenly spaced values over [0, 1]: both ends are reachable and every value is exact in
// single precision.
constexpr std::uint64_t c_FloatSteps = 1u << 24;
} // namespace

int Random::Range(int _Min, int _Max) {
    if (_Max <= _Min) return _Min;
    ++s_Draws;
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(_Max) - _Min);
    return static_cast<int>(static_cast<std::int64_t>(_Min) +
                            static_cast<std::int64_t>(RandomDraw::Below(Engine(), span)));
}

float Random::Value() {
    ++s_Draws;
    return static_cast<float>(RandomDraw::Below(Engine(), c_FloatSteps + 1)) /
           static_cast<float>(c_FloatSteps);
}

float Random::Range(float _Min, float _Max) {
    const float v = Value();
    if (v >= 1.f) return _Max;
    const float r = _Min + (_Max - _Min) * v;
    // Rounding may step past an end; keep the promise of the closed range.
    const float lo = _Min < _Max ? _Min : _Max;
    const float hi = _Min < _Max ? _Max : _Min;
    return r < lo ? lo : (r > hi ? hi : r);
}

void Random::Seed(std::uint64_t _Seed) {
    Engine().seed(_Seed);
    s_Draws = 0;
}

void Random::SeedFromEntropy() {
    std::random_device rd;
    Seed((static_cast<std::uint64_t>(rd()) << 32) ^ rd());
}

std::uint64_t Random::DrawCount() {
    return s_Draws;
}

std::uint64_t RandomDraw::Below(std::mt19937_64& _Bits, std::uint64_t _Count) {
    __extension__ typedef unsigned __int128 Wide;
    Wide product = static_cast<Wide>(_Bits()) * _Count;
    auto low = static_cast<std::uint64_t>(product);
    if (low < _Count) {
        // 2^64 mod _Count: the low halves below it would make the small results likelier.
        const std::uint64_t biased = (0 - _Count) % _Count;
        while (low < biased) {
            product = static_cast<Wide>(_Bits()) * _Count;
            low = static_cast<std::uint64_t>(product);
        }
    }
    return static_cast<std::uint64_t>(product >> 64);
}

float RandomDraw::Unit(std::mt19937_64& _Bits) {
    const float unit = static_cast<float>(_Bits()) / 18446744073709551616.f;
    // A draw near 2^64 rounds up to it in single precision.
    return unit < 1.f ? unit : std::nextafter(1.f, 0.f);
}
