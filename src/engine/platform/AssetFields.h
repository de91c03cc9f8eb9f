#pragma once
// AssetFields: the one description of a designer struct's fields, as a spawn table binds each map
// field once. An entry names the field in the file, the member it fills and the kind of value it
// takes, bound included; the member's initialiser is its default. Everything about the fields
// follows from that one list:
//   - Read: the file's values into the struct. A missing, mistyped or out-of-bound field is one
//     problem on the reader ("<file>: field "<name>": must be above 0") and keeps its default.
//     Every described field is asked for, so the reader's unknown-field report names exactly the
//     fields the description lacks, with the nearest described one.
//   - ToJson: the value as the file would write it, to compare a shipped file with the defaults.
//   - Describe: the rows of the data reference (field, value, default).
//   - Probes: a value just past each bound, for the tests to try on every field.
//
//     const AssetFields<ViewTuning>& ViewFields() {
//         static const AssetFields<ViewTuning> s_Fields{
//             Field("m_FadeInDuration", &ViewTuning::m_FadeInDuration, NumberField::Positive()),
//             Field("m_FadeOutDuration", &ViewTuning::m_FadeOutDuration, NumberField::Positive()),
//         };
//         return s_Fields;
//     }
//
// A kind reads and shows the values of one C++ type M:
//   M Read(const AssetReader&, std::string_view field, const M& fallback) const
//       the file's value, or the fallback once the problem is named on the reader
//   std::string Describe() const                      "a number above 0, at most 60"
//   nlohmann::json Json(const M&) const               the value as the file writes it
//   std::optional<nlohmann::json> Outside() const     a value its bound refuses, if it has one
// The engine's kinds are below; the game adds its own (templates, sprites) the same way.
#include <functional>
#include <initializer_list>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/math/Color.h"
#include "engine/math/Curve.h"
#include "engine/math/Vec2.h"
#include "engine/math/Vec2i.h"
#include "engine/math/Vec3.h"
#include "engine/platform/AssetReader.h"

// The data reference of a description: a row per field, and the rules between fields.
struct FieldReference {
    struct Row {
        std::string field;     // its path in the file: "Player.m_HitOffset"
        std::string value;     // what it takes: "a number from -100 to 100"
        std::string byDefault; // the default as the file writes it; empty for none
    };
    std::vector<Row> rows;
    std::vector<std::string> rules;
};

// A field and a value its bound refuses.
struct FieldProbe {
    std::string field;
    nlohmann::json value;
};

// The number as the file writes it: the shortest decimal that reads back as the same float.
nlohmann::json FieldNumber(float _Value);
// A value as a designer writes it, for the reference: "4000", "[0, -5.5, 0]", "\"Opponents\"".
std::string FieldText(const nlohmann::json& _Value);
// A float as bounds are written in problems: "10", "0.5", "1e+06".
std::string FieldBoundText(float _Value);

template <class T> struct FieldEntry {
    std::function<void(const AssetReader&, T&)> read;
    std::function<void(const T&, nlohmann::json&)> toJson;
    std::function<void(const T&, const std::string& _Prefix, FieldReference&)> describe;
    std::function<void(const std::string& _Prefix, std::vector<FieldProbe>&)> probes;
    // Copies the entry's fields from one value to another (for fields two structs share).
    std::function<void(const T&, T&)> copy;
    // A rule's check, given the value as it was before the read; a rule has no read.
    std::function<void(const AssetReader&, T&, const T& _Before)> check;
};

