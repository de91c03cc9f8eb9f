/*
 * Reads the values of asset fields, checks them against their bounds and writes them back as JSON
 * or as reference text. The bounded kinds share one path: a ReadWatch notes the reader's problem
 * count, the reader converts the value, and the bound is tested only if that raised no problem and
 * the field exists. A refused value adds its own problem and yields the caller's fallback, which
 * is not itself tested. Describe and Outside work from the same stored bounds as Read, so a
 * changed bound must stay consistent across all three.
 */
#include "engine/platform/AssetFields.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <sstream>

using nlohmann::json;

namespace {
// Whether the read just made found a problem of its own (missing, mistyped, misshapen): it has
// been named and the value is the fallback, which needs no second look. A field of an object that
// was itself refused is not there either, and has nothing to check.
class ReadWatch final {
public:
    // Must be constructed before the read it watches, because the problem count taken here is the
    // baseline for Failed.
    ReadWatch(const AssetReader& _Reader, std::string_view _Field)
        : m_Reader(_Reader), m_Field(_Field), m_Before(_Reader.Errors().size()) {}
    // The Has test catches a field that is absent although the count did not move, so that its
    // fallback is not tested as if the file had supplied it.
    bool Failed() const { return m_Reader.Errors().size() != m_Before || !m_Reader.Has(m_Field); }

private:
    // Neither the reader nor the field name is owned, so a watch must not outlive the Read call
    // that made it.
    const AssetReader& m_Reader;
    std::string_view m_Field;
    std::size_t m_Before;
};

// Both ends are included. NaN fails the comparisons and is refused even where the bounds are
// infinite.
bool InSpan(float _Value, float _Min, float _Max) {
    return _Value >= _Min && _Value <= _Max;
}

// "from -100 to 100", "at least 0", "" for no bound.
std::string Span(float _Min, float _Max) {
    const bool low = std::isfinite(_Min), high = std::isfinite(_Max);
    if (low && high) return "from " + FieldBoundText(_Min) + " to " + FieldBoundText(_Max);
    if (low) return "at least " + FieldBoundText(_Min);
    if (high) return "at most " + FieldBoundText(_Max);
    return {};
}

// A number past the bound on the side that has one.
json PastBound(float _Min, float _Max) {
    // The step grows with the bound, since adding 1 to a very large float could round back to the
    // same number. A maximum of 60 gives 120, 0.5 gives 1.5, and a minimum of 0 with no maximum
    // gives -1. At least one bound must be finite.
    if (std::isfinite(_Max)) return FieldNumber(_Max + std::max(1.f, std::fabs(_Max)));
    return FieldNumber(_Min - std::max(1.f, std::fabs(_Min)));
}
} // namespace

// Goes through the shortest decimal text and parses that as a double. Casting 0.1f directly would
// give 0.10000000149011612 in the file, while this gives 0.1.
json FieldNumber(float _Value) {
    char text[32];
    const auto [end, error] = std::to_chars(text, text + sizeof text, _Value);
    if (error != std::errc()) return static_cast<double>(_Value);
    *end = '\0';
    return std::strtod(text, nullptr);
}

// Arrays recurse element by element, so nested lists such as curve keys get the same number
// formatting. Strings fall through to dump and keep their quotes.
std::string FieldText(const json& _Value) {
    if (_Value.is_array()) {
        std::string text = "[";
        for (std::size_t i = 0; i < _Value.size(); ++i)
            text += (i ? ", " : "") + FieldText(_Value[i]);
        return text + "]";
    }
    if (_Value.is_number_float()) {
        const double d = _Value.get<double>();
        // Drops the ".0" that dump would print for a whole float. The size limit keeps the cast
        // within long long and also turns away infinity, which equals its own truncation.
        if (d == std::trunc(d) && std::fabs(d) < 1e15) return std::to_string(static_cast<long long>(d));
    }
    return _Value.dump();
}

std::string FieldBoundText(float _Value) {
    std::ostringstream text;
    text << _Value;
    return text.str();
}

// ---- NumberField ----

bool NumberField::Fits(float _Value) const {
    // NaN fails these comparisons, so it is refused even by an unbounded field.
    return (m_AboveMin ? _Value > m_Min : _Value >= m_Min) && _Value <= m_Max;
}

