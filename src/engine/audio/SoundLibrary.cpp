/*
 * Builds the bank: a recipe is read, its samples are synthesised or decoded, their level is
 * checked with the volume applied, and the result is stored as a clip. A sound or loop that can't
 * be made is reported on its recipe's reader and left out, while loading goes on with the next.
 * The tables of fields near the top serve both the reading and FieldReference, which prints them
 * as Markdown. Load takes the sounds before the music, and one map of the names seen so far runs
 * through all the sound files.
 */
#include "engine/audio/SoundLibrary.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <sstream>

#include "engine/audio/AudioDecode.h"
#include "engine/audio/MusicScore.h"
#include "engine/audio/RecipeNumber.h"
#include "engine/audio/SynthRecipe.h"
#include "engine/platform/AssetFolder.h"
#include "engine/platform/AssetProblems.h"
#include "engine/platform/AssetReader.h"
#include "engine/platform/RegularFile.h"

namespace fs = std::filesystem;

namespace {
// Where a field may be written.
enum Where : unsigned { SOUND_LAYER = 1, INSTRUMENT_LAYER = 2, ANY_LAYER = 3 };

// Ties a field's name in the recipe to a member of SynthLayer, so one loop can read the numbers
// and another can print them. The where member is a set of bits: a row is read for a kind of layer
// when their bits overlap.
struct LayerNumber {
    const char* name;
    float SynthLayer::*member;
    float min, max;
    unsigned where;
    const char* doc;
};

// A layer's numbers: the one description of each.
const LayerNumber c_LayerNumbers[] = {
    {"frequency", &SynthLayer::frequency, 20.f, 20000.f, ANY_LAYER,
     "Hz (a sound's pitch; an instrument's fixed pitch, ignoring the notes, for drums)"},
    {"to", &SynthLayer::to, 20.f, 20000.f, ANY_LAYER, "Hz the pitch sweeps to (0: no sweep)"},
    {"ratio", &SynthLayer::ratio, 0.125f, 16.f, INSTRUMENT_LAYER,
     "the layer's pitch as a multiple of the note's"},
    {"toRatio", &SynthLayer::toRatio, 0.0625f, 16.f, INSTRUMENT_LAYER,
     "the note's multiple the pitch sweeps to (0: no sweep)"},
    {"sweep", &SynthLayer::sweep, 0.f, 10.f, ANY_LAYER, "seconds the sweep takes (0: the layer's length)"},
    {"detune", &SynthLayer::detune, -100.f, 100.f, ANY_LAYER,
     "cents off the pitch (a second layer detuned thickens)"},
    {"start", &SynthLayer::start, 0.f, 4.f, SOUND_LAYER, "seconds after the sound starts"},
    {"attack", &SynthLayer::attack, 0.001f, 4.f, ANY_LAYER,
     "seconds to full level (at least 1 ms: no click)"},
    {"decay", &SynthLayer::decay, 0.f, 8.f, ANY_LAYER, "seconds from full level down to the sustain level"},
    {"sustain", &SynthLayer::sustain, 0.f, 1.f, ANY_LAYER, "the level held after the decay, 0 to 1"},
    {"hold", &SynthLayer::hold, 0.f, 4.f, SOUND_LAYER,
     "seconds the sustain is held (an instrument holds it for the note)"},
    {"release", &SynthLayer::release, 0.005f, 8.f, ANY_LAYER,
     "seconds to silence at the end (at least 5 ms)"},
    {"gain", &SynthLayer::gain, 0.f, 1.f, ANY_LAYER, "the layer's level, 0 to 1"},
    {"cutoff", &SynthLayer::cutoff, 20.f, 20000.f, ANY_LAYER, "Hz, the filter's corner or centre"},
    {"cutoffTo", &SynthLayer::cutoffTo, 20.f, 20000.f, ANY_LAYER,
     "Hz the cutoff sweeps to over the layer (0: no sweep)"},
    {"q", &SynthLayer::q, 0.3f, 20.f, ANY_LAYER, "the filter's resonance (0.707: none)"},
    {"fmRatio", &SynthLayer::fmRatio, 0.f, 16.f, ANY_LAYER,
     "a sine's modulator at this multiple of its pitch"},
    {"fmIndex", &SynthLayer::fmIndex, 0.f, 20.f, ANY_LAYER,
     "how strongly the modulator bends the sine, falling with the envelope (bells)"},
};

// A word of a recipe and the enum value it stands for; the arrays below are both the accepted
// words and the lists shown in messages and the reference.
template <class E> struct Named {
    const char* name;
    E value;
};
const Named<SynthWave> c_Waves[] = {{"sine", SynthWave::SINE},
                                    {"triangle", SynthWave::TRIANGLE},
                                    {"saw", SynthWave::SAW},
                                    {"square", SynthWave::SQUARE},
                                    {"noise", SynthWave::NOISE}};
const Named<SynthFilter> c_Filters[] = {{"none", SynthFilter::NONE},
                                        {"lowpass", SynthFilter::LOWPASS},
                                        {"highpass", SynthFilter::HIGHPASS},
                                        {"bandpass", SynthFilter::BANDPASS}};
// A sound can be put on these two buses; "music" is refused here.
const Named<AudioBus> c_Buses[] = {{"effects", AudioBus::EFFECTS}, {"interface", AudioBus::INTERFACE}};
const Named<VoiceSteal> c_Steals[] = {{"oldest", VoiceSteal::OLDEST}, {"quietest", VoiceSteal::QUIETEST}};

// A sound's numbers: the one description of each; the defaults are SoundSettings' own.
const RecipeNumber c_SoundVolume{"volume", 0.f, 2.f, "the sound's level (1: as rendered)"};
// The upper bound is the same 32 as Mixer::c_MaxVoices but written out, so changing one leaves the
// other as it was. A fraction is cut off when read: 4.5 becomes 4.
const RecipeNumber c_SoundMaxVoices{"maxVoices", 1.f, 32.f, "at most this many at once (a whole number)"};
const RecipeNumber c_SoundMinInterval{"minInterval", 0.f, 2.f,
                                      "seconds: a repeat sooner than this after the last is dropped"};
const RecipeNumber c_SoundPitchVariation{"pitchVariation", 0.f, 12.f,
                                         "each play is detuned by up to this many semitones"};
const RecipeNumber c_SoundVolumeVariation{"volumeVariation", 0.f, 12.f,
                                          "each play is this many dB quieter or louder at most"};
// The longest sound the synthesiser makes: a longer one is a mistake (music is a loop).
constexpr float c_MaxSoundSeconds = 8.f;

// Matches exactly, case included. The list for the message grows during the search, so by the time
// no option has matched it holds them all: "newest" for steal is reported as not one of oldest,
// quietest.
template <class E, std::size_t N>
E Choice(const AssetReader& _R, const char* _Name, const Named<E> (&_Options)[N], E _Default) {
    const std::optional<std::string> v = _R.OptionalString(_Name);
    if (!v) return _Default;
    std::string list;
    for (const Named<E>& o : _Options) {
        if (*v == o.name) return o.value;
        list += (list.empty() ? "" : ", ") + std::string(o.name);
    }
    _R.Fail(_Name, "\"" + *v + "\" is not one of " + list);
    return _Default;
}

// Gives 0 for a note left out, and a value not above 0 for one that can't be read; callers test
// for > 0, so both leave the layer's number as it is.
float NoteField(const AssetReader& _R, const char* _Name) {
    const std::optional<std::string> v = _R.OptionalString(_Name);
    if (!v) return 0.f;
    const float f = NoteFrequency(*v);
    if (f <= 0.f) _R.Fail(_Name, "\"" + *v + "\" is not a note (such as A4, F#3 or Bb2)");
    return f;
}
} // namespace