template <class T> class AssetFields final {
public:
    AssetFields(std::initializer_list<FieldEntry<T>> _Entries) : m_Entries(_Entries) {
        for (const FieldEntry<T>& entry : m_Entries)
            m_HasRules = m_HasRules || static_cast<bool>(entry.check);
    }

    // In the order of the entries: a later entry (a rule, a template checked by building it) may
    // rely on the fields read before it.
    void Read(const AssetReader& _Reader, T& _Value) const {
        std::optional<T> before;
        if (m_HasRules) before = _Value;
        for (const FieldEntry<T>& entry : m_Entries) {
            if (entry.check)
                entry.check(_Reader, _Value, *before);
            else
                entry.read(_Reader, _Value);
        }
    }
    nlohmann::json ToJson(const T& _Value) const {
        nlohmann::json json = nlohmann::json::object();
        for (const FieldEntry<T>& entry : m_Entries)
            if (entry.toJson) entry.toJson(_Value, json);
        return json;
    }
    void Describe(const T& _Defaults, const std::string& _Prefix, FieldReference& _Out) const {
        for (const FieldEntry<T>& entry : m_Entries)
            entry.describe(_Defaults, _Prefix, _Out);
    }
    std::vector<FieldProbe> Probes(const std::string& _Prefix = {}) const {
        std::vector<FieldProbe> probes;
        for (const FieldEntry<T>& entry : m_Entries)
            if (entry.probes) entry.probes(_Prefix, probes);
        return probes;
    }
    void Copy(const T& _From, T& _To) const {
        for (const FieldEntry<T>& entry : m_Entries)
            if (entry.copy) entry.copy(_From, _To);
    }

private:
    std::vector<FieldEntry<T>> m_Entries;
    bool m_HasRules = false;
};

// ---- entries ----

// A member of a member, as one accessor: Path(&MainObjectSide::m_Tuning, &MainObjectTuning::m_HitOffset).
template <class T, class U, class M> struct MemberPath {
    U T::*outer;
    M U::*inner;
    M& operator()(T& _V) const { return _V.*outer.*inner; }
    const M& operator()(const T& _V) const { return _V.*outer.*inner; }
};
template <class T, class U, class M> MemberPath<T, U, M> Path(U T::*_Outer, M U::*_Inner) {
    return {_Outer, _Inner};
}

// One field: _Access gives the member of a T, const or not: a member pointer, a Path, or for
// anything else a callable ([](auto& _S) -> auto& { return _S.m_Sprites[0]; }).
template <class T, class Access, class Kind>
requires(!std::is_member_pointer_v<Access>) FieldEntry<T> Field(std::string _Name, Access _Access,
                                                                Kind _Kind) {
    FieldEntry<T> e;
    e.read = [=](const AssetReader& _R, T& _V) {
        auto& member = std::invoke(_Access, _V);
        member = _Kind.Read(_R, _Name, member);
    };
    e.toJson = [=](const T& _V, nlohmann::json& _J) { _J[_Name] = _Kind.Json(std::invoke(_Access, _V)); };
    e.describe = [=](const T& _V, const std::string& _Prefix, FieldReference& _Out) {
        _Out.rows.push_back(
            {_Prefix + _Name, _Kind.Describe(), FieldText(_Kind.Json(std::invoke(_Access, _V)))});
    };
    e.probes = [=](const std::string& _Prefix, std::vector<FieldProbe>& _Out) {
        if (std::optional<nlohmann::json> outside = _Kind.Outside())
            _Out.push_back({_Prefix + _Name, *outside});
    };
    e.copy = [=](const T& _From, T& _To) { std::invoke(_Access, _To) = std::invoke(_Access, _From); };
    return e;
}
template <class T, class M, class Kind> FieldEntry<T> Field(std::string _Name, M T::*_Member, Kind _Kind) {
    return Field<T>(
        std::move(_Name), [_Member](auto& _V) -> auto& { return _V.*_Member; }, std::move(_Kind));
}
template <class T, class U, class M, class Kind>
FieldEntry<T> Field(std::string _Name, MemberPath<T, U, M> _Path, Kind _Kind) {
    return Field<T>(
        std::move(_Name), [_Path](auto& _V) -> auto& { return _Path(_V); }, std::move(_Kind));
}

