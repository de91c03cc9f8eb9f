/*
 * Turns layer names into numbers and masks through the Layers table, so a mask reflects the names
 * registered when it is built. Both GetMask overloads share one loop, which gathers the unknown
 * names for a single warning.
 */
#include "engine/physics/LayerMask.h"

#include "engine/core/Log.h"
#include "engine/physics/Layers.h"

int LayerMask::NameToLayer(std::string_view _Name) {
    return Layers::IndexOf(_Name);
}

std::string LayerMask::LayerToName(int _Layer) {
    return std::string(Layers::NameOf(_Layer));
}

namespace {
template <class It> LayerMask MaskOf(It _Begin, It _End) {
    unsigned mask = 0;
    std::string unknown;
    for (It it = _Begin; it != _End; ++it) {
        const std::string_view name = *it;
        const int layer = Layers::IndexOf(name);
        if (layer >= 0) {
            // "Default" and "UI" are layers 0 and 5, giving 1 | 32 = 33; a repeated name sets the
            // same bit again and changes nothing.
            mask |= 1u << layer;
            continue;
        }
        unknown += unknown.empty() ? "\"" : ", \"";
        unknown.append(name);
        unknown += '"';
    }
    // A misspelt layer silently makes a ray cast miss everything; say it once per mask built.
    if (!unknown.empty()) Log::Warning("LayerMask.GetMask: ignoring unknown layer name(s) " + unknown);
    return LayerMask(static_cast<int>(mask));
}
} // namespace

LayerMask LayerMask::GetMask(std::initializer_list<std::string_view> _Names) {
    return MaskOf(_Names.begin(), _Names.end());
}

LayerMask LayerMask::GetMask(const std::vector<std::string>& _Names) {
    return MaskOf(_Names.begin(), _Names.end());
}
