#pragma once
// GameLayers: the physics layers of the game. The player's objects are on "Player", the
// opponent's on "Enemy"; grid slots on "GridSlot_Player" and "GridSlot_Enemy" (bullets and the
// placement input ray-cast into them). Register names them in the engine's layer table.
class GameLayers final {
public:
    GameLayers() = delete;

    static constexpr int c_Player = 8;
    static constexpr int c_Enemy = 9;
    static constexpr int c_GridSlotPlayer = 10;
    static constexpr int c_GridSlotEnemy = 11;

    static void Register();
};
