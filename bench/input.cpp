// The drag of a board card, headless: the cost of a frame of the running match while a held card
// follows the pointer across a grid (ray tests, the attach test or a spell's area, highlights and
// selectors), and its heap allocations, which must be none. Against an opponent that waits, last
// measured (release, busy shared machine): 2.7-3.1 us a frame for each card kind, 0.04 allocations
// a frame, the same as the match frame without a drag (bench/match.cpp): the drag adds none.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Template.h"
#include "engine/platform/FakePublisherSdk.h"
#include "engine/platform/Input.h"
#include "engine/platform/MemoryPrefsStore.h"
#include "engine/platform/MemoryRemoteConfig.h"
#include "engine/platform/NullHaptics.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "game/cards/CardData.h"
#include "game/cards/CardManager.h"
#include "game/content/GameAssets.h"
#include "game/content/GameContent.h"
#include "game/core/Constants.h"
#include "game/core/MainCamera.h"
#include "game/core/SaveManager.h"
#include "game/grid/GridBlock.h"
#include "game/grid/GridEntity.h"
#include "game/grid/GridManager.h"
#include "game/grid/GridMatrix.h"
#include "game/grid/GridSlot.h"
#include "game/grid/InputManager.h"

#include "AllocationCounter.h"
#include "BenchGame.h"

namespace {
using bench::c_Frame;

class ProbeEntity final : public GridEntity {};

// A shape of _Width blocks in a row, for the cards whose turrets the game does not build yet.
void RegisterProbe(const std::string& _Name, int _Width) {
    if (TemplateLibrary::Has(_Name)) return;
    TemplateLibrary::Register(_Name, [_Name, _Width] {
        GameObject* root = GameObject::Create(_Name);
        ProbeEntity* entity = root->AddComponent<ProbeEntity>();
        GridBlock* previous = nullptr;
        for (int i = 0; i < _Width; ++i) {
            GridBlock* block = GameObject::Create("Block", root->GetTransform())->AddComponent<GridBlock>();
            if (previous) {
                previous->m_RightBlock = block;
                block->m_LeftBlock = previous;
            } else {
                entity->m_MainBlock = block;
            }
            previous = block;
        }
        return entity;
    });
}

void StartMatch(const std::string& _Card) {
    bench::ResetGame();
    RegisterProbe("Turret_Wall_Player", 2);
    RegisterProbe("Turret_HealTurret_Player", 1);
    // A deck of exactly these four, so the board deals each of them.
    for (const CardData* card : GameAssets::Cards())
        SaveManager::UnlockCard(card->m_Key);
    const char* deck[] = {"Wall", "HealTurret", "Meteor", "Lightning"};
    for (int i = 0; i < Constants::c_DeckCardCount; ++i)
        SaveManager::SetCardOnSlot(i, i < 4 ? deck[i] : "");
    bench::LoadMatch(bench::Opponent::QUIET);
    const CardManager::Board& board = CardManager::Instance()->GetPlayerBoard();
    for (int i = 0; i < 4; ++i)
        if (board[static_cast<std::size_t>(i)]->m_Key == _Card) {
            Input::InjectPointerDown({270.f, 40.f});
            Application::Step(c_Frame);
            InputManager::Instance()->OnHoldCard(i, board[static_cast<std::size_t>(i)]);
        }
}

// The pointer goes from slot to slot of the aimed grid, one slot a frame, for every card kind
// the refresh treats differently, for a minute of play (the match must still be running): a wide grid object
// (its footprint), one with an around zone (the selectors), a cross spell and a column spell.
void BM_DragFrame(benchmark::State& _State, const std::string& _Card, bool _EnemyGrid) {
    StartMatch(_Card);
    GridManager* grids = GridManager::Instance();
    const std::vector<GridSlot*>& slots =
        (_EnemyGrid ? grids->GetEnemyGrid() : grids->GetPlayerGrid())->GetAllSlots();
    Camera* camera = MainCamera::Instance()->GetCamera();
    std::vector<Vec2> points;
    for (GridSlot* slot : slots) {
        const Vec3 s = camera->WorldToScreenPoint(slot->GetTransform()->GetPosition());
        points.push_back({s.x, s.y});
    }
    // Once round the grid first, so every lazily grown list has reached its size.
    for (const Vec2& p : points) {
        Input::InjectPointerMove(p);
        Application::Step(c_Frame);
    }
    std::size_t next = 0;
    long long lit = 0;
    const long long before = g_Allocations.load();
    for (auto _ : _State) {
        Input::InjectPointerMove(points[next]);
        next = (next + 1) % points.size();
        Application::Step(c_Frame);
        lit += static_cast<long long>(InputManager::Instance()->GetElligibleSlots().size());
    }
    const long long allocs = g_Allocations.load() - before;
    const double frames = static_cast<double>(_State.iterations());
    _State.counters["allocs_per_frame"] = static_cast<double>(allocs) / frames;
    _State.counters["lit_per_frame"] = static_cast<double>(lit) / frames;
    _State.counters["still_holding"] = InputManager::Instance()->IsHoldingCard() ? 1.0 : 0.0;
    Application::Reset();
}
BENCHMARK_CAPTURE(BM_DragFrame, Wall, std::string("Wall"), false)
    ->Iterations(60 * 60)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_DragFrame, HealTurret, std::string("HealTurret"), false)
    ->Iterations(60 * 60)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_DragFrame, Meteor, std::string("Meteor"), true)
    ->Iterations(60 * 60)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_DragFrame, Lightning, std::string("Lightning"), true)
    ->Iterations(60 * 60)
    ->Unit(benchmark::kMicrosecond);
} // namespace

BENCHMARK_MAIN();
