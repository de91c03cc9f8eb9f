#pragma once
// AIConstraints: where a behaviour may place its card (anywhere, in some columns, or aimed at one
// slot of the player's grid), and AICardChoice: a decision of the opponent, one board card and
// where it goes.
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Vec2i.h"
#include "game/grid/GridSlot.h"

class CardData;

enum class AIConstraintsType : int {
    NOTHING = 0, // no restriction
    COLUMNS = 1, // only the listed columns
    TARGET = 2,  // aimed at one grid coordinate of the player's grid
};

struct AIConstraints {
    AIConstraintsType m_Type = AIConstraintsType::NOTHING;
    // TARGET: the player's slot aimed at; grid objects use only its column.
    Vec2i m_RefCoord;
    // COLUMNS: the allowed columns, in order.
    std::vector<int> m_Indexes;

    static AIConstraints Nothing() { return {}; }
    static AIConstraints Columns(std::vector<int> _Indexes) {
        return {AIConstraintsType::COLUMNS, {}, std::move(_Indexes)};
    }
    static AIConstraints Target(Vec2i _Coords) { return {AIConstraintsType::TARGET, _Coords, {}}; }
};

struct AICardChoice {
    int m_CardIndex = -1; // on the enemy board
    CardData* m_CardData = nullptr;
    // The enemy's slot for a grid object, the player's for an attack spell, none for a spell
    // without target.
    Ref<GridSlot> m_Slot;
};
