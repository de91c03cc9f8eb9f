#pragma once
// NullAudio: no device (a headless run, or a machine whose audio would not open). It keeps the
// volumes it is given, so the settings read back what the player chose, and plays nothing.
#include "engine/platform/Audio.h"

class NullAudio final : public Audio {
public:
    void Play(std::string_view, const SoundPlay&) override {}
    void PlayMusic(std::string_view, float) override {}
    void StopMusic(float) override {}
    std::string Music() const override { return {}; }
    void SetBusVolume(AudioBus _Bus, float _Volume) override { m_Volumes.Set(_Bus, _Volume); }
    float BusVolume(AudioBus _Bus) const override { return m_Volumes.Get(_Bus); }
    void Duck(float, float) override {}
    void SetPaused(bool) override {}
    void SetMuted(bool) override {}
    void Tick() override {}

private:
    AudioBusVolumes m_Volumes;
};
