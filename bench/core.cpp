// Frame-loop costs: component updates, task resumes, object churn, and heap allocations per frame.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/TimedTask.h"

// Every heap allocation of the process goes through here, so a benchmark can count its own.
// (GCC cannot see that the replaced operator new below is the malloc these deletes free.)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
static std::atomic<long long> g_Allocations{0};
void* operator new(std::size_t _Size) {
    g_Allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(_Size ? _Size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* _P) noexcept {
    std::free(_P);
}
void operator delete(void* _P, std::size_t) noexcept {
    std::free(_P);
}

namespace {
class Empty final : public Component {
public:
    void Update() override {}
};

class Ticker final : public Component {
public:
    int ticks = 0;
    void Start() override { StartTask(Loop()); }

private:
    TimedTask Loop() {
        while (true) {
            ++ticks;
            co_await NextFrame();
        }
    }
};

class Churn final : public Component {
public:
    void Update() override {}
};

void FreshScene() {
    Engine::ResetForTests();
    SceneManager::CreateScene("Bench");
}

constexpr int c_Objects = 1000;

void BM_FrameOf1000EmptyUpdates(benchmark::State& _State) {
    FreshScene();
    for (int i = 0; i < c_Objects; ++i)
        GameObject::Create("E")->AddComponent<Empty>();
    Application::Step(1.f / 60.f); // Start them
    const long long before = g_Allocations.load();
    for (auto _ : _State)
        Application::Step(1.f / 60.f);
    const long long allocs = g_Allocations.load() - before;
    _State.counters["ns_per_update"] =
        benchmark::Counter(static_cast<double>(_State.iterations()) * c_Objects,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    _State.counters["allocs_per_frame"] =
        static_cast<double>(allocs) / static_cast<double>(_State.iterations());
    FreshScene();
}
BENCHMARK(BM_FrameOf1000EmptyUpdates)->Unit(benchmark::kMicrosecond);

void BM_FrameOf1000TaskResumes(benchmark::State& _State) {
    FreshScene();
    for (int i = 0; i < c_Objects; ++i)
        GameObject::Create("T")->AddComponent<Ticker>();
    Application::Step(1.f / 60.f);
    const long long before = g_Allocations.load();
    for (auto _ : _State)
        Application::Step(1.f / 60.f);
    const long long allocs = g_Allocations.load() - before;
    // The frame also runs 1,000 (empty) Updates; ns_per_resume includes them, so it is an upper bound.
    _State.counters["ns_per_resume"] =
        benchmark::Counter(static_cast<double>(_State.iterations()) * c_Objects,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    _State.counters["allocs_per_frame"] =
        static_cast<double>(allocs) / static_cast<double>(_State.iterations());
    FreshScene();
}
BENCHMARK(BM_FrameOf1000TaskResumes)->Unit(benchmark::kMicrosecond);

void BM_Create100Destroy100PerFrame(benchmark::State& _State) {
    FreshScene();
    for (int i = 0; i < c_Objects; ++i)
        GameObject::Create("E")->AddComponent<Empty>();
    std::vector<GameObject*> live;
    for (auto _ : _State) {
        for (GameObject* go : live)
            Object::Destroy(go);
        live.clear();
        for (int i = 0; i < 100; ++i) {
            GameObject* go = GameObject::Create("C");
            go->AddComponent<Churn>();
            live.push_back(go);
        }
        Application::Step(1.f / 60.f);
    }
    _State.counters["objects"] = static_cast<double>(SceneManager::GetActiveScene()->ObjectCount());
    FreshScene();
}
BENCHMARK(BM_Create100Destroy100PerFrame)->Unit(benchmark::kMicrosecond);
} // namespace

BENCHMARK_MAIN();
