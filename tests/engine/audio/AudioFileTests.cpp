// Reading recorded sounds (WAV by our reader, Ogg Vorbis by stb_vorbis), writing the mix to a WAV
// file at the frame clock, and the service's one warning for a name it does not know.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "../platform/TempDir.h"
#include "engine/audio/AudioDecode.h"
#include "engine/audio/MixerAudio.h"
#include "engine/audio/WavFileOutput.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace {
// Writes the low byte first, the byte order of WAV fields: the value 3 in four bytes becomes 03 00
// 00 00. With fewer than four bytes the upper part of the value is dropped, and _Bytes must not
// pass 4, the width of _V.
void Put(std::string& _Out, std::uint32_t _V, int _Bytes) {
    for (int i = 0; i < _Bytes; ++i)
        _Out.push_back(static_cast<char>(_V >> (8 * i)));
}

// A WAV file of the given format around raw sample bytes.
std::string Wav(int _Format, int _Channels, int _Rate, int _Bits, const std::string& _Data) {
    std::string fmt;
    Put(fmt, static_cast<std::uint32_t>(_Format), 2);
    Put(fmt, static_cast<std::uint32_t>(_Channels), 2);
    Put(fmt, static_cast<std::uint32_t>(_Rate), 4);
    // Bytes per second, then bytes per frame: two channels of 24 bits at 48000 Hz give 288000 and
    // 6.
    Put(fmt, static_cast<std::uint32_t>(_Rate * _Channels * _Bits / 8), 4);
    Put(fmt, static_cast<std::uint32_t>(_Channels * _Bits / 8), 2);
    Put(fmt, static_cast<std::uint32_t>(_Bits), 2);
    std::string body = "WAVE";
    body += "fmt ";
    Put(body, static_cast<std::uint32_t>(fmt.size()), 4);
    body += fmt;
    body += "LIST"; // a chunk the reader must step over
    // The size says 3 although four bytes follow: the pad byte is not counted. A reader that
    // trusted the size alone would look for the data chunk one byte too early.
    Put(body, 3, 4);
    body += "abc";
    body.push_back('\0'); // odd chunks are padded
    body += "data";
    Put(body, static_cast<std::uint32_t>(_Data.size()), 4);
    // No pad byte is added here, so data of an odd length runs to the very end of the file.
    body += _Data;
    std::string file = "RIFF";
    // The RIFF size counts what follows it, and that starts with the WAVE tag, which is why the
    // tag is part of the body.
    Put(file, static_cast<std::uint32_t>(body.size()), 4);
    return file + body;
}

// Takes bit patterns, not numbers, so a negative sample is given in two's complement: 0x8000 in
// two bytes is -32768.
std::string Samples(const std::vector<std::uint32_t>& _Values, int _Bytes) {
    std::string s;
    for (std::uint32_t v : _Values)
        Put(s, v, _Bytes);
    return s;
}

std::string FloatSamples(const std::vector<float>& _Values) {
    // Four bytes per float, copied in the machine's own order, which is the WAV's on a
    // little-endian machine.
    std::string s(_Values.size() * 4, '\0');
    std::memcpy(s.data(), _Values.data(), s.size());
    return s;
}

class CountingOutput final : public AudioOutput {
public:
    // Asks for the same 100 frames whatever time has passed, so the count tells how often the mix
    // was pulled.
    int FramesWanted(double) override { return 100; }
    void Write(const float*, int _Frames) override { frames += _Frames; }
    int frames = 0;
};
} // namespace