// A layer comes back even when it has problems, with defaults in place of bad values; the caller
// has to compare the reader's error count before using it.
SynthLayer ReadSynthLayer(const AssetReader& _R, bool _Instrument) {
    SynthLayer layer;
    layer.wave = Choice(_R, "wave", c_Waves, SynthWave::SINE);
    if (!_R.Has("wave")) _R.Fail("wave", "is missing");
    for (const LayerNumber& n : c_LayerNumbers) {
        // For an instrument, hold (bit 1) is skipped as 1 & 2 is 0, while ratio (bit 2) is read;
        // for a sound it is the other way round.
        if (!(n.where & (_Instrument ? INSTRUMENT_LAYER : SOUND_LAYER))) continue;
        // 0 stands for "none" where the default is 0 (no sweep, no FM).
        layer.*n.member = ReadRecipeNumber(_R, n.name, n.min, n.max, layer.*n.member);
    }
    layer.filter = Choice(_R, "filter", c_Filters, SynthFilter::NONE);
    if (!_Instrument) {
        // Read after the numbers, so a note wins over a frequency written beside it. An instrument
        // gets neither field, since its pitch comes from the score.
        if (const float f = NoteField(_R, "note"); f > 0.f) layer.frequency = f;
        if (const float f = NoteField(_R, "toNote"); f > 0.f) layer.to = f;
        // Noise has no pitch to ask for. An instrument's layer may lack a frequency: it then
        // follows the notes.
        if (layer.wave != SynthWave::NOISE && layer.frequency <= 0.f)
            _R.Fail("frequency", "is missing (give a frequency or a note)");
    }
    // A raw square or saw buzzes on a phone's speaker: they are only heard through a filter.
    if ((layer.wave == SynthWave::SQUARE || layer.wave == SynthWave::SAW) &&
        (layer.filter == SynthFilter::NONE || layer.filter == SynthFilter::HIGHPASS))
        _R.Fail("filter", "a square or saw wave needs a lowpass or bandpass filter");
    return layer;
}

