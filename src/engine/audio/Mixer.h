#pragma once
// Mixer: the game's own float mixer. Voices of the bank's sounds and up to two music loops (the
// one playing and the one it crossfades from) are summed per bus, the buses are weighted by their
// volumes (the music also by its duck), and a peak limiter holds the sum under full scale.
//
// We mix ourselves rather than hand sounds to a library's mixer so that the very same mix runs
// in a window (pushed to the device), headless (written to a WAV file at the frame clock, the
// same seed giving the same file) and in tests, sample for sample.
//
// Crowding: a sound has at most its recipe's number of voices; one more makes the oldest or the
// quietest of them give way (a short fade, never a click), and at most c_MaxVoices sound at once
// in all. A sound's repeat sooner than its minimum interval is dropped. The small random pitch
// and volume variations come from the mixer's own generator, seeded at construction: the game's
// Random is never drawn, so sound can never change a match.
//
// Every gain change (volumes, mute, pause, duck, crossfade) glides over a few milliseconds, so
// nothing clicks. Main thread only: the caller pushes what Render makes to the device.
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/audio/SoundBank.h"

class Mixer final {
public:
    static constexpr int c_MaxVoices = 32;
    // Frames mixed in one pass (about 5 ms).
    static constexpr int c_Block = 256;
    // No output sample's magnitude exceeds this (-0.5 dBFS): room for the 16-bit rounding.
    static constexpr float c_Ceiling = 0.944f;

    Mixer(std::shared_ptr<const SoundBank> _Bank, std::uint64_t _VariationSeed);

    const SoundBank& Bank() const { return *m_Bank; }

    // Starts a voice of the bank's sound _Sound; false when it is dropped (too soon after the
    // last one, or quieter than every voice it would replace under the quietest rule).
    bool Play(int _Sound, const SoundPlay& _Play);
    // Crossfades to the bank's music _Music over _Fade seconds. A loop of the same length as the
    // one it replaces starts where that one is, so a variant of a loop takes over on the beat.
    void PlayMusic(int _Music, float _Fade);
    void StopMusic(float _Fade);
    // The loop playing or fading in; -1 when none.
    int Music() const;

    void SetBusVolume(AudioBus _Bus, float _Volume) { m_BusVolumes.Set(_Bus, _Volume); }
    float BusVolume(AudioBus _Bus) const { return m_BusVolumes.Get(_Bus); }
    void Duck(float _Depth, float _Seconds);
    void SetPaused(bool _Paused) { m_Paused = _Paused; }
    void SetMuted(bool _Muted) { m_Muted = _Muted; }

    // Mixes the next _Frames frames into _Out, interleaved left and right.
    void Render(float* _Out, int _Frames);

    // Voices sounding, in all or of one sound, not counting those fading out to give way.
    int Voices() const;
    int Voices(int _Sound) const;
    std::uint64_t FramesMixed() const { return m_Clock; }

private:
    struct Voice {
        int sound = -1; // -1: the slot is free
        double position = 0.0;
        double step = 1.0;
        float left = 0.f, right = 0.f;
        // The play's volume, for the quietest rule (scaled by how much of the sound is left).
        float volume = 0.f;
        float fade = 1.f;
        bool leaving = false;
        std::uint64_t order = 0;
    };
    struct MusicVoice {
        int music = -1;
        double position = 0.0;
        float gain = 0.f;
        float target = 0.f;
        float glide = 0.f; // gain change per frame
    };
    // Voices fading out to give way need slots of their own beside the sounding ones.
    static constexpr int c_Slots = c_MaxVoices + 16;

    float Variation(float _Range); // uniform in -_Range.._Range
    float Loudness(const Voice& _Voice) const;
    // The voice that gives way among those _Match accepts; -1 when none.
    template <class F> int Victim(VoiceSteal _Rule, F&& _Match) const;
    void Leave(Voice& _Voice) { _Voice.leaving = true; }
    void MixVoice(Voice& _Voice, float* _Bus, int _Frames);
    void MixMusic(MusicVoice& _Music, float* _Bus, int _Frames);
    void RenderBlock(float* _Out, int _Frames);

    std::shared_ptr<const SoundBank> m_Bank;
    std::array<Voice, c_Slots> m_Voices{};
    std::array<MusicVoice, 2> m_Music{};
    int m_CurrentMusic = 0;
    std::vector<std::uint64_t> m_LastStart; // per sound: the clock at its last start, +1 (0: never)
    std::uint64_t m_Clock = 0;
    std::uint64_t m_Order = 0;
    std::uint64_t m_Random;

    AudioBusVolumes m_BusVolumes;
    std::array<float, c_AudioBusCount> m_AppliedBus{1.f, 1.f, 1.f};
    bool m_Paused = false;
    bool m_Muted = false;
    float m_Master = 1.f;
    float m_DuckDepth = 0.f;
    std::uint64_t m_DuckFrames = 0;
    float m_Duck = 1.f;
    float m_LimiterGain = 1.f;
    std::array<std::array<float, 2 * c_Block>, c_AudioBusCount> m_Buses{};
};
