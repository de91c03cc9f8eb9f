/*
 * Turns a score's patterns into one flat list of notes with absolute steps, then sums their
 * synthesised samples into a stereo loop. Read takes the instruments first, then the patterns,
 * then the sequence, since the later stages look up names from the earlier ones. It goes on after
 * a problem, so one load can report several, and refuses the whole score at the end. Render works
 * from the finished notes and wraps what rings past the end.
 */
#include "engine/audio/MusicScore.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <sstream>
#include <tuple>

#include "engine/audio/AudioClip.h"
#include "engine/audio/RecipeNumber.h"
#include "engine/platform/AssetReader.h"

namespace {
// Runs of separators make no empty words, so double spaces in a line don't add steps.
std::vector<std::string> Words(const std::string& _Line, char _Separator = ' ') {
    std::vector<std::string> words;
    std::string word;
    for (char c : _Line) {
        const bool split =
            _Separator == ' ' ? std::isspace(static_cast<unsigned char>(c)) != 0 : c == _Separator;
        if (split) {
            if (!word.empty()) words.push_back(word);
            word.clear();
        } else {
            word += c;
        }
    }
    if (!word.empty()) words.push_back(word);
    return words;
}

// A score's numbers and an instrument's: the one description of each; the defaults are the
// structs' own.
const RecipeNumber c_ScoreVolume{"volume", 0.f, 2.f, "the loop's level (1: as rendered)"};
// The ranges of tempo and stepsPerBeat start above 0, which keeps StepSeconds from dividing by 0
// for a score that was read. The defaults give 60 / 100 / 4 = 0.15 s a step.
const RecipeNumber c_ScoreTempo{"tempo", 40.f, 240.f, "beats a minute"};
const RecipeNumber c_ScoreStepsPerBeat{"stepsPerBeat", 1.f, 8.f,
                                       "steps of a pattern's line in one beat (a whole number)"};
const RecipeNumber c_InstrumentPan{"pan", -1.f, 1.f, "where it is heard: -1 left, 0 centre, 1 right"};
const RecipeNumber c_InstrumentVolume{"volume", 0.f, 2.f, "its level in the loop"};

// FNV-1a: a name gives the same number in every run, where std::hash promises no such thing.
// Reading the text as unsigned char keeps the result the same where char is signed.
std::uint32_t Hash(const std::string& _Text) {
    std::uint32_t h = 2166136261u;
    for (unsigned char c : _Text)
        h = (h ^ c) * 16777619u;
    return h;
}

// True when a non-noise layer has no fixed frequency and so takes its pitch from the note; a hit,
// whose frequency is 0, would leave such a layer without one.
bool Pitched(const MusicInstrument& _I) {
    for (const SynthLayer& l : _I.layers)
        if (l.wave != SynthWave::NOISE && l.frequency <= 0.f) return true;
    return false;
}
} // namespace