namespace {
struct Measured {
    float peak = 0.f;
    double sumSquares = 0.0;
    std::size_t count = 0;
};
// Measures as if the volume were applied, leaving the samples alone. Channels are not told apart,
// so a stereo peak is the louder side's.
Measured Measure(const std::vector<float>& _Samples, float _Volume) {
    Measured m;
    for (float s : _Samples) {
        const float v = std::fabs(s * _Volume);
        m.peak = std::max(m.peak, v);
        m.sumSquares += static_cast<double>(v) * v;
    }
    m.count = _Samples.size();
    return m;
}
// 1 gives 0 dB and 0.5 about -6. The logarithm of 0 is avoided by a floor of -180 dB, which is
// also what 1e-9 comes to, so there is no jump.
float Db(double _Level) {
    return _Level > 1e-9 ? static_cast<float>(20.0 * std::log10(_Level)) : -180.f;
}

// A made sound's level is checked before it joins the bank: silence or clipping is a problem.
bool CheckLevel(const AssetReader& _R, const std::string& _Field, const std::vector<float>& _Samples,
                float _Volume, SoundFacts& _Facts) {
    // The facts are filled in before the tests. No samples at all measure -180 dB rather than
    // dividing by 0.
    const Measured m = Measure(_Samples, _Volume);
    _Facts.peakDb = Db(m.peak);
    _Facts.rmsDb = Db(m.count ? std::sqrt(m.sumSquares / static_cast<double>(m.count)) : 0.0);
    if (_Facts.peakDb < SoundLibrary::c_SilenceDb) {
        _R.Fail(_Field, "renders silence");
        return false;
    }
    // A peak of exactly 1 passes. Past it the decibels are positive: 1.25 is reported as 1.94 dB
    // over.
    if (m.peak > 1.f) {
        std::ostringstream s;
        s.precision(2);
        s << std::fixed << "clips: its peak is " << _Facts.peakDb << " dB over full scale";
        _R.Fail(_Field, s.str());
        return false;
    }
    return true;
}

// FNV-1a, so a sound's name gives the same number for its layers in every run and on every
// platform.
std::uint32_t Hash(const std::string& _Text) {
    std::uint32_t h = 2166136261u;
    for (unsigned char c : _Text)
        h = (h ^ c) * 16777619u;
    return h;
}

std::vector<float> ToFloat(const AudioClip& _Clip) {
    std::vector<float> f(_Clip.samples.size());
    for (std::size_t i = 0; i < f.size(); ++i)
        f[i] = static_cast<float>(_Clip.samples[i]) / 32767.f;
    return f;
}

void LoadSound(const AssetReader& _R, const fs::path& _Folder, const std::string& _Family, SoundBank& _Bank,
               std::vector<SoundFacts>& _Facts, std::map<std::string, std::string>& _Seen) {
    const std::string name = _R.String("name");
    if (name.empty()) return;
    // AddSound would replace an earlier sound of the name; here the first keeps it and the later
    // one is reported with the first one's file. The name is taken before the samples are made, so
    // a sound that fails further on still holds it.
    if (auto it = _Seen.find(name); it != _Seen.end()) {
        _R.Fail("name", "\"" + name + "\" is also a sound of " + it->second);
        return;
    }
    _Seen.emplace(name, _R.FileName());
    SoundSettings s;
    s.bus = Choice(_R, "bus", c_Buses, s.bus);
    s.volume = ReadRecipeNumber(_R, c_SoundVolume, s.volume);
    s.maxVoices = static_cast<int>(ReadRecipeNumber(_R, c_SoundMaxVoices, static_cast<float>(s.maxVoices)));
    s.steal = Choice(_R, "steal", c_Steals, s.steal);
    s.minInterval = ReadRecipeNumber(_R, c_SoundMinInterval, s.minInterval);
    s.pitchVariation = ReadRecipeNumber(_R, c_SoundPitchVariation, s.pitchVariation);
    s.volumeVariation = ReadRecipeNumber(_R, c_SoundVolumeVariation, s.volumeVariation);
    // Counted after the settings: a bad volume or bus is reported, but the sound still loads with
    // the default for it. Problems from here on leave the sound out.
    const std::size_t errors = _R.Errors().size();

    SoundFacts facts;
    facts.name = name;
    facts.family = _Family;
    std::vector<float> samples;
    AudioClip clip;
    const bool hasFile = _R.Has("file"), hasLayers = _R.Has("layers");
    if (hasFile == hasLayers) {
        _R.Fail("layers", "give either layers or a file");
        return;
    }
    if (hasFile) {
        const std::string file = _R.String("file");
        const RegularFile::Result read = RegularFile::Read(_Folder / file);
        if (read.status != RegularFile::Status::OK) {
            _R.Fail("file", "\"" + file + "\" " + (read.error.empty() ? "does not exist" : read.error));
            return;
        }
        std::string why;
        std::optional<AudioClip> decoded = AudioDecode::File(file, read.text, why);
        if (!decoded) {
            _R.Fail("file", "\"" + file + "\" " + why);
            return;
        }
        clip = std::move(*decoded);
        samples = ToFloat(clip);
        facts.seconds = clip.Seconds();
    } else {
        const std::vector<AssetReader> layers = _R.Objects("layers");
        // Skipped when reading the list has already reported a problem, so that one mistake gives
        // one message.
        if (layers.empty() && _R.Errors().size() == errors) _R.Fail("layers", "is empty");
        for (std::size_t i = 0; i < layers.size(); ++i) {
            const SynthLayer layer = ReadSynthLayer(layers[i], false);
            // After a problem the remaining layers are still read, to report theirs too, but no
            // longer rendered.
            if (_R.Errors().size() != errors) continue;
            // Checked before rendering, so an overlong layer costs no synthesis. The start counts:
            // one of 4 s leaves the layer itself 4 s.
            if (layer.start + SynthLayerSeconds(layer, SoundGate(layer)) > c_MaxSoundSeconds) {
                layers[i].Fail("release", "the layer ends after the longest sound (8 s)");
                continue;
            }
            // Layers are summed into the same samples, each from its own start. Adding i * 7919
            // gives the layers of one sound different numbers.
            RenderSynthLayer(layer, layer.frequency, layer.to, SoundGate(layer),
                             Hash(name) + static_cast<std::uint32_t>(i) * 7919u, samples,
                             static_cast<std::size_t>(layer.start * c_MixRate));
        }
        FadeEdges(samples, 1);
        facts.seconds = static_cast<double>(samples.size()) / c_MixRate;
    }
    // Leaves before the level check, so a sound whose layers failed is not called silent as well.
    if (_R.Errors().size() != errors) return;
    if (!CheckLevel(_R, hasFile ? "file" : "layers", samples, s.volume, facts)) return;
    // The volume is made part of the samples, so that a recipe louder than full scale is
    // caught above rather than clipped in 16 bits.
    for (float& v : samples)
        v *= s.volume;
    // For layers the clip is still a default one, so its channels and rate have to fit the mono
    // samples made at c_MixRate above.
    const int channels = clip.channels, rate = clip.sampleRate;
    clip = MakeClip(samples, channels, rate);
    // The samples carry the volume now; a 0.5 left here would be applied twice and play at 0.25.
    s.volume = 1.f;
    _Bank.AddSound(name, s, std::move(clip));
    _Facts.push_back(facts);
}
} // namespace

