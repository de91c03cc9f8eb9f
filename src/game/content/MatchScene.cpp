#include "game/content/MatchScene.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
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

// The arena the board stands on, world units: the ground reaches this far past the grids on
// every side, each base stands on a court this much wider and taller than its own art, and the
// middle line is this tall around the no man's land's centre.
constexpr float c_GroundMargin = 0.45f;
constexpr Vec2 c_FootingMargin{2.3f, 0.6f};
constexpr float c_MidlineHeight = 0.5f;
// Every edge of the arena is pushed out to a multiple of this, a whole number of pixels at the
// common window sizes (48, 64, 96 pixels a unit), so the still art is copied at its own size and
// the drawer redraws only the parts of it that something moves over.
constexpr float c_ArenaSnap = 0.25f;
// Under the slots (order 1) lie the ground, then the courts over it; the middle line is drawn
// over the neutral slots and under every turret, shot and effect.
constexpr int c_GroundSortingOrder = -3;
constexpr int c_FootingSortingOrder = -2;
constexpr int c_MidlineSortingOrder = 2;

struct WorldBox {
    float left, bottom, right, top;

    static WorldBox Around(Vec3 _Centre, Vec2 _Size) {
        return {_Centre.x - _Size.x * 0.5f, _Centre.y - _Size.y * 0.5f, _Centre.x + _Size.x * 0.5f,
                _Centre.y + _Size.y * 0.5f};
    }
    static WorldBox Of(const GridPlacement& _Grid) {
        const Vec2 size{_Grid.m_Grid.m_SlotSize.x * static_cast<float>(_Grid.m_Grid.m_Size.x),
                        _Grid.m_Grid.m_SlotSize.y * static_cast<float>(_Grid.m_Grid.m_Size.y)};
        return Around(_Grid.m_Position, size);
    }
    WorldBox Union(const WorldBox& _Other) const {
        return {std::min(left, _Other.left), std::min(bottom, _Other.bottom), std::max(right, _Other.right),
                std::max(top, _Other.top)};
    }
    WorldBox Grown(Vec2 _Margin) const {
        return {left - _Margin.x, bottom - _Margin.y, right + _Margin.x, top + _Margin.y};
    }
    WorldBox Snapped() const {
        return {std::floor(left / c_ArenaSnap) * c_ArenaSnap, std::floor(bottom / c_ArenaSnap) * c_ArenaSnap,
                std::ceil(right / c_ArenaSnap) * c_ArenaSnap, std::ceil(top / c_ArenaSnap) * c_ArenaSnap};
    }
};

void AddArenaPiece(const char* _Name, Transform* _Parent, const char* _Sprite, const WorldBox& _Box,
                   int _SortingOrder) {
    const WorldBox box = _Box.Snapped();
    BuildKit::AddSprite(_Name, _Parent, {(box.left + box.right) * 0.5f, (box.bottom + box.top) * 0.5f, 0.f},
                        _Sprite, {box.right - box.left, box.top - box.bottom}, _SortingOrder);
}

// The still art of the board: the ground under the three grids, the middle line over the
// neutral one, and a court under each base. Nothing in it takes rays or plays a part.
void BuildArena(const GridSettings& _Grids, const GameManagerTuning& _Match,
                const MainObjectSettings& _Bases) {
    Transform* arena = BuildKit::AddObject("Arena", nullptr)->GetTransform();
    const WorldBox grids = WorldBox::Of(_Grids.m_PlayerGrid)
                               .Union(WorldBox::Of(_Grids.m_NeutralGrid))
                               .Union(WorldBox::Of(_Grids.m_EnemyGrid));
    AddArenaPiece("Ground", arena, "arena_ground", grids.Grown({c_GroundMargin, c_GroundMargin}),
                  c_GroundSortingOrder);
    const WorldBox neutral = WorldBox::Of(_Grids.m_NeutralGrid);
    const Vec3 middle{(neutral.left + neutral.right) * 0.5f, (neutral.bottom + neutral.top) * 0.5f, 0.f};
    AddArenaPiece(
        "MiddleLine", arena, "arena_midline",
        WorldBox::Around(middle, {grids.right - grids.left + 2.f * c_GroundMargin, c_MidlineHeight}),
        c_MidlineSortingOrder);
    AddArenaPiece("PlayerFooting", arena, "arena_footing_player",
                  WorldBox::Around(_Match.m_PlayerMainObjectPos, _Bases.m_Player.m_SpriteSize)
                      .Grown(c_FootingMargin * 0.5f),
                  c_FootingSortingOrder);
    AddArenaPiece("EnemyFooting", arena, "arena_footing_enemy",
                  WorldBox::Around(_Match.m_EnemyMainObjectPos, _Bases.m_Enemy.m_SpriteSize)
                      .Grown(c_FootingMargin * 0.5f),
                  c_FootingSortingOrder);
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
    BuildArena(grids, game->m_Tuning, GameSettings::MainObject());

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
        cards->m_Grids = _Context.m_Grids;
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
        ai->m_Energy = _Context.m_Energy;
        ai->m_Grids = _Context.m_Grids;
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
    game->m_Vibration = _Context.m_Vibration;
}