std::string NumberField::Problem() const {
    if (m_AboveMin) {
        std::string text = "must be above " + FieldBoundText(m_Min);
        if (std::isfinite(m_Max)) text += " and at most " + FieldBoundText(m_Max);
        return text;
    }
    if (!std::isfinite(m_Max)) return "must be at least " + FieldBoundText(m_Min);
    return "must be between " + FieldBoundText(m_Min) + " and " + FieldBoundText(m_Max);
}

float NumberField::Read(const AssetReader& _Reader, std::string_view _Field, float _Fallback) const {
    const ReadWatch watch(_Reader, _Field);
    const float value = _Reader.Float(_Field, _Fallback);
    // Leaving here keeps a failed read to one problem: a fallback outside the bound would
    // otherwise be reported a second time.
    if (watch.Failed()) return _Fallback;
    if (Fits(value)) return value;
    _Reader.Fail(_Field, Problem());
    return _Fallback;
}

std::string NumberField::Describe() const {
    if (m_AboveMin)
        return "a number above " + FieldBoundText(m_Min) +
               (std::isfinite(m_Max) ? ", at most " + FieldBoundText(m_Max) : "");
    const std::string span = Span(m_Min, m_Max);
    return span.empty() ? "a number" : "a number " + span;
}

std::optional<json> NumberField::Outside() const {
    // The minimum itself is refused here, so it serves as the probe: Positive(60) is tried with 0,
    // and its upper bound is not probed.
    if (m_AboveMin) return FieldNumber(m_Min);
    if (!std::isfinite(m_Min) && !std::isfinite(m_Max)) return std::nullopt;
    return PastBound(m_Min, m_Max);
}

// ---- IntField ----

std::string IntField::Else() const {
    // A fragment for the end of a sentence, shared by the problem text and the description; empty
    // when no extra value was set.
    return m_Else ? ", or " + std::to_string(*m_Else) + " " + m_ElseMeaning : "";
}

int IntField::Read(const AssetReader& _Reader, std::string_view _Field, int _Fallback) const {
    const ReadWatch watch(_Reader, _Field);
    const int value = _Reader.Int(_Field, _Fallback);
    if (watch.Failed()) return _Fallback;
    // An unset m_Else compares unequal to every int, so the second test matters only after Or.
    // With AtLeast(0).Or(-1, ...), -1 passes and -2 is refused.
    if ((value >= m_Min && value <= m_Max) || value == m_Else) return value;
    if (m_Max == std::numeric_limits<int>::max())
        _Reader.Fail(_Field, "must be at least " + std::to_string(m_Min) + Else());
    else
        _Reader.Fail(_Field,
                     "must be between " + std::to_string(m_Min) + " and " + std::to_string(m_Max) + Else());
    return _Fallback;
}

std::string IntField::Describe() const {
    // The limits of int stand for "no bound", so they are left out of the text.
    const bool low = m_Min != std::numeric_limits<int>::min(),
               high = m_Max != std::numeric_limits<int>::max();
    std::string text = "a whole number";
    if (low && high)
        text += " from " + std::to_string(m_Min) + " to " + std::to_string(m_Max);
    else if (low)
        text += ", at least " + std::to_string(m_Min);
    else if (high)
        text += ", at most " + std::to_string(m_Max);
    return text + Else();
}

std::optional<json> IntField::Outside() const {
    // The upper side is preferred when there is one: Within(1, 10) gives 11.
    if (m_Max != std::numeric_limits<int>::max()) return static_cast<std::int64_t>(m_Max) + 1;
    // The value just below the minimum is no use as a probe when it is the extra one Read accepts:
    // AtLeast(0).Or(-1, ...) has no probe at all. Testing for the int limit first keeps m_Min - 1
    // from overflowing.
    if (m_Min != std::numeric_limits<int>::min() && m_Else != m_Min - 1)
        return static_cast<std::int64_t>(m_Min) - 1;
    return std::nullopt;
}

// ---- IntListField ----

std::vector<int> IntListField::Read(const AssetReader& _Reader, std::string_view _Field,
                                    const std::vector<int>& _Fallback) const {
    const ReadWatch watch(_Reader, _Field);
    const std::vector<int> values = _Reader.IntList(_Field);
    if (watch.Failed()) return _Fallback;
    bool ok = true;
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (values[i] >= m_Min) continue;
        // The loop carries on so that each low entry is named in one pass, but a single one
        // discards the whole list. An empty list passes.
        ok = false;
        _Reader.Fail(std::string(_Field) + "[" + std::to_string(i) + "]",
                     "must be at least " + std::to_string(m_Min));
    }
    return ok ? values : _Fallback;
}

