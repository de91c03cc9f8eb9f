// The LEAGUE panel's leaderboard, headless: the cost of a frame of the preparation screen while
// the leaderboard scrolls from the last rank of a league to the first, and its heap allocations.
// The rows are recycled, so a small and a very large league scrolled at the same speed (ranks a
// second) should cost the same; a fast scroll names new rows every frame.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/Application.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/math/Curve.h"
#include "engine/platform/FakePublisherSdk.h"
#include "engine/platform/MemoryPrefsStore.h"
#include "engine/platform/MemoryRemoteConfig.h"
#include "engine/platform/NullHaptics.h"
#include "engine/platform/Platform.h"
#include "game/content/GameContent.h"
#include "game/content/GameSettings.h"
#include "game/core/SaveManager.h"
#include "game/screens/LeagueRankScrolling.h"
#include "game/screens/PanelUI_League.h"
#include "game/screens/PreparationView.h"

#include "AllocationCounter.h"
#include "BenchGame.h"

namespace {
using bench::c_Frame;

void BM_LeaderboardScrollFrame(benchmark::State& _State) {
    const int players = static_cast<int>(_State.range(0));
    const float ranksPerSecond = static_cast<float>(_State.range(1));
    bench::ResetGame();
    bench::LoadPreparation();
    PreparationView* view = PreparationView::Instance();
    view->OnLeagueButton();
    LeagueRankScrolling* board = view->m_LeaguePanel.Get()->m_LeagueRankScrolling.Get();
    // From the last rank to the first over a long run: every frame refreshes the rows.
    // The linear part of the run takes half the duration.
    const float duration = 2.f * static_cast<float>(players) / ranksPerSecond;
    const auto start = [board, players, duration] {
        board->Init("Player", Color::white(), players, 1, 0, 1000, players);
        board->Play(duration, Curve::Linear(0.f, 0.f, 1.f, 1.f), {});
    };
    start();
    for (int i = 0; i < 60; ++i)
        Application::Step(c_Frame);
    const long long before = g_Allocations.load();
    for (auto _ : _State) {
        if (!board->IsPlaying()) start();
        Application::Step(c_Frame);
    }
    const double frames = static_cast<double>(_State.iterations());
    _State.counters["allocs_per_frame"] = static_cast<double>(g_Allocations.load() - before) / frames;
    _State.counters["rows"] = board->GetRowCount();
    Application::Reset();
}
BENCHMARK(BM_LeaderboardScrollFrame)
    ->ArgNames({"players", "ranks_per_s"})
    ->Args({50, 6})
    ->Args({100000, 6})
    ->Args({100000, 300})
    ->Iterations(60 * 30)
    ->Unit(benchmark::kMicrosecond);
} // namespace

BENCHMARK_MAIN();
