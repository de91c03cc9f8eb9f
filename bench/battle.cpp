// A busy frame of battle, headless: both grids full of firing turrets and bullets and units in
// flight, with its heap allocations; beside it, in the same run, a plain loop over arrays doing the
// same ray tests against the same boxes with no components, the floor the frame is measured against.
//
// Last measured (release; `taskset -c N build/release/bench_battle`, one pinned core of a shared
// 15-core machine whose neighbours come and go: a run is either "quiet", or all of it two to three
// times slower while they are busy. The figures are the medians of some 50 quiet runs each,
// interleaved with the build they are compared to, and callgrind's instruction counts with
// --toggle-collect='*MeasuredFrame*', and '*PlainPass*' for the loop):
//                              first                   now
//   busy frame               37 us (255k instr.)      23 us (162k instructions)
//   plain loop                9.1 us                   8.9 us (104k instructions)
//   frame / plain loop        4.1x                     2.6x (1.6x in instructions)
//   allocations per frame     3.9 (the units' burst tasks), both
//   quiet frame               2.3 us                   1.2 us, with no allocation but the waiting
//                             opponent's (0.05 a frame) in both.
// While the neighbours are busy the ratio moves anywhere from 2.2x to 5x, as the frame (reads of
// hundreds of objects) and the loop (divisions) are slowed by different things.
// Where the frame goes now: the casts (a quarter of the instructions, about 200 each, nearly
// all of it fixed steps: the direction made unit, the reach's bounds, the check that the filed
// boxes still hold; most casts then meet no layer's bounds); the particles of the hit effects
// (a sixth: their steps, and their births at about 150 instructions each); the update walk over
// some 400 components (an eighth, and the most reads from memory: components, objects and
// transforms lie all over the heap); and the making and freeing of a dozen shots and effects a
// frame.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Template.h"
#include "engine/physics/BoxCollider.h"
#include "game/cards/CardData_GridObject.h"
#include "game/cards/CardManager.h"
#include "game/cards/EnergyManager.h"
#include "game/combat/Firerate.h"
#include "game/combat/GameSystem.h"
#include "game/combat/GridTurret.h"
#include "game/combat/Projectile.h"
#include "game/content/GameAssets.h"
#include "game/core/Constants.h"
#include "game/core/GameManager.h"
#include "game/grid/GridManager.h"

#include "AllocationCounter.h"
#include "BenchGame.h"

