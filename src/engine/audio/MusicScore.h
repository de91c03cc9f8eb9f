#pragma once
// MusicScore: a music loop written as a short score. Instruments are synthesiser layers; patterns
// give each instrument a line of steps; the sequence strings patterns into the loop.
//
//   "tempo": 100, "stepsPerBeat": 4,
//   "instruments": {"bass": {"pan": -0.2, "layers": [{"wave": "triangle", ...}]}},
//   "patterns": {"A": {"bass": "C2 - - . G1 - . ."}},
//   "sequence": ["A", "A", "B", "A"]
//
// A step is a note ("C2", "F#3"), a chord of notes joined by '+' ("C4+E4+G4"), "x" (a drum hit at
// the instrument's own pitch), "-" (the note before goes on) or "." (rest). Every line of a
// pattern has the same number of steps. Notes ringing past the loop's end sound on at its start,
// so the loop repeats without a seam.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/SynthRecipe.h"

class AssetReader;

struct MusicInstrument {
    float pan = 0.f;
    float volume = 1.f;
    std::vector<SynthLayer> layers;
};

struct MusicNote {
    std::string instrument;
    float frequency = 0.f; // 0: a hit at the instrument's own pitch
    int step = 0;
    int steps = 1; // how long it is held
};

struct MusicScore {
    float volume = 1.f;
    float tempo = 100.f;
    int stepsPerBeat = 4;
    std::map<std::string, MusicInstrument> instruments;
    int totalSteps = 0;
    std::vector<MusicNote> notes; // the whole loop, in step order

    double StepSeconds() const { return 60.0 / tempo / stepsPerBeat; }
    // None after reporting why to _Reader.
    static std::optional<MusicScore> Read(const AssetReader& _Reader);
    // The loop, stereo interleaved at c_MixRate, before the score's volume.
    std::vector<float> Render() const;
    // The score's and the instruments' fields, as Markdown tables, from the descriptions Read
    // reads them with.
    static std::string FieldReference();
};
