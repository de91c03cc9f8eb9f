/*
 * Turns a layer's settings into samples by stepping one oscillator through time and shaping each
 * sample with an envelope and an optional filter. RenderSynthLayer takes its length from
 * SynthLayerSeconds, builds its own Envelope and Biquad, and adds the result to the caller's
 * buffer, so layers rendered into one buffer sum. NoteFrequency turns note names into pitches in
 * Hz. FadeEdges works on a whole buffer and belongs after the last layer, since anything mixed in
 * later would escape the fades.
 */
#include "engine/audio/SynthRecipe.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"

namespace {
constexpr float c_Pi = 3.14159265358979f;
constexpr float c_TwoPi = 2.f * c_Pi;
// Filter coefficients follow a swept cutoff every this many samples.
constexpr int c_FilterBlock = 32;

// The band-limiting step correction of a saw or square's jumps (polyBLEP): the raw waves' edges
// alias into a harsh buzz; these two polynomial samples round them off.
float PolyBlep(float _T, float _Dt) {
    // _T is the phase from 0 to 1 and _Dt the phase step per sample. At phase 0 this gives -1,
    // which lifts a raw saw value of -1 to 0, the middle of its jump. A zero step matches neither
    // branch, so nothing divides by zero.
    if (_T < _Dt) {
        const float t = _T / _Dt;
        return t + t - t * t - 1.f;
    }
    if (_T > 1.f - _Dt) {
        const float t = (_T - 1.f) / _Dt;
        return t * t + t + t + 1.f;
    }
    return 0.f;
}

// The coefficients may change mid-sound while the x and y history carries on, so a cutoff sweep
// does not restart the filter.
struct Biquad {
    float b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0;
    float x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    // The audio cookbook's second-order sections.
    void Set(SynthFilter _Type, float _Cutoff, float _Q) {
        const float f = std::clamp(_Cutoff, 20.f, 0.45f * c_MixRate);
        const float w = c_TwoPi * f / c_MixRate;
        const float cw = std::cos(w), alpha = std::sin(w) / (2.f * std::max(_Q, 0.1f));
        const float a0 = 1.f + alpha;
        switch (_Type) {
        case SynthFilter::LOWPASS:
            b0 = (1.f - cw) / 2.f / a0;
            b1 = (1.f - cw) / a0;
            b2 = b0;
            break;
        case SynthFilter::HIGHPASS:
            b0 = (1.f + cw) / 2.f / a0;
            b1 = -(1.f + cw) / a0;
            b2 = b0;
            break;
        case SynthFilter::BANDPASS: // constant peak gain
            b0 = alpha / a0;
            b1 = 0.f;
            b2 = -alpha / a0;
            break;
        case SynthFilter::NONE:
            b0 = 1.f;
            b1 = b2 = 0.f;
            break;
        }
        a1 = -2.f * cw / a0;
        a2 = (1.f - alpha) / a0;
    }
    float Run(float _X) {
        const float y = b0 * _X + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
        x2 = x1;
        x1 = _X;
        y2 = y1;
        y1 = y;
        return y;
    }
};

// The envelope: a linear attack, a decay that falls fast then eases into the sustain, and a
// release that eases out to silence from wherever the gate closed. Reciprocals are kept, as it
// runs for every sample.
struct Envelope {
    explicit Envelope(const SynthLayer& _L, float _Gate)
        : attack(_L.attack), decay(_L.decay), sustain(_L.sustain), release(_L.release), gate(_Gate),
          toAttack(1.f / _L.attack), toDecay(_L.decay > 0.f ? 1.f / _L.decay : 0.f),
          toRelease(1.f / _L.release), atGate(Open(_Gate)) {}
    float Open(float _At) const {
        if (_At < attack) return _At * toAttack;
        const float d = _At - attack;
        if (d < decay) {
            // With sustain 0.2, halfway through the decay x is 0.5 and the level is 0.2 + 0.8 *
            // 0.25 = 0.4.
            const float x = 1.f - d * toDecay;
            return sustain + (1.f - sustain) * x * x;
        }
        return sustain;
    }
    float At(float _T) const {
        if (_T < gate) return Open(_T);
        const float r = _T - gate;
        if (r >= release) return 0.f;
        const float x = 1.f - r * toRelease;
        return atGate * x * x;
    }
    // Members initialise in this order, and atGate must stay last because Open reads the times,
    // the sustain and the reciprocals before it.
    float attack, decay, sustain, release, gate, toAttack, toDecay, toRelease, atGate;
};
} // namespace

float SynthLayerSeconds(const SynthLayer& _Layer, float _Gate) {
    return _Gate + _Layer.release;
}

