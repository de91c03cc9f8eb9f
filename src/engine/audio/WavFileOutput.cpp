/*
 * Streams the float stereo mix to disk as 16-bit PCM. Open writes a header with zero sizes,
 * FramesWanted then tells the caller how many frames the elapsed time calls for, Write converts
 * and appends them, and Close returns to the start to store the real count. The calls share the
 * clock, the frame count and a failure flag, which Open resets.
 */
#include "engine/audio/WavFileOutput.h"

#include <cerrno>
#include <cmath>
#include <cstring>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"

namespace {
// Low byte first whatever the machine: 0x12345678 is stored as 78 56 34 12.
void Put32(unsigned char* _P, std::uint32_t _V) {
    for (int i = 0; i < 4; ++i)
        _P[i] = static_cast<unsigned char>(_V >> (8 * i));
}
void Put16(unsigned char* _P, std::uint16_t _V) {
    _P[0] = static_cast<unsigned char>(_V);
    _P[1] = static_cast<unsigned char>(_V >> 8);
}

// The 44-byte header of a 16-bit stereo PCM file holding _Frames frames.
void Header(unsigned char* _H, std::uint64_t _Frames) {
    const std::uint64_t data = _Frames * 4;
    // A file past 4 GiB cannot say its size; players read to the end of such a file anyway.
    const auto size32 = static_cast<std::uint32_t>(data > 0xFFFFFFFFull - 36 ? 0xFFFFFFFFull - 36 : data);
    std::memcpy(_H, "RIFF", 4);
    // The 36 header bytes after this field plus the samples; the cap above keeps the sum within 32
    // bits.
    Put32(_H + 4, 36 + size32);
    std::memcpy(_H + 8, "WAVEfmt ", 8);
    Put32(_H + 16, 16);
    Put16(_H + 20, 1); // PCM
    Put16(_H + 22, 2);
    Put32(_H + 24, c_MixRate);
    Put32(_H + 28, c_MixRate * 4);
    Put16(_H + 32, 4);
    Put16(_H + 34, 16);
    std::memcpy(_H + 36, "data", 4);
    Put32(_H + 40, size32);
}
} // namespace

WavFileOutput::~WavFileOutput() {
    Close();
}

bool WavFileOutput::Open(const std::filesystem::path& _Path, std::string& _Error) {
    Close();
    m_File = std::fopen(_Path.c_str(), "wb");
    if (!m_File) {
        _Error = "cannot write the sound file \"" + _Path.string() + "\" (" + std::strerror(errno) + ")";
        return false;
    }
    m_Path = _Path;
    m_Time = 0.0;
    m_Written = 0;
    m_Failed = false;
    unsigned char header[44];
    Header(header, 0);
    std::fwrite(header, 1, sizeof header, m_File);
    return true;
}

void WavFileOutput::Close() {
    if (!m_File) return;
    unsigned char header[44];
    Header(header, m_Written);
    const bool ok = !m_Failed && std::fseek(m_File, 0, SEEK_SET) == 0 &&
                    std::fwrite(header, 1, sizeof header, m_File) == sizeof header;
    // fclose comes first in the test so that the file is closed even when an earlier step failed.
    if (std::fclose(m_File) != 0 || !ok)
        Log::Error("Audio: the sound file \"" + m_Path.string() + "\" could not be written in full");
    m_File = nullptr;
}

int WavFileOutput::FramesWanted(double _Seconds) {
    if (!m_File) return 0;
    m_Time += _Seconds;
    // Working from the total keeps fractions: two calls worth 735.5 frames each ask for 735, then
    // 736 once the first are written.
    const auto due = static_cast<std::uint64_t>(std::floor(m_Time * c_MixRate));
    return due > m_Written ? static_cast<int>(due - m_Written) : 0;
}

void WavFileOutput::Write(const float* _Stereo, int _Frames) {
    if (!m_File || _Frames <= 0) return;
    std::vector<std::int16_t> pcm(static_cast<std::size_t>(_Frames) * 2);
    for (std::size_t i = 0; i < pcm.size(); ++i) {
        const float s = std::nearbyint(_Stereo[i] * 32767.f);
        // Clamped before the cast, as converting an out-of-range float is undefined: 1.5 scales to
        // about 49150 and is stored as 32767.
        pcm[i] = static_cast<std::int16_t>(s > 32767.f ? 32767.f : s < -32768.f ? -32768.f : s);
    }
    // Little-endian machines only, as every one the game runs on.
    if (std::fwrite(pcm.data(), sizeof(std::int16_t), pcm.size(), m_File) != pcm.size()) m_Failed = true;
    // Advances even after a failed write, so the clock does not ask for the same frames again;
    // Close reports the failure.
    m_Written += static_cast<std::uint64_t>(_Frames);
}
