#pragma once
// SynthRecipe: what the synthesiser makes a sound from, read from the designers' JSON. A sound is
// a few layers summed; each layer is one oscillator (sine, triangle, saw, square or noise) with
// an optional pitch sweep and FM, shaped by an attack-decay-sustain-release envelope and run
// through an optional biquad filter whose cutoff may sweep. A music instrument is the same
// layers, pitched by the notes of a score (see MusicScore).
//
// Every field is described once in SoundLibrary.cpp (name, range, default), which drives the
// reader, the unknown-field report and the data reference in docs/audio.md.
#include <cstdint>
#include <string>
#include <vector>

class AssetReader;

enum class SynthWave { SINE, TRIANGLE, SAW, SQUARE, NOISE };
enum class SynthFilter { NONE, LOWPASS, HIGHPASS, BANDPASS };

struct SynthLayer {
    SynthWave wave = SynthWave::SINE;
    // Hz; for an instrument, a fixed pitch that ignores the notes (drums) when above 0.
    float frequency = 0.f;
    // The pitch a sweep ends on (Hz), 0 for none; an instrument's layer sweeps by toRatio.
    float to = 0.f;
    // An instrument's layer sounds at the note times ratio, and sweeps to the note times toRatio.
    float ratio = 1.f;
    float toRatio = 0.f;
    // Seconds the sweep takes; 0: the layer's whole length.
    float sweep = 0.f;
    float detune = 0.f; // cents
    float start = 0.f;  // seconds after the sound starts
    float attack = 0.005f, decay = 0.1f, sustain = 0.f, hold = 0.f, release = 0.05f;
    float gain = 0.5f;
    SynthFilter filter = SynthFilter::NONE;
    float cutoff = 2000.f;
    float cutoffTo = 0.f; // 0: no sweep
    float q = 0.707f;
    // A sine modulator at the pitch times fmRatio with this index, falling with the envelope:
    // bells and plucks that start bright and mellow as they fade.
    float fmRatio = 0.f;
    float fmIndex = 0.f;
};

// Reads a layer of a sound (_Instrument false) or of a music instrument; problems go to _Reader.
SynthLayer ReadSynthLayer(const AssetReader& _Reader, bool _Instrument);

// Renders one layer into _Out (mono, c_MixRate), adding to what is there from _Offset on. The
// envelope's gate is open for _Gate seconds (attack, decay, then sustain), then releases; the
// pitch is _Frequency (for a sound: the layer's own). Noise is drawn from _Seed, so the same
// recipe always gives the same samples.
void RenderSynthLayer(const SynthLayer& _Layer, float _Frequency, float _To, float _Gate, std::uint32_t _Seed,
                      std::vector<float>& _Out, std::size_t _Offset);
// The seconds a layer sounds for with its gate open _Gate seconds, release included.
float SynthLayerSeconds(const SynthLayer& _Layer, float _Gate);
// A layer's gate as a sound plays it: attack, decay and hold.
inline float SoundGate(const SynthLayer& _Layer) {
    return _Layer.attack + _Layer.decay + _Layer.hold;
}
// The frequency of a note name: "A4" is 440 Hz; sharps with '#', flats with 'b' ("F#3", "Bb2");
// octaves from -1 to 9. 0 when it is not a note.
float NoteFrequency(const std::string& _Name);

// Sound-wide fades (ms) that keep every start and end at zero whatever the layers do.
inline constexpr float c_EdgeFadeIn = 0.0015f;
inline constexpr float c_EdgeFadeOut = 0.004f;
void FadeEdges(std::vector<float>& _Samples, int _Channels);
