/*
 * Turns the bytes of a sound file into a 16-bit clip, with the reader chosen by the file name's
 * extension. WAV bytes are walked chunk by chunk, checked and then converted sample by sample; Ogg
 * Vorbis bytes are decoded whole by stb_vorbis and copied out of its buffer. Both paths refuse
 * rates outside c_MinRate to c_MaxRate and anything that holds no samples. Each _Error text starts
 * with a verb, so it reads as the rest of a sentence about the file.
 */
#include "engine/audio/AudioDecode.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

namespace {
constexpr int c_MinRate = 8000, c_MaxRate = 192000;

// Put together byte by byte, so neither the host's byte order nor the pointer's alignment matters.
// The top byte is widened first, since shifting 128 or more left by 24 would not fit an int. The
// caller must have checked that four bytes are there.
std::uint32_t U32(const char* _P) {
    const auto* p = reinterpret_cast<const unsigned char*>(_P);
    return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}
std::uint16_t U16(const char* _P) {
    const auto* p = reinterpret_cast<const unsigned char*>(_P);
    return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}

// Only _Text is lowered, so _End must be given in lower case: "HIT.WAV" ends with ".wav".
bool EndsWith(std::string_view _Text, std::string_view _End) {
    if (_Text.size() < _End.size()) return false;
    for (std::size_t i = 0; i < _End.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(_Text[_Text.size() - _End.size() + i])) != _End[i])
            return false;
    return true;
}
} // namespace

std::optional<AudioClip> AudioDecode::Wav(std::string_view _Bytes, std::string& _Error) {
    if (_Bytes.size() < 12 || _Bytes.substr(0, 4) != "RIFF" || _Bytes.substr(8, 4) != "WAVE") {
        _Error = "is not a WAV file (no RIFF WAVE header)";
        return std::nullopt;
    }
    int format = 0, channels = 0, rate = 0, bits = 0;
    std::string_view data;
    bool haveFormat = false, haveData = false;
    // Each chunk is a four-byte name, a four-byte size and then its body; the first follows the
    // 12-byte header.
    for (std::size_t at = 12; at + 8 <= _Bytes.size();) {
        const std::string_view id = _Bytes.substr(at, 4);
        const std::size_t size = U32(_Bytes.data() + at + 4);
        const std::size_t body = at + 8;
        // The size is the file's own claim, so reads are held to the bytes that are really there.
        const std::size_t available = std::min(size, _Bytes.size() - body);
        if (id == "fmt ") {
            // The last field read, the bits per sample, ends at byte 16 of the body.
            if (available < 16) break;
            format = U16(_Bytes.data() + body);
            channels = U16(_Bytes.data() + body + 2);
            // A rate too large for an int turns negative here and is refused by the range check
            // below.
            rate = static_cast<int>(U32(_Bytes.data() + body + 4));
            bits = U16(_Bytes.data() + body + 14);
            // WAVE_FORMAT_EXTENSIBLE names the real format in its sub-format's first two bytes.
            if (format == 0xFFFE && available >= 26) format = U16(_Bytes.data() + body + 24);
            haveFormat = true;
        } else if (id == "data") {
            // A writer that never came back to fill the size in leaves 0 or too much: take what
            // is there.
            data = _Bytes.substr(body, size == 0 ? _Bytes.size() - body : available);
            haveData = true;
        }
        // Chunks start on even offsets: a body of 5 bytes is followed by one byte of padding.
        at = body + size + (size & 1);
        if (size > _Bytes.size()) break;
    }
    // Conversion waits until the walk is over, so a data chunk may come before the fmt chunk.
    if (!haveFormat || !haveData) {
        _Error = haveFormat ? "has no data chunk" : "has no fmt chunk";
        return std::nullopt;
    }
    const bool pcm = format == 1 && (bits == 8 || bits == 16 || bits == 24 || bits == 32);
    const bool real = format == 3 && bits == 32;
    if (!pcm && !real) {
        _Error = "holds format " + std::to_string(format) + " with " + std::to_string(bits) +
                 " bits; only PCM of 8, 16, 24 or 32 bits and 32-bit float are read";
        return std::nullopt;
    }
    if (channels < 1 || channels > 2) {
        _Error = "has " + std::to_string(channels) + " channels; one or two are read";
        return std::nullopt;
    }
    if (rate < c_MinRate || rate > c_MaxRate) {
        _Error = "has a rate of " + std::to_string(rate) + " Hz, outside " + std::to_string(c_MinRate) +
                 " to " + std::to_string(c_MaxRate);
        return std::nullopt;
    }
    const std::size_t width = static_cast<std::size_t>(bits / 8);
    // Rounded down to whole frames: 10 bytes of 16-bit stereo give 5 samples, then 2 frames, so 4
    // samples are kept.
    const std::size_t count =
        data.size() / width / static_cast<std::size_t>(channels) * static_cast<std::size_t>(channels);
    if (count == 0) {
        _Error = "holds no samples";
        return std::nullopt;
    }
    AudioClip clip;
    clip.channels = channels;
    clip.sampleRate = rate;
    clip.samples.resize(count);
    const auto* p = reinterpret_cast<const unsigned char*>(data.data());
    for (std::size_t i = 0; i < count; ++i, p += width) {
        std::int32_t v = 0;
        if (real) {
            float f = 0.f;
            // Copied rather than read through a cast pointer, as the data need not be aligned for
            // a float.
            std::memcpy(&f, p, 4);
            // Clamping would let a NaN through, and a NaN has no integer value to convert to.
            if (!std::isfinite(f)) f = 0.f;
            v = static_cast<std::int32_t>(std::nearbyint(std::clamp(f, -1.f, 1.f) * 32767.f));
        } else if (bits == 8) {
            // 0 becomes -32768, 128 becomes 0 and 255 becomes 32512.
            v = (static_cast<int>(p[0]) - 128) << 8; // 8-bit WAV is unsigned
        } else {
            // Little-endian signed: keep the top 16 bits.
            v = static_cast<std::int16_t>(p[width - 2] | (p[width - 1] << 8));
        }
        clip.samples[i] = static_cast<std::int16_t>(v);
    }
    return clip;
}

