#include "game/content/MatchScene.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/ai/AIManager.h"
#include "game/cards/CardManager.h"
#include "game/cards/EnergyManager.h"
#include "game/content/BuildKit.h"
#include "game/content/GameAssets.h"
#include "game/content/GameSettings.h"
#include "game/content/MatchContext.h"
#include "game/content/ProgressionTemplates.h"
#include "game/core/GameManager.h"
#include "game/grid/GridManager.h"
#include "game/grid/GridMatrix.h"
#include "game/grid/InputManager.h"

namespace {
template <class T> T* CreateManager(const char* _Name) {
    return BuildKit::AddObject(_Name, nullptr)->AddComponent<T>();
}

GridMatrix* CreateGrid(const char* _Name, Transform* _Parent, const GridPlacement& _Placement) {
    GameObject* go = BuildKit::AddObject(_Name, _Parent, _Placement.m_Position);
    GridMatrix* grid = go->AddComponent<GridMatrix>();
    grid->m_Tuning = _Placement.m_Grid;
    grid->m_SlotContainer = BuildKit::AddObject("Slots", go->GetTransform());
    return grid;
}
} // namespace

void BuildMatchObjects(MatchContext& _Context) {
    // The lifecycle comes first: the others subscribe to its events as they wake, and it hears
    // each phase change before them.
    GameManager* game = CreateManager<GameManager>("GameManager");
    game->m_Tuning = GameSettings::Match();
    game->m_OpponentPseudos = GameAssets::FindPseudoPool(game->m_Tuning.m_PseudosPool);
    _Context.m_Game = game;
    BuildProgressionObjects(_Context);

    const GridSettings& grids = GameSettings::Grid();
    GridManager* gridManager = CreateManager<GridManager>("GridManager");
    Transform* board = gridManager->GetTransform();
    gridManager->m_PlayerGrid = CreateGrid("PlayerGrid", board, grids.m_PlayerGrid);
    gridManager->m_NeutralGrid = CreateGrid("NeutralGrid", board, grids.m_NeutralGrid);
    gridManager->m_EnemyGrid = CreateGrid("EnemyGrid", board, grids.m_EnemyGrid);

    _Context.m_Grids = gridManager;

    EnergyManager* energy = CreateManager<EnergyManager>("EnergyManager");
    energy->m_Tuning = GameSettings::Energy();
    _Context.m_Energy = energy;
    CardManager* cards = CreateManager<CardManager>("CardManager");
    cards->m_CardAssets = GameAssets::Cards();
    _Context.m_Cards = cards;
    _Context.m_Input = CreateManager<InputManager>("InputManager");
    AIManager* ai = CreateManager<AIManager>("AIManager");
    ai->m_Tuning = GameSettings::AI();
    ai->m_ProfileAssets = GameAssets::AIProfiles();
    _Context.m_AI = ai;
}

void HandInMatchManagers(const MatchContext& _Context) {
    if (GridManager* grids = _Context.m_Grids.Get()) grids->m_Game = _Context.m_Game;
    if (EnergyManager* energy = _Context.m_Energy.Get()) energy->m_Board = _Context.m_Board;
    if (CardManager* cards = _Context.m_Cards.Get()) {
        cards->m_Game = _Context.m_Game;
        cards->m_Energy = _Context.m_Energy;
        cards->m_Board = _Context.m_Board;
        cards->m_Vibration = _Context.m_Vibration;
        cards->m_Popups = _Context.m_Popups;
    }
    if (InputManager* input = _Context.m_Input.Get()) {
        input->m_Game = _Context.m_Game;
        input->m_Cards = _Context.m_Cards;
        input->m_Board = _Context.m_Board;
        input->m_Grids = _Context.m_Grids;
        input->m_Camera = _Context.m_Camera;
    }
    if (AIManager* ai = _Context.m_AI.Get()) {
        ai->m_Game = _Context.m_Game;
        ai->m_Cards = _Context.m_Cards;
    }
    GameManager* game = _Context.m_Game.Get();
    if (!game) return;
    game->m_Phases = _Context.m_Phases;
    game->m_Player = _Context.m_Player;
    game->m_AI = _Context.m_AI;
    game->m_Cards = _Context.m_Cards;
    game->m_Energy = _Context.m_Energy;
    game->m_Currencies = _Context.m_Currencies;
    game->m_Leagues = _Context.m_Leagues;
}