TEST(AudioDecodeTest, WavFormatsTheGameReadsBecomeSixteenBitSamples) {
    struct Case {
        const char* name;
        std::string file;
        int channels;
        int rate;
        std::vector<std::int16_t> samples;
    };
    // Eight-bit samples are centred on 0x80, so 0xff becomes (255 - 128) * 256 = 32512. Of 24 bits
    // the low eight go: 0x123456 becomes 0x1234. Floats scale by 32767, so 0.5 rounds to 16384 and
    // -2 is first held to -1, giving -32767, not -32768. The last case holds five data bytes, two
    // whole samples and one left over.
    const Case cases[] = {
        {"16-bit mono",
         Wav(1, 1, 44100, 16, Samples({0x7fff, 0x8000, 0x0001}, 2)),
         1,
         44100,
         {32767, -32768, 1}},
        {"8-bit is unsigned",
         Wav(1, 1, 22050, 8, Samples({0x80, 0xff, 0x00}, 1)),
         1,
         22050,
         {0, 32512, -32768}},
        {"24-bit keeps the top bits",
         Wav(1, 2, 48000, 24, Samples({0x123456, 0xfedcba}, 3)),
         2,
         48000,
         {0x1234, static_cast<std::int16_t>(0xfedc)}},
        {"float is held to full scale",
         Wav(3, 1, 48000, 32, FloatSamples({0.5f, -2.f, 1.f})),
         1,
         48000,
         {16384, -32767, 32767}},
        {"an odd byte at the end is left out",
         Wav(1, 1, 48000, 16, Samples({5, 6}, 2) + "x"),
         1,
         48000,
         {5, 6}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string error;
        const std::optional<AudioClip> clip = AudioDecode::Wav(c.file, error);
        // Must be an ASSERT: the lines below dereference the clip.
        ASSERT_TRUE(clip) << error;
        EXPECT_EQ(clip->channels, c.channels);
        EXPECT_EQ(clip->sampleRate, c.rate);
        EXPECT_EQ(clip->samples, c.samples);
    }
}

TEST(AudioDecodeTest, FilesThatAreNotSoundsWeCanPlaySayWhy) {
    struct Case {
        const char* name;
        const char* fileName;
        std::string bytes;
        const char* says;
    };
    const std::string twoSamples = Samples({1, 2}, 2);
    // The cut at 40 bytes keeps the 12 bytes of RIFF header, the 24 of the format chunk and the
    // LIST tag without its size, so the data chunk is never reached. The extension of the file
    // name chooses the decoder, hence the ID3 bytes are refused for their name.
    const Case cases[] = {
        {"not RIFF", "a.wav", "OggS and more bytes", "not a WAV file"},
        {"cut short", "a.wav", Wav(1, 1, 48000, 16, twoSamples).substr(0, 40), "no data chunk"},
        {"compressed", "a.wav", Wav(2, 1, 48000, 4, twoSamples), "format 2"},
        {"three channels", "a.wav", Wav(1, 3, 48000, 16, Samples({1, 2, 3}, 2)), "3 channels"},
        {"a silly rate", "a.wav", Wav(1, 1, 100, 16, twoSamples), "100 Hz"},
        {"no samples", "a.wav", Wav(1, 1, 48000, 16, ""), "no samples"},
        {"garbage as Vorbis", "a.ogg", "not a vorbis stream at all", "not an Ogg Vorbis stream"},
        {"neither", "a.mp3", "ID3", "neither .wav nor .ogg"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string error;
        EXPECT_FALSE(AudioDecode::File(c.fileName, c.bytes, error));
        // Only a part of the message is compared, so its wording around the telling words may
        // change.
        EXPECT_NE(error.find(c.says), std::string::npos) << error;
    }
}

TEST(WavFileOutputTest, EachFrameAddsItsDurationAndTheFileReadsBack) {
    TempDir dir;
    WavFileOutput out;
    std::string error;
    ASSERT_TRUE(out.Open(dir / "mix.wav", error)) << error;
    int total = 0;
    std::vector<float> frames;
    for (int frame = 0; frame < 61; ++frame) {
        // The output decides how many frames each step needs. Exactly that many are then written,
        // or the file's length would drift from the clock.
        const int n = out.FramesWanted(1.0 / 60.0);
        total += n;
        // Two floats per frame, left then right: 800 frames need 1600 values.
        std::vector<float> block(static_cast<std::size_t>(n) * 2);
        for (std::size_t i = 0; i < block.size(); ++i)
            block[i] = (i % 2 ? -0.25f : 0.5f);
        out.Write(block.data(), n);
        frames.insert(frames.end(), block.begin(), block.end());
    }
    // 61 frames of 1/60 s: one second and one frame, never a sample more or less.
    EXPECT_EQ(total, c_MixRate + 800);
    // Closed before it is read back, so that the finished file is what gets decoded.
    out.Close();

    std::string decodeError;
    const std::optional<AudioClip> clip = AudioDecode::Wav(TempDir::Read(dir / "mix.wav"), decodeError);
    ASSERT_TRUE(clip) << decodeError;
    EXPECT_EQ(clip->channels, 2);
    EXPECT_EQ(clip->sampleRate, c_MixRate);
    ASSERT_EQ(clip->Frames(), static_cast<std::size_t>(total));
    // The first left and right samples, 0.5 and -0.25, at sixteen bits.
    EXPECT_EQ(clip->samples[0], 16384);
    EXPECT_EQ(clip->samples[1], -8192);

    // The parent folders do not exist, and Open must report that rather than create them.
    WavFileOutput nowhere;
    EXPECT_FALSE(nowhere.Open(dir / "no" / "such" / "folder.wav", error));
    EXPECT_NE(error.find("cannot write the sound file"), std::string::npos) << error;
}

TEST(MixerAudioTest, AnUnknownNameIsOneWarningAndSilence) {
    Engine::ResetForTests();
    auto bank = std::make_shared<SoundBank>();
    bank->AddSound("known", {}, MakeClip(std::vector<float>(480, 0.1f), 1));
    auto output = std::make_unique<CountingOutput>();
    // Taken before the move, since the mixer service owns the output afterwards. It may be used
    // only while audio lives.
    CountingOutput* counted = output.get();
    MixerAudio audio(bank, std::move(output), 1);
    LogCapture capture;
    for (int i = 0; i < 5; ++i) {
        audio.Play("missing", {});
        audio.PlayMusic("no loop", 0.1f);
        audio.Play("known", {});
    }
    // Five rounds ask for two unknown names, one sound and one loop. Each name warns once, hence
    // two warnings and not ten.
    EXPECT_EQ(capture.Count(LogLevel::WARNING), 2);
    EXPECT_EQ(capture.Count(LogLevel::WARNING, "\"missing\""), 1);
    EXPECT_EQ(audio.Music(), "");
    Time::Advance(1.f / 60.f);
    // One tick pulls one block of 100 frames. The clip lasts 480, so the voices counted below have
    // not yet run out.
    audio.Tick();
    EXPECT_EQ(counted->frames, 100);
    EXPECT_EQ(audio.GetMixer().Voices(), 4); // its limit
    Engine::ResetForTests();
}
