/*
 * Loads the sounds, writes each to its own 16-bit PCM WAV under its family's folder, then joins
 * the one-channel effects of a family into one longer file. The table goes to stdout while the
 * files are written, the closing count to stderr. Distinct load errors and failed writes add up to
 * the number returned.
 */
#include "app/AudioRender.h"

#include <cstdio>
#include <fstream>
#include <map>
#include <set>
#include <vector>

#include "engine/audio/SoundLibrary.h"
#include "engine/core/Log.h"
#include "engine/platform/AssetProblems.h"

namespace fs = std::filesystem;

namespace {
// Writes the low _Bytes bytes of _V, lowest first, the order WAV needs: 16 in 4 bytes goes out as
// 16, 0, 0, 0.
void Put(std::ofstream& _Out, std::uint32_t _V, int _Bytes) {
    for (int i = 0; i < _Bytes; ++i)
        _Out.put(static_cast<char>(_V >> (8 * i)));
}

bool WriteWav(const fs::path& _Path, const AudioClip& _Clip) {
    std::ofstream out(_Path, std::ios::binary | std::ios::trunc);
    const auto bytes = static_cast<std::uint32_t>(_Clip.Bytes());
    const auto channels = static_cast<std::uint32_t>(_Clip.channels);
    const auto rate = static_cast<std::uint32_t>(_Clip.sampleRate);
    out.write("RIFF", 4);
    // The RIFF size covers all that follows it: 4 bytes of "WAVE", 24 of format chunk, 8 of data
    // header, then the samples.
    Put(out, 36 + bytes, 4);
    out.write("WAVEfmt ", 8);
    Put(out, 16, 4);
    Put(out, 1, 2);
    Put(out, channels, 2);
    Put(out, rate, 4);
    Put(out, rate * channels * 2, 4);
    Put(out, channels * 2, 2);
    Put(out, 16, 2);
    out.write("data", 4);
    Put(out, bytes, 4);
    out.write(reinterpret_cast<const char*>(_Clip.samples.data()), static_cast<std::streamsize>(bytes));
    // Flushing first lets a failure that shows only when the buffer empties count; a file that
    // never opened gives false too.
    return static_cast<bool>(out.flush());
}
} // namespace

int RenderAudio(const fs::path& _Folder) {
    int problems = 0;
    SoundLibrary::Result made;
    {
        LogCapture capture(true);
        AssetProblems once;
        made = SoundLibrary::Load();
        const std::vector<std::string> errors = capture.Messages(LogLevel::ERROR);
        problems = static_cast<int>(std::set<std::string>(errors.begin(), errors.end()).size());
    }
    std::error_code ec;
    // The error code is not read: a folder that cannot be made shows up as failed writes below.
    fs::create_directories(_Folder, ec);
    const SoundBank& bank = *made.bank;
    // A family's sounds one after another, a quarter of a second apart, at the mixer's rate.
    std::map<std::string, AudioClip> families;
    std::printf("%-18s %-10s %8s %8s %8s\n", "sound", "family", "seconds", "peak dB", "RMS dB");
    for (const SoundFacts& f : made.facts) {
        std::printf("%-18s %-10s %8.2f %8.1f %8.1f\n", f.name.c_str(), f.family.c_str(), f.seconds, f.peakDb,
                    f.rmsDb);
        const AudioClip& clip =
            f.music ? bank.MusicLoop(bank.FindMusic(f.name)).clip : bank.Sound(bank.FindSound(f.name)).clip;
        const fs::path folder = _Folder / f.family;
        fs::create_directories(folder, ec);
        if (!WriteWav(folder / (f.name + ".wav"), clip)) {
            Log::Error("Audio: cannot write " + (folder / (f.name + ".wav")).string());
            ++problems;
        }
        // A joined file has a single header, so a clip with another rate or channel count would
        // play wrongly in it; it keeps its own file.
        if (f.music || clip.channels != 1 || clip.sampleRate != c_MixRate) continue;
        AudioClip& family = families[f.family];
        family.samples.insert(family.samples.end(), clip.samples.begin(), clip.samples.end());
        family.samples.insert(family.samples.end(), c_MixRate / 4, 0);
    }
    for (const auto& [name, clip] : families)
        if (!WriteWav(_Folder / (name + ".wav"), clip)) {
            Log::Error("Audio: cannot write " + (_Folder / (name + ".wav")).string());
            ++problems;
        }
    std::fprintf(stderr, "lanebreaker: %zu sounds and loops written to %s, %d problem%s\n", made.facts.size(),
                 _Folder.string().c_str(), problems, problems == 1 ? "" : "s");
    return problems;
}
