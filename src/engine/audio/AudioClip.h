#pragma once
// AudioClip: one sound's samples, as made by the synthesiser or decoded from a file: 16-bit,
// one or two interleaved channels, at its own rate (the mixer steps through it at the rate
// ratio, so a file recorded at 44.1 kHz needs no converting at load). Sixteen bits halve the
// memory of the set against floats and are far below what a phone's speaker resolves.
#include <cstddef>
#include <cstdint>
#include <vector>

// The rate everything is mixed at, and the synthesiser's rate.
inline constexpr int c_MixRate = 48000;

struct AudioClip {
    int channels = 1;
    int sampleRate = c_MixRate;
    std::vector<std::int16_t> samples; // interleaved

    std::size_t Frames() const {
        return channels > 0 ? samples.size() / static_cast<std::size_t>(channels) : 0;
    }
    double Seconds() const { return sampleRate > 0 ? static_cast<double>(Frames()) / sampleRate : 0.0; }
    std::size_t Bytes() const { return samples.size() * sizeof(std::int16_t); }
};

// Float samples (-1..1, interleaved) to a clip, rounded to nearest and held to the 16-bit range.
AudioClip MakeClip(const std::vector<float>& _Samples, int _Channels, int _SampleRate = c_MixRate);
