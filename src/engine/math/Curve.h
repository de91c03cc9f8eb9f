#pragma once
// Curve: a designer-authored float curve (easings, pulses, the league ranking). Keys are joined by
// cubic Hermite segments shaped by their tangents; before the first and after the last key the
// curve holds that key's value.
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

// One key: the value at a time, and the slopes arriving at it (in) and leaving it (out).
struct Keyframe {
    float time = 0.f;
    float value = 0.f;
    float inTangent = 0.f;
    float outTangent = 0.f;

    constexpr bool operator==(const Keyframe&) const = default;
};

class Curve final {
public:
    // A curve without keys evaluates to 0 everywhere.
    Curve() = default;
    // Keys in any order; they are sorted by time (keys with equal times keep their order, and the
    // curve jumps to the later one at that time).
    explicit Curve(std::vector<Keyframe> _Keys);

    float Evaluate(float _Time) const;

    // Inserts a key at its place in time order, after any keys with the same time.
    void AddKey(const Keyframe& _Key);
    const std::vector<Keyframe>& GetKeys() const { return m_Keys; }
    int GetLength() const { return static_cast<int>(m_Keys.size()); }

    // A straight line from (_TimeStart, _ValueStart) to (_TimeEnd, _ValueEnd); a single key when
    // the two times are equal.
    static Curve Linear(float _TimeStart, float _ValueStart, float _TimeEnd, float _ValueEnd);
    // _Value from _TimeStart to _TimeEnd (and, being clamped, everywhere).
    static Curve Constant(float _TimeStart, float _TimeEnd, float _Value);
    // Flat tangents at both ends: the smoothstep ease; a single key when the times are equal.
    static Curve EaseInOut(float _TimeStart, float _ValueStart, float _TimeEnd, float _ValueEnd);

    // Reads [[time, value, inTangent, outTangent], ...] or
    // [{"time": .., "value": .., "in": .., "out": ..}, ...]; both forms may be mixed. All four
    // numbers are required. On failure returns none and says why in _Error (the caller adds the
    // file and field names).
    static std::optional<Curve> FromJson(const nlohmann::json& _Json, std::string& _Error);

private:
    std::vector<Keyframe> m_Keys;
};
