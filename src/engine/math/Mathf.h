#pragma once
// Float helpers. RoundToInt rounds to the nearest integer with ties to even, the rule the game
// uses everywhere a float becomes a displayed or ranked integer; never use std::round for that.
// It saturates: a value beyond int's range gives the nearest end of it (infinities included),
// and NaN, which has no nearest integer, gives 0.
#include <algorithm>
#include <cmath>
#include <limits>

class Mathf final {
public:
    static constexpr float PI = 3.14159265358979f;
    static constexpr float Deg2Rad = PI / 180.f;
    static constexpr float Rad2Deg = 180.f / PI;
    static constexpr float Infinity = std::numeric_limits<float>::infinity();

    static int RoundToInt(float _Value) {
        if (std::isnan(_Value)) return 0;
        const float rounded = std::nearbyint(_Value);
        // 2^31 is exact in float; int's range is [-2^31, 2^31 - 1].
        if (rounded >= 2147483648.f) return std::numeric_limits<int>::max();
        if (rounded < -2147483648.f) return std::numeric_limits<int>::min();
        return static_cast<int>(rounded);
    }
    static float Clamp(float _V, float _Min, float _Max) { return std::clamp(_V, _Min, _Max); }
    static int Clamp(int _V, int _Min, int _Max) { return std::clamp(_V, _Min, _Max); }
    static float Clamp01(float _V) { return std::clamp(_V, 0.f, 1.f); }
    static float Lerp(float _A, float _B, float _T) { return _A + (_B - _A) * Clamp01(_T); }
    static float LerpUnclamped(float _A, float _B, float _T) { return _A + (_B - _A) * _T; }
    // Where _V lies between _A and _B, clamped to 0..1 (0 when _A == _B).
    static float InverseLerp(float _A, float _B, float _V) {
        return _A == _B ? 0.f : Clamp01((_V - _A) / (_B - _A));
    }
    static bool Approximately(float _A, float _B) {
        return std::fabs(_B - _A) < std::max(1e-6f * std::max(std::fabs(_A), std::fabs(_B)), 1e-6f);
    }
    static float MoveTowards(float _Current, float _Target, float _MaxDelta) {
        if (std::fabs(_Target - _Current) <= _MaxDelta) return _Target;
        return _Current + (_Target > _Current ? _MaxDelta : -_MaxDelta);
    }
};

// The one rounding helper, also as a free function.
inline int RoundToInt(float _Value) {
    return Mathf::RoundToInt(_Value);
}
