#pragma once
// AssetReader: typed access to the fields of one asset's JSON object for the game's asset
// loaders. Each problem becomes an error line and is recorded, in the form
//   <file>: field "<name>": <what is wrong>
// so a loader reads every field it needs, then skips the asset when !Ok(): a bad file is an error
// naming the file and the field, and the game goes on without it.
//
// A getter that fails returns a neutral value (0, 0.f, false, "", empty list). Nested readers
// (Object, Objects) share the error list and name their fields by path: "m_Stats[1].m_BaseValue".
// A reader borrows its JSON: the AssetFile (or json) must outlive it.
//
// Every field a loader asks for (read, tested with Has, or looked up and found absent) counts as
// known. A loader that has read everything calls ReportUnknownFields() once on its root reader:
// each field of each object it read (nested ones included) that it never asked for is an error,
// with the closest known field when one is near, so a misspelt optional field is not silently
// left at its default:
//   Card.json: unknown field "m_Colour" (did you mean "m_Color"?)
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/math/Color.h"
#include "engine/math/Curve.h"
#include "engine/math/Vec2.h"
#include "engine/math/Vec3.h"

struct AssetFile;

class AssetReader final {
public:
    AssetReader(const nlohmann::json& _Json, std::string _FileName);
    explicit AssetReader(const AssetFile& _File);

    bool Has(std::string_view _Field) const;

    // Required fields: a missing field or a wrong type is an error.
    int Int(std::string_view _Field) const;
    float Float(std::string_view _Field) const; // integers are accepted
    bool Bool(std::string_view _Field) const;
    std::string String(std::string_view _Field) const;
    const nlohmann::json& Array(std::string_view _Field) const;
    std::vector<int> IntList(std::string_view _Field) const;
    std::vector<float> FloatList(std::string_view _Field) const;
    std::vector<std::string> StringList(std::string_view _Field) const;
    AssetReader Object(std::string_view _Field) const;
    // An array of objects, one reader per element.
    std::vector<AssetReader> Objects(std::string_view _Field) const;

    // Required fields with a fallback, for tuning the game can run without: a missing or
    // mistyped field is an error as above, and the value is _Default. Bounds are the field
    // kinds' (AssetFields.h).
    int Int(std::string_view _Field, int _Default) const;
    float Float(std::string_view _Field, float _Default) const;
    bool Bool(std::string_view _Field, bool _Default) const;
    std::string String(std::string_view _Field, const std::string& _Default) const;
    // [x, y] and [x, y, z].
    Vec2 Vector2(std::string_view _Field, Vec2 _Default) const;
    Vec3 Vector3(std::string_view _Field, Vec3 _Default) const;
    // [min, max] with min not above max.
    Vec2 Range(std::string_view _Field, Vec2 _Default) const;
    // "#RRGGBB" or "#RRGGBBAA".
    Color Colour(std::string_view _Field, Color _Default) const;
    // A curve in either of the forms Curve::FromJson reads.
    Curve FloatCurve(std::string_view _Field, const Curve& _Default) const;

    // Optional fields: absent is fine and yields nothing; present with a wrong type is an error.
    std::optional<int> OptionalInt(std::string_view _Field) const;
    std::optional<float> OptionalFloat(std::string_view _Field) const;
    std::optional<bool> OptionalBool(std::string_view _Field) const;
    std::optional<std::string> OptionalString(std::string_view _Field) const;

    // For problems only the loader can see (an unknown template name, a duplicate key...).
    void Fail(std::string_view _Field, std::string_view _What) const;

    // After loading: every field never asked for, in this reader's object and in every object
    // reached through Object or Objects from it, becomes an error. Once per asset file; later
    // calls report nothing.
    void ReportUnknownFields() const;

    bool Ok() const { return m_State->errors.empty(); }
    const std::vector<std::string>& Errors() const { return m_State->errors; }
    const std::string& FileName() const { return m_State->fileName; }
    const nlohmann::json& Json() const { return *m_Json; }

private:
    struct State {
        std::string fileName;
        std::vector<std::string> errors;
        // The objects readers were made for, with their field-name prefix, in reading order,
        // and the fields asked of each.
        std::vector<std::pair<const nlohmann::json*, std::string>> objects;
        std::map<const nlohmann::json*, std::set<std::string, std::less<>>> asked;
        bool unknownReported = false;
    };
    AssetReader(std::shared_ptr<State> _State, const nlohmann::json* _Json, std::string _Prefix, bool _Valid);

    std::string FieldName(std::string_view _Field) const;
    void Ask(std::string_view _Field) const;
    // The field's value, or null after recording "missing" when _Required.
    const nlohmann::json* Find(std::string_view _Field, bool _Required) const;
    void WrongType(const std::string& _FieldName, std::string_view _Expected,
                   const nlohmann::json& _Value) const;
    void Record(const std::string& _Message) const;

    std::optional<int> ReadInt(const std::string& _FieldName, const nlohmann::json& _Value) const;
    std::optional<float> ReadFloat(const std::string& _FieldName, const nlohmann::json& _Value) const;
    // Exactly _Count numbers, or none after recording why.
    std::optional<std::vector<float>> ReadNumbers(std::string_view _Field, std::size_t _Count,
                                                  std::string_view _Shape) const;

    std::shared_ptr<State> m_State;
    const nlohmann::json* m_Json;
    std::string m_Prefix;
    // False once the object itself was reported bad: its fields are then not reported again.
    bool m_Valid;
};
