// Making the bank from recipes: what a designer's mistakes are told, that a bad recipe never
// takes a good one down with it, that made sounds start and end at zero and come out the same
// every time, and that a score's loop repeats without a seam.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "../platform/TempDir.h"
#include "engine/audio/AudioDecode.h"
#include "engine/audio/SoundLibrary.h"
#include "engine/audio/SynthRecipe.h"
#include "engine/core/Log.h"
#include "engine/platform/AssetFolder.h"

namespace {
// The sound that must survive. It stands after the bad one in the same "sounds" array, so finding
// it in the bank shows that loading went on past the mistake.
const char* c_Good =
    R"({"name": "Good", "layers": [{"wave": "sine", "note": "A4", "decay": 0.1, "gain": 0.5}]})";

// Runs each test against a scratch asset folder, so Load reads just the recipes, scores and
// recordings that the test wrote there.
class SoundLibraryTest : public testing::Test {
protected:
    void SetUp() override {
        AssetFolder::SetRoot(m_Dir.Path());
        std::filesystem::create_directories(m_Dir / "Sounds");
        std::filesystem::create_directories(m_Dir / "Music");
    }
    // The root is static state that outlives the fixture. Without this, later tests in the same
    // process would go on looking for assets in this test's scratch folder.
    void TearDown() override { AssetFolder::SetRoot(LB_SOURCE_ASSETS_DIR); }

    // The path is the same on each call, so in a loop over cases the next recipe takes the place
    // of the last one instead of adding a file.
    void Sounds(const std::string& _Json) { TempDir::Write(m_Dir / "Sounds" / "Test.json", _Json); }
    void Music(const std::string& _Json) { TempDir::Write(m_Dir / "Music" / "Loop.json", _Json); }

    TempDir m_Dir;
};

std::string Score(const std::string& _Instruments, const std::string& _Patterns,
                  const std::string& _Sequence = R"(["A"])") {
    return R"({"tempo": 120, "stepsPerBeat": 2, "instruments": )" + _Instruments + R"(, "patterns": )" +
           _Patterns + R"(, "sequence": )" + _Sequence + "}";
}
// The two kinds of instrument a pattern can drive. "pluck" gives no pitch of its own, so its lines
// must hold notes; "drum" is noise, which needs no pitch, so its lines hold hits written as x.
const char* c_Pluck =
    R"({"pluck": {"layers": [{"wave": "triangle", "decay": 0.1, "sustain": 0.5, "release": 0.3}]},
                          "drum": {"layers": [{"wave": "noise", "decay": 0.05}]}})";
} // namespace

TEST_F(SoundLibraryTest, EachMistakeInARecipeIsNamedAndOnlyThatSoundIsLeftOut) {
    // The file has to exist and begin like a WAV, so that its case fails in the decoder and not in
    // the search for the file.
    TempDir::Write(m_Dir / "Sounds" / "broken.wav", "RIFF but nothing a WAV holds");
    // Stays in place for all the cases and holds the first "Twice" that the last case collides
    // with. Its own file is missing too, so the missing file case asks for gone.ogg, whose message
    // cannot be mistaken for one about this entry.
    TempDir::Write(m_Dir / "Sounds" / "Other.json",
                   R"({"sounds": [{"name": "Twice", "file": "missing.ogg"}]})");
    struct Case {
        const char* name;
        std::string sound;
        const char* says;
        bool played = false; // what is wrong leaves the sound whole
    };
    // The misspelt "gian" is the one mistake that costs no sound: the field is reported and the
    // layer plays without it. In the clipping case two layers of the same A2 at gain 1 can add up
    // to 2, and volume 2 doubles that to 4 times full scale.
    const Case cases[] = {
        {"an unknown field", R"({"name": "Bad", "layers": [{"wave": "sine", "note": "A4", "gian": 1}]})",
         "unknown field \"sounds[0].layers[0].gian\"", true},
        {"out of range", R"({"name": "Bad", "layers": [{"wave": "sine", "note": "A4", "attack": 0}]})",
         "\"sounds[0].layers[0].attack\": must be from 0.001 to 4"},
        {"an unknown wave", R"({"name": "Bad", "layers": [{"wave": "sawtooth", "note": "A4"}]})",
         "\"sawtooth\" is not one of sine, triangle, saw, square, noise"},
        {"no wave", R"({"name": "Bad", "layers": [{"note": "A4"}]})", "wave\": is missing"},
        {"no pitch", R"({"name": "Bad", "layers": [{"wave": "sine"}]})", "give a frequency or a note"},
        {"a raw square", R"({"name": "Bad", "layers": [{"wave": "square", "note": "A4"}]})",
         "needs a lowpass or bandpass filter"},
        {"not a note", R"({"name": "Bad", "layers": [{"wave": "sine", "note": "H4"}]})",
         "\"H4\" is not a note"},
        {"layers and a file", R"({"name": "Bad", "file": "x.wav", "layers": []})", "either layers or a file"},
        {"a file that does not decode", R"({"name": "Bad", "file": "broken.wav"})",
         "\"broken.wav\" is not a WAV file"},
        {"a missing file", R"({"name": "Bad", "file": "gone.ogg"})", "\"gone.ogg\" does not exist"},
        {"silence", R"({"name": "Bad", "layers": [{"wave": "sine", "note": "A4", "gain": 0}]})",
         "renders silence"},
        {"clipping", R"({"name": "Bad", "volume": 2, "layers": [{"wave": "sine", "note": "A2", "gain": 1,
         "decay": 0.2, "sustain": 1}, {"wave": "sine", "note": "A2", "gain": 1}]})",
         "clips: its peak is"},
        {"a name used twice", R"({"name": "Twice", "layers": [{"wave": "sine", "note": "A4"}]})",
         "\"Twice\" is also a sound of"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Sounds(R"({"sounds": [)" + c.sound + ", " + c_Good + "]}");
        // Made inside the loop and just before Load, so the count below covers this case's
        // messages alone.
        LogCapture log;
        const SoundLibrary::Result made = SoundLibrary::Load();
        EXPECT_EQ(log.Count(LogLevel::ERROR, c.says), 1)
            << (log.Lines().empty() ? "" : log.Lines()[0].message);
        // FindSound gives a negative index for a name that is not in the bank.
        EXPECT_EQ(made.bank->FindSound("Bad") >= 0, c.played);
        EXPECT_GE(made.bank->FindSound("Good"), 0);
    }
}

