/*
 * Checks and converts the fields of JSON objects, gathering mistakes instead of stopping at the
 * first. A getter looks its field up through Find, which notes the name as asked, then checks the
 * type; on a problem it records a message and returns a neutral value, a default or nothing.
 * Nested readers share one State with their parent, so an error in a child also turns the parent's
 * Ok() false. ReportUnknownFields compares the names present with the names asked, so it has to
 * run after all the reads.
 */
#include "engine/platform/AssetReader.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>

#include "engine/core/Log.h"
#include "engine/platform/AssetFolder.h"
#include "engine/platform/AssetProblems.h"

using nlohmann::json;

namespace {
// Static because readers made for a bad or missing object keep its address after the call that
// made them.
const json& EmptyObject() {
    static const json s_Empty = json::object();
    return s_Empty;
}
// Static because Array returns it by reference.
const json& EmptyArray() {
    static const json s_Empty = json::array();
    return s_Empty;
}

// Edits (insertions, deletions, substitutions) from one name to the other, letter case aside.
std::size_t Distance(std::string_view _A, std::string_view _B) {
    // One row of the edit-distance table, reused for each letter of _A. Before pass i, row[j] is
    // the cost of turning the first i - 1 letters of _A into the first j of _B. "m_Colour" to
    // "m_Color" ends at 1, for the one deleted letter.
    std::vector<std::size_t> row(_B.size() + 1);
    for (std::size_t j = 0; j <= _B.size(); ++j)
        row[j] = j;
    for (std::size_t i = 1; i <= _A.size(); ++i) {
        std::size_t diagonal = row[0];
        row[0] = i;
        for (std::size_t j = 1; j <= _B.size(); ++j) {
            // Saved before it is overwritten, since the next column needs the old value as its
            // diagonal.
            const std::size_t above = row[j];
            // The casts matter: std::tolower is undefined for negative values, which a plain char
            // can hold in non-ASCII text.
            const bool same = std::tolower(static_cast<unsigned char>(_A[i - 1])) ==
                              std::tolower(static_cast<unsigned char>(_B[j - 1]));
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (same ? 0 : 1)});
            diagonal = above;
        }
    }
    return row[_B.size()];
}

std::string Describe(const json& _Value) {
    switch (_Value.type()) {
    case json::value_t::null:
        return "null";
    case json::value_t::boolean:
        return "a boolean";
    case json::value_t::string:
        return "a string";
    case json::value_t::array:
        return "an array";
    case json::value_t::object:
        return "an object";
    // Numbers end up here and are shown by value, so a message can read "expected an integer, got
    // 2.5".
    default:
        return _Value.dump();
    }
}
} // namespace

AssetReader::AssetReader(const json& _Json, std::string _FileName)
    : AssetReader(std::make_shared<State>(), &_Json, "", true) {
    // The delegated constructor has already stored _Json as valid. A root that is no object is
    // reported once here, and clearing m_Valid then keeps Find from adding a "missing" for each
    // field.
    m_State->fileName = std::move(_FileName);
    if (!_Json.is_object()) {
        Record(m_State->fileName + ": expected a JSON object, got " + Describe(_Json));
        m_Valid = false;
    }
}

// Messages name the file by its full path, not by the short fileName.
AssetReader::AssetReader(const AssetFile& _File) : AssetReader(_File.json, _File.path.string()) {}

AssetReader::AssetReader(std::shared_ptr<State> _State, const json* _Json, std::string _Prefix, bool _Valid)
    : m_State(std::move(_State)), m_Json(_Json), m_Prefix(std::move(_Prefix)), m_Valid(_Valid) {
    // Objects are told apart by address, so the JSON must not be changed or moved while its
    // readers are in use. When an object is read a second time, emplace inserts nothing: the names
    // asked earlier are kept and the object is listed once. Placeholders for bad objects come with
    // _Valid false and are not registered.
    if (m_Valid && m_Json->is_object() &&
        m_State->asked.emplace(m_Json, std::set<std::string, std::less<>>{}).second)
        m_State->objects.emplace_back(m_Json, m_Prefix);
}

void AssetReader::Ask(std::string_view _Field) const {
    auto it = m_State->asked.find(m_Json);
    // An object with no entry belongs to an invalid reader and is ignored. The set is searched by
    // string_view first, so a name asked again builds no new string. The method can be const
    // because only the shared State changes.
    if (it != m_State->asked.end() && it->second.find(_Field) == it->second.end()) it->second.emplace(_Field);
}

std::string AssetReader::FieldName(std::string_view _Field) const {
    // The prefix already ends in a dot: "m_Stats[1]." and "m_BaseValue" give
    // "m_Stats[1].m_BaseValue".
    return m_Prefix + std::string(_Field);
}

