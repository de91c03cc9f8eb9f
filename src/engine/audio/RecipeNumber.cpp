/*
 * Reads a recipe's number against its range and writes the same number's row of the reference.
 */
#include "engine/audio/RecipeNumber.h"

#include <optional>
#include <sstream>

#include "engine/platform/AssetReader.h"

namespace {
std::string RangeText(float _Min, float _Max) {
    std::ostringstream s;
    s << "must be from " << _Min << " to " << _Max;
    return s.str();
}
} // namespace

float ReadRecipeNumber(const AssetReader& _R, const char* _Name, float _Min, float _Max, float _Default) {
    const std::optional<float> v = _R.OptionalFloat(_Name);
    if (!v) return _Default;
    // Written as a negated range test so that NaN fails it too. With a range of 20 to 20000, a 0
    // passes where the default is 0 and is reported where the default is 440.
    if (!(*v >= _Min && *v <= _Max) && !(*v == 0.f && _Min > 0.f && _Default == 0.f)) {
        _R.Fail(_Name, RangeText(_Min, _Max));
        return _Default;
    }
    return *v;
}

float ReadRecipeNumber(const AssetReader& _R, const RecipeNumber& _Number, float _Default) {
    return ReadRecipeNumber(_R, _Number.name, _Number.min, _Number.max, _Default);
}

std::string RecipeNumberRow(const RecipeNumber& _Number, float _Default) {
    std::ostringstream s;
    s << "| `" << _Number.name << "` | " << _Number.min << " to " << _Number.max << " | " << _Default << " | "
      << _Number.doc << " |\n";
    return s.str();
}
