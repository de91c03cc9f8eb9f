// The designers' JSON and the typed reader every asset loader reads it with: any file parses or is
// refused with a message, and every getter on every field (nested objects included) answers
// without harm, naming each problem in the file.
#include "FuzzSupport.h"
#include "engine/core/Log.h"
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
    _R.IntAtLeast(_Field, -2, 1);
    _R.FloatAtLeast(_Field, 0.25f, 1.f);
    _R.Positive(_Field, 1.f);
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
