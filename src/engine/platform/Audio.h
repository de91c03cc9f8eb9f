#pragma once
// Audio: the device's sound. Sounds are played by name (their recipe says which bus they go to,
// how many may sound at once and how much each repeat varies); one music loop plays at a time and
// a new one crossfades in. Reach the installed one through Platform::Sound().
//
// Every call returns at once and is safe with no device at all: a silent game is always a
// possible answer, never an error the caller has to handle.
#include <array>
#include <string>
#include <string_view>

enum class AudioBus { MUSIC, EFFECTS, INTERFACE };
inline constexpr int c_AudioBusCount = 3;

// How one play of a sound differs from its recipe: a volume factor (0..1 and more), a pitch
// factor (2 is an octave up) and a stereo position (-1 left, 0 centre, 1 right).
struct SoundPlay {
    float volume = 1.f;
    float pitch = 1.f;
    float pan = 0.f;
};

class Audio {
public:
    virtual ~Audio() = default;

    // Starts the named sound now. A name no recipe defines is reported once, then ignored.
    virtual void Play(std::string_view _Name, const SoundPlay& _Play = {}) = 0;
    // Crossfades from the playing music to the named loop over _Fade seconds; the same loop
    // again keeps playing undisturbed.
    virtual void PlayMusic(std::string_view _Name, float _Fade) = 0;
    // Fades the music out over _Fade seconds.
    virtual void StopMusic(float _Fade) = 0;
    // The loop playing or fading in; empty when none.
    virtual std::string Music() const = 0;

    // 0 (silent) to 1 (as mixed).
    virtual void SetBusVolume(AudioBus _Bus, float _Volume) = 0;
    virtual float BusVolume(AudioBus _Bus) const = 0;
    // Lowers the music by _Depth (0..1) for _Seconds so that a big moment is heard over it; a
    // deeper or longer duck during one extends it.
    virtual void Duck(float _Depth, float _Seconds) = 0;
    // Paused: every voice and the music hold where they are and nothing is heard.
    virtual void SetPaused(bool _Paused) = 0;
    // Muted (the window hidden or in the background): everything goes on, unheard.
    virtual void SetMuted(bool _Muted) = 0;

    // Once per frame, from the frame loop: mixes what the frame's time asks for.
    virtual void Tick() = 0;
};

// What every implementation keeps the same way: the buses' volumes, clamped to 0..1.
class AudioBusVolumes {
public:
    void Set(AudioBus _Bus, float _Volume) {
        m_Volumes[static_cast<int>(_Bus)] = _Volume < 0.f ? 0.f : _Volume > 1.f ? 1.f : _Volume;
    }
    float Get(AudioBus _Bus) const { return m_Volumes[static_cast<int>(_Bus)]; }

private:
    std::array<float, c_AudioBusCount> m_Volumes{1.f, 1.f, 1.f};
};
