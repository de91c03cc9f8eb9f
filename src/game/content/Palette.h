#pragma once
// The game's palette: night-blue board, blue player and red enemy accents, energy green-cyan,
// gold for rewards, dark outlines. The colours the look is built on, shared by everything drawn
// from code; one-off tints (smoke, sparks) stay with what they colour.
#include "engine/math/Color.h"

struct Palette final {
    static constexpr Color c_Board = Color::FromHex(0x1B2340);
    static constexpr Color c_Panel = Color::FromHex(0x2A3560);
    static constexpr Color c_Slot = Color::FromHex(0x3A4A7A);
    static constexpr Color c_Outline = Color::FromHex(0x101522);
    static constexpr Color c_Player = Color::FromHex(0x3D8BFF);
    static constexpr Color c_Enemy = Color::FromHex(0xFF4D5E);
    static constexpr Color c_Energy = Color::FromHex(0x2EE6A6);
    static constexpr Color c_Gold = Color::FromHex(0xFFC83D);
    // The screens' quieter words: captions, descriptions, a locked tab's text.
    static constexpr Color c_Muted = Color::FromHex(0xAAB6D6);
    // Card shards gathered towards the next level (a full bar turns c_Energy).
    static constexpr Color c_Shard = Color::FromHex(0xB77BFF);
    // The shadow a raised panel or button casts on the screen.
    static constexpr Color c_Shadow{0.f, 0.f, 0.f, 0.35f};
};
