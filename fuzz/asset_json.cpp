// The designers' JSON and the typed reader every asset loader reads it with: any file parses or is
// refused with a message, and every getter on every field (nested objects included) answers
// without harm, naming each problem in the file.
#include "FuzzSupport.h"
#include "engine/core/Log.h"
#include "engine/platform/AssetFields.h"
#include "engine/platform/AssetReader.h"
#include "engine/platform/JsonFile.h"

namespace {
// Each getter on the field, as the loaders use them; the values go nowhere, the errors are checked.
void ReadEveryWay(const AssetReader& _R, const std::string& _Field, int _Depth) {
    _R.Has(_Field);
    _R.Int(_Field);
    _R.Float(_Field);
    _R.Bool(_Field);
    _R.String(_Field);
    _R.Array(_Field);
    _R.IntList(_Field);
    _R.FloatList(_Field);
    _R.StringList(_Field);
    _R.Int(_Field, 3);
    _R.Float(_Field, 0.5f);
    _R.Bool(_Field, true);
    _R.String(_Field, "x");
    // The field kinds the descriptions read with: whatever the file holds, a bounded kind answers
    // a value inside its bound (the file's, or the fallback once the problem is named).
    const auto within = [](bool _Inside, const char* _Kind) {
        if (!_Inside) FuzzSupport::Fail(std::string(_Kind) + " answered a value outside its bound");
    };
    const int atLeast = IntField::AtLeast(-2).Read(_R, _Field, 1);
    within(atLeast >= -2, "IntField::AtLeast(-2)");
    const int between = IntField::Within(0, 9).Or(-1, "for none").Read(_R, _Field, 1);
    within((between >= 0 && between <= 9) || between == -1, "IntField::Within(0, 9).Or(-1)");
    const float from = NumberField::AtLeast(0.25f).Read(_R, _Field, 1.f);
    within(from >= 0.25f, "NumberField::AtLeast(0.25)");
    const float positive = NumberField::Positive(60.f).Read(_R, _Field, 1.f);
    within(positive > 0.f && positive <= 60.f, "NumberField::Positive(60)");
    const float share = NumberField::Within(0.f, 1.f).Read(_R, _Field, 0.5f);
    within(share >= 0.f && share <= 1.f, "NumberField::Within(0, 1)");
    for (int count : IntListField::AtLeast(1).Read(_R, _Field, {}))
        within(count >= 1, "IntListField::AtLeast(1)");
    const Vec2 range = RangeField::Within(0.f, 10.f).Read(_R, _Field, Vec2{1.f, 2.f});
    within(range.x >= 0.f && range.y <= 10.f && range.x <= range.y, "RangeField::Within(0, 10)");
    TextField::NotEmpty().Read(_R, _Field, "x");
    PairField::Within(-1.f, 1.f).Read(_R, _Field, Vec2{});
    SizeField::UpTo(100.f).Read(_R, _Field, Vec2{1.f, 1.f});
    PointField::Within(50.f).Read(_R, _Field, Vec3{});
    CountsField::Within(1, 8, "grid").Read(_R, _Field, Vec2i{1, 1});
    _R.Vector2(_Field, Vec2{});
    _R.Vector3(_Field, Vec3{});
    _R.Range(_Field, Vec2{});
    _R.Colour(_Field, Color::white());
    _R.FloatCurve(_Field, Curve{});
    _R.OptionalInt(_Field);
    _R.OptionalFloat(_Field);
    _R.OptionalBool(_Field);
    _R.OptionalString(_Field);
    if (_Depth >= 4) return;
    // Nested objects are read the same way, one level at a time.
    const AssetReader inner = _R.Object(_Field);
    if (inner.Json().is_object())
        for (const auto& [name, value] : inner.Json().items())
            ReadEveryWay(inner, name, _Depth + 1);
    for (const AssetReader& element : _R.Objects(_Field))
        if (element.Json().is_object())
            for (const auto& [name, value] : element.Json().items())
                ReadEveryWay(element, name, _Depth + 1);
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* _Data, std::size_t _Size) {
    const std::string bytes = FuzzSupport::Bytes(_Data, _Size);
    const JsonFile::Result parsed = JsonFile::Parse(bytes);
    if ((parsed.status == JsonFile::Status::OK) != parsed.error.empty())
        FuzzSupport::Fail("a parse succeeded with an error, or failed without one");
    // From a file, the same answer.
    const std::filesystem::path path = FuzzSupport::Scratch() / "Asset.json";
    FuzzSupport::WriteFile(path, bytes);
    const JsonFile::Result read = JsonFile::Read(path);
    if (read.status != parsed.status || read.json != parsed.json)
        FuzzSupport::Fail("reading the file and parsing its text disagree");
    if (parsed.status != JsonFile::Status::OK) return 0;

    LogCapture quiet;
    const AssetReader reader(parsed.json, "Asset.json");
    if (parsed.json.is_object())
        for (const auto& [name, value] : parsed.json.items())
            ReadEveryWay(reader, name, 0);
    ReadEveryWay(reader, "m_NotThere", 4);
    reader.ReportUnknownFields();
    for (const std::string& error : reader.Errors())
        if (error.rfind("Asset.json: ", 0) != 0) FuzzSupport::Fail("a problem that names no file: " + error);
    return 0;
}