// A field holding an object of its own, described by _Fields.
template <class T, class Access, class U>
requires(!std::is_member_pointer_v<Access>) FieldEntry<T> Section(std::string _Name, Access _Access,
                                                                  const AssetFields<U>& _Fields) {
    const AssetFields<U>* fields = &_Fields;
    FieldEntry<T> e;
    e.read = [=](const AssetReader& _R, T& _V) { fields->Read(_R.Object(_Name), std::invoke(_Access, _V)); };
    // An object read in two entries (some of its fields wait for others) is one object in the file.
    e.toJson = [=](const T& _V, nlohmann::json& _J) {
        _J[_Name].update(fields->ToJson(std::invoke(_Access, _V)));
    };
    e.describe = [=](const T& _V, const std::string& _Prefix, FieldReference& _Out) {
        fields->Describe(std::invoke(_Access, _V), _Prefix + _Name + ".", _Out);
    };
    e.probes = [=](const std::string& _Prefix, std::vector<FieldProbe>& _Out) {
        for (FieldProbe& probe : fields->Probes(_Prefix + _Name + "."))
            _Out.push_back(std::move(probe));
    };
    e.copy = [=](const T& _From, T& _To) { std::invoke(_Access, _To) = std::invoke(_Access, _From); };
    return e;
}
template <class T, class U>
FieldEntry<T> Section(std::string _Name, U T::*_Member, const AssetFields<U>& _Fields) {
    return Section<T>(
        std::move(_Name), [_Member](auto& _V) -> auto& { return _V.*_Member; }, _Fields);
}
template <class T, class U, class M>
FieldEntry<T> Section(std::string _Name, MemberPath<T, U, M> _Path, const AssetFields<M>& _Fields) {
    return Section<T>(
        std::move(_Name), [_Path](auto& _V) -> auto& { return _Path(_V); }, _Fields);
}

// The fields of a member struct, written in this object beside the others.
template <class T, class Access, class U>
requires(!std::is_member_pointer_v<Access>) FieldEntry<T> Inline(Access _Access,
                                                                 const AssetFields<U>& _Fields) {
    const AssetFields<U>* fields = &_Fields;
    FieldEntry<T> e;
    e.read = [=](const AssetReader& _R, T& _V) { fields->Read(_R, std::invoke(_Access, _V)); };
    e.toJson = [=](const T& _V, nlohmann::json& _J) { _J.update(fields->ToJson(std::invoke(_Access, _V))); };
    e.describe = [=](const T& _V, const std::string& _Prefix, FieldReference& _Out) {
        fields->Describe(std::invoke(_Access, _V), _Prefix, _Out);
    };
    e.probes = [=](const std::string& _Prefix, std::vector<FieldProbe>& _Out) {
        for (FieldProbe& probe : fields->Probes(_Prefix))
            _Out.push_back(std::move(probe));
    };
    e.copy = [=](const T& _From, T& _To) {
        fields->Copy(std::invoke(_Access, _From), std::invoke(_Access, _To));
    };
    return e;
}
template <class T, class U> FieldEntry<T> Inline(U T::*_Member, const AssetFields<U>& _Fields) {
    return Inline<T>(
        [_Member](auto& _V) -> auto& { return _V.*_Member; }, _Fields);
}
template <class T, class U, class M>
FieldEntry<T> Inline(MemberPath<T, U, M> _Path, const AssetFields<M>& _Fields) {
    return Inline<T>(
        [_Path](auto& _V) -> auto& { return _Path(_V); }, _Fields);
}

// A field the file may leave out: absent, the member keeps its default and nothing is named.
template <class T, class M, class Kind> FieldEntry<T> Optional(std::string _Name, M T::*_Member, Kind _Kind) {
    FieldEntry<T> e = Field(_Name, _Member, _Kind);
    e.read = [=](const AssetReader& _R, T& _V) {
        if (_R.Has(_Name)) _V.*_Member = _Kind.Read(_R, _Name, _V.*_Member);
    };
    const auto describe = e.describe;
    e.describe = [=](const T& _V, const std::string& _Prefix, FieldReference& _Out) {
        describe(_V, _Prefix, _Out);
        _Out.rows.back().value += "; may be left out";
    };
    return e;
}

// A list of objects, each described by _Fields and read from that description's defaults.
template <class T, class U>
FieldEntry<T> List(std::string _Name, std::vector<U> T::*_Member, const AssetFields<U>& _Fields) {
    const AssetFields<U>* fields = &_Fields;
    FieldEntry<T> e;
    e.read = [=](const AssetReader& _R, T& _V) {
        std::vector<U> list;
        for (const AssetReader& element : _R.Objects(_Name))
            fields->Read(element, list.emplace_back());
        _V.*_Member = std::move(list);
    };
    e.toJson = [=](const T& _V, nlohmann::json& _J) {
        nlohmann::json list = nlohmann::json::array();
        for (const U& element : _V.*_Member)
            list.push_back(fields->ToJson(element));
        _J[_Name] = std::move(list);
    };
    e.describe = [=](const T&, const std::string& _Prefix, FieldReference& _Out) {
        _Out.rows.push_back({_Prefix + _Name, "a list of objects, each with the fields below", "[]"});
        fields->Describe(U{}, _Prefix + _Name + "[].", _Out);
    };
    // Tried on the first element.
    e.probes = [=](const std::string& _Prefix, std::vector<FieldProbe>& _Out) {
        for (FieldProbe& probe : fields->Probes(_Prefix + _Name + "[0]."))
            _Out.push_back(std::move(probe));
    };
    e.copy = [=](const T& _From, T& _To) { _To.*_Member = _From.*_Member; };
    return e;
}