namespace {
using bench::c_Frame;
// Faster than any card so that about 150 shots and units are in flight at once.
constexpr float c_BusyPeriod = 0.25f;

void Place(const char* _Key, bool _IsPlayer, Vec2i _Coords) {
    auto* card = dynamic_cast<CardData_GridObject*>(GameAssets::FindCard(_Key));
    GridManager* grids = GridManager::Instance();
    GridSlot* slot = (_IsPlayer ? grids->GetPlayerGrid() : grids->GetEnemyGrid())->GetSlot(_Coords);
    const Vec3 at = slot->GetTransform()->GetPosition();
    // Handed the match as a card play hands it, so that it fires and hears the match end.
    GridEntity* entity = (_IsPlayer ? card->m_PlayerEntityTemplate : card->m_EnemyEntityTemplate)
                             .Build(nullptr, &at, [grids](GridEntity& _Entity) {
                                 _Entity.m_Battle = {GameManager::Instance(), CardManager::Instance(), grids,
                                                     EnergyManager::Instance()};
                             });
    auto* turret = dynamic_cast<GridTurret*>(entity);
    GameSystem::ApplyCardStats(turret->GetGameObject(), card, _IsPlayer);
    turret->SetCardData(card);
    turret->SetLevel("1");
    turret->Attach(slot, true);
    // Nobody dies: the frame stays as busy for the whole run.
    turret->ApplyStatModifier(Constants::c_StatLifeDepletion, 0.f, ModifierType::OVERRIDE);
    turret->m_Life->ApplyStatModifier(Constants::c_StatTotalLife, 1e12f, ModifierType::OVERRIDE);
    if (Firerate* firerate = turret->GetGameObject()->GetComponent<Firerate>())
        firerate->m_Tuning.m_Firerate = c_BusyPeriod;
}

// A match with both grids full: cannons, triple shots and barracks in every lane of both sides,
// or, when _Quiet, walls that shoot nothing. The opponent plays no card of its own.
void StartBattle(bool _Quiet = false) {
    bench::ResetGame();
    bench::LoadMatch(bench::Opponent::QUIET);
    const char* rows[3] = {"Cannon", "TripleShot", "Barracks"};
    for (bool isPlayer : {true, false})
        for (int x = 0; x < 4; x += _Quiet ? 2 : 1) // a wall takes two slots
            for (int y = 0; y < 3; ++y)
                Place(_Quiet ? "Wall" : rows[isPlayer ? y : 2 - y], isPlayer, {x, y});
    // The bases must last: the bench measures the battle, not its end.
    for (MainObject* base :
         {GameManager::Instance()->GetPlayerMainObject(), GameManager::Instance()->GetEnemyMainObject()})
        base->m_Life->ApplyStatModifier(Constants::c_StatTotalLife, 1e12f, ModifierType::OVERRIDE);
    // Into the steady state.
    for (int i = 0; i < 120; ++i)
        Application::Step(c_Frame);
}

// The frames measured, apart from the set-up's, so that a profiler can be told to count only them:
//   valgrind --tool=callgrind --collect-atstart=no --toggle-collect='*MeasuredFrame*' bench_battle
[[gnu::noinline]] void MeasuredFrame() {
    Application::Step(c_Frame);
}

std::size_t InFlight() {
    return FindObjectsOfType<Projectile>().size();
}

void BM_BusyBattleFrame(benchmark::State& _State) {
    StartBattle();
    double flying = 0.0;
    long long allocs = 0;
    for (auto _ : _State) {
        const long long before = g_Allocations.load();
        MeasuredFrame();
        allocs += g_Allocations.load() - before;
        // Counting what is in flight allocates too: outside the frame's figures.
        _State.PauseTiming();
        flying += static_cast<double>(InFlight());
        _State.ResumeTiming();
    }
    const double frames = static_cast<double>(_State.iterations());
    _State.counters["allocs_per_frame"] = static_cast<double>(allocs) / frames;
    _State.counters["in_flight"] = flying / frames;
    _State.counters["still_playing"] = GameManager::Instance()->IsPlaying() ? 1.0 : 0.0;
    Application::Reset();
}
BENCHMARK(BM_BusyBattleFrame)->Iterations(600)->Repetitions(3)->Unit(benchmark::kMicrosecond);

// A battle frame in which nothing is made or destroyed (walls wear, the clock and the HUD run):
// it must not allocate.
void BM_QuietBattleFrame(benchmark::State& _State) {
    StartBattle(true);
    long long allocs = 0;
    for (auto _ : _State) {
        const long long before = g_Allocations.load();
        MeasuredFrame();
        allocs += g_Allocations.load() - before;
    }
    _State.counters["allocs_per_frame"] =
        static_cast<double>(allocs) / static_cast<double>(_State.iterations());
    _State.counters["in_flight"] = static_cast<double>(InFlight());
    Application::Reset();
}
BENCHMARK(BM_QuietBattleFrame)->Iterations(600)->Unit(benchmark::kMicrosecond);

// The same frame's ray tests with no components: one ray per projectile in flight, each against
// every box of the scene (turrets, bases, slots), with the layer filter and the nearest hit kept.
struct PlainBox {
    Vec3 center;
    Vec3 half;
    int layer;
};
struct PlainRay {
    Vec3 origin;
    Vec3 direction;
    float length;
    int mask;
};

bool PlainHit(const PlainRay& _Ray, const PlainBox& _Box, float& _Distance) {
    const float o[3] = {_Ray.origin.x - _Box.center.x, _Ray.origin.y - _Box.center.y,
                        _Ray.origin.z - _Box.center.z};
    const float d[3] = {_Ray.direction.x, _Ray.direction.y, _Ray.direction.z};
    const float h[3] = {_Box.half.x, _Box.half.y, _Box.half.z};
    float tNear = -1e30f;
    float tFar = 1e30f;
    for (int i = 0; i < 3; ++i) {
        if (d[i] == 0.f) {
            if (std::fabs(o[i]) > h[i]) return false;
            continue;
        }
        float t1 = (-h[i] - o[i]) / d[i];
        float t2 = (h[i] - o[i]) / d[i];
        if (t1 > t2) std::swap(t1, t2);
        tNear = std::max(tNear, t1);
        tFar = std::min(tFar, t2);
        if (tNear > tFar || tFar < 0.f) return false;
    }
    _Distance = std::max(tNear, 0.f);
    return _Distance <= _Ray.length;
}

// One pass of the plain loop: every ray against every box. On a function of its own that starts
// on a 64-byte boundary, so that where the rest of the program's code ends up does not move this
// loop across the processor's fetch blocks: before, an unrelated change elsewhere made this pass
// 9 or 11 us on the same machine.
[[gnu::noinline, gnu::aligned(64)]] int PlainPass(const std::vector<PlainRay>& _Rays,
                                                  const std::vector<PlainBox>& _Boxes) {
    int hits = 0;
    for (const PlainRay& ray : _Rays) {
        float nearest = 1e30f;
        bool found = false;
        for (const PlainBox& box : _Boxes) {
            if (((static_cast<unsigned>(ray.mask) >> box.layer) & 1u) == 0) continue;
            float distance = 0.f;
            if (PlainHit(ray, box, distance) && distance < nearest) {
                nearest = distance;
                found = true;
            }
        }
        hits += found ? 1 : 0;
    }
    return hits;
}

void BM_PlainRayLoop(benchmark::State& _State) {
    StartBattle();
    std::vector<PlainBox> boxes;
    for (const BoxCollider::Live& live : BoxCollider::LiveIn(*SceneManager::GetActiveScene())) {
        const BoxCollider* c = live.collider;
        boxes.push_back({c->GetWorldCenter(), c->GetWorldSize() * 0.5f, c->GetGameObject()->GetLayer()});
    }
    std::vector<PlainRay> rays;
    for (Projectile* p : FindObjectsOfType<Projectile>())
        rays.push_back({p->GetTransform()->GetPosition(), p->GetDirection(), p->m_Tuning.m_Speed * c_Frame,
                        p->GetMask().GetValue()});
    Application::Reset();
    int hits = 0;
    for (auto _ : _State) {
        hits += PlainPass(rays, boxes);
        benchmark::DoNotOptimize(hits);
    }
    _State.counters["rays"] = static_cast<double>(rays.size());
    _State.counters["boxes"] = static_cast<double>(boxes.size());
}
BENCHMARK(BM_PlainRayLoop)->Repetitions(3)->Unit(benchmark::kMicrosecond);
} // namespace

BENCHMARK_MAIN();