std::optional<AudioClip> AudioDecode::Vorbis(std::string_view _Bytes, std::string& _Error) {
    int channels = 0, rate = 0;
    short* out = nullptr;
    // The decoder allocates the buffer and leaves it to the caller, so each path out of here frees
    // it. The result counts frames, not samples, and is negative on failure.
    const int frames = stb_vorbis_decode_memory(reinterpret_cast<const unsigned char*>(_Bytes.data()),
                                                static_cast<int>(_Bytes.size()), &channels, &rate, &out);
    if (frames <= 0 || !out) {
        std::free(out);
        _Error = frames == 0 ? "holds no samples" : "is not an Ogg Vorbis stream the decoder can read";
        return std::nullopt;
    }
    AudioClip clip;
    clip.sampleRate = rate;
    if (channels < 1 || rate < c_MinRate || rate > c_MaxRate) {
        std::free(out);
        _Error = "has " + std::to_string(channels) + " channels at " + std::to_string(rate) + " Hz";
        return std::nullopt;
    }
    // More than two channels: the first two (front left and right) are what a stereo mix needs.
    clip.channels = std::min(channels, 2);
    clip.samples.resize(static_cast<std::size_t>(frames) * static_cast<std::size_t>(clip.channels));
    // The two strides differ when channels are dropped: with six channels, frame 1 is read from
    // out[6] and out[7] and goes to samples 2 and 3.
    for (std::size_t f = 0; f < static_cast<std::size_t>(frames); ++f)
        for (std::size_t c = 0; c < static_cast<std::size_t>(clip.channels); ++c)
            clip.samples[f * static_cast<std::size_t>(clip.channels) + c] =
                out[f * static_cast<std::size_t>(channels) + c];
    std::free(out);
    return clip;
}

// The contents are not looked at to choose: Ogg data named .wav fails with the WAV reader's
// message.
std::optional<AudioClip> AudioDecode::File(std::string_view _FileName, std::string_view _Bytes,
                                           std::string& _Error) {
    if (EndsWith(_FileName, ".wav")) return Wav(_Bytes, _Error);
    if (EndsWith(_FileName, ".ogg")) return Vorbis(_Bytes, _Error);
    _Error = "is neither .wav nor .ogg";
    return std::nullopt;
}
