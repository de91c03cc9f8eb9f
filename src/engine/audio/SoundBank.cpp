/*
 * Keeps sounds and music in vectors, with a map from name to index beside each, so the mixer can
 * work with plain indexes.
 */
#include "engine/audio/SoundBank.h"

void SoundBank::AddSound(std::string _Name, const SoundSettings& _Settings, AudioClip _Clip) {
    if (auto it = m_SoundIndex.find(_Name); it != m_SoundIndex.end()) {
        // The replacement takes the old slot, so indexes already handed out stay valid and now
        // mean the new sound.
        m_Sounds[static_cast<std::size_t>(it->second)] = {std::move(_Name), _Settings, std::move(_Clip)};
        return;
    }
    // The index is the size before the push, and the map takes its copy of the name before the
    // name is moved from.
    m_SoundIndex.emplace(_Name, static_cast<int>(m_Sounds.size()));
    m_Sounds.push_back({std::move(_Name), _Settings, std::move(_Clip)});
}

void SoundBank::AddMusic(std::string _Name, float _Volume, AudioClip _Clip) {
    if (auto it = m_MusicIndex.find(_Name); it != m_MusicIndex.end()) {
        m_Music[static_cast<std::size_t>(it->second)] = {std::move(_Name), _Volume, std::move(_Clip)};
        return;
    }
    m_MusicIndex.emplace(_Name, static_cast<int>(m_Music.size()));
    m_Music.push_back({std::move(_Name), _Volume, std::move(_Clip)});
}

int SoundBank::FindSound(std::string_view _Name) const {
    const auto it = m_SoundIndex.find(_Name);
    return it == m_SoundIndex.end() ? -1 : it->second;
}

int SoundBank::FindMusic(std::string_view _Name) const {
    const auto it = m_MusicIndex.find(_Name);
    return it == m_MusicIndex.end() ? -1 : it->second;
}

std::size_t SoundBank::Bytes() const {
    std::size_t bytes = 0;
    for (const BankSound& s : m_Sounds)
        bytes += s.clip.Bytes();
    for (const BankMusic& m : m_Music)
        bytes += m.clip.Bytes();
    return bytes;
}
