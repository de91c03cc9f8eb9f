// The mixer: crowding (voice limits, intervals), the limiter, pan, buses, mute and pause, music
// crossfades and ducks, and the variation that must never touch the game's Random.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/audio/Mixer.h"
#include "engine/core/Random.h"

namespace {
// A clip holding one value throughout: the mix of a few of them is a sum we can predict.
AudioClip Constant(float _Value, int _Frames, int _Channels = 1) {
    // The length is in frames, so a stereo clip gets twice as many values.
    return MakeClip(std::vector<float>(static_cast<std::size_t>(_Frames * _Channels), _Value), _Channels);
}

// A stereo clip with one side silent.
AudioClip Side(float _Value, int _Frames, bool _Left) {
    std::vector<float> s(static_cast<std::size_t>(_Frames) * 2, 0.f);
    // Left samples sit at the even places and right ones at the odd: frame 3 is places 6 and 7.
    for (int i = 0; i < _Frames; ++i)
        s[static_cast<std::size_t>(2 * i + (_Left ? 0 : 1))] = _Value;
    return MakeClip(s, 2);
}

// Rendering is also the clock of these tests: sounds, fades and intervals move on only by the
// frames asked for here, 48000 to the second.
std::vector<float> Render(Mixer& _Mixer, int _Frames) {
    std::vector<float> out(static_cast<std::size_t>(_Frames) * 2);
    _Mixer.Render(out.data(), _Frames);
    return out;
}

// Looks at both channels and at either sign, so a negative swing counts as much as a positive one.
float Peak(const std::vector<float>& _Samples) {
    float peak = 0.f;
    for (float s : _Samples)
        peak = std::max(peak, std::fabs(s));
    return peak;
}

// The last frame's left sample.
float LastLeft(const std::vector<float>& _Out) {
    // Needs at least one rendered frame, or the index would wrap below zero.
    return _Out[_Out.size() - 2];
}
float LastRight(const std::vector<float>& _Out) {
    return _Out.back();
}

// Sets the voice limit and who gives way, and leaves the other settings at their defaults.
SoundSettings Limit(int _MaxVoices, VoiceSteal _Steal) {
    SoundSettings s;
    s.maxVoices = _MaxVoices;
    s.steal = _Steal;
    return s;
}
} // namespace