void RenderSynthLayer(const SynthLayer& _L, float _Frequency, float _To, float _Gate, std::uint32_t _Seed,
                      std::vector<float>& _Out, std::size_t _Offset) {
    const float seconds = SynthLayerSeconds(_L, _Gate);
    const auto frames = static_cast<std::size_t>(seconds * c_MixRate);
    // Grows the buffer but never shrinks it; the pointer below is taken afterwards because a
    // resize may move the samples.
    if (_Out.size() < _Offset + frames) _Out.resize(_Offset + frames, 0.f);
    float* out = _Out.data() + _Offset;

    const float detune = std::exp2(_L.detune / 1200.f);
    const float f0 = _Frequency * detune;
    const float f1 = _To > 0.f ? _To * detune : f0;
    const float sweep = _L.sweep > 0.f ? _L.sweep : seconds;
    // A zero here means a steady pitch, also when either frequency is not positive and the
    // logarithm would have no meaning.
    const float logRatio = f0 > 0.f && f1 > 0.f ? std::log(f1 / f0) : 0.f;
    const float c0 = _L.cutoff;
    const float cutLog = _L.cutoffTo > 0.f ? std::log(_L.cutoffTo / c0) : 0.f;

    const auto sweepFrames = logRatio != 0.f ? static_cast<std::size_t>(sweep * c_MixRate) : 0;
    // From 440 to 880 Hz over 1000 frames, each step multiplies by exp(ln 2 / 1000), so 1000 steps
    // double the pitch.
    const float sweepStep = sweepFrames ? std::exp(logRatio / static_cast<float>(sweepFrames)) : 1.f;
    float f = f0;
    const Envelope envelope(_L, _Gate);
    Biquad filter;
    float phase = 0.f, modPhase = 0.f;
    // The xorshift below never leaves zero, so a zero seed is swapped for a fixed non-zero one.
    std::uint32_t noise = _Seed ? _Seed : 0x12345678u;
    const float dtSecond = 1.f / c_MixRate;
    for (std::size_t i = 0; i < frames; ++i) {
        const float t = static_cast<float>(i) * dtSecond;
        if (_L.filter != SynthFilter::NONE && i % c_FilterBlock == 0)
            filter.Set(_L.filter, c0 * std::exp(cutLog * std::min(t / seconds, 1.f)), _L.q);
        const float env = envelope.At(t);
        // Capped at half a cycle a sample, which also keeps phase below 1.5 so that one
        // subtraction wraps it.
        const float dt = std::min(f * dtSecond, 0.5f);
        // An exponential sweep is a constant factor a sample, until it ends.
        if (i < sweepFrames) f *= sweepStep;
        float x = 0.f;
        switch (_L.wave) {
        case SynthWave::SINE:
            if (_L.fmIndex > 0.f && _L.fmRatio > 0.f) {
                x = std::sin(c_TwoPi * phase + _L.fmIndex * env * std::sin(c_TwoPi * modPhase));
                modPhase += dt * _L.fmRatio;
                if (modPhase >= 1.f) modPhase -= std::floor(modPhase);
            } else {
                x = std::sin(c_TwoPi * phase);
            }
            break;
        case SynthWave::TRIANGLE:
            x = 4.f * std::fabs(phase - 0.5f) - 1.f;
            break;
        case SynthWave::SAW:
            x = 2.f * phase - 1.f - PolyBlep(phase, dt);
            break;
        case SynthWave::SQUARE: {
            x = phase < 0.5f ? 1.f : -1.f;
            // The falling edge at phase 0.5 is moved to 0 so that PolyBlep, which only knows the
            // wrap, can soften it with the opposite sign.
            const float half = phase < 0.5f ? phase + 0.5f : phase - 0.5f;
            x += PolyBlep(phase, dt) - PolyBlep(half, dt);
            break;
        }
        case SynthWave::NOISE:
            noise ^= noise << 13;
            noise ^= noise >> 17;
            noise ^= noise << 5;
            x = static_cast<float>(noise) / 2147483648.f - 1.f;
            break;
        }
        phase += dt;
        if (phase >= 1.f) phase -= 1.f;
        if (_L.filter != SynthFilter::NONE) x = filter.Run(x);
        out[i] += x * env * _L.gain;
    }
}

float NoteFrequency(const std::string& _Name) {
    if (_Name.size() < 2) return 0.f;
    static constexpr int c_Semitones[] = {9, 11, 0, 2, 4, 5, 7}; // A B C D E F G
    const char letter = _Name[0];
    if (letter < 'A' || letter > 'G') return 0.f;
    int semitone = c_Semitones[letter - 'A'];
    std::size_t at = 1;
    if (_Name[at] == '#') {
        ++semitone;
        ++at;
    } else if (_Name[at] == 'b') {
        --semitone;
        ++at;
    }
    const std::string octave = _Name.substr(at);
    // Only -1 or a single digit passes, so a bare "C#" gives 0 and std::stoi cannot throw.
    if (octave != "-1" && (octave.size() != 1 || octave[0] < '0' || octave[0] > '9')) return 0.f;
    // A4 gives (4 + 1) * 12 + 9 = 69, the 440 Hz reference; Cb4 gives 59, the same as B3.
    const int midi = (std::stoi(octave) + 1) * 12 + semitone;
    return 440.f * std::exp2(static_cast<float>(midi - 69) / 12.f);
}

void FadeEdges(std::vector<float>& _Samples, int _Channels) {
    const std::size_t frames = _Samples.size() / static_cast<std::size_t>(_Channels);
    // A sound shorter than a fade gets a ramp over its full length, and the two fades multiply
    // where they overlap.
    const std::size_t in = std::min(frames, static_cast<std::size_t>(c_EdgeFadeIn * c_MixRate));
    const std::size_t out = std::min(frames, static_cast<std::size_t>(c_EdgeFadeOut * c_MixRate));
    for (std::size_t f = 0; f < in; ++f)
        for (int c = 0; c < _Channels; ++c)
            _Samples[f * static_cast<std::size_t>(_Channels) + static_cast<std::size_t>(c)] *=
                static_cast<float>(f) / static_cast<float>(in);
    // Counts back from the last frame, which gets factor 0.
    for (std::size_t f = 0; f < out; ++f)
        for (int c = 0; c < _Channels; ++c)
            _Samples[(frames - 1 - f) * static_cast<std::size_t>(_Channels) + static_cast<std::size_t>(c)] *=
                static_cast<float>(f) / static_cast<float>(out);
}
