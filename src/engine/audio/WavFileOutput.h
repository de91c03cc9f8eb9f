#pragma once
// WavFileOutput: the mix written to a 16-bit stereo WAV file at the frame clock: each frame adds
// exactly its duration's worth of samples, so a headless run with a seed writes the same file
// every time. The header's sizes are filled in when the file is closed (at the latest when the
// output goes).
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>

#include "engine/audio/AudioOutput.h"

class WavFileOutput final : public AudioOutput {
public:
    ~WavFileOutput() override;

    // False, with one line in _Error, when the file cannot be written.
    bool Open(const std::filesystem::path& _Path, std::string& _Error);
    void Close();

    int FramesWanted(double _Seconds) override;
    void Write(const float* _Stereo, int _Frames) override;

    std::uint64_t FramesWritten() const { return m_Written; }

private:
    std::FILE* m_File = nullptr;
    std::filesystem::path m_Path;
    double m_Time = 0.0;
    std::uint64_t m_Written = 0;
    bool m_Failed = false;
};