void AssetReader::Record(const std::string& _Message) const {
    AssetProblems::Report(_Message);
    // Kept even when an open AssetProblems scope drops the line as a repeat, so Ok() is false for
    // each reader of a bad file, not only the first.
    m_State->errors.push_back(_Message);
}

void AssetReader::Fail(std::string_view _Field, std::string_view _What) const {
    Record(m_State->fileName + ": field \"" + FieldName(_Field) + "\": " + std::string(_What));
}

void AssetReader::WrongType(const std::string& _FieldName, std::string_view _Expected,
                            const json& _Value) const {
    Record(m_State->fileName + ": field \"" + _FieldName + "\": expected " + std::string(_Expected) +
           ", got " + Describe(_Value));
}

bool AssetReader::Has(std::string_view _Field) const {
    Ask(_Field);
    // A field whose value is null counts as present. The is_object test is needed because m_Valid
    // is not looked at here.
    return m_Json->is_object() && m_Json->find(_Field) != m_Json->end();
}

const json* AssetReader::Find(std::string_view _Field, bool _Required) const {
    // The object itself was already reported, so its fields are neither noted nor reported as
    // missing.
    if (!m_Valid) return nullptr;
    Ask(_Field);
    auto it = m_Json->find(_Field);
    // Points into the borrowed JSON, so nothing is copied until a getter converts the value.
    if (it != m_Json->end()) return &*it;
    if (_Required) Fail(_Field, "missing");
    return nullptr;
}

std::optional<int> AssetReader::ReadInt(const std::string& _FieldName, const json& _Value) const {
    // True for signed and unsigned integers, but not for 3.0, which is stored as a float and
    // therefore refused.
    if (_Value.is_number_integer()) {
        // Unsigned values above int64 would wrap in get<int64_t>(); compare them unsigned.
        const bool fits =
            _Value.is_number_unsigned()
                ? _Value.get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<int>::max())
                : _Value.get<std::int64_t>() >= std::numeric_limits<int>::min() &&
                      _Value.get<std::int64_t>() <= std::numeric_limits<int>::max();
        // The range is checked first, so neither conversion changes the value: 2147483647 passes,
        // 2147483648 is an error.
        if (fits) return static_cast<int>(_Value.get<std::int64_t>());
        WrongType(_FieldName, "a 32-bit integer", _Value);
        return std::nullopt;
    }
    WrongType(_FieldName, "an integer", _Value);
    return std::nullopt;
}

std::optional<float> AssetReader::ReadFloat(const std::string& _FieldName, const json& _Value) const {
    if (!_Value.is_number()) {
        WrongType(_FieldName, "a number", _Value);
        return std::nullopt;
    }
    const double d = _Value.get<double>();
    // Compared as a double because converting one beyond the float range is undefined. 1e39 is
    // refused; 0.1 is merely rounded to the nearest float.
    if (std::fabs(d) > static_cast<double>(std::numeric_limits<float>::max())) {
        WrongType(_FieldName, "a number in the float range", _Value);
        return std::nullopt;
    }
    return static_cast<float>(d);
}

int AssetReader::Int(std::string_view _Field) const {
    const json* v = Find(_Field, true);
    // A missing field and a wrong type both give 0, so only Ok() or Errors() tells them from a
    // real 0.
    return v ? ReadInt(FieldName(_Field), *v).value_or(0) : 0;
}

float AssetReader::Float(std::string_view _Field) const {
    const json* v = Find(_Field, true);
    return v ? ReadFloat(FieldName(_Field), *v).value_or(0.f) : 0.f;
}

bool AssetReader::Bool(std::string_view _Field) const {
    const json* v = Find(_Field, true);
    if (!v) return false;
    if (v->is_boolean()) return v->get<bool>();
    WrongType(FieldName(_Field), "true or false", *v);
    return false;
}

std::string AssetReader::String(std::string_view _Field) const {
    const json* v = Find(_Field, true);
    if (!v) return {};
    if (v->is_string()) return v->get<std::string>();
    WrongType(FieldName(_Field), "a string", *v);
    return {};
}

const json& AssetReader::Array(std::string_view _Field) const {
    const json* v = Find(_Field, true);
    // With an empty array as the fallback, the list getters just loop zero times after a failure
    // and need no check of their own.
    if (!v) return EmptyArray();
    if (v->is_array()) return *v;
    WrongType(FieldName(_Field), "an array", *v);
    return EmptyArray();
}

