// What it costs to load a sprite and draw it at 64 x 64 pixels, for an ordinary file and for
// files declaring 20000 x 20000 and 10^6 x 10^6 pixels. The cost must follow the drawn size, not
// the declared one. Each iteration starts from a fresh cache (so it reads, checks and rasterises
// the file again). The counter "max_rss_mb" is the process's peak memory so far, in MB; run one
// case at a time (--benchmark_filter) to read it per case.
#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/backend/sdl/SdlBackend.h"
#include "engine/backend/sdl/SpriteCache.h"
#include "engine/core/Log.h"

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
} // namespace

BENCHMARK_CAPTURE(LoadAndDraw, ordinary_256, "ordinary")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(LoadAndDraw, declares_20000, "huge")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(LoadAndDraw, declares_1000000, "absurd")->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
