// Frame time of a busy screen: 200 sprites of about 64 pixels and 60 text labels on a 540 x 960
// game area, with the accelerated renderer (needs a display: `xvfb-run -a build/release/bench_render`)
// and with the software renderer on SDL's offscreen driver. Texts are cached after the first
// frame and sprites rasterised at their drawn size, so a steady frame only draws. A still screen
// is kept from frame to frame and costs one copy; the Moving variants shift every sprite and
// label a little each frame, the worst case for that, where everything is drawn anew. The
// counters give the median and 95th percentile frame time in milliseconds.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "engine/backend/sdl/SdlBackend.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"

namespace {
void BuildBusyScreen() {
    GameObject* cam = GameObject::Create("Camera");
    cam->GetTransform()->SetLocalPosition({0.f, 0.f, -10.f});
    cam->AddComponent<Camera>();
    const char* sprites[] = {
        "turret_cannon_player", "turret_cannon_enemy", "icon_energy", "icon_coin", "icon_star",
        "card_cannon",          "card_laser",          "bullet"};
    // 64 pixels at 48 pixels a unit; a 10 x 20 grid fills the screen.
    for (int i = 0; i < 200; ++i) {
        auto* r = GameObject::Create("Sprite")->AddComponent<SpriteRenderer>();
        r->GetTransform()->SetLocalPosition({-5.1f + (i % 10) * 1.13f, -9.4f + (i / 10) * 0.99f});
        if (i % 7 == 0) r->GetTransform()->SetLocalRotation(15.f * (i % 5));
        r->SetSprite(sprites[i % 8]);
        r->SetSize({1.333f, 1.333f});
        r->SetSortingOrder(i % 3);
    }
    for (int i = 0; i < 60; ++i) {
        auto* t = GameObject::Create("Label")->AddComponent<TextMesh>();
        t->GetTransform()->SetLocalPosition({-4.f + (i % 4) * 2.7f, -9.f + (i / 4) * 1.25f});
        t->SetText("Life " + std::to_string(100 + i * 7));
        t->SetCharacterSize(0.45f);
        t->SetSortingOrder(10);
    }
}

// Every object of the busy screen a fraction of a pixel further along.
void MoveEverything(int _Frame) {
    const float dx = (_Frame % 2 ? 0.01f : -0.01f);
    for (SpriteRenderer* r : FindObjectsOfType<SpriteRenderer>(false)) {
        const Vec3 p = r->GetTransform()->GetLocalPosition();
        r->GetTransform()->SetLocalPosition({p.x + dx, p.y, p.z});
    }
    for (TextMesh* t : FindObjectsOfType<TextMesh>(false)) {
        const Vec3 p = t->GetTransform()->GetLocalPosition();
        t->GetTransform()->SetLocalPosition({p.x + dx, p.y, p.z});
    }
}

void RunFrames(benchmark::State& _State, bool _Accelerated, bool _Busy, bool _Moving = false) {
    if (_Accelerated && !SdlBackend::HasDisplay()) {
        _State.SkipWithError("no display: run it under xvfb-run -a");
        return;
    }
    Engine::ResetForTests();
    SceneManager::CreateScene("Bench");
    SdlBackendOptions o;
    o.offscreen = !_Accelerated;
    o.vsync = false; // measure the drawing, not the monitor
    o.fixedClock = true;
    SdlBackend backend;
    std::string error;
    if (!backend.Open(o, error)) {
        _State.SkipWithError(error.c_str());
        return;
    }
    if (_Accelerated && backend.IsSoftware()) {
        _State.SkipWithError("no accelerated renderer here");
        return;
    }
    if (_Busy)
        BuildBusyScreen();
    else
        GameObject::Create("Camera")->AddComponent<Camera>();
    for (int i = 0; i < 10; ++i)
        backend.Render(); // fill the caches

    std::vector<double> ms;
    int frame = 0;
    for (auto _ : _State) {
        if (_Moving) {
            _State.PauseTiming();
            MoveEverything(++frame);
            _State.ResumeTiming();
        }
        const auto start = std::chrono::steady_clock::now();
        backend.Render();
        ms.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(ms.begin(), ms.end());
    _State.counters["median_ms"] = ms[ms.size() / 2];
    _State.counters["p95_ms"] = ms[std::min(ms.size() - 1, ms.size() * 95 / 100)];
    _State.counters["sprites"] = backend.Drawer()->LastStats().sprites;
    _State.counters["texts"] = backend.Drawer()->LastStats().texts;
    _State.counters["redrawn"] = backend.Drawer()->LastStats().redrawn;
    // Both stay 0 in a steady frame: nothing is rasterised or rendered again.
    _State.counters["svg_rasters"] = backend.Drawer()->Sprites().RasterizedThisFrame();
    _State.counters["text_renders"] = backend.Drawer()->Text().RenderedThisFrame();
    _State.SetLabel(backend.RendererName());
    SceneManager::UnloadAll();
    backend.Close();
    Engine::ResetForTests();
}

void BM_FrameAccelerated(benchmark::State& _State) {
    RunFrames(_State, true, true);
}
void BM_FrameSoftware(benchmark::State& _State) {
    RunFrames(_State, false, true);
}
void BM_FrameMovingAccelerated(benchmark::State& _State) {
    RunFrames(_State, true, true, true);
}
void BM_FrameMovingSoftware(benchmark::State& _State) {
    RunFrames(_State, false, true, true);
}
// The floor: clearing and presenting an empty frame.
void BM_EmptyFrameAccelerated(benchmark::State& _State) {
    RunFrames(_State, true, false);
}
void BM_EmptyFrameSoftware(benchmark::State& _State) {
    RunFrames(_State, false, false);
}
} // namespace

BENCHMARK(BM_FrameAccelerated)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_FrameSoftware)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_FrameMovingAccelerated)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_FrameMovingSoftware)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_EmptyFrameAccelerated)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_EmptyFrameSoftware)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK_MAIN();
