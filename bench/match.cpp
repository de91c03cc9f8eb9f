// The running match, headless: the cost of one frame of the game scene in play (clock, energy,
// board affordability, bases, grids) and its heap allocations, which must be none in a frame where
// nothing is created or destroyed; and the attach test the drag and the AI run on every slot.
// Last measured (release, a pinned core of a busy shared machine, interleaved runs): a match frame
// 18.5 us before the UI walk stopped using dynamic_cast, 3.3 us after (2.5 allocations a frame, all
// from the opponent's plays); the attach test 0.5 us both. Since the match is reached through PLAY
// and the match-making screen, against an opponent that waits: 1.1 us a frame, 0.04 allocations a
// frame (about 2.5 a second, not traced yet), the attach test 0.6 us.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "game/combat/MainObject.h"
#include "game/core/Constants.h"
#include "game/core/GameManager.h"
#include "game/grid/GridBlock.h"
#include "game/grid/GridEntity.h"
#include "game/grid/GridManager.h"

#include "AllocationCounter.h"
#include "BenchGame.h"

namespace {
using bench::c_Frame;

// A running match; a few frames settle every first-frame start. The opponent plays against an
// empty grid: both bases are made to last, so that every frame measured is one of play.
void StartMatch() {
    bench::ResetGame();
    bench::LoadMatch();
    for (MainObject* base :
         {GameManager::Instance()->GetPlayerMainObject(), GameManager::Instance()->GetEnemyMainObject()})
        base->m_Life->ApplyStatModifier(Constants::c_StatTotalLife, 1e12f, ModifierType::OVERRIDE);
    for (int i = 0; i < 10; ++i)
        Application::Step(c_Frame);
}

// A minute and a half of play: both clocks' texts change, both energies refill to the cap, the
// extra time has not begun yet. Each run starts a fresh match so the clock never runs out.
void BM_MatchFrame(benchmark::State& _State) {
    StartMatch();
    const long long before = g_Allocations.load();
    for (auto _ : _State)
        Application::Step(c_Frame);
    const long long allocs = g_Allocations.load() - before;
    _State.counters["allocs_per_frame"] =
        static_cast<double>(allocs) / static_cast<double>(_State.iterations());
    GameManager* game = GameManager::Instance();
    _State.counters["still_playing"] = game && game->IsPlaying() ? 1.0 : 0.0;
    Application::Reset();
}
BENCHMARK(BM_MatchFrame)->Iterations(90 * 60)->Repetitions(5)->Unit(benchmark::kMicrosecond);

class ProbeEntity final : public GridEntity {};

// A two-by-two entity tried on every slot of the player's grid, with the caller's list kept.
void BM_AttachTestOverTheGrid(benchmark::State& _State) {
    StartMatch();
    GameObject* root = GameObject::Create("Probe");
    ProbeEntity* entity = root->AddComponent<ProbeEntity>();
    GridBlock* blocks[4];
    for (GridBlock*& b : blocks)
        b = GameObject::Create("Block", root->GetTransform())->AddComponent<GridBlock>();
    // 0 1
    // 2 3
    blocks[0]->m_RightBlock = blocks[1];
    blocks[0]->m_BottomBlock = blocks[2];
    blocks[1]->m_LeftBlock = blocks[0];
    blocks[1]->m_BottomBlock = blocks[3];
    blocks[2]->m_TopBlock = blocks[0];
    blocks[2]->m_RightBlock = blocks[3];
    blocks[3]->m_TopBlock = blocks[1];
    blocks[3]->m_LeftBlock = blocks[2];
    entity->m_MainBlock = blocks[0];
    const std::vector<GridSlot*>& slots = GridManager::Instance()->GetPlayerGrid()->GetAllSlots();
    std::vector<GridSlot*> validated;
    validated.reserve(8);
    int fits = 0;
    const long long before = g_Allocations.load();
    for (auto _ : _State) {
        for (GridSlot* slot : slots) {
            validated.clear();
            fits += entity->CanAttachTo(slot, validated) ? 1 : 0;
        }
    }
    const long long allocs = g_Allocations.load() - before;
    benchmark::DoNotOptimize(fits);
    const double tests = static_cast<double>(_State.iterations()) * static_cast<double>(slots.size());
    _State.counters["allocs_per_test"] = static_cast<double>(allocs) / tests;
    _State.counters["ns_per_test"] =
        benchmark::Counter(tests, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    Application::Reset();
}
BENCHMARK(BM_AttachTestOverTheGrid)->Unit(benchmark::kMicrosecond);
} // namespace

BENCHMARK_MAIN();
