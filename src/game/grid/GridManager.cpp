#include "game/grid/GridManager.h"

#include "game/core/GameManager.h"

void GridManager::Awake() {
    if (GameManager* game = GameManager::Instance()) {
        game->onInitStarted.Subscribe(this, &GridManager::OnInitStarted);
        m_IsSubscribed = true;
    }
}

void GridManager::OnDestroy() {
    SingletonMB::OnDestroy();
    if (GameManager* game = GameManager::Instance(); game && m_IsSubscribed)
        game->onInitStarted.Unsubscribe(this, &GridManager::OnInitStarted);
}

void GridManager::OnInitStarted() {
    for (const Ref<GridMatrix>& grid : {m_PlayerGrid, m_NeutralGrid, m_EnemyGrid})
        if (GridMatrix* g = grid.Get()) g->Generate();
}