std::vector<int> AssetReader::IntList(std::string_view _Field) const {
    std::vector<int> out;
    const json& list = Array(_Field);
    // A bad element becomes 0 instead of being dropped, so positions still match the JSON: [1,
    // "x", 3] gives 1, 0, 3 and one error naming element [1].
    for (std::size_t i = 0; i < list.size(); ++i)
        out.push_back(ReadInt(FieldName(_Field) + "[" + std::to_string(i) + "]", list[i]).value_or(0));
    return out;
}

std::vector<float> AssetReader::FloatList(std::string_view _Field) const {
    std::vector<float> out;
    const json& list = Array(_Field);
    for (std::size_t i = 0; i < list.size(); ++i)
        out.push_back(ReadFloat(FieldName(_Field) + "[" + std::to_string(i) + "]", list[i]).value_or(0.f));
    return out;
}

std::vector<std::string> AssetReader::StringList(std::string_view _Field) const {
    std::vector<std::string> out;
    const json& list = Array(_Field);
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i].is_string()) {
            out.push_back(list[i].get<std::string>());
        } else {
            WrongType(FieldName(_Field) + "[" + std::to_string(i) + "]", "a string", list[i]);
            // An empty string holds the place, so later elements keep their index.
            out.emplace_back();
        }
    }
    return out;
}

AssetReader AssetReader::Object(std::string_view _Field) const {
    const std::string name = FieldName(_Field);
    const json* v = Find(_Field, true);
    if (v && v->is_object()) return AssetReader(m_State, v, name + ".", true);
    if (v) WrongType(name, "an object", *v);
    // The invalid reader answers nested reads with neutral values and stays quiet, so one missing
    // object costs one error, not one for each field inside it.
    return AssetReader(m_State, &EmptyObject(), name + ".", false);
}

std::vector<AssetReader> AssetReader::Objects(std::string_view _Field) const {
    std::vector<AssetReader> out;
    const json& list = Array(_Field);
    for (std::size_t i = 0; i < list.size(); ++i) {
        const std::string name = FieldName(_Field) + "[" + std::to_string(i) + "]";
        const bool isObject = list[i].is_object();
        if (!isObject) WrongType(name, "an object", list[i]);
        // A bad element still gets a reader, an invalid one, so the index in the result is the
        // index in the JSON.
        out.push_back(AssetReader(m_State, isObject ? &list[i] : &EmptyObject(), name + ".", isObject));
    }
    return out;
}

int AssetReader::Int(std::string_view _Field, int _Default) const {
    const json* v = Find(_Field, true);
    // The default replaces the value but not the error: with _Default 5, an absent field gives 5
    // and Ok() is false.
    return v ? ReadInt(FieldName(_Field), *v).value_or(_Default) : _Default;
}

float AssetReader::Float(std::string_view _Field, float _Default) const {
    const json* v = Find(_Field, true);
    return v ? ReadFloat(FieldName(_Field), *v).value_or(_Default) : _Default;
}

bool AssetReader::Bool(std::string_view _Field, bool _Default) const {
    const json* v = Find(_Field, true);
    if (!v) return _Default;
    if (v->is_boolean()) return v->get<bool>();
    WrongType(FieldName(_Field), "true or false", *v);
    return _Default;
}

std::string AssetReader::String(std::string_view _Field, const std::string& _Default) const {
    const json* v = Find(_Field, true);
    if (!v) return _Default;
    if (v->is_string()) return v->get<std::string>();
    WrongType(FieldName(_Field), "a string", *v);
    return _Default;
}

std::optional<std::vector<float>> AssetReader::ReadNumbers(std::string_view _Field, std::size_t _Count,
                                                           std::string_view _Shape) const {
    const json* v = Find(_Field, true);
    if (!v) return std::nullopt;
    // is_array has to be tested too, since size() also counts the members of an object: {"a": 1,
    // "b": 2} has size 2.
    if (!v->is_array() || v->size() != _Count) {
        WrongType(FieldName(_Field), _Shape, *v);
        return std::nullopt;
    }
    std::vector<float> numbers;
    for (std::size_t i = 0; i < _Count; ++i) {
        const std::optional<float> n = ReadFloat(FieldName(_Field) + "[" + std::to_string(i) + "]", (*v)[i]);
        // All or nothing: the first bad element ends the read, so later ones are not reported,
        // unlike in FloatList.
        if (!n) return std::nullopt;
        numbers.push_back(*n);
    }
    return numbers;
}

Vec2 AssetReader::Vector2(std::string_view _Field, Vec2 _Default) const {
    const std::optional<std::vector<float>> n = ReadNumbers(_Field, 2, "[x, y]");
    return n ? Vec2{(*n)[0], (*n)[1]} : _Default;
}

