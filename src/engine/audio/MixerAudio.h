#pragma once
// MixerAudio: the Audio service that mixes the game's own sounds (Mixer) into an output (the
// desktop's device or a WAV file). A sound name the bank lacks is a warning once, then silence.
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/audio/AudioOutput.h"
#include "engine/audio/Mixer.h"
#include "engine/platform/Audio.h"

class MixerAudio final : public Audio {
public:
    MixerAudio(std::shared_ptr<const SoundBank> _Bank, std::unique_ptr<AudioOutput> _Output,
               std::uint64_t _VariationSeed);

    void Play(std::string_view _Name, const SoundPlay& _Play) override;
    void PlayMusic(std::string_view _Name, float _Fade) override;
    void StopMusic(float _Fade) override { m_Mixer.StopMusic(_Fade); }
    std::string Music() const override;
    void SetBusVolume(AudioBus _Bus, float _Volume) override { m_Mixer.SetBusVolume(_Bus, _Volume); }
    float BusVolume(AudioBus _Bus) const override { return m_Mixer.BusVolume(_Bus); }
    void Duck(float _Depth, float _Seconds) override { m_Mixer.Duck(_Depth, _Seconds); }
    void SetPaused(bool _Paused) override { m_Mixer.SetPaused(_Paused); }
    void SetMuted(bool _Muted) override { m_Mixer.SetMuted(_Muted); }
    // Mixes what the output wants for this frame's real time.
    void Tick() override;

    const Mixer& GetMixer() const { return m_Mixer; }

private:
    void Unknown(std::string_view _Name, const char* _What);

    Mixer m_Mixer;
    std::unique_ptr<AudioOutput> m_Output;
    std::set<std::string, std::less<>> m_Reported;
    std::vector<float> m_Buffer;
};
