#pragma once
// Replays: a run written down so that it can be played again exactly: its random seed, the
// progress file it started from, a fingerprint of the assets it ran with, the screen size, every
// frame's time step and every input event, frame by frame. Played back (in the window or
// headless) it ends with the same progress and, for an autoplay run, the same lines: a bug report
// can carry its replay.
//
// The file is text, one record a line; floats are written in hexadecimal so that they read back
// bit for bit. It ends with an "end" line: a file without one (a run killed while recording, a
// copy cut short) is refused as truncated, as is one of another format version or recorded with
// other assets.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/Input.h"

inline constexpr int c_ReplayVersion = 1;

// A fingerprint of the files under the assets folder that a run plays from, the designer data
// (*.json) and the art (*.svg): their names and contents. Not the sounds and music, nor how they
// are mixed (Settings/Audio.json), nor a licence or a note beside them, which never change how a
// run plays.
std::string AssetsFingerprint(const std::filesystem::path& _Root);

struct ReplayHeader {
    std::string assets;
    std::uint64_t seed = 0;
    int autoplay = 0;
    // The progress file's text when the run started; none when there was no file.
    std::optional<std::string> prefs;
};

// Writes a run as it plays. Open before the first frame, Install hooks it into the frame loop
// and the input, Close writes the end line (a destroyed recorder closes itself). A write that
// fails (a full disk) is remembered: Close then reports it, and the file is cut short.
class ReplayRecorder final {
public:
    ReplayRecorder() = default;
    ~ReplayRecorder();
    ReplayRecorder(const ReplayRecorder&) = delete;
    ReplayRecorder& operator=(const ReplayRecorder&) = delete;

    bool Open(const std::filesystem::path& _Path, const ReplayHeader& _Header, std::string& _Error);
    void Install();
    // False, with _Error saying why, when any part of the replay could not be written.
    bool Close(std::string& _Error);
    void Close();

private:
    void OnEvents(const std::vector<InputEvent>& _Events);
    // fprintf into the file, noting the first failure.
    [[gnu::format(printf, 2, 3)]] void Put(const char* _Format, ...);
    void Check(bool _Written);

    std::FILE* m_File = nullptr;
    std::filesystem::path m_Path;
    // The error number of the first write that failed; 0 while all went through.
    int m_WriteError = 0;
    int m_Frame = 0; // frames whose input was written
    int m_DeltaFrame = 0;
    std::optional<float> m_LastDelta;
};

struct Replay {
    ReplayHeader header;
    int screenWidth = 0;
    int screenHeight = 0;
    int frames = 0;
    // The time step from each listed frame on (frames count from 0).
    std::map<int, float> deltas;
    std::map<int, std::vector<InputEvent>> events;
};

// Reads a replay file; none, with _Error saying what is wrong, for a file that cannot be read, is
// truncated, is of another version or was recorded with other assets than _Assets.
std::optional<Replay> LoadReplay(const std::filesystem::path& _Path, const std::string& _Assets,
                                 std::string& _Error);

// Plays a replay back: each frame gets its recorded time step and its recorded input, in place of
// whatever the window or a bot would give; after the last recorded frame the run quits.
class ReplayPlayer final {
public:
    explicit ReplayPlayer(Replay _Replay) : m_Replay(std::move(_Replay)) {}
    void Install();

private:
    Replay m_Replay;
    int m_Frame = 0;
    int m_DeltaFrame = 0;
    float m_Delta = 1.f / 60.f;
};