// ---- TextField ----

std::string TextField::Read(const AssetReader& _Reader, std::string_view _Field,
                            const std::string& _Fallback) const {
    const ReadWatch watch(_Reader, _Field);
    std::string value = _Reader.String(_Field, _Fallback);
    if (watch.Failed()) return _Fallback;
    if (m_NotEmpty && value.empty()) {
        _Reader.Fail(_Field, "must not be empty");
        return _Fallback;
    }
    return value;
}

std::optional<json> TextField::Outside() const {
    if (m_NotEmpty) return json("");
    return std::nullopt;
}

// ---- PairField ----

Vec2 PairField::Read(const AssetReader& _Reader, std::string_view _Field, Vec2 _Fallback) const {
    const ReadWatch watch(_Reader, _Field);
    const Vec2 value = _Reader.Vector2(_Field, _Fallback);
    if (watch.Failed()) return _Fallback;
    // One value out of bounds refuses the pair; the good half is not kept.
    if (InSpan(value.x, m_Min, m_Max) && InSpan(value.y, m_Min, m_Max)) return value;
    _Reader.Fail(_Field,
                 "both values must be between " + FieldBoundText(m_Min) + " and " + FieldBoundText(m_Max));
    return _Fallback;
}

std::string PairField::Describe() const {
    const std::string span = Span(m_Min, m_Max);
    return span.empty() ? "[x, y]" : "[x, y], each " + span;
}

std::optional<json> PairField::Outside() const {
    if (!std::isfinite(m_Min) && !std::isfinite(m_Max)) return std::nullopt;
    const json past = PastBound(m_Min, m_Max);
    // Only the first value needs to be wrong. Within(0, 1) gives [2, 0], where the 0 is
    // acceptable.
    return json{past, std::isfinite(m_Min) ? FieldNumber(m_Min) : past};
}

// ---- SizeField ----

Vec2 SizeField::Read(const AssetReader& _Reader, std::string_view _Field, Vec2 _Fallback) const {
    const ReadWatch watch(_Reader, _Field);
    const Vec2 value = _Reader.Vector2(_Field, _Fallback);
    if (watch.Failed()) return _Fallback;
    if (value.x > 0.f && value.x <= m_Max && value.y > 0.f && value.y <= m_Max) return value;
    _Reader.Fail(_Field, "both sizes must be above 0 and at most " + FieldBoundText(m_Max));
    return _Fallback;
}

std::string SizeField::Describe() const {
    return "[width, height], each above 0, at most " + FieldBoundText(m_Max);
}

std::optional<json> SizeField::Outside() const {
    // The width sits exactly on the allowed maximum, so it is the zero height that gets the pair
    // refused.
    return json{FieldNumber(m_Max), 0};
}

// ---- RangeField ----

Vec2 RangeField::Read(const AssetReader& _Reader, std::string_view _Field, Vec2 _Fallback) const {
    const ReadWatch watch(_Reader, _Field);
    const Vec2 value = _Reader.Range(_Field, _Fallback);
    if (watch.Failed()) return _Fallback;
    // Only the bounds are tested here; the order of the two ends is not compared.
    if (InSpan(value.x, m_Min, m_Max) && InSpan(value.y, m_Min, m_Max)) return value;
    if (!std::isfinite(m_Max))
        _Reader.Fail(_Field, "both ends must be at least " + FieldBoundText(m_Min));
    else
        _Reader.Fail(_Field,
                     "both ends must be between " + FieldBoundText(m_Min) + " and " + FieldBoundText(m_Max));
    return _Fallback;
}

std::string RangeField::Describe() const {
    const std::string span = Span(m_Min, m_Max);
    return "[min, max], min not above max" + (span.empty() ? std::string() : ", both " + span);
}

std::optional<json> RangeField::Outside() const {
    if (!std::isfinite(m_Min) && !std::isfinite(m_Max)) return json{1, 0}; // min above max
    // Passing minus infinity as the maximum makes PastBound step below the minimum. Within(0, 10)
    // gives [-1, 0], which is still in order, so it is the bound that refuses it.
    if (std::isfinite(m_Min))
        return json{PastBound(m_Min, -std::numeric_limits<float>::infinity()), FieldNumber(m_Min)};
    // With only a maximum, the upper end goes past it and the pair stays in order: 10 gives [10,
    // 20].
    return json{FieldNumber(m_Max), PastBound(m_Min, m_Max)};
}

