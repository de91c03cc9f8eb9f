/*
 * Each read notes how many problems the reader has, fetches the field, then tests the value
 * against the caller's limits. A value that fails the test is reported through Fail and replaced
 * by the default, while a problem the reader found itself passes straight through, so one bad
 * field is not reported twice. The default is returned as given, without being held to the limits,
 * so callers must pass one that suits them.
 */
#include "game/core/AssetLimits.h"

#include <sstream>
#include <string>

#include "engine/platform/AssetReader.h"

namespace {
// Whether the read just made found a problem of its own (missing, mistyped, misshapen): it has
// been reported and the value is the default, which needs no second look.
class ReadWatch final {
public:
    // The count is taken here, so the watch has to be built before the read it covers: built after
    // it, a mistyped field would go unnoticed.
    explicit ReadWatch(const AssetReader& _Reader) : m_Reader(_Reader), m_Before(_Reader.Errors().size()) {}
    bool Failed() const { return m_Reader.Errors().size() != m_Before; }

private:
    const AssetReader& m_Reader;
    std::size_t m_Before;
};

// Both ends are included. A NaN fails the comparisons, so it counts as outside.
bool Within(float _Value, float _Min, float _Max) {
    return _Value >= _Min && _Value <= _Max;
}
} // namespace

// The stream's default format drops trailing zeros, where std::to_string would turn 10 into
// 10.000000.
std::string AssetLimits::Text(float _Value) {
    std::ostringstream text;
    text << _Value;
    return text.str();
}

int AssetLimits::IntWithin(const AssetReader& _Reader, std::string_view _Field, int _Min, int _Max,
                           int _Default) {
    const ReadWatch watch(_Reader);
    const int value = _Reader.Int(_Field, _Default);
    if (watch.Failed() || (value >= _Min && value <= _Max)) return value;
    _Reader.Fail(_Field, "must be between " + std::to_string(_Min) + " and " + std::to_string(_Max));
    return _Default;
}

float AssetLimits::FloatWithin(const AssetReader& _Reader, std::string_view _Field, float _Min, float _Max,
                               float _Default) {
    const ReadWatch watch(_Reader);
    const float value = _Reader.Float(_Field, _Default);
    if (watch.Failed() || Within(value, _Min, _Max)) return value;
    _Reader.Fail(_Field, "must be between " + Text(_Min) + " and " + Text(_Max));
    return _Default;
}

float AssetLimits::PositiveUpTo(const AssetReader& _Reader, std::string_view _Field, float _Max,
                                float _Default) {
    const ReadWatch watch(_Reader);
    const float value = _Reader.Float(_Field, _Default);
    // Strictly above 0: with a _Max of 10, 10 passes and 0 is reported.
    if (watch.Failed() || (value > 0.f && value <= _Max)) return value;
    _Reader.Fail(_Field, "must be above 0 and at most " + Text(_Max));
    return _Default;
}

Vec3 AssetLimits::Vector3Within(const AssetReader& _Reader, std::string_view _Field, float _Extent,
                                Vec3 _Default) {
    const ReadWatch watch(_Reader);
    const Vec3 value = _Reader.Vector3(_Field, _Default);
    // One coordinate out of range drops the whole vector: with an extent of 100, (5, 0, 120) gives
    // the default, not a value clamped to 100.
    if (watch.Failed() || (Within(value.x, -_Extent, _Extent) && Within(value.y, -_Extent, _Extent) &&
                           Within(value.z, -_Extent, _Extent)))
        return value;
    _Reader.Fail(_Field, "every coordinate must be between " + Text(-_Extent) + " and " + Text(_Extent));
    return _Default;
}

Vec2 AssetLimits::SizeUpTo(const AssetReader& _Reader, std::string_view _Field, float _Max, Vec2 _Default) {
    const ReadWatch watch(_Reader);
    const Vec2 value = _Reader.Vector2(_Field, _Default);
    if (watch.Failed() || (value.x > 0.f && value.x <= _Max && value.y > 0.f && value.y <= _Max))
        return value;
    _Reader.Fail(_Field, "both sizes must be above 0 and at most " + Text(_Max));
    return _Default;
}

Vec2 AssetLimits::RangeWithin(const AssetReader& _Reader, std::string_view _Field, float _Min, float _Max,
                              Vec2 _Default) {
    const ReadWatch watch(_Reader);
    const Vec2 value = _Reader.Range(_Field, _Default);
    if (watch.Failed() || (Within(value.x, _Min, _Max) && Within(value.y, _Min, _Max))) return value;
    _Reader.Fail(_Field, "both ends must be between " + Text(_Min) + " and " + Text(_Max));
    return _Default;
}
