#pragma once
// The physics layer table: 32 layers. A game object sits on one layer; ray casts filter by a
// LayerMask of layers. The engine names the layers every project has (0 "Default",
// 1 "TransparentFX", 2 "Ignore Raycast", 5 "UI"); the game names its own at start-up.
#include <string_view>

class Layers final {
public:
    static constexpr int c_Count = 32;

    static constexpr int c_Default = 0;
    static constexpr int c_TransparentFX = 1;
    static constexpr int c_IgnoreRaycast = 2;
    static constexpr int c_UI = 5;

    // Names layer _Layer. Refused with an error line when the layer is outside 0..31, already
    // has another name, or the name (empty, or already another layer's) would be ambiguous;
    // naming a layer again as it is already named is fine.
    static bool Register(int _Layer, std::string_view _Name);
    // The layer of that name (exact, case-sensitive), or -1.
    static int IndexOf(std::string_view _Name);
    // The name of a layer, or "" for an unnamed or out-of-range layer.
    static std::string_view NameOf(int _Layer);
    // Back to the engine's own names only (Engine::ResetForTests).
    static void ResetToBuiltIns();
};