SoundLibrary::Result SoundLibrary::Load() {
    Result result;
    result.bank = std::make_shared<SoundBank>();
    const fs::path sounds = AssetFolder::Root() / "Sounds";
    std::map<std::string, std::string> seen;
    for (const AssetFile& file : AssetFolder::LoadAll("Sounds")) {
        AssetReader r(file);
        const std::string family = fs::path(file.fileName).stem().string();
        for (const AssetReader& sound : r.Objects("sounds"))
            LoadSound(sound, sounds, family, *result.bank, result.facts, seen);
        r.ReportUnknownFields();
    }
    for (const AssetFile& file : AssetFolder::LoadAll("Music")) {
        AssetReader r(file);
        const std::string name = fs::path(file.fileName).stem().string();
        std::optional<MusicScore> score = MusicScore::Read(r);
        r.ReportUnknownFields();
        // Ok is asked after the unknown fields are reported, so a problem found there keeps the
        // loop out too.
        if (!score || !r.Ok()) continue;
        std::vector<float> samples = score->Render();
        SoundFacts facts;
        facts.name = name;
        facts.family = "Music";
        facts.music = true;
        facts.seconds = static_cast<double>(samples.size() / 2) / c_MixRate;
        if (!CheckLevel(r, "patterns", samples, score->volume, facts)) continue;
        for (float& v : samples)
            v *= score->volume;
        // The bank gets a volume of 1, as the score's own is in the samples by now.
        result.bank->AddMusic(name, 1.f, MakeClip(samples, 2));
        result.facts.push_back(facts);
    }
    return result;
}