// The fields of a base class, read into the derived value beside its own.
template <class T, class U> FieldEntry<T> Base(const AssetFields<U>& _Fields) {
    static_assert(std::is_base_of_v<U, T>);
    return Inline<T>(
        [](auto& _V) -> auto& {
            if constexpr (std::is_const_v<std::remove_reference_t<decltype(_V)>>)
                return static_cast<const U&>(_V);
            else
                return static_cast<U&>(_V);
        },
        _Fields);
}

// Fields written once in this object that several members hold alike (what both bases share):
// read into the first, then copied to the others.
template <class T, class U, class First, class... Others>
FieldEntry<T> Shared(const AssetFields<U>& _Fields, First _First, Others... _Others) {
    FieldEntry<T> e = Inline<T>(_First, _Fields);
    const AssetFields<U>* fields = &_Fields;
    e.read = [=](const AssetReader& _R, T& _V) {
        fields->Read(_R, std::invoke(_First, _V));
        (fields->Copy(std::invoke(_First, _V), std::invoke(_Others, _V)), ...);
    };
    return e;
}

// A rule between fields, checked once they are read: _Check names what is wrong on the reader and
// puts back the defaults it refuses (_Before is the value as it was before the read).
template <class T>
FieldEntry<T> Rule(std::string _Text,
                   std::function<void(const AssetReader&, T& _Value, const T& _Before)> _Check) {
    FieldEntry<T> e;
    e.check = std::move(_Check);
    e.describe = [=](const T&, const std::string& _Prefix, FieldReference& _Out) {
        _Out.rules.push_back(_Prefix.empty() ? _Text
                                             : "`" + _Prefix.substr(0, _Prefix.size() - 1) + "`: " + _Text);
    };
    return e;
}

// ---- the engine's kinds ----

// A float, optionally bounded.
class NumberField final {
public:
    static NumberField Any() { return {}; }
    static NumberField AtLeast(float _Min) { return {_Min, c_Infinity, false}; }
    // Above 0 (durations waited on, sizes and totals divided by), and at most _Max.
    static NumberField Positive(float _Max = c_Infinity) { return {0.f, _Max, true}; }
    static NumberField Within(float _Min, float _Max) { return {_Min, _Max, false}; }

    float Read(const AssetReader& _Reader, std::string_view _Field, float _Fallback) const;
    std::string Describe() const;
    nlohmann::json Json(float _Value) const { return FieldNumber(_Value); }
    std::optional<nlohmann::json> Outside() const;

private:
    static constexpr float c_Infinity = std::numeric_limits<float>::infinity();
    NumberField() = default;
    NumberField(float _Min, float _Max, bool _AboveMin) : m_Min(_Min), m_Max(_Max), m_AboveMin(_AboveMin) {}
    bool Fits(float _Value) const;
    std::string Problem() const;

    float m_Min = -c_Infinity;
    float m_Max = c_Infinity;
    bool m_AboveMin = false; // the minimum itself is refused
};

// A 32-bit integer, optionally bounded.
class IntField final {
public:
    static IntField Any() { return {std::numeric_limits<int>::min(), std::numeric_limits<int>::max()}; }
    static IntField AtLeast(int _Min) { return {_Min, std::numeric_limits<int>::max()}; }
    static IntField Within(int _Min, int _Max) { return {_Min, _Max}; }
    // One value outside the bound that means something of its own: Or(-1, "for no maximum").
    IntField Or(int _Value, std::string _Meaning) const {
        IntField field = *this;
        field.m_Else = _Value;
        field.m_ElseMeaning = std::move(_Meaning);
        return field;
    }

