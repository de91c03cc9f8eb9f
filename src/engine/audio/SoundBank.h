#pragma once
// SoundBank: every sound and music loop the game can play, by name, ready to mix. Built once at
// start-up (by SoundLibrary from the recipes, or by a test by hand) and then only read, so the
// mixer holds it by a shared pointer to const.
#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/platform/Audio.h"

// Which voice of a sound gives way when one more would exceed its limit.
enum class VoiceSteal { OLDEST, QUIETEST };

// How a sound plays, beside its samples: from its recipe.
struct SoundSettings {
    AudioBus bus = AudioBus::EFFECTS;
    float volume = 1.f;
    // At most this many of this sound at once.
    int maxVoices = 4;
    VoiceSteal steal = VoiceSteal::OLDEST;
    // A repeat sooner than this after the last start is dropped: forty shots a second would
    // otherwise pile up into one loud buzz.
    float minInterval = 0.f;
    // Each play is detuned by up to this many semitones and made up to this many decibels
    // quieter or louder, so a repeated sound does not read as a machine gun of copies.
    float pitchVariation = 0.f;
    float volumeVariation = 0.f;
};

struct BankSound {
    std::string name;
    SoundSettings settings;
    AudioClip clip;
};

struct BankMusic {
    std::string name;
    float volume = 1.f;
    AudioClip clip; // loops end to start
};

class SoundBank final {
public:
    // A second sound or music of one name replaces the first.
    void AddSound(std::string _Name, const SoundSettings& _Settings, AudioClip _Clip);
    void AddMusic(std::string _Name, float _Volume, AudioClip _Clip);

    // -1 when the bank has no such name.
    int FindSound(std::string_view _Name) const;
    int FindMusic(std::string_view _Name) const;
    const BankSound& Sound(int _Index) const { return m_Sounds[static_cast<std::size_t>(_Index)]; }
    const BankMusic& MusicLoop(int _Index) const { return m_Music[static_cast<std::size_t>(_Index)]; }
    int SoundCount() const { return static_cast<int>(m_Sounds.size()); }
    int MusicCount() const { return static_cast<int>(m_Music.size()); }

    // The samples' memory, sounds and music together.
    std::size_t Bytes() const;

private:
    std::vector<BankSound> m_Sounds;
    std::vector<BankMusic> m_Music;
    std::map<std::string, int, std::less<>> m_SoundIndex;
    std::map<std::string, int, std::less<>> m_MusicIndex;
};
