#pragma once
// RecordingAudio: the test double; notes every sound started, in order, with how it was played,
// and follows the music, the ducks and the switches, without mixing anything.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/platform/Audio.h"

struct RecordedSound {
    std::string name;
    SoundPlay play;
};

class RecordingAudio final : public Audio {
public:
    void Play(std::string_view _Name, const SoundPlay& _Play) override {
        m_Played.push_back({std::string(_Name), _Play});
    }
    void PlayMusic(std::string_view _Name, float) override {
        if (m_Music == _Name) return;
        m_Music = std::string(_Name);
        m_MusicHistory.push_back(m_Music);
    }
    void StopMusic(float) override {
        if (m_Music.empty()) return;
        m_Music.clear();
        m_MusicHistory.emplace_back();
    }
    std::string Music() const override { return m_Music; }
    void SetBusVolume(AudioBus _Bus, float _Volume) override { m_Volumes.Set(_Bus, _Volume); }
    float BusVolume(AudioBus _Bus) const override { return m_Volumes.Get(_Bus); }
    void Duck(float _Depth, float) override { m_Ducks.push_back(_Depth); }
    void SetPaused(bool _Paused) override { m_Paused = _Paused; }
    void SetMuted(bool _Muted) override { m_Muted = _Muted; }
    void Tick() override {}

    const std::vector<RecordedSound>& Played() const { return m_Played; }
    // How many times the named sound started.
    int Count(std::string_view _Name) const {
        return static_cast<int>(std::count_if(m_Played.begin(), m_Played.end(),
                                              [&](const RecordedSound& _S) { return _S.name == _Name; }));
    }
    // Every music change in order; an empty name is a stop.
    const std::vector<std::string>& MusicHistory() const { return m_MusicHistory; }
    const std::vector<float>& Ducks() const { return m_Ducks; }
    bool IsPaused() const { return m_Paused; }
    bool IsMuted() const { return m_Muted; }
    void Clear() {
        m_Played.clear();
        m_MusicHistory.clear();
        m_Ducks.clear();
    }

private:
    std::vector<RecordedSound> m_Played;
    std::string m_Music;
    std::vector<std::string> m_MusicHistory;
    std::vector<float> m_Ducks;
    AudioBusVolumes m_Volumes;
    bool m_Paused = false;
    bool m_Muted = false;
};