TEST_F(SoundLibraryTest, AMadeSoundStartsAndEndsAtZeroAndIsTheSameEveryTime) {
    // Noise and a fast attack would start and end on a jump without the edge fades.
    Sounds(R"({"sounds": [{"name": "Hiss", "layers": [{"wave": "noise", "attack": 0.001, "decay": 0.0,
              "sustain": 1, "hold": 0.1, "release": 0.005, "gain": 0.8}]}]})");
    // Two separate loads of one recipe. Noise is the wave that would differ between them if its
    // random numbers were not repeatable.
    const SoundLibrary::Result a = SoundLibrary::Load();
    const SoundLibrary::Result b = SoundLibrary::Load();
    ASSERT_EQ(a.bank->SoundCount(), 1);
    const AudioClip& clip = a.bank->Sound(0).clip;
    EXPECT_EQ(clip.samples.front(), 0);
    EXPECT_EQ(clip.samples.back(), 0);
    EXPECT_EQ(clip.samples, b.bank->Sound(0).clip.samples);
    ASSERT_EQ(a.facts.size(), 1u);
    // Attack 0.001, decay 0, hold 0.1 and release 0.005 add up to 0.106 seconds.
    EXPECT_NEAR(a.facts[0].seconds, 0.106, 0.002);
    EXPECT_LT(a.facts[0].peakDb, 0.f);
    // Gain 0.8 alone is about -1.9 dB, so the peak belongs between -6 and 0. A much quieter result
    // would mean the fades or the mix had eaten the sound.
    EXPECT_GT(a.facts[0].peakDb, -6.f);
}

TEST_F(SoundLibraryTest, ARecordedFileBesideTheRecipesPlaysAtItsOwnRate) {
    // Our own WAV writer's output, read back through a recipe.
    std::string pcm;
    // 2205 samples at 22050 Hz make the 0.1 seconds checked below.
    for (int i = 0; i < 2205; ++i) {
        const auto v = static_cast<std::int16_t>(8000 * std::sin(i * 0.1));
        // WAV stores 16-bit samples with the low byte first.
        pcm.push_back(static_cast<char>(v & 0xff));
        pcm.push_back(static_cast<char>((v >> 8) & 0xff));
    }
    // The underscores fill the four bytes where RIFF keeps its size, so the load works only if the
    // decoder does not hold the file to that number.
    std::string wav = "RIFF____WAVEfmt ";
    // Appends the lowest _Bytes bytes of _V, low byte first, whatever the byte order of the
    // machine.
    const auto put = [&](std::uint32_t _V, int _Bytes) {
        for (int i = 0; i < _Bytes; ++i)
            wav.push_back(static_cast<char>(_V >> (8 * i)));
    };
    // The format chunk in its required order: 16 bytes long, PCM, one channel, 22050 frames a
    // second, 22050 * 2 = 44100 bytes a second, 2 bytes a frame, 16 bits a sample.
    put(16, 4), put(1, 2), put(1, 2), put(22050, 4), put(44100, 4), put(2, 2), put(16, 2);
    wav += "data";
    put(static_cast<std::uint32_t>(pcm.size()), 4);
    wav += pcm;
    TempDir::Write(m_Dir / "Sounds" / "Recorded" / "hum.wav", wav);
    Sounds(R"({"sounds": [{"name": "Hum", "file": "Recorded/hum.wav", "volume": 0.5}]})");
    const SoundLibrary::Result made = SoundLibrary::Load();
    ASSERT_EQ(made.bank->SoundCount(), 1);
    EXPECT_EQ(made.bank->Sound(0).clip.sampleRate, 22050);
    EXPECT_NEAR(made.bank->Sound(0).clip.Seconds(), 0.1, 0.001);
    // The recipe's volume counts towards the reported peak: 0.5 * 8000 / 32767 is about 0.122 of
    // full scale, or -18.3 dB.
    EXPECT_NEAR(made.facts[0].peakDb, 20.f * std::log10(0.5f * 8000.f / 32767.f), 0.1f);
}

