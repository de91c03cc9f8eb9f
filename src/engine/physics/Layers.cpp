/*
 * Keeps the layer names in one table shared by the whole program, indexed by layer number, with an
 * empty string for an unnamed layer. Register fills only empty slots and refuses duplicates, so
 * IndexOf can stop at its first match.
 */
#include "engine/physics/Layers.h"

#include <array>
#include <string>

#include "engine/core/Log.h"

namespace {
std::array<std::string, Layers::c_Count> BuiltIns() {
    std::array<std::string, Layers::c_Count> names{};
    names[Layers::c_Default] = "Default";
    names[Layers::c_TransparentFX] = "TransparentFX";
    names[Layers::c_IgnoreRaycast] = "Ignore Raycast";
    names[Layers::c_UI] = "UI";
    return names;
}

// Names as scene data and designer files spell them.
std::array<std::string, Layers::c_Count>& Names() {
    // Built on first use, so even a call during static initialisation finds the built-in names.
    static std::array<std::string, Layers::c_Count> s_Names = BuiltIns();
    return s_Names;
}
} // namespace

bool Layers::Register(int _Layer, std::string_view _Name) {
    const std::string name(_Name);
    if (_Layer < 0 || _Layer >= c_Count) {
        Log::Error("Layer \"" + name + "\" not named: " + std::to_string(_Layer) +
                   " is not a layer (0 to 31)");
        return false;
    }
    if (_Name.empty()) {
        Log::Error("Layer " + std::to_string(_Layer) + " not named: the name is empty");
        return false;
    }
    std::string& slot = Names()[static_cast<std::size_t>(_Layer)];
    if (slot == _Name) return true;
    if (!slot.empty()) {
        Log::Error("Layer " + std::to_string(_Layer) + " not named \"" + name + "\": it is already \"" +
                   slot + "\"");
        return false;
    }
    // The slot is empty here, so a match is another layer: naming layer 8 "UI" fails because layer
    // 5 has it.
    if (const int other = IndexOf(_Name); other >= 0) {
        Log::Error("Layer " + std::to_string(_Layer) + " not named \"" + name + "\": layer " +
                   std::to_string(other) + " already has that name");
        return false;
    }
    slot = name;
    return true;
}

int Layers::IndexOf(std::string_view _Name) {
    // Without this an empty name would match the first unnamed slot, layer 3 among the built-ins.
    if (_Name.empty()) return -1;
    for (int i = 0; i < c_Count; ++i)
        if (Names()[static_cast<std::size_t>(i)] == _Name) return i;
    return -1;
}

std::string_view Layers::NameOf(int _Layer) {
    if (_Layer < 0 || _Layer >= c_Count) return {};
    // A view into the table: a named layer's stays valid until ResetToBuiltIns.
    return Names()[static_cast<std::size_t>(_Layer)];
}

void Layers::ResetToBuiltIns() {
    Names() = BuiltIns();
}
