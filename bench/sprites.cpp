// What it costs to load a sprite and draw it at 64 x 64 pixels, for an ordinary file and for
// files declaring 20000 x 20000 and 10^6 x 10^6 pixels. The cost must follow the drawn size, not
// the declared one. Each iteration starts from a fresh cache (so it reads, checks and rasterises
// the file again). The counter "max_rss_mb" is the process's peak memory so far, in MB; run one
// case at a time (--benchmark_filter) to read it per case.
//
// DrawAtSizes loads a sprite and draws it at the eight sizes an animated punch or a screen's
// several places ask of it (48 to 160 pixels), for the largest shipped sprite and for a detailed
// drawing of 15000 path segments, near the most a sprite may have: what it costs when a sprite's
// every size reads its whole drawing again, and when its drawing is kept.
#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/backend/sdl/SdlBackend.h"
#include "engine/backend/sdl/SpriteCache.h"
#include "engine/core/Log.h"
#include "engine/platform/AssetFolder.h"

namespace {
std::filesystem::path WriteSprites() {
    std::string pattern = (std::filesystem::temp_directory_path() / "lanebreaker-bench-XXXXXX").string();
    if (!mkdtemp(pattern.data())) std::abort();
    const std::filesystem::path root = pattern;
    std::filesystem::create_directories(root / "Sprites");
    auto write = [&](const char* _Name, const std::string& _Size) {
        std::ofstream(root / "Sprites" / (std::string(_Name) + ".svg"))
            << "<svg xmlns=\"http://www.w3.org/2000/svg\" " << _Size
            << "><circle cx=\"50%\" cy=\"50%\" r=\"40%\" fill=\"#3D8BFF\"/></svg>\n";
    };
    write("ordinary", "width=\"256\" height=\"256\" viewBox=\"0 0 256 256\"");
    write("huge", "width=\"20000\" height=\"20000\" viewBox=\"0 0 20000 20000\"");
    write("absurd", "width=\"1000000\" height=\"1000000\"");
    // A wavy outline of 15000 segments.
    std::string detailed = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"256\" height=\"256\" "
                           "viewBox=\"0 0 256 256\"><path fill=\"#3D8BFF\" d=\"M128 8";
    for (int i = 1; i < 15000; ++i) {
        const double a = 6.283185307179586 * i / 15000, r = 120 - 6 * ((i % 2) != 0);
        detailed +=
            " L" + std::to_string(128 + r * std::sin(a)) + " " + std::to_string(128 - r * std::cos(a));
    }
    std::ofstream(root / "Sprites" / "detailed.svg") << detailed << "Z\"/></svg>\n";
    std::filesystem::copy_file(AssetFolder::Root() / "Sprites" / "base_enemy.svg",
                               root / "Sprites" / "base_enemy.svg");
    return root;
}

double MaxRssMb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

void LoadAndDraw(benchmark::State& _State, const char* _Name) {
    static const std::filesystem::path s_Root = WriteSprites();
    SdlBackend backend;
    SdlBackendOptions options;
    options.offscreen = true;
    options.fixedClock = true;
    std::string error;
    if (!backend.Open(options, error)) {
        _State.SkipWithError(error.c_str());
        return;
    }
    SpriteCache& sprites = backend.Drawer()->Sprites();
    LogCapture quiet; // the oversize warnings, once per load
    long long frame = 0;
    for (auto _ : _State) {
        sprites.SetAssetsRoot(s_Root.string()); // forgets every source and raster
        sprites.BeginFrame(++frame);
        benchmark::DoNotOptimize(sprites.Get(_Name, 64, 64, false));
    }
    _State.counters["max_rss_mb"] = MaxRssMb();
    backend.Close();
}

void DrawAtSizes(benchmark::State& _State, const char* _Name) {
    static const std::filesystem::path s_Root = WriteSprites();
    SdlBackend backend;
    SdlBackendOptions options;
    options.offscreen = true;
    options.fixedClock = true;
    std::string error;
    if (!backend.Open(options, error)) {
        _State.SkipWithError(error.c_str());
        return;
    }
    SpriteCache& sprites = backend.Drawer()->Sprites();
    long long frame = 0;
    for (auto _ : _State) {
        sprites.SetAssetsRoot(s_Root.string());
        for (int side = 48; side <= 160; side += 16) {
            sprites.BeginFrame(++frame); // a frame each, so no size waits for a later frame
            benchmark::DoNotOptimize(sprites.Get(_Name, side, side, false));
        }
    }
    _State.counters["max_rss_mb"] = MaxRssMb();
    backend.Close();
}
} // namespace

BENCHMARK_CAPTURE(LoadAndDraw, ordinary_256, "ordinary")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(LoadAndDraw, declares_20000, "huge")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(LoadAndDraw, declares_1000000, "absurd")->Unit(benchmark::kMicrosecond);

BENCHMARK_CAPTURE(DrawAtSizes, base_enemy, "base_enemy")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(DrawAtSizes, detailed_15000, "detailed")->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
