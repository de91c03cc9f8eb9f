/*
 * Names the four layer numbers in the engine's table, two for objects, two for slots.
 */
#include "game/core/GameLayers.h"

#include "engine/physics/Layers.h"

void GameLayers::Register() {
    Layers::Register(c_Player, "Player");
    Layers::Register(c_Enemy, "Enemy");
    Layers::Register(c_GridSlotPlayer, "GridSlot_Player");
    Layers::Register(c_GridSlotEnemy, "GridSlot_Enemy");
}