    int Read(const AssetReader& _Reader, std::string_view _Field, int _Fallback) const;
    std::string Describe() const;
    nlohmann::json Json(int _Value) const { return _Value; }
    std::optional<nlohmann::json> Outside() const;

private:
    IntField(int _Min, int _Max) : m_Min(_Min), m_Max(_Max) {}
    std::string Else() const;
    int m_Min;
    int m_Max;
    std::optional<int> m_Else;
    std::string m_ElseMeaning;
};

// A list of whole numbers, each at least _Min; an entry below it is named by its index.
class IntListField final {
public:
    static IntListField AtLeast(int _Min) { return IntListField(_Min); }

    std::vector<int> Read(const AssetReader& _Reader, std::string_view _Field,
                          const std::vector<int>& _Fallback) const;
    std::string Describe() const { return "a list of whole numbers, each at least " + std::to_string(m_Min); }
    nlohmann::json Json(const std::vector<int>& _Value) const { return _Value; }
    std::optional<nlohmann::json> Outside() const { return nlohmann::json::array({m_Min - 1}); }

private:
    explicit IntListField(int _Min) : m_Min(_Min) {}
    int m_Min;
};

// One of a few names, each standing for a value of E: "unknown footprint "HUGE" (SINGLE, WIDE or
// TALL)" names a slip with the names there are.
template <class E> class ChoiceField final {
public:
    ChoiceField(std::string _What, std::vector<std::pair<std::string, E>> _Names)
        : m_What(std::move(_What)), m_Names(std::move(_Names)) {}

    E Read(const AssetReader& _Reader, std::string_view _Field, E _Fallback) const {
        const std::size_t before = _Reader.Errors().size();
        const std::string name = _Reader.String(_Field, "");
        if (_Reader.Errors().size() != before || !_Reader.Has(_Field)) return _Fallback;
        for (const auto& [known, value] : m_Names)
            if (name == known) return value;
        _Reader.Fail(_Field, "unknown " + m_What + " \"" + name + "\" (" + Names() + ")");
        return _Fallback;
    }
    std::string Describe() const { return "a " + m_What + ": " + Names(); }
    nlohmann::json Json(E _Value) const {
        for (const auto& [known, value] : m_Names)
            if (value == _Value) return known;
        return nullptr;
    }
    std::optional<nlohmann::json> Outside() const { return nlohmann::json(""); }

private:
    std::string Names() const {
        std::string names;
        for (std::size_t i = 0; i < m_Names.size(); ++i)
            names += (i == 0 ? "" : i + 1 == m_Names.size() ? " or " : ", ") + m_Names[i].first;
        return names;
    }
    std::string m_What;
    std::vector<std::pair<std::string, E>> m_Names;
};

class BoolField final {
public:
    bool Read(const AssetReader& _Reader, std::string_view _Field, bool _Fallback) const {
        return _Reader.Bool(_Field, _Fallback);
    }
    std::string Describe() const { return "true or false"; }
    nlohmann::json Json(bool _Value) const { return _Value; }
    std::optional<nlohmann::json> Outside() const { return std::nullopt; }
};

class TextField final {
public:
    static TextField Any() { return TextField(false); }
    // Keys and texts the game cannot do without.
    static TextField NotEmpty() { return TextField(true); }

    std::string Read(const AssetReader& _Reader, std::string_view _Field, const std::string& _Fallback) const;
    std::string Describe() const { return m_NotEmpty ? "text, not empty" : "text"; }
    nlohmann::json Json(const std::string& _Value) const { return _Value; }
    std::optional<nlohmann::json> Outside() const;

private:
    explicit TextField(bool _NotEmpty) : m_NotEmpty(_NotEmpty) {}
    bool m_NotEmpty;
};

// [x, y]: two values of one kind (a place, a scale unselected then selected), each within
// _Min.._Max.
class PairField final {
public:
    static PairField Any() {
        return PairField(-std::numeric_limits<float>::infinity(), std::numeric_limits<float>::infinity());
    }
    static PairField Within(float _Min, float _Max) { return PairField(_Min, _Max); }

    Vec2 Read(const AssetReader& _Reader, std::string_view _Field, Vec2 _Fallback) const;
    std::string Describe() const;
    nlohmann::json Json(Vec2 _Value) const { return {FieldNumber(_Value.x), FieldNumber(_Value.y)}; }
    std::optional<nlohmann::json> Outside() const;

private:
    PairField(float _Min, float _Max) : m_Min(_Min), m_Max(_Max) {}
    float m_Min;
    float m_Max;
};