namespace {
template <class E, std::size_t N> std::string Options(const Named<E> (&_Options)[N]) {
    std::string list;
    for (const Named<E>& o : _Options)
        list += (list.empty() ? "" : ", ") + std::string(o.name);
    return list;
}
// A plain search of the table; a value without a word in it gives empty text.
template <class E, std::size_t N> std::string NameOf(const Named<E> (&_Options)[N], E _Value) {
    for (const Named<E>& o : _Options)
        if (o.value == _Value) return o.name;
    return "";
}
} // namespace

std::string SoundLibrary::FieldReference() {
    std::ostringstream s;
    const SoundSettings sound;
    s << "### A sound: `Sounds/<Family>.json`\n\n"
         "The file holds `sounds`, a list of sounds, each:\n\n"
         "| field | range | default | what it does |\n|---|---|---|---|\n";
    s << "| `name` | text | (required) | what the game plays it by; no two sounds share one |\n";
    s << "| `bus` | " << Options(c_Buses) << " | " << NameOf(c_Buses, sound.bus)
      << " | which volume slider it follows |\n";
    s << "| `steal` | " << Options(c_Steals) << " | " << NameOf(c_Steals, sound.steal)
      << " | which voice gives way past maxVoices |\n";
    // Unlike the layers' table, this list is separate from the reading in LoadSound: a new number
    // of a sound needs a line in both.
    const std::pair<const RecipeNumber*, float> numbers[] = {
        {&c_SoundVolume, sound.volume},
        {&c_SoundMaxVoices, static_cast<float>(sound.maxVoices)},
        {&c_SoundMinInterval, sound.minInterval},
        {&c_SoundPitchVariation, sound.pitchVariation},
        {&c_SoundVolumeVariation, sound.volumeVariation}};
    for (const auto& [n, def] : numbers)
        s << RecipeNumberRow(*n, def);
    s << "| `layers` | list | | the synthesised layers (below), summed; give either layers or a file |\n";
    s << "| `file` | path | | a .wav or .ogg beside the recipe, played in place of layers |\n\n";
    s << "A made sound quieter than " << c_SilenceDb
      << " dBFS everywhere renders silence, and one whose peak passes full scale clips: either is a "
         "problem, and the sound is left out (it plays as silence). No sound is longer than "
      << c_MaxSoundSeconds << " s.\n\n";

    s << "### A layer: of a sound, or of a music instrument\n\n"
         "| field | range | default | in | what it does |\n|---|---|---|---|---|\n";
    // A default layer, read through the member pointers below, supplies the default column.
    const SynthLayer layer;
    s << "| `wave` | " << Options(c_Waves)
      << " | (required) | both | the oscillator (square and saw "
         "need a lowpass or bandpass filter) |\n";
    s << "| `note`, `toNote` | A4, F#3, Bb2... | | sounds | a pitch, or the sweep's end, by name (in place "
         "of `frequency`, `to`) |\n";
    s << "| `filter` | " << Options(c_Filters) << " | " << NameOf(c_Filters, layer.filter)
      << " | both | a biquad after the oscillator |\n";
    for (const LayerNumber& n : c_LayerNumbers)
        s << "| `" << n.name << "` | " << n.min << " to " << n.max << " | " << layer.*n.member << " | "
          << (n.where == ANY_LAYER     ? "both"
              : n.where == SOUND_LAYER ? "sounds"
                                       : "instruments")
          << " | " << n.doc << " |\n";
    s << "\nWhere a number's default is 0 (no sweep, no FM), 0 may be written for it though it is "
         "below the range. A sound's layer that is not noise needs a `frequency` or a `note`.\n\n";

    s << "### A music loop: `Music/<Name>.json`\n\n" << MusicScore::FieldReference();
    return s.str();
}