Vec3 AssetReader::Vector3(std::string_view _Field, Vec3 _Default) const {
    const std::optional<std::vector<float>> n = ReadNumbers(_Field, 3, "[x, y, z]");
    return n ? Vec3{(*n)[0], (*n)[1], (*n)[2]} : _Default;
}

Vec2 AssetReader::Range(std::string_view _Field, Vec2 _Default) const {
    const std::optional<std::vector<float>> n = ReadNumbers(_Field, 2, "[min, max]");
    if (!n) return _Default;
    // Equal ends are allowed, so [2, 2] passes. [3, 1] is refused as a whole and not swapped.
    if ((*n)[0] > (*n)[1]) {
        Fail(_Field, "min is above max");
        return _Default;
    }
    return {(*n)[0], (*n)[1]};
}

Color AssetReader::Colour(std::string_view _Field, Color _Default) const {
    const json* v = Find(_Field, true);
    if (!v) return _Default;
    if (!v->is_string()) {
        WrongType(FieldName(_Field), "a colour \"#RRGGBB\" or \"#RRGGBBAA\"", *v);
        return _Default;
    }
    const std::string text = v->get<std::string>();
    if (const std::optional<Color> colour = Color::ParseHex(text)) return *colour;
    // Built by hand because WrongType would describe the value only as "a string", without the
    // text that was wrong.
    Fail(_Field, "expected a colour \"#RRGGBB\" or \"#RRGGBBAA\", got \"" + text + "\"");
    return _Default;
}

Curve AssetReader::FloatCurve(std::string_view _Field, const Curve& _Default) const {
    const json* v = Find(_Field, true);
    if (!v) return _Default;
    std::string error;
    // The value is passed on whatever its type, and the error text that FromJson fills in becomes
    // the message for this field.
    if (std::optional<Curve> curve = Curve::FromJson(*v, error)) return *std::move(curve);
    Fail(_Field, error);
    return _Default;
}

std::optional<int> AssetReader::OptionalInt(std::string_view _Field) const {
    const json* v = Find(_Field, false);
    // Absent and mistyped both give nothing, but only the mistyped one makes Ok() false. An
    // explicit null is present, so it counts as mistyped.
    return v ? ReadInt(FieldName(_Field), *v) : std::nullopt;
}

std::optional<float> AssetReader::OptionalFloat(std::string_view _Field) const {
    const json* v = Find(_Field, false);
    return v ? ReadFloat(FieldName(_Field), *v) : std::nullopt;
}

std::optional<bool> AssetReader::OptionalBool(std::string_view _Field) const {
    const json* v = Find(_Field, false);
    if (!v) return std::nullopt;
    if (v->is_boolean()) return v->get<bool>();
    WrongType(FieldName(_Field), "true or false", *v);
    return std::nullopt;
}

std::optional<std::string> AssetReader::OptionalString(std::string_view _Field) const {
    const json* v = Find(_Field, false);
    if (!v) return std::nullopt;
    if (v->is_string()) return v->get<std::string>();
    WrongType(FieldName(_Field), "a string", *v);
    return std::nullopt;
}

void AssetReader::ReportUnknownFields() const {
    // The flag sits in the shared State, so one call on any reader of the file uses it up. Fields
    // asked for after that call have already been judged.
    if (m_State->unknownReported) return;
    m_State->unknownReported = true;
    // The list covers the whole State, whichever reader is called. A nested object no reader was
    // made for is not in it: its own name may be reported through its parent, but not the fields
    // inside it.
    for (const auto& [object, prefix] : m_State->objects) {
        // at() finds an entry because the constructor adds an object to both containers together.
        const auto& asked = m_State->asked.at(object);
        for (const auto& [name, value] : object->items()) {
            if (asked.find(name) != asked.end()) continue;
            // A near name is a likely misspelling; far ones would only mislead.
            std::string closest;
            // One more than the largest distance accepted. A name of 8 letters starts at 3 and
            // allows up to 2 edits; one of 16 starts at 5 and allows 4.
            std::size_t best = std::max<std::size_t>(2, name.size() / 4) + 1;
            for (const std::string& known : asked) {
                const std::size_t d = Distance(name, known);
                // Strictly less, so on a tie the first name in the set's sorted order stays.
                if (d < best) {
                    best = d;
                    closest = known;
                }
            }
            std::string message = m_State->fileName + ": unknown field \"" + prefix + name + "\"";
            if (!closest.empty()) message += " (did you mean \"" + prefix + closest + "\"?)";
            // Recording makes Ok() false, so a loader that wants unknown fields to count has to
            // test Ok() after this call.
            Record(message);
        }
    }
}
