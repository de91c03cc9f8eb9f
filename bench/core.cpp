// Frame-loop costs: component updates, task resumes, object churn, a screen of UI, the world's draw
// list, and heap allocations per frame. Headless: the draw list is built but not drawn.
// Last measured (release, a pinned core of a busy shared machine, interleaved runs): a screen of UI
// 121 us before the UI walk stopped using dynamic_cast, 26 us after; the others unchanged within
// the machine's noise (object churn and the world draw list also by callgrind's instruction count).
// Later, with the update walk's function on a 64-byte boundary: a thousand empty updates 5.5 us
// and a thousand task resumes 9.5 us, where unrelated code moving it had made them 6.6 and 11.5,
// and 5.9 and 10.1 before that, the walk's instructions the same in all three.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/TimedTask.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/FrameRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/VerticalLayoutGroup.h"

#include "AllocationCounter.h"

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

// A menu's worth of UI: 8 columns of 25 rows (an image each) laid out by vertical groups, with
// an event system; each frame runs and builds its draw list, nothing in the UI changing.
void BM_FrameOfAScreenOfUi(benchmark::State& _State) {
    FreshScene();
    EventSystem::Ensure();
    auto* canvas = GameObject::Create<RectTransform>("Canvas")->AddComponent<Canvas>();
    for (int c = 0; c < 8; ++c) {
        GameObject* column = GameObject::Create<RectTransform>("Column", canvas->GetTransform());
        auto* rt = static_cast<RectTransform*>(column->GetTransform());
        rt->SetSizeDelta({130.f, 1800.f});
        rt->SetAnchoredPosition({-480.f + c * 135.f, 0.f});
        column->AddComponent<VerticalLayoutGroup>()->SetSpacing(4.f);
        for (int r = 0; r < 25; ++r) {
            GameObject* row = GameObject::Create<RectTransform>("Row", rt);
            static_cast<RectTransform*>(row->GetTransform())->SetSizeDelta({120.f, 60.f});
            row->AddComponent<Image>();
        }
    }
    DrawList list;
    Application::Step(1.f / 60.f);
    FrameRenderer::Build(list);
    const long long before = g_Allocations.load();
    for (auto _ : _State) {
        Application::Step(1.f / 60.f);
        FrameRenderer::Build(list);
    }
    _State.counters["allocs_per_frame"] =
        static_cast<double>(g_Allocations.load() - before) / static_cast<double>(_State.iterations());
    FreshScene();
}
BENCHMARK(BM_FrameOfAScreenOfUi)->Unit(benchmark::kMicrosecond);

// The world's draw list: 200 turrets of three nested sprites (base, body, barrel), a tenth of
// them moving each frame, as bullets and punches do.
void BM_WorldDrawListOf600NestedSprites(benchmark::State& _State) {
    FreshScene();
    GameObject* cam = GameObject::Create("Camera");
    cam->GetTransform()->SetLocalPosition({0.f, 0.f, -10.f});
    cam->AddComponent<Camera>();
    std::vector<Transform*> roots;
    for (int i = 0; i < 200; ++i) {
        GameObject* root = GameObject::Create("Turret");
        root->GetTransform()->SetLocalPosition({-5.f + (i % 10) * 1.1f, -9.f + (i / 10) * 0.9f, 0.f});
        Transform* parent = root->GetTransform();
        for (int depth = 0; depth < 3; ++depth) {
            GameObject* part = GameObject::Create("Part", parent);
            part->GetTransform()->SetLocalPosition({0.f, 0.1f, 0.f});
            part->GetTransform()->SetLocalRotation(10.f * depth);
            auto* r = part->AddComponent<SpriteRenderer>();
            r->SetShape(ShapeKind::RECTANGLE);
            r->SetSize({0.8f - depth * 0.2f, 0.8f - depth * 0.2f});
            r->SetSortingOrder(depth);
            parent = part->GetTransform();
        }
        roots.push_back(root->GetTransform());
    }
    DrawList list;
    FrameRenderer::Build(list);
    int frame = 0;
    const long long before = g_Allocations.load();
    for (auto _ : _State) {
        ++frame;
        for (std::size_t i = static_cast<std::size_t>(frame % 10); i < roots.size(); i += 10) {
            Vec3 p = roots[i]->GetLocalPosition();
            p.y += (frame % 2 ? 0.01f : -0.01f);
            roots[i]->SetLocalPosition(p);
        }
        FrameRenderer::Build(list);
    }
    _State.counters["allocs_per_frame"] =
        static_cast<double>(g_Allocations.load() - before) / static_cast<double>(_State.iterations());
    FreshScene();
}
BENCHMARK(BM_WorldDrawListOf600NestedSprites)->Unit(benchmark::kMicrosecond);
} // namespace

BENCHMARK_MAIN();
