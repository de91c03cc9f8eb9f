// Whole matches simulated headless: the autoplay bot against the computer opponent through the
// real game, screens and all, nothing drawn. Prints the frames a second, the real time of one
// 3-minute match, and the resident memory after the first 10 matches and after 200 (it must stay
// flat: a match leaves nothing behind). The same seed plays the same matches on every run.
//   bench_autoplay            (LB_BENCH_MATCHES=N changes the 200)
// Last measured (release, `taskset -c N build/release/bench_autoplay`, one pinned core of a shared
// 15-core machine under a load of 15 to 20; the same 200 matches, 1014531 frames, both times):
//                              before          after
//   frames a second            146k            268k
//   ms a match (average)       34.7            18.9
//   ms a 3-minute match        73.9            40.3   (10800 frames; the goal is under 100)
//   resident memory, kB        14196 -> 14484  14252 -> 14556 after 10 -> 200 matches
// Where a match's time went (callgrind, `lanebreaker --headless --autoplay 3 --seed 1`, 559M ->
// 352M instructions): before, the UI's layout passes (half of it, most of that a dynamic_cast per
// component of every node) and each widget's canvas-group lookup (a list and a cast per level,
// every frame); after, the event system's pointer-handler casts (18%), the UI walk (12%), the
// layout (10%), the bot's button search (9%) and the shots (8%).
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/Program.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"

namespace {
// Kilobytes of resident memory, from the kernel's view of this process.
long ResidentKb() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
    return -1;
}

struct Leg {
    double ms = 0.0;
    long frames = 0;
};

// Plays _Matches more matches on the progress file, the bot's lines silenced.
Leg Play(int _Matches, const std::filesystem::path& _Prefs, int _Seed) {
    // A run ends by quitting the application; the next one starts from a clean engine, as the
    // program's own tests run it again and again in one process.
    Engine::ResetForTests();
    long frames = 0;
    Application::AddFrameHook([&frames] { ++frames; });
    std::fflush(stdout);
    const int saved = ::dup(1);
    const int null = ::open("/dev/null", O_WRONLY);
    ::dup2(null, 1);
    const auto start = std::chrono::steady_clock::now();
    std::vector<std::string> args{
        "lanebreaker", "--headless",          "--autoplay", std::to_string(_Matches),
        "--seed",      std::to_string(_Seed), "--prefs",    _Prefs.string()};
    std::vector<char*> argv;
    for (std::string& a : args)
        argv.push_back(a.data());
    const int rc = RunLanebreaker(static_cast<int>(argv.size()), argv.data());
    const auto end = std::chrono::steady_clock::now();
    std::fflush(stdout);
    ::dup2(saved, 1);
    ::close(null);
    ::close(saved);
    if (rc != 0) {
        std::fprintf(stderr, "bench_autoplay: the run failed with exit code %d\n", rc);
        std::exit(1);
    }
    Leg leg;
    leg.ms = std::chrono::duration<double, std::milli>(end - start).count();
    leg.frames = frames;
    return leg;
}
} // namespace

int main() {
    const char* env = std::getenv("LB_BENCH_MATCHES");
    const int total = env ? std::max(11, std::atoi(env)) : 200;
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("lanebreaker-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const std::filesystem::path prefs = dir / "prefs.json";

    const Leg first = Play(10, prefs, 1);
    const long rss10 = ResidentKb();
    const Leg rest = Play(total - 10, prefs, 2);
    const long rssAll = ResidentKb();
    std::filesystem::remove_all(dir);

    const double ms = first.ms + rest.ms;
    const long frames = first.frames + rest.frames;
    // A match is 3 minutes of play at 60 frames a second: 10800 frames.
    const double msPerFrame = ms / static_cast<double>(frames);
    std::printf("autoplay: %d matches, %ld frames in %.0f ms: %.0f frames a second\n", total, frames, ms,
                1000.0 / msPerFrame);
    std::printf(
        "autoplay: %.1f ms a match on average (%.1f ms for a 3-minute match of 10800 frames; the goal is "
        "under 100 ms)\n",
        ms / total, msPerFrame * 10800.0);
    std::printf("autoplay: resident memory %ld kB after 10 matches, %ld kB after %d (%+ld kB)\n", rss10,
                rssAll, total, rssAll - rss10);
    return 0;
}