TEST(MixerTest, AVoiceOverTheLimitMakesTheOldestOrQuietestGiveWay) {
    struct Case {
        const char* name;
        VoiceSteal steal;
        std::vector<float> volumes; // played in this order, two voices allowed
        float heard;                // the sum of the volumes still sounding
    };
    // With volumes 0.9, 0.1 and 0.5, dropping the oldest leaves 0.1 + 0.5 = 0.6, and dropping the
    // quietest leaves 0.9 + 0.5 = 1.4. In the third case the newcomer itself is the quietest, so
    // the two already playing stay.
    const Case cases[] = {
        {"oldest gives way", VoiceSteal::OLDEST, {0.9f, 0.1f, 0.5f}, 0.6f},
        {"quietest gives way", VoiceSteal::QUIETEST, {0.9f, 0.1f, 0.5f}, 1.4f},
        {"a newcomer quieter than all is dropped", VoiceSteal::QUIETEST, {0.9f, 0.5f, 0.1f}, 1.4f},
        {"within the limit all sound", VoiceSteal::OLDEST, {0.3f, 0.2f}, 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto bank = std::make_shared<SoundBank>();
        bank->AddSound("hum", Limit(2, c.steal), Constant(0.25f, c_MixRate));
        Mixer mixer(bank, 1);
        for (float v : c.volumes) {
            mixer.Play(0, {v, 1.f, 0.f});
            Render(mixer, 10); // each a little after the one before
        }
        EXPECT_LE(mixer.Voices(0), 2);
        // Well past the fade of a voice giving way, well before the sound ends.
        const std::vector<float> out = Render(mixer, 2000);
        // All voices hold the constant 0.25, so the output is 0.25 times the sum of the volumes
        // still sounding: 0.15 for 0.6 and 0.35 for 1.4. A wrong choice of voice shows as a wrong
        // sum.
        EXPECT_NEAR(LastLeft(out), 0.25f * c.heard, 0.002f);
    }
}

TEST(MixerTest, NoMoreThanTheVoiceCapSoundAtOnce) {
    // Three rounds ask for each sound three times, under its own limit of four. Only the cap
    // shared by all sounds can therefore hold back the 150 requests.
    auto bank = std::make_shared<SoundBank>();
    for (int i = 0; i < 50; ++i)
        bank->AddSound("s" + std::to_string(i), Limit(4, VoiceSteal::OLDEST), Constant(0.01f, c_MixRate));
    Mixer mixer(bank, 1);
    for (int round = 0; round < 3; ++round)
        for (int i = 0; i < 50; ++i) {
            mixer.Play(i, {});
            EXPECT_LE(mixer.Voices(), Mixer::c_MaxVoices);
        }
    EXPECT_EQ(mixer.Voices(), Mixer::c_MaxVoices);
    Render(mixer, 1000);
    // The clips last a second, so after 1000 frames the voices kept must still be there.
    EXPECT_EQ(mixer.Voices(), Mixer::c_MaxVoices);
}

TEST(MixerTest, ARepeatSoonerThanItsIntervalIsDropped) {
    auto bank = std::make_shared<SoundBank>();
    SoundSettings s;
    // Roomy enough that a refusal below can only come from the interval.
    s.maxVoices = 8;
    s.minInterval = 0.05f; // 2400 frames
    bank->AddSound("shot", s, Constant(0.1f, c_MixRate));
    Mixer mixer(bank, 1);
    EXPECT_TRUE(mixer.Play(0, {}));
    EXPECT_FALSE(mixer.Play(0, {})) << "twice in one frame";
    Render(mixer, 2000);
    EXPECT_FALSE(mixer.Play(0, {}));
    Render(mixer, 400);
    // Now 2400 frames after the first play, exactly the interval, which is enough. The refused
    // play 400 frames ago must not have restarted the wait.
    EXPECT_TRUE(mixer.Play(0, {}));
    EXPECT_EQ(mixer.Voices(0), 2);
}

TEST(MixerTest, TheLimiterHoldsTheBusiestMixUnderFullScaleAndLeavesAQuietOneAlone) {
    auto bank = std::make_shared<SoundBank>();
    std::vector<float> sine(c_MixRate);
    for (std::size_t i = 0; i < sine.size(); ++i)
        sine[i] = 0.99f * std::sin(static_cast<float>(i) * 0.05f);
    bank->AddSound("loud", Limit(32, VoiceSteal::OLDEST), MakeClip(sine, 1));
    bank->AddSound("soft", Limit(1, VoiceSteal::OLDEST), Constant(0.2f, c_MixRate));

    Mixer loud(bank, 1);
    // Half the voices go hard left and half hard right. Without the limiter each side would reach
    // 16 * 0.99 = 15.84.
    for (int i = 0; i < 32; ++i)
        loud.Play(0, {1.f, 1.f, i % 2 ? 1.f : -1.f});
    // The peak is taken from the very first frame, so a limiter that let the onset through before
    // reacting would fail here.
    EXPECT_LE(Peak(Render(loud, 8000)), Mixer::c_Ceiling);

    Mixer quiet(bank, 1);
    quiet.Play(1, {});
    const std::vector<float> out = Render(quiet, 1000);
    EXPECT_NEAR(Peak(out), 0.2f, 0.0005f);
    EXPECT_NEAR(LastRight(out), 0.2f, 0.0005f);
}

TEST(MixerTest, PanPutsAMonoSoundToOneSide) {
    struct Case {
        float pan, left, right;
    };
    // Pan only lowers the far side: at 0.5 the left falls to half, 0.25, while the right keeps its
    // 0.5. In the centre both sides play at full volume, with no drop to make up for there being
    // two.
    const Case cases[] = {{-1.f, 0.5f, 0.f}, {0.f, 0.5f, 0.5f}, {1.f, 0.f, 0.5f}, {0.5f, 0.25f, 0.5f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pan);
        auto bank = std::make_shared<SoundBank>();
        bank->AddSound("tone", {}, Constant(0.5f, 4000));
        Mixer mixer(bank, 1);
        mixer.Play(0, {1.f, 1.f, c.pan});
        const std::vector<float> out = Render(mixer, 100);
        EXPECT_NEAR(LastLeft(out), c.left, 0.001f);
        EXPECT_NEAR(LastRight(out), c.right, 0.001f);
    }
}

TEST(MixerTest, ABusVolumeScalesOnlyItsOwnSounds) {
    auto bank = std::make_shared<SoundBank>();
    SoundSettings effect, ui;
    ui.bus = AudioBus::INTERFACE;
    // Each sound has a side of its own, so each output channel measures one bus alone.
    bank->AddSound("boom", effect, Side(0.4f, c_MixRate, true));
    bank->AddSound("tap", ui, Side(0.3f, c_MixRate, false));
    Mixer mixer(bank, 1);
    mixer.Play(0, {});
    mixer.Play(1, {});
    // Set after the sounds have started, so the change has to reach voices already playing: 0.4 *
    // 0.5 = 0.2 on the left.
    mixer.SetBusVolume(AudioBus::EFFECTS, 0.5f);
    const std::vector<float> out = Render(mixer, 4000);
    EXPECT_NEAR(LastLeft(out), 0.2f, 0.001f);
    EXPECT_NEAR(LastRight(out), 0.3f, 0.001f);
    // Gliding, not jumping: the first frames are still near the old volume.
    EXPECT_GT(out[0], 0.39f);
}

TEST(MixerTest, MutedSoundsGoOnUnheardAndPausedOnesHold) {
    auto bank = std::make_shared<SoundBank>();
    bank->AddSound("note", {}, Constant(0.5f, 9600)); // 0.2 s
    struct Case {
        const char* name;
        bool pause;
        bool soundingAfter; // after 0.5 s switched on, then switched off again
    };
    // The note has played 100 of its 9600 frames when it is silenced. Muted, it runs out during
    // the next 24000. Paused, it stays at frame 100 and is still sounding 2000 frames after it
    // resumes.
    for (const Case& c : {Case{"muted", false, false}, Case{"paused", true, true}}) {
        SCOPED_TRACE(c.name);
        Mixer mixer(bank, 1);
        mixer.Play(0, {});
        Render(mixer, 100);
        if (c.pause)
            mixer.SetPaused(true);
        else
            mixer.SetMuted(true);
        const std::vector<float> during = Render(mixer, 24000);
        // Exactly zero, without a tolerance: any fade into silence must be over by now.
        EXPECT_EQ(LastLeft(during), 0.f);
        // Both switches are turned off for either case, so the one never turned on must do no
        // harm.
        mixer.SetPaused(false);
        mixer.SetMuted(false);
        const std::vector<float> after = Render(mixer, 2000);
        EXPECT_EQ(mixer.Voices(0), c.soundingAfter ? 1 : 0);
        EXPECT_NEAR(LastLeft(after), c.soundingAfter ? 0.5f : 0.f, 0.001f);
    }
}

TEST(MixerTest, MusicCrossfadesAndAVariantOfTheSameLengthKeepsTheBeat) {
    auto bank = std::make_shared<SoundBank>();
    const int frames = 48000;
    // The loops rise steadily from 0 to 0.5, one on each side, so a sample's value tells which
    // loop is heard and how far into it the mixer is.
    std::vector<float> ramp(static_cast<std::size_t>(frames) * 2, 0.f), other(ramp);
    for (int i = 0; i < frames; ++i) {
        ramp[static_cast<std::size_t>(2 * i)] = 0.5f * i / frames;      // left
        other[static_cast<std::size_t>(2 * i + 1)] = 0.5f * i / frames; // right
    }
    bank->AddMusic("calm", 1.f, MakeClip(ramp, 2));
    bank->AddMusic("intense", 1.f, MakeClip(other, 2));
    bank->AddMusic("short", 1.f, Side(0.1f, 1000, false));
    Mixer mixer(bank, 1);
    mixer.PlayMusic(0, 0.f);
    Render(mixer, 10000);
    mixer.PlayMusic(1, 0.1f);
    // The new loop is reported at once, while the old one is still fading out.
    EXPECT_EQ(mixer.Music(), 1);
    const std::vector<float> middle = Render(mixer, 2400); // half the fade
    // At frame 12400 the ramp is worth about 0.13, so each side at half strength is about 0.065.
    // Both being above 0.05 shows that the loops overlap instead of one ending before the other
    // starts.
    EXPECT_GT(LastLeft(middle), 0.05f);
    EXPECT_GT(LastRight(middle), 0.05f);
    const std::vector<float> after = Render(mixer, 5600); // at frame 18000 of both loops
    EXPECT_NEAR(LastLeft(after), 0.f, 0.0005f);
    // Had the second loop begun at its own start, it would be at frame 7999, worth about 0.083.
    // Carrying on from the first loop's place gives 0.5 * 17999 / 48000, about 0.187.
    EXPECT_NEAR(LastRight(after), 0.5f * 17999 / frames, 0.002f);

    // Asked again for what plays: nothing changes. Another length starts at its own beginning.
    mixer.PlayMusic(1, 1.f);
    EXPECT_EQ(mixer.Music(), 1);
    mixer.PlayMusic(2, 0.01f);
    // The fade of 0.01 s is 480 frames, so by 800 only the short loop is left on the right.
    EXPECT_NEAR(LastRight(Render(mixer, 800)), 0.1f, 0.002f);
    mixer.StopMusic(0.05f);
    EXPECT_EQ(mixer.Music(), -1);
    EXPECT_EQ(LastRight(Render(mixer, 5000)), 0.f);
}

TEST(MixerTest, ADuckLowersOnlyTheMusicForItsTime) {
    auto bank = std::make_shared<SoundBank>();
    bank->AddMusic("loop", 1.f, Side(0.4f, 4800, true));
    // Four seconds long, to outlast every render below, and on the right, away from the music on
    // the left.
    bank->AddSound("boom", {}, Side(0.2f, 4 * c_MixRate, false));
    Mixer mixer(bank, 1);
    mixer.PlayMusic(0, 0.f);
    mixer.Play(0, {});
    Render(mixer, 2000);
    // Takes away three quarters for half a second, 24000 frames: the music falls from 0.4 to 0.1.
    mixer.Duck(0.75f, 0.5f);
    const std::vector<float> ducked = Render(mixer, 12000);
    EXPECT_NEAR(LastLeft(ducked), 0.1f, 0.002f);
    EXPECT_NEAR(LastRight(ducked), 0.2f, 0.001f);
    // A shallower duck during it neither lifts nor shortens it.
    mixer.Duck(0.2f, 0.1f);
    // This ends 21600 frames into the first duck, so it still holds, though the second one's 4800
    // frames are over. Had the shallower duck replaced it, the music would be louder than 0.1.
    EXPECT_NEAR(LastLeft(Render(mixer, 9600)), 0.1f, 0.002f);
    const std::vector<float> back = Render(mixer, 48000);
    EXPECT_NEAR(LastLeft(back), 0.4f, 0.002f);
}

TEST(MixerTest, VariationComesFromItsOwnSeedAndNeverFromTheGamesRandom) {
    auto bank = std::make_shared<SoundBank>();
    SoundSettings varied = Limit(8, VoiceSteal::OLDEST);
    varied.pitchVariation = 2.f;
    varied.volumeVariation = 3.f;
    // A wave and not a constant, because a change of pitch leaves a constant sounding the same.
    std::vector<float> sine(4800);
    for (std::size_t i = 0; i < sine.size(); ++i)
        sine[i] = 0.5f * std::sin(static_cast<float>(i) * 0.07f);
    bank->AddSound("zap", varied, MakeClip(sine, 1));
    const auto run = [&](std::uint64_t _Seed) {
        // A new mixer for each run starts its variation afresh from the seed. The bank is shared,
        // so nothing a run does may linger in it.
        Mixer mixer(bank, _Seed);
        std::vector<float> all;
        for (int i = 0; i < 4; ++i) {
            mixer.Play(0, {});
            const std::vector<float> out = Render(mixer, 1200);
            all.insert(all.end(), out.begin(), out.end());
        }
        return all;
    };
    const std::uint64_t draws = Random::DrawCount();
    // The same seed must repeat to the last bit, which is why whole outputs are compared without a
    // tolerance. Another seed has to differ, or the variation would not be working at all.
    const std::vector<float> a = run(7), b = run(7), c = run(8);
    EXPECT_EQ(Random::DrawCount(), draws);
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
}
