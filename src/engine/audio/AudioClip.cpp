/*
 * Turns float samples into a 16-bit clip, scaling by 32767 so that 1 becomes 32767 and -1 becomes
 * -32767.
 */
#include "engine/audio/AudioClip.h"

#include <cmath>

AudioClip MakeClip(const std::vector<float>& _Samples, int _Channels, int _SampleRate) {
    AudioClip clip;
    clip.channels = _Channels;
    clip.sampleRate = _SampleRate;
    clip.samples.resize(_Samples.size());
    for (std::size_t i = 0; i < _Samples.size(); ++i) {
        const float s = std::nearbyint(_Samples[i] * 32767.f);
        // Clamped before the cast, as converting an out-of-range float to an integer is undefined.
        clip.samples[i] = static_cast<std::int16_t>(s > 32767.f ? 32767.f : s < -32768.f ? -32768.f : s);
    }
    return clip;
}