std::optional<MusicScore> MusicScore::Read(const AssetReader& _R) {
    // Counted first, so that problems already on the reader do not refuse this score.
    const std::size_t errors = _R.Errors().size();
    MusicScore score;
    score.volume = ReadRecipeNumber(_R, c_ScoreVolume, score.volume);
    score.tempo = ReadRecipeNumber(_R, c_ScoreTempo, score.tempo);
    score.stepsPerBeat =
        static_cast<int>(ReadRecipeNumber(_R, c_ScoreStepsPerBeat, static_cast<float>(score.stepsPerBeat)));

    const AssetReader instruments = _R.Object("instruments");
    if (instruments.Json().is_object())
        for (const auto& [name, value] : instruments.Json().items()) {
            const AssetReader i = instruments.Object(name);
            MusicInstrument instrument;
            instrument.pan = ReadRecipeNumber(i, c_InstrumentPan, instrument.pan);
            instrument.volume = ReadRecipeNumber(i, c_InstrumentVolume, instrument.volume);
            for (const AssetReader& layer : i.Objects("layers"))
                instrument.layers.push_back(ReadSynthLayer(layer, true));
            if (instrument.layers.empty()) i.Fail("layers", "is empty");
            // Kept even without layers, so that its tracks don't report a missing instrument on
            // top.
            score.instruments.emplace(name, std::move(instrument));
        }

    std::map<std::string, std::pair<int, std::vector<MusicNote>>> patterns; // steps, notes
    const AssetReader patternsReader = _R.Object("patterns");
    if (patternsReader.Json().is_object())
        for (const auto& [name, value] : patternsReader.Json().items()) {
            const AssetReader p = patternsReader.Object(name);
            int steps = -1;
            std::vector<MusicNote> notes;
            if (!p.Json().is_object()) continue;
            for (const auto& [track, line] : p.Json().items()) {
                const std::string text = p.String(track);
                const auto instrument = score.instruments.find(track);
                if (instrument == score.instruments.end()) {
                    p.Fail(track, "names no instrument");
                    continue;
                }
                const std::vector<std::string> words = Words(text);
                if (steps >= 0 && static_cast<int>(words.size()) != steps) {
                    p.Fail(track, "has " + std::to_string(words.size()) +
                                      " steps where the pattern's other lines have " + std::to_string(steps));
                    continue;
                }
                steps = static_cast<int>(words.size());
                // Indexes rather than pointers, since notes may move in memory as it grows.
                std::vector<std::size_t> ringing; // the notes the last step started
                for (int s = 0; s < steps; ++s) {
                    const std::string& w = words[static_cast<std::size_t>(s)];
                    // Lengthens every note of the last step, a whole chord included: "C2 - - ."
                    // becomes one note at step 0 held for 3. After a rest or at a line's start
                    // nothing rings, so it acts as a rest.
                    if (w == "-") {
                        for (std::size_t n : ringing)
                            ++notes[n].steps;
                        continue;
                    }
                    ringing.clear();
                    if (w == ".") continue;
                    if (w == "x") {
                        if (Pitched(instrument->second)) {
                            p.Fail(track, "step " + std::to_string(s + 1) +
                                              " is a hit (x) on an instrument pitched by notes");
                            continue;
                        }
                        ringing.push_back(notes.size());
                        notes.push_back({track, 0.f, s, 1});
                        continue;
                    }
                    for (const std::string& n : Words(w, '+')) {
                        const float f = NoteFrequency(n);
                        if (f <= 0.f) {
                            p.Fail(track, "step " + std::to_string(s + 1) + " \"" + n +
                                              "\" is not a note, x, - or .");
                            continue;
                        }
                        ringing.push_back(notes.size());
                        notes.push_back({track, f, s, 1});
                    }
                }
            }
            // Catches both a pattern without an accepted line (-1) and one whose line is blank
            // (0). It is still stored, with 0 steps, so the sequence does not report its name as
            // unknown.
            if (steps <= 0) patternsReader.Fail(name, "has no steps");
            patterns.emplace(name, std::make_pair(std::max(steps, 0), std::move(notes)));
        }

    const std::vector<std::string> sequence = _R.StringList("sequence");
    if (sequence.empty()) _R.Fail("sequence", "is empty");
    for (const std::string& name : sequence) {
        const auto p = patterns.find(name);
        if (p == patterns.end()) {
            _R.Fail("sequence", "\"" + name + "\" names no pattern");
            continue;
        }
        // Copied, since a pattern may come up several times. With A 8 steps long, the sequence A,
        // A, B moves the second A's notes by 8 and B's by 16.
        for (MusicNote n : p->second.second) {
            n.step += score.totalSteps;
            score.notes.push_back(n);
        }
        score.totalSteps += p->second.first;
    }
    if (_R.Errors().size() != errors || score.totalSteps == 0) return std::nullopt;
    // Patterns were gathered line by line, so their notes are not in step order yet; the stable
    // sort keeps the gathered order within a step.
    std::stable_sort(score.notes.begin(), score.notes.end(),
                     [](const MusicNote& _A, const MusicNote& _B) { return _A.step < _B.step; });
    return score;
}

