#pragma once
// GridManager: the three grids of the battlefield, generated as the scene starts: the player's at
// the bottom, a neutral one between the sides (decoration only) and the enemy's at the top.
#include "game/core/SingletonMB.h"
#include "game/grid/GridMatrix.h"

class GameManager;

class GridManager final : public SingletonMB<GridManager> {
public:
    // Handed in by the scene's builder, required: the game's start, when the grids are made.
    Ref<GameManager> m_Game;
    Ref<GridMatrix> m_PlayerGrid;
    Ref<GridMatrix> m_NeutralGrid;
    Ref<GridMatrix> m_EnemyGrid;

    GridManager() { m_NeedsUpdate = false; }

    GridMatrix* GetPlayerGrid() const { return m_PlayerGrid.Get(); }
    GridMatrix* GetNeutralGrid() const { return m_NeutralGrid.Get(); }
    GridMatrix* GetEnemyGrid() const { return m_EnemyGrid.Get(); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnInitStarted();

    bool m_IsSubscribed = false;
};
