// Audio costs: mixing a busy battle's frame (32 voices of the game's own sounds, the match music
// and its crossfade, ducking and the limiter), making the whole set from its recipes at start-up,
// and the memory the made set holds (reported as counters of the synthesis benchmark).
// Last measured (release, a busy shared machine): a frame of 32 voices and the music 57 us (the
// goal is 200 us at 60 frames a second); the whole set of 39 sounds and 3 loops made in 76 ms
// (goal 150 ms), holding 12.5 MiB of 16-bit samples, nearly all of it the three stereo loops.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/audio/Mixer.h"
#include "engine/audio/SoundLibrary.h"

namespace {
// One frame at 60 frames a second.
constexpr int c_FrameSamples = c_MixRate / 60;

void BM_MixBusyBattleFrame(benchmark::State& _State) {
    const SoundLibrary::Result made = SoundLibrary::Load();
    const SoundBank& bank = *made.bank;
    std::vector<int> shots;
    for (const char* name : {"CannonShot", "TripleShot", "TurretHit", "UnitStep", "LaserBeam", "BaseHit",
                             "UnitSpawn", "MirrorReflect", "TurretDeath", "CardPlayed", "EnemyCardPlayed",
                             "HealPulse", "BoostPulse", "LaserCharge", "SpellLightning"})
        if (bank.FindSound(name) >= 0) shots.push_back(bank.FindSound(name));
    Mixer mixer(made.bank, 1);
    mixer.PlayMusic(bank.FindMusic("Match"), 0.f);
    std::vector<float> out(2 * c_FrameSamples);
    std::size_t next = 0;
    int frames = 0;
    for (auto _ : _State) {
        // Forty shots a second and more: the voices stay full, the oldest giving way.
        for (int i = 0; mixer.Voices() < Mixer::c_MaxVoices && i < 64; ++i) {
            SoundPlay play;
            play.pan = static_cast<float>(next % 5) * 0.5f - 1.f;
            const int sound = shots[next++ % shots.size()];
            if (!mixer.Play(sound, play)) mixer.Play(shots[next % shots.size()], play);
        }
        if (++frames % 600 == 0)
            mixer.PlayMusic(bank.FindMusic(frames % 1200 ? "MatchIntense" : "Match"), 2.f);
        if (frames % 120 == 0) mixer.Duck(0.6f, 0.5f);
        mixer.Render(out.data(), c_FrameSamples);
        benchmark::DoNotOptimize(out.data());
    }
    _State.counters["voices"] = mixer.Voices();
}
BENCHMARK(BM_MixBusyBattleFrame)->Unit(benchmark::kMicrosecond);

void BM_MakeEverySound(benchmark::State& _State) {
    std::size_t bytes = 0;
    int count = 0;
    for (auto _ : _State) {
        const SoundLibrary::Result made = SoundLibrary::Load();
        bytes = made.bank->Bytes();
        count = made.bank->SoundCount() + made.bank->MusicCount();
        benchmark::DoNotOptimize(bytes);
    }
    _State.counters["sounds"] = count;
    _State.counters["MiB"] = static_cast<double>(bytes) / (1024.0 * 1024.0);
}
BENCHMARK(BM_MakeEverySound)->Unit(benchmark::kMillisecond);
} // namespace

BENCHMARK_MAIN();