// [width, height], each above 0 and at most _Max.
class SizeField final {
public:
    static SizeField UpTo(float _Max) { return SizeField(_Max); }

    Vec2 Read(const AssetReader& _Reader, std::string_view _Field, Vec2 _Fallback) const;
    std::string Describe() const;
    nlohmann::json Json(Vec2 _Value) const { return {FieldNumber(_Value.x), FieldNumber(_Value.y)}; }
    std::optional<nlohmann::json> Outside() const;

private:
    explicit SizeField(float _Max) : m_Max(_Max) {}
    float m_Max;
};

// [min, max], min not above max, both ends within _Min.._Max.
class RangeField final {
public:
    static RangeField Any() {
        return RangeField(-std::numeric_limits<float>::infinity(), std::numeric_limits<float>::infinity());
    }
    static RangeField AtLeast(float _Min) { return RangeField(_Min, std::numeric_limits<float>::infinity()); }
    static RangeField Within(float _Min, float _Max) { return RangeField(_Min, _Max); }

    Vec2 Read(const AssetReader& _Reader, std::string_view _Field, Vec2 _Fallback) const;
    std::string Describe() const;
    nlohmann::json Json(Vec2 _Value) const { return {FieldNumber(_Value.x), FieldNumber(_Value.y)}; }
    std::optional<nlohmann::json> Outside() const;

private:
    RangeField(float _Min, float _Max) : m_Min(_Min), m_Max(_Max) {}
    float m_Min;
    float m_Max;
};

// [x, y, z], every coordinate within -_Extent.._Extent.
class PointField final {
public:
    static PointField Within(float _Extent) { return PointField(_Extent); }

    Vec3 Read(const AssetReader& _Reader, std::string_view _Field, Vec3 _Fallback) const;
    std::string Describe() const;
    nlohmann::json Json(Vec3 _Value) const {
        return {FieldNumber(_Value.x), FieldNumber(_Value.y), FieldNumber(_Value.z)};
    }
    std::optional<nlohmann::json> Outside() const;

private:
    explicit PointField(float _Extent) : m_Extent(_Extent) {}
    float m_Extent;
};

// Two whole numbers from _Min to _Max, in the order _Shape names them ("[columns, rows]").
class CountsField final {
public:
    static CountsField Within(int _Min, int _Max, std::string _Shape) {
        return CountsField(_Min, _Max, std::move(_Shape));
    }

    Vec2i Read(const AssetReader& _Reader, std::string_view _Field, Vec2i _Fallback) const;
    std::string Describe() const;
    nlohmann::json Json(Vec2i _Value) const { return {_Value.x, _Value.y}; }
    std::optional<nlohmann::json> Outside() const { return nlohmann::json{m_Max + 1, m_Min}; }

private:
    CountsField(int _Min, int _Max, std::string _Shape)
        : m_Min(_Min), m_Max(_Max), m_Shape(std::move(_Shape)) {}
    std::string Problem() const;
    int m_Min;
    int m_Max;
    std::string m_Shape;
};

// "#RRGGBB" or "#RRGGBBAA".
class ColourField final {
public:
    Color Read(const AssetReader& _Reader, std::string_view _Field, Color _Fallback) const {
        return _Reader.Colour(_Field, _Fallback);
    }
    std::string Describe() const { return "a colour \"#RRGGBB\" or \"#RRGGBBAA\""; }
    // A colour no hex text gives exactly is written as its four channels, so that a default
    // between two hex values never passes for either.
    nlohmann::json Json(Color _Value) const;
    std::optional<nlohmann::json> Outside() const { return std::nullopt; }
};

class CurveField final {
public:
    Curve Read(const AssetReader& _Reader, std::string_view _Field, const Curve& _Fallback) const {
        return _Reader.FloatCurve(_Field, _Fallback);
    }
    std::string Describe() const { return "a curve, [[time, value, in tangent, out tangent], ...]"; }
    nlohmann::json Json(const Curve& _Value) const;
    std::optional<nlohmann::json> Outside() const { return std::nullopt; }
};