TEST_F(SoundLibraryTest, EachMistakeInAScoreIsNamedAndTheLoopIsLeftOut) {
    struct Case {
        const char* name;
        std::string score;
        const char* says;
    };
    // Steps are counted from 1 in the messages, so Q9, the third entry, is step 3. The tempo case
    // writes out its whole score because Score always sets 120.
    const Case cases[] = {
        {"uneven lines", Score(c_Pluck, R"({"A": {"drum": "x . .", "pluck": "C4 . . ."}})"),
         "has 4 steps where the pattern's other lines have 3"},
        {"no such instrument", Score(c_Pluck, R"({"A": {"flute": "C4 . . ."}})"), "names no instrument"},
        {"a hit on a pitched instrument", Score(c_Pluck, R"({"A": {"pluck": "x . . ."}})"),
         "step 1 is a hit (x) on an instrument pitched by notes"},
        {"not a note", Score(c_Pluck, R"({"A": {"pluck": "C4 . Q9 ."}})"), "step 3 \"Q9\" is not a note"},
        {"no such pattern", Score(c_Pluck, R"({"A": {"pluck": "C4 . . ."}})", R"(["A", "B"])"),
         "\"B\" names no pattern"},
        {"too fast", R"({"tempo": 1000, "instruments": {}, "patterns": {}, "sequence": []})",
         "\"tempo\": must be from 40 to 240"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Music(c.score);
        LogCapture log;
        const SoundLibrary::Result made = SoundLibrary::Load();
        EXPECT_EQ(log.Count(LogLevel::ERROR, c.says), 1)
            << (log.Lines().empty() ? "" : log.Lines()[0].message);
        EXPECT_EQ(made.bank->MusicCount(), 0);
    }
}

TEST_F(SoundLibraryTest, ANoteRingingPastTheLoopsEndSoundsAtItsStart) {
    // Four steps of a quarter second; the last note is held two steps into the next round.
    Music(Score(c_Pluck, R"({"A": {"pluck": ". . . C4", "drum": ". x . ."}})"));
    const SoundLibrary::Result made = SoundLibrary::Load();
    ASSERT_EQ(made.bank->MusicCount(), 1);
    const AudioClip& loop = made.bank->MusicLoop(0).clip;
    EXPECT_EQ(loop.channels, 2);
    // A tail that was appended instead of folded back to the start would make the loop longer than
    // this one second.
    EXPECT_EQ(loop.Frames(), static_cast<std::size_t>(c_MixRate)); // 4 steps at 120 bpm, 2 a beat
    int heard = 0;
    // Samples are interleaved, so i * 2 reads the left channel. The drum is not struck until step
    // 2, a quarter second in, so sound this early has to be carried over from the end of the loop.
    for (std::size_t i = 0; i < 2400; ++i) // the first 50 ms
        heard += loop.samples[i * 2] != 0;
    EXPECT_GT(heard, 1000);
}

TEST(NoteFrequencyTest, NotesByNameAndWhatIsNotOne) {
    struct Case {
        const char* note;
        float hz;
    };
    // A frequency of 0 means "not a note". Sharps, flats and octave -1 are accepted; a letter past
    // G, octave 10 and a name without an octave are not.
    const Case cases[] = {{"A4", 440.f},   {"C4", 261.626f}, {"F#3", 184.997f}, {"Bb2", 116.541f},
                          {"C-1", 8.176f}, {"H4", 0.f},      {"C10", 0.f},      {"A", 0.f}};
    for (const Case& c : cases)
        EXPECT_NEAR(NoteFrequency(c.note), c.hz, 0.01f) << c.note;
}
