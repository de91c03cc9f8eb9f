#include "engine/physics/Layers.h"

#include <array>

namespace {
// Names as scene data and designer files spell them.
constexpr std::array<std::string_view, Layers::c_Count> c_Names = [] {
    std::array<std::string_view, Layers::c_Count> names{};
    names[Layers::c_Default] = "Default";
    names[Layers::c_TransparentFX] = "TransparentFX";
    names[Layers::c_IgnoreRaycast] = "Ignore Raycast";
    names[Layers::c_UI] = "UI";
    names[Layers::c_Player] = "Player";
    names[Layers::c_Enemy] = "Enemy";
    names[Layers::c_GridSlotPlayer] = "GridSlot_Player";
    names[Layers::c_GridSlotEnemy] = "GridSlot_Enemy";
    return names;
}();
} // namespace

int Layers::IndexOf(std::string_view _Name) {
    if (_Name.empty()) return -1;
    for (int i = 0; i < c_Count; ++i)
        if (c_Names[i] == _Name) return i;
    return -1;
}

std::string_view Layers::NameOf(int _Layer) {
    if (_Layer < 0 || _Layer >= c_Count) return {};
    return c_Names[_Layer];
}