std::vector<float> MusicScore::Render() const {
    const double step = StepSeconds();
    // The whole length is rounded once, so no error adds up over the steps: 32 steps of 0.15 s
    // make 4.8 s of frames.
    const auto loop = static_cast<std::size_t>(std::llround(totalSteps * step * c_MixRate));
    std::vector<float> out(loop * 2, 0.f);
    if (loop == 0) return out;
    // A loop repeats its notes: each distinct one is made once.
    std::map<std::tuple<std::string, float, int>, std::vector<float>> made;
    for (const MusicNote& n : notes) {
        const MusicInstrument& instrument = instruments.at(n.instrument);
        // An entry is made empty at its first use, and empty means not rendered yet. The held
        // length is part of the key as it sets the gate.
        std::vector<float>& samples = made[{n.instrument, n.frequency, n.steps}];
        if (samples.empty()) {
            // A hair shorter than its steps, so that repeated notes are heard as repeats.
            const float gate = static_cast<float>(std::max(n.steps * step - 0.01, 0.005));
            for (std::size_t i = 0; i < instrument.layers.size(); ++i) {
                const SynthLayer& l = instrument.layers[i];
                // A layer's own frequency wins over the note; otherwise a 220 Hz note with ratio 2
                // gives 440 Hz. The sweep's end is chosen alike, with 0 for no sweep.
                const float f = l.frequency > 0.f ? l.frequency : n.frequency * l.ratio;
                const float to = l.to > 0.f ? l.to : l.toRatio > 0.f ? n.frequency * l.toRatio : 0.f;
                RenderSynthLayer(l, f, to, gate, Hash(n.instrument) + static_cast<std::uint32_t>(i) * 7919u,
                                 samples, 0);
            }
            FadeEdges(samples, 1);
        }
        // Panning lowers the far side and leaves the near one at full: pan -0.2 gives left 1 and
        // right 0.8, before the instrument's volume.
        const float pan = std::clamp(instrument.pan, -1.f, 1.f);
        const float left = instrument.volume * std::min(1.f, 1.f - pan);
        const float right = instrument.volume * std::min(1.f, 1.f + pan);
        // Placed from the loop's start, not from the note before. A tail past the end is added at
        // the start, going round again if it is longer than the loop.
        std::size_t at = static_cast<std::size_t>(std::llround(n.step * step * c_MixRate)) % loop;
        for (float s : samples) {
            out[2 * at] += s * left;
            out[2 * at + 1] += s * right;
            if (++at == loop) at = 0;
        }
    }
    return out;
}

// The defaults shown are those of freshly made structs, which Read starts from too.
std::string MusicScore::FieldReference() {
    std::string s = "| score field | range | default | what it does |\n|---|---|---|---|\n";
    const MusicScore score;
    s += RecipeNumberRow(c_ScoreVolume, score.volume) + RecipeNumberRow(c_ScoreTempo, score.tempo) +
         RecipeNumberRow(c_ScoreStepsPerBeat, static_cast<float>(score.stepsPerBeat));
    s += "| `instruments` | object | (required) | each instrument by name: its layers, pan and volume |\n"
         "| `patterns` | object | (required) | each pattern by name: a line of steps for each instrument "
         "it plays, every line as long |\n"
         "| `sequence` | list of pattern names | (required) | the patterns in the order the loop plays "
         "them |\n\n";
    s += "| instrument field | range | default | what it does |\n|---|---|---|---|\n";
    const MusicInstrument instrument;
    s += RecipeNumberRow(c_InstrumentPan, instrument.pan) +
         RecipeNumberRow(c_InstrumentVolume, instrument.volume);
    s += "| `layers` | list | (required) | its synthesised layers (below), pitched by the notes |\n\n"
         "A step of a pattern's line is a note (`C2`, `F#3`), a chord of notes joined by `+` "
         "(`C4+E4+G4`), `x` (a hit at the instrument's own pitch, for an instrument whose layers all "
         "have a `frequency` or are noise), `-` (the note before goes on) or `.` (a rest).\n";
    return s;
}
