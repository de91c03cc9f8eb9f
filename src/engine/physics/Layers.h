#pragma once
// The physics layer table: 32 layers, of which the game names a fixed few. A game object sits on
// one layer; ray casts filter by a LayerMask of layers.
#include <string_view>

class Layers final {
public:
    static constexpr int c_Count = 32;

    static constexpr int c_Default = 0;
    static constexpr int c_TransparentFX = 1;
    static constexpr int c_IgnoreRaycast = 2;
    static constexpr int c_UI = 5;
    static constexpr int c_Player = 8;
    static constexpr int c_Enemy = 9;
    static constexpr int c_GridSlotPlayer = 10;
    static constexpr int c_GridSlotEnemy = 11;

    // The layer of that name (exact, case-sensitive), or -1.
    static int IndexOf(std::string_view _Name);
    // The name of a layer, or "" for an unnamed or out-of-range layer.
    static std::string_view NameOf(int _Layer);
};
