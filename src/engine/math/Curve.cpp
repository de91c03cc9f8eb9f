#include "engine/math/Curve.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include <nlohmann/json.hpp>

Curve::Curve(std::vector<Keyframe> _Keys) : m_Keys(std::move(_Keys)) {
    const auto earlier = [](const Keyframe& _A, const Keyframe& _B) { return _A.time < _B.time; };
    // Keys nearly always come in order (every hit effect makes its curves): then the stable
    // sort, which allocates a buffer, has nothing to do.
    if (!std::is_sorted(m_Keys.begin(), m_Keys.end(), earlier))
        std::stable_sort(m_Keys.begin(), m_Keys.end(), earlier);
}

float Curve::Evaluate(float _Time) const {
    if (m_Keys.empty()) return 0.f;
    // Written as negations so that a NaN time lands on the first key instead of past the end.
    if (!(_Time > m_Keys.front().time)) return m_Keys.front().value;
    if (!(_Time < m_Keys.back().time)) return m_Keys.back().value;

    // First key strictly after _Time: the segment [next - 1, next] contains _Time and has a
    // non-zero length, whatever duplicate times the keys hold.
    const auto next = std::upper_bound(m_Keys.begin(), m_Keys.end(), _Time,
                                       [](float _T, const Keyframe& _K) { return _T < _K.time; });
    const Keyframe& k0 = *(next - 1);
    const Keyframe& k1 = *next;
    const float dt = k1.time - k0.time;
    const float s = (_Time - k0.time) / dt;
    const float s2 = s * s, s3 = s2 * s;
    const float h00 = 2.f * s3 - 3.f * s2 + 1.f;
    const float h10 = s3 - 2.f * s2 + s;
    const float h01 = -2.f * s3 + 3.f * s2;
    const float h11 = s3 - s2;
    return h00 * k0.value + h10 * dt * k0.outTangent + h01 * k1.value + h11 * dt * k1.inTangent;
}

void Curve::AddKey(const Keyframe& _Key) {
    const auto at = std::upper_bound(m_Keys.begin(), m_Keys.end(), _Key.time,
                                     [](float _T, const Keyframe& _K) { return _T < _K.time; });
    m_Keys.insert(at, _Key);
}

Curve Curve::Linear(float _TimeStart, float _ValueStart, float _TimeEnd, float _ValueEnd) {
    if (_TimeStart == _TimeEnd) return Curve({{_TimeStart, _ValueStart, 0.f, 0.f}});
    const float slope = (_ValueEnd - _ValueStart) / (_TimeEnd - _TimeStart);
    return Curve({{_TimeStart, _ValueStart, slope, slope}, {_TimeEnd, _ValueEnd, slope, slope}});
}

Curve Curve::Constant(float _TimeStart, float _TimeEnd, float _Value) {
    return Linear(_TimeStart, _Value, _TimeEnd, _Value);
}

Curve Curve::EaseInOut(float _TimeStart, float _ValueStart, float _TimeEnd, float _ValueEnd) {
    if (_TimeStart == _TimeEnd) return Curve({{_TimeStart, _ValueStart, 0.f, 0.f}});
    return Curve({{_TimeStart, _ValueStart, 0.f, 0.f}, {_TimeEnd, _ValueEnd, 0.f, 0.f}});
}

namespace {
// A number that fits a float; a double beyond the float range would not convert meaningfully.
bool ReadNumber(const nlohmann::json& _Value, float& _Out) {
    if (!_Value.is_number()) return false;
    const double d = _Value.get<double>();
    if (!(std::fabs(d) <= std::numeric_limits<float>::max())) return false;
    _Out = static_cast<float>(d);
    return true;
}
} // namespace

std::optional<Curve> Curve::FromJson(const nlohmann::json& _Json, std::string& _Error) {
    if (!_Json.is_array()) {
        _Error = "a curve must be an array of keys";
        return std::nullopt;
    }
    // A curve with no keys is flat zero: never what an easing or a ranking wants.
    if (_Json.empty()) {
        _Error = "a curve needs at least one key";
        return std::nullopt;
    }
    std::vector<Keyframe> keys;
    keys.reserve(_Json.size());
    for (std::size_t i = 0; i < _Json.size(); ++i) {
        const nlohmann::json& k = _Json[i];
        const std::string where = "key " + std::to_string(i) + ": ";
        Keyframe key;
        if (k.is_array()) {
            if (k.size() != 4 || !ReadNumber(k[0], key.time) || !ReadNumber(k[1], key.value) ||
                !ReadNumber(k[2], key.inTangent) || !ReadNumber(k[3], key.outTangent)) {
                _Error = where + "expected 4 numbers [time, value, inTangent, outTangent]";
                return std::nullopt;
            }
        } else if (k.is_object()) {
            const std::pair<const char*, float*> fields[] = {
                {"time", &key.time}, {"value", &key.value}, {"in", &key.inTangent}, {"out", &key.outTangent}};
            for (const auto& [name, out] : fields) {
                const auto it = k.find(name);
                if (it == k.end()) {
                    _Error = where + "missing \"" + name + "\"";
                    return std::nullopt;
                }
                if (!ReadNumber(*it, *out)) {
                    _Error = where + "\"" + name + "\" must be a number";
                    return std::nullopt;
                }
            }
        } else {
            _Error = where + "expected [time, value, inTangent, outTangent] or an object";
            return std::nullopt;
        }
        keys.push_back(key);
    }
    return Curve(std::move(keys));
}
