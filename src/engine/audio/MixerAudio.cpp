/*
 * Looks names up in the mixer's bank and hands the mixer their indexes; once a tick it pulls the
 * frames the output asks for through one reused buffer.
 */
#include "engine/audio/MixerAudio.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"

MixerAudio::MixerAudio(std::shared_ptr<const SoundBank> _Bank, std::unique_ptr<AudioOutput> _Output,
                       std::uint64_t _VariationSeed)
    : m_Mixer(std::move(_Bank), _VariationSeed), m_Output(std::move(_Output)) {}

void MixerAudio::Unknown(std::string_view _Name, const char* _What) {
    // The set's std::less<> lets a string_view be looked up without building a string on repeated
    // misses.
    if (m_Reported.contains(_Name)) return;
    m_Reported.emplace(_Name);
    Log::Warning(std::string("Audio: no ") + _What + " is named \"" + std::string(_Name) +
                 "\"; it plays as silence");
}

void MixerAudio::Play(std::string_view _Name, const SoundPlay& _Play) {
    const int sound = m_Mixer.Bank().FindSound(_Name);
    if (sound < 0) {
        Unknown(_Name, "sound");
        return;
    }
    m_Mixer.Play(sound, _Play);
}

void MixerAudio::PlayMusic(std::string_view _Name, float _Fade) {
    const int music = m_Mixer.Bank().FindMusic(_Name);
    // Unlike an unknown sound, an unknown music still goes on to the mixer, as -1.
    if (music < 0) Unknown(_Name, "music");
    m_Mixer.PlayMusic(music, _Fade);
}

std::string MixerAudio::Music() const {
    const int music = m_Mixer.Music();
    return music < 0 ? std::string() : m_Mixer.Bank().MusicLoop(music).name;
}

void MixerAudio::Tick() {
    if (!m_Output) return;
    const int frames = m_Output->FramesWanted(Time::unscaledDeltaTime());
    if (frames <= 0) return;
    // Two floats a frame: 480 frames take 960.
    m_Buffer.resize(static_cast<std::size_t>(frames) * 2);
    m_Mixer.Render(m_Buffer.data(), frames);
    m_Output->Write(m_Buffer.data(), frames);
}
