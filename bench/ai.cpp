// The opponent's decisions on a busy board (both grids half full): IsCardPlayable and
// GenerateChoice for a card of each kind, with the heap allocations of one decision, which
// should be only its own lists (the candidates, their weights, the attach test's and the spell
// area's scratch lists).
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/FakePublisherSdk.h"
#include "engine/platform/MemoryPrefsStore.h"
#include "engine/platform/MemoryRemoteConfig.h"
#include "engine/platform/NullHaptics.h"
#include "engine/platform/Platform.h"
#include "game/ai/AISystem.h"
#include "game/cards/CardData_GridObject.h"
#include "game/cards/CardManager.h"
#include "game/combat/GameSystem.h"
#include "game/combat/Life.h"
#include "game/content/GameAssets.h"
#include "game/content/GameContent.h"
#include "game/core/Constants.h"
#include "game/grid/GridBlock.h"
#include "game/grid/GridEntity.h"
#include "game/grid/GridManager.h"
#include "game/grid/GridSlot.h"

#include "AllocationCounter.h"
#include "BenchGame.h"

namespace {
using bench::c_Frame;

class BusyEntity final : public GridEntity {};

// One block and a life, for grid-object cards whose own templates are not registered.
GridEntity* BuildBusyEntity() {
    GameObject* root = GameObject::Create("Busy");
    BusyEntity* entity = root->AddComponent<BusyEntity>();
    entity->m_MainBlock = GameObject::Create("Block", root->GetTransform())->AddComponent<GridBlock>();
    root->AddComponent<Life>();
    return entity;
}

// A match of a first start with both grids half full, in a checkerboard of the cards of the
// game, at varied life shares.
void StartBusyMatch() {
    bench::ResetGame();
    for (const CardData* card : GameAssets::Cards())
        if (const auto* g = dynamic_cast<const CardData_GridObject*>(card))
            for (const Template<GridEntity>* t : {&g->m_EnemyEntityTemplate, &g->m_PlayerEntityTemplate})
                if (!t->IsRegistered())
                    TemplateLibrary::Register(t->GetName(), [] { return BuildBusyEntity(); });
    bench::LoadMatch();
    std::vector<const CardData_GridObject*> objects;
    for (const CardData* card : GameAssets::Cards())
        if (const auto* g = dynamic_cast<const CardData_GridObject*>(card)) objects.push_back(g);
    GridManager* grids = GridManager::Instance();
    int n = 0;
    for (GridMatrix* grid : {grids->GetEnemyGrid(), grids->GetPlayerGrid()}) {
        const bool enemy = grid == grids->GetEnemyGrid();
        for (GridSlot* slot : grid->GetAllSlots()) {
            const Vec2i c = slot->GetCoords();
            if ((c.x + c.y) % 2 != 0) continue;
            const CardData_GridObject* card = objects[static_cast<std::size_t>(n++) % objects.size()];
            GridEntity* entity = (enemy ? card->m_EnemyEntityTemplate : card->m_PlayerEntityTemplate).Build();
            entity->SetCardData(const_cast<CardData_GridObject*>(card));
            if (Life* life = entity->GetComponent<Life>()) {
                life->ApplyStatModifier(Constants::c_StatTotalLife, 100.f, ModifierType::OVERRIDE);
                life->ApplyStatModifier(Constants::c_StatLife, static_cast<float>(20 + (n * 37) % 80),
                                        ModifierType::OVERRIDE);
            }
            entity->Attach(slot, true);
        }
    }
}

CardData* Card(const std::string& _Key) {
    return GameAssets::FindCard(_Key);
}

template <bool Choice> void BM_Decision(benchmark::State& _State, const std::string& _Key) {
    StartBusyMatch();
    CardData* card = Card(_Key);
    if (!card) {
        _State.SkipWithError("no such card");
        return;
    }
    const AIConstraints constraints = AIConstraints::Nothing();
    bool playable = AISystem::IsCardPlayable(card, constraints);
    AISystem::GenerateChoice(0.5f, 0, card, constraints); // first use builds the prototype
    const long long before = g_Allocations.load();
    for (auto _ : _State) {
        if constexpr (Choice) {
            AICardChoice choice = AISystem::GenerateChoice(0.5f, 0, card, constraints);
            benchmark::DoNotOptimize(choice);
        } else {
            playable = AISystem::IsCardPlayable(card, constraints);
            benchmark::DoNotOptimize(playable);
        }
    }
    _State.counters["allocs_per_decision"] =
        static_cast<double>(g_Allocations.load() - before) / static_cast<double>(_State.iterations());
    _State.counters["playable"] = playable ? 1.0 : 0.0;
    Application::Reset();
}

void BM_IsCardPlayable(benchmark::State& _State, const char* _Key) {
    BM_Decision<false>(_State, _Key);
}
void BM_GenerateChoice(benchmark::State& _State, const char* _Key) {
    BM_Decision<true>(_State, _Key);
}
} // namespace

// A card of each kind: attack, defence (one block wide: the two-block wall fits nowhere on the
// checkerboard), the three support rule sets, an attack spell, a spell.
#define LB_AI_CARDS(BM)                                                                                      \
    BENCHMARK_CAPTURE(BM, Attack, "Cannon")->Unit(benchmark::kNanosecond);                                   \
    BENCHMARK_CAPTURE(BM, Defense, "MirrorWall")->Unit(benchmark::kNanosecond);                              \
    BENCHMARK_CAPTURE(BM, UtilGenerator, "EnergyGenerator")->Unit(benchmark::kNanosecond);                   \
    BENCHMARK_CAPTURE(BM, UtilBooster, "FirerateBoostTurrer")->Unit(benchmark::kNanosecond);                 \
    BENCHMARK_CAPTURE(BM, UtilHealer, "HealTurret")->Unit(benchmark::kNanosecond);                           \
    BENCHMARK_CAPTURE(BM, SpellAttack, "Meteor")->Unit(benchmark::kNanosecond);                              \
    BENCHMARK_CAPTURE(BM, Spell, "Repair")->Unit(benchmark::kNanosecond)

LB_AI_CARDS(BM_IsCardPlayable);
LB_AI_CARDS(BM_GenerateChoice);
BENCHMARK_MAIN();
