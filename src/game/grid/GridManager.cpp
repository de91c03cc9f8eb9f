/*
 * Waits for the game's init signal, then has the player's, neutral and enemy's grids build their
 * slots in that order, skipping a grid that was not handed in.
 */
#include "game/grid/GridManager.h"

#include "game/core/GameManager.h"
#include "game/core/HandedIn.h"

void GridManager::Awake() {
    if (!HandedIn::Check(*this, m_Game)) return;
    m_Game->onInitStarted.Subscribe(this, &GridManager::OnInitStarted);
    // Stays false when the check above fails, so OnDestroy never removes a handler that was not
    // added.
    m_IsSubscribed = true;
}

void GridManager::OnDestroy() {
    SingletonMB::OnDestroy();
    // The game manager may have gone first, with the scene.
    if (GameManager* game = m_Game.Get(); game && m_IsSubscribed)
        game->onInitStarted.Unsubscribe(this, &GridManager::OnInitStarted);
}

void GridManager::OnInitStarted() {
    for (const Ref<GridMatrix>& grid : {m_PlayerGrid, m_NeutralGrid, m_EnemyGrid})
        if (GridMatrix* g = grid.Get()) g->Generate();
}
