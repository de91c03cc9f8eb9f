#pragma once
// AITest: an empty scene with the enemy's and the player's 4 x 3 grids under a GridManager, test
// entity templates of one and two blocks, and cards that name them, so the opponent's decisions
// can be set up slot by slot.
#include <memory>
#include <string>
#include <vector>

#include "game/ai/AISystem.h"
#include "game/cards/CardData.h"
#include "game/cards/CardData_GridObject.h"
#include "game/grid/GridEntity.h"
#include "game/grid/GridManager.h"
#include "game/grid/GridMatrix.h"
#include "tests/support/GameFixture.h"

class AITestEntity final : public GridEntity {};

class AITest : public GameTest {
protected:
    void SetUp() override;

    // The grids of the test, as GridManager hands them to the AI.
    GridMatrix* Enemy() const { return m_Enemy; }
    GridMatrix* Player() const { return m_Player; }
    const GridManager& Grids() const { return *m_Manager; }
    // Rebuilds both grids at _Size (before anything is placed).
    void ResizeGrids(Vec2i _Size);

    // A grid-object card of _Type and _Key whose enemy entity is one block, or two blocks one
    // above the other with _Tall.
    CardData_GridObject* MakeCard(CardType _Type, const std::string& _Key = "", bool _Tall = false,
                                  int _Cost = 3);
    // A card with no grid object, for the spell types.
    CardData* MakeSpellCard(CardType _Type, int _Cost = 3);
    // An entity of _Card standing on _Grid at _Coords with a life share of _LifePercent (none
    // for a negative share).
    GridEntity* Place(GridMatrix* _Grid, const CardData* _Card, Vec2i _Coords, float _LifePercent = 1.f);

    static std::vector<Vec2i> Coords(const std::vector<GridSlot*>& _Slots);

    std::vector<std::unique_ptr<CardData>> m_Cards;

private:
    GridMatrix* MakeGrid(const char* _Name, Vec2i _Size);

    GridManager* m_Manager = nullptr;
    GridMatrix* m_Enemy = nullptr;
    GridMatrix* m_Player = nullptr;
};