// ---- PointField ----

Vec3 PointField::Read(const AssetReader& _Reader, std::string_view _Field, Vec3 _Fallback) const {
    const ReadWatch watch(_Reader, _Field);
    const Vec3 value = _Reader.Vector3(_Field, _Fallback);
    if (watch.Failed()) return _Fallback;
    if (InSpan(value.x, -m_Extent, m_Extent) && InSpan(value.y, -m_Extent, m_Extent) &&
        InSpan(value.z, -m_Extent, m_Extent))
        return value;
    _Reader.Fail(_Field, "every coordinate must be between " + FieldBoundText(-m_Extent) + " and " +
                             FieldBoundText(m_Extent));
    return _Fallback;
}

std::string PointField::Describe() const {
    return "[x, y, z], each " + Span(-m_Extent, m_Extent);
}

std::optional<json> PointField::Outside() const {
    // Twice the extent on the negative side of y: 100 gives [0, -200, 0]. This lies outside only
    // when the extent is above 0.
    return json{0, FieldNumber(-2.f * m_Extent), 0};
}

// ---- CountsField ----

std::string CountsField::Problem() const {
    return "expected " + m_Shape + ", whole numbers from " + std::to_string(m_Min) + " to " +
           std::to_string(m_Max);
}

Vec2i CountsField::Read(const AssetReader& _Reader, std::string_view _Field, Vec2i _Fallback) const {
    const ReadWatch watch(_Reader, _Field);
    // The pair is read as floats, so the fallback is converted just for this call. Failures return
    // the original integers, which spares large ones the rounding.
    const Vec2 v =
        _Reader.Vector2(_Field, {static_cast<float>(_Fallback.x), static_cast<float>(_Fallback.y)});
    if (watch.Failed()) return _Fallback;
    const auto count = [&](float _V) {
        // The range comes first so that NaN or a far-off value does not reach the cast to int. The
        // round trip then refuses fractions: 2.5 becomes 2, which differs.
        return _V >= static_cast<float>(m_Min) && _V <= static_cast<float>(m_Max) &&
               _V == static_cast<float>(static_cast<int>(_V));
    };
    if (count(v.x) && count(v.y)) return {static_cast<int>(v.x), static_cast<int>(v.y)};
    _Reader.Fail(_Field, Problem());
    return _Fallback;
}

std::string CountsField::Describe() const {
    return m_Shape + ", whole numbers from " + std::to_string(m_Min) + " to " + std::to_string(m_Max);
}

// ---- ColourField, CurveField ----

json ColourField::Json(Color _Value) const {
    const float channels[] = {_Value.r, _Value.g, _Value.b, _Value.a};
    char text[10] = "#";
    bool exact = true;
    for (int i = 0; i < 4; ++i) {
        // A channel of 0.5 rounds to 128, and 128 / 255 is about 0.502, so the colour is not exact
        // and is written as four numbers.
        const long byte = std::lround(channels[i] * 255.f);
        exact = exact && byte >= 0 && byte <= 255 && static_cast<float>(byte) / 255.f == channels[i];
        // Each pass writes two digits and a terminator that the next pass overwrites, ending at
        // "#RRGGBBAA" in exactly 10 chars. The clamp holds channels outside 0 to 1 to two digits.
        std::snprintf(text + 1 + 2 * i, 3, "%02lX", std::clamp(byte, 0L, 255L));
    }
    if (!exact)
        return {FieldNumber(_Value.r), FieldNumber(_Value.g), FieldNumber(_Value.b), FieldNumber(_Value.a)};
    // Opaque colours are written without their alpha.
    if (_Value.a == 1.f) text[7] = '\0';
    return std::string(text);
}

json CurveField::Json(const Curve& _Value) const {
    // Starting from an explicit array makes a curve without keys come out as [] and not null.
    json keys = json::array();
    for (const Keyframe& key : _Value.GetKeys())
        keys.push_back({FieldNumber(key.time), FieldNumber(key.value), FieldNumber(key.inTangent),
                        FieldNumber(key.outTangent)});
    return keys;
}
