/*
 * Mixes sound effects and looping music into limited stereo floats. Play and PlayMusic only fill
 * or retarget voice slots; the sound is made in Render, which works in blocks, adds each voice to
 * its bus and then takes the buses through volume, duck, master and limiter. Positions, fades and
 * gains are kept from block to block, so a sound runs on smoothly across calls. Time is m_Clock,
 * counted in rendered frames, so it moves on only with rendering and stands still during a pause.
 */
#include "engine/audio/Mixer.h"

#include <algorithm>
#include <cmath>

namespace {
// Folded into the voice and music gains, so that 16-bit samples reach the buses as floats.
constexpr float c_FromShort = 1.f / 32768.f;
// A voice giving way fades out over this long: short enough to free its slot at once, long
// enough not to click.
constexpr float c_LeaveSeconds = 0.006f;
// Bus volumes, mute and pause glide over this long.
constexpr float c_GlideSeconds = 0.02f;
// The duck comes down quickly and comes back slowly, as a listener expects of a big moment.
constexpr float c_DuckAttackSeconds = 0.06f;
constexpr float c_DuckReleaseSeconds = 0.6f;
// A crossfade never jumps: at least this long.
constexpr float c_MinFadeSeconds = 0.01f;
// The limiter's gain comes back to 1 with this time constant once a peak has passed.
constexpr float c_LimiterReleaseSeconds = 0.12f;
constexpr float c_MinPitch = 0.25f, c_MaxPitch = 4.f;

// Lands exactly on the target instead of stepping past it. The tests for a gain that has reached
// 0, in MixMusic and RenderBlock, rely on that.
float Approach(float _Value, float _Target, float _Step) {
    return _Value < _Target ? std::min(_Value + _Step, _Target) : std::max(_Value - _Step, _Target);
}

// Centre is unity on both sides; a side pan silences the other side (a balance control).
void PanGains(float _Pan, float _Volume, float& _Left, float& _Right) {
    const float pan = std::clamp(_Pan, -1.f, 1.f);
    // A pan of 0.5 leaves half the volume on the left and all of it on the right.
    _Left = _Volume * std::min(1.f, 1.f - pan);
    _Right = _Volume * std::min(1.f, 1.f + pan);
}
} // namespace

// The bank must not be null, as its sound count sizes m_LastStart. An entry of 0 there means the
// sound has not started yet.
Mixer::Mixer(std::shared_ptr<const SoundBank> _Bank, std::uint64_t _VariationSeed)
    : m_Bank(std::move(_Bank)), m_Random(_VariationSeed ^ 0x9e3779b97f4a7c15ull) {
    m_LastStart.assign(static_cast<std::size_t>(m_Bank->SoundCount()), 0);
}

// An even spread between -_Range and _Range. Each call moves m_Random on, so the same seed and the
// same order of calls give the same values.
float Mixer::Variation(float _Range) {
    // splitmix64: small, fast, and entirely the mixer's own.
    std::uint64_t z = (m_Random += 0x9e3779b97f4a7c15ull);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    z ^= z >> 31;
    // 24 bits fit a float exactly, so unit stays below 1.
    const float unit = static_cast<float>(z >> 40) / static_cast<float>(1ull << 24); // 0..1
    return (unit * 2.f - 1.f) * _Range;
}

// An estimate for choosing which voice gives way: a voice of volume 0.8 a quarter of the way
// through its clip counts as 0.6. Pan and bus volume play no part.
float Mixer::Loudness(const Voice& _Voice) const {
    // Recipes decay, so what is left of a voice says roughly how loud it still is.
    const double frames = static_cast<double>(m_Bank->Sound(_Voice.sound).clip.Frames());
    const double left = frames > 0.0 ? std::max(0.0, 1.0 - _Voice.position / frames) : 0.0;
    return _Voice.volume * static_cast<float>(left);
}

// Picks the slot that should give way among the sounding voices that _Match accepts, or -1 when
// there is none. Voices already leaving are passed over, and on a tie the lower slot is kept.
template <class F> int Mixer::Victim(VoiceSteal _Rule, F&& _Match) const {
    int victim = -1;
    for (int i = 0; i < c_Slots; ++i) {
        const Voice& v = m_Voices[static_cast<std::size_t>(i)];
        if (v.sound < 0 || v.leaving || !_Match(v)) continue;
        if (victim < 0) {
            victim = i;
            continue;
        }
        const Voice& w = m_Voices[static_cast<std::size_t>(victim)];
        if (_Rule == VoiceSteal::OLDEST ? v.order < w.order : Loudness(v) < Loudness(w)) victim = i;
    }
    return victim;
}

// Starts a sound, or returns false when it is unknown, too short, too soon after its last start,
// silent or outranked by the voices already playing. The random draws come before the voice
// limits, so a play refused there has still moved the sequence on.
bool Mixer::Play(int _Sound, const SoundPlay& _Play) {
    if (_Sound < 0 || _Sound >= m_Bank->SoundCount()) return false;
    const BankSound& sound = m_Bank->Sound(_Sound);
    // MixVoice blends each frame with the next, so it needs at least two.
    if (sound.clip.Frames() < 2 || sound.clip.sampleRate <= 0) return false;
    const SoundSettings& s = sound.settings;
    std::uint64_t& last = m_LastStart[static_cast<std::size_t>(_Sound)];
    const auto interval = static_cast<std::uint64_t>(std::lround(std::max(0.f, s.minInterval) * c_MixRate));
    // last holds the start time plus one, which keeps 0 free for "not started": a start at clock 0
    // is stored as 1. An interval of 0.05 s is 2400 frames. Plays between two renders see the same
    // clock, so any interval of a frame or more drops the repeats.
    if (last != 0 && m_Clock - (last - 1) < interval) return false;

    float volume = s.volume * std::max(0.f, _Play.volume);
    // The variation is in decibels: -6 gives about half the volume, 6 about twice.
    if (s.volumeVariation > 0.f) volume *= std::pow(10.f, Variation(s.volumeVariation) / 20.f);
    float pitch = _Play.pitch;
    // Here it is in semitones: 12 doubles the pitch, -12 halves it.
    if (s.pitchVariation > 0.f) pitch *= std::exp2(Variation(s.pitchVariation) / 12.f);
    pitch = std::clamp(pitch, c_MinPitch, c_MaxPitch);
    if (volume <= 0.f) return false;

    const int same = Voices(_Sound);
    // A limit below one counts as one, so a sound can still be heard.
    if (same >= std::max(1, s.maxVoices)) {
        const int victim = Victim(s.steal, [&](const Voice& _V) { return _V.sound == _Sound; });
        // A new voice has its whole clip left, so its volume is compared directly with the
        // victim's loudness. When it is no louder, the playing voice stays.
        if (s.steal == VoiceSteal::QUIETEST && victim >= 0 &&
            volume <= Loudness(m_Voices[static_cast<std::size_t>(victim)]))
            return false;
        if (victim >= 0) Leave(m_Voices[static_cast<std::size_t>(victim)]);
    }
    // Counted afresh after the step above. At the overall limit the quietest voice of any sound
    // gives way, whatever rule its own settings name.
    if (Voices() >= c_MaxVoices) {
        const int victim = Victim(VoiceSteal::QUIETEST, [](const Voice&) { return true; });
        if (victim >= 0) Leave(m_Voices[static_cast<std::size_t>(victim)]);
    }

    int slot = -1;
    for (int i = 0; i < c_Slots && slot < 0; ++i)
        if (m_Voices[static_cast<std::size_t>(i)].sound < 0) slot = i;
    if (slot < 0) {
        // Every slot holds a sounding or leaving voice: the leaving one nearest silence goes now.
        for (int i = 0; i < c_Slots; ++i) {
            const Voice& v = m_Voices[static_cast<std::size_t>(i)];
            // The lowest fade is the one whose sudden end is heard least.
            if (v.leaving && (slot < 0 || v.fade < m_Voices[static_cast<std::size_t>(slot)].fade)) slot = i;
        }
        if (slot < 0) return false;
    }
    Voice& v = m_Voices[static_cast<std::size_t>(slot)];
    // Clears the position, fade and leaving mark of the slot's previous voice.
    v = Voice{};
    v.sound = _Sound;
    // Clip frames per mixed frame: a 44.1 kHz clip at pitch 1 moves 0.91875 frames at a time, at
    // pitch 2 it moves 1.8375.
    v.step = static_cast<double>(pitch) * sound.clip.sampleRate / c_MixRate;
    v.volume = volume;
    PanGains(_Play.pan, volume * c_FromShort, v.left, v.right);
    v.order = ++m_Order;
    // Set only on success, so a refused play does not restart the interval.
    last = m_Clock + 1;
    return true;
}

// Leaving voices are not counted, so a fading voice does not use up a place under the limits in
// Play.
int Mixer::Voices() const {
    int n = 0;
    for (const Voice& v : m_Voices)
        n += v.sound >= 0 && !v.leaving;
    return n;
}

int Mixer::Voices(int _Sound) const {
    int n = 0;
    for (const Voice& v : m_Voices)
        n += v.sound == _Sound && !v.leaving;
    return n;
}

// Crossfades between two slots: the current loop fades out while the other slot fades in and
// becomes the current one. An unknown loop, or one under two frames, fades the music to silence.
// Asking for the loop already playing changes nothing.
void Mixer::PlayMusic(int _Music, float _Fade) {
    if (_Music < 0 || _Music >= m_Bank->MusicCount() || m_Bank->MusicLoop(_Music).clip.Frames() < 2) {
        StopMusic(_Fade);
        return;
    }
    // The gain's change per frame: a fade of 0.5 s takes 24000 frames from 0 to 1.
    const float glide = 1.f / (std::max(_Fade, c_MinFadeSeconds) * c_MixRate);
    MusicVoice& current = m_Music[static_cast<std::size_t>(m_CurrentMusic)];
    if (current.music == _Music && current.target > 0.f) return;
    MusicVoice& other = m_Music[static_cast<std::size_t>(1 - m_CurrentMusic)];
    if (other.music == _Music) {
        // The loop it was leaving comes back from where it is.
        other.target = 1.f;
    } else {
        const std::size_t frames = m_Bank->MusicLoop(_Music).clip.Frames();
        // Loops of equal length are taken to run in step, so the new one enters at the old one's
        // position. This also lets a loop asked for again while StopMusic fades it out carry on
        // from the same place.
        const bool onBeat = current.music >= 0 && m_Bank->MusicLoop(current.music).clip.Frames() == frames;
        other = MusicVoice{};
        other.music = _Music;
        other.position = onBeat ? current.position : 0.0;
        other.target = 1.f;
    }
    other.glide = glide;
    current.target = 0.f;
    current.glide = glide;
    m_CurrentMusic = 1 - m_CurrentMusic;
}

// The slots are not emptied here; MixMusic clears each one once its gain has reached 0.
void Mixer::StopMusic(float _Fade) {
    const float glide = 1.f / (std::max(_Fade, c_MinFadeSeconds) * c_MixRate);
    for (MusicVoice& m : m_Music) {
        m.target = 0.f;
        m.glide = glide;
    }
}

// A loop that is fading out no longer counts as the current music.
int Mixer::Music() const {
    const MusicVoice& current = m_Music[static_cast<std::size_t>(m_CurrentMusic)];
    return current.target > 0.f ? current.music : -1;
}

// Overlapping ducks keep the greater depth and the longer time rather than adding up: 0.5 for 1 s
// on top of 0.3 with 2 s left gives 0.5 for 2 s. Once a duck has run out, its depth no longer
// counts.
void Mixer::Duck(float _Depth, float _Seconds) {
    const float depth = std::clamp(_Depth, 0.f, 1.f);
    const auto frames = static_cast<std::uint64_t>(std::max(0.f, _Seconds) * c_MixRate);
    m_DuckDepth = m_DuckFrames > 0 ? std::max(m_DuckDepth, depth) : depth;
    m_DuckFrames = std::max(m_DuckFrames, frames);
}

// Adds one voice to its bus, reading between clip frames in a straight line: position 10.25 is
// three parts frame 10 and one part frame 11. A leaving voice loses fade evenly, over 288 frames
// from full.
void Mixer::MixVoice(Voice& _Voice, float* _Bus, int _Frames) {
    const AudioClip& clip = m_Bank->Sound(_Voice.sound).clip;
    const std::int16_t* s = clip.samples.data();
    const std::size_t last = clip.Frames() - 1;
    const double step = _Voice.step;
    const float fadeStep = _Voice.leaving ? 1.f / (c_LeaveSeconds * c_MixRate) : 0.f;
    double pos = _Voice.position;
    float fade = _Voice.fade;
    const float l = _Voice.left, r = _Voice.right;
    bool ended = false;
    if (clip.channels == 1) {
        for (int i = 0; i < _Frames; ++i) {
            const auto k = static_cast<std::size_t>(pos);
            // Stops at the last frame, since the blend reads k + 1: in a clip of 100 frames, 98 is
            // the last k that sounds.
            if (k >= last || fade <= 0.f) {
                ended = true;
                break;
            }
            const float f = static_cast<float>(pos - static_cast<double>(k));
            const float a = s[k];
            const float x = (a + (static_cast<float>(s[k + 1]) - a) * f) * fade;
            _Bus[2 * i] += x * l;
            _Bus[2 * i + 1] += x * r;
            pos += step;
            fade -= fadeStep;
        }
    } else {
        const int c = clip.channels;
        for (int i = 0; i < _Frames; ++i) {
            const auto k = static_cast<std::size_t>(pos);
            if (k >= last || fade <= 0.f) {
                ended = true;
                break;
            }
            const float f = static_cast<float>(pos - static_cast<double>(k));
            // p[c] is the same channel one frame later.
            const std::int16_t* p = s + k * static_cast<std::size_t>(c);
            const float a0 = p[0], a1 = p[1];
            _Bus[2 * i] += (a0 + (static_cast<float>(p[c]) - a0) * f) * fade * l;
            _Bus[2 * i + 1] += (a1 + (static_cast<float>(p[c + 1]) - a1) * f) * fade * r;
            pos += step;
            fade -= fadeStep;
        }
    }
    _Voice.position = pos;
    _Voice.fade = fade;
    // Frees the slot for Play; the position and fade left behind no longer matter.
    if (ended) _Voice.sound = -1;
}

// Like MixVoice, but wraps round at the end and moves its gain towards the target frame by frame,
// so a fade carries on across blocks.
void Mixer::MixMusic(MusicVoice& _Music, float* _Bus, int _Frames) {
    const BankMusic& music = m_Bank->MusicLoop(_Music.music);
    const AudioClip& clip = music.clip;
    const std::int16_t* s = clip.samples.data();
    const std::size_t frames = clip.Frames();
    const int c = clip.channels;
    const double step = static_cast<double>(clip.sampleRate) / c_MixRate;
    const float volume = music.volume * c_FromShort;
    double pos = _Music.position;
    float gain = _Music.gain;
    for (int i = 0; i < _Frames; ++i) {
        const auto k = static_cast<std::size_t>(pos);
        const std::size_t n = k + 1 < frames ? k + 1 : 0; // the loop's end blends into its start
        const float f = static_cast<float>(pos - static_cast<double>(k));
        const std::size_t a = k * static_cast<std::size_t>(c), b = n * static_cast<std::size_t>(c);
        const float g = gain * volume;
        const float l = s[a] + (static_cast<float>(s[b]) - s[a]) * f;
        // A mono loop goes to both sides alike.
        const float r = c == 1 ? l : s[a + 1] + (static_cast<float>(s[b + 1]) - s[a + 1]) * f;
        _Bus[2 * i] += l * g;
        _Bus[2 * i + 1] += r * g;
        pos += step;
        // Subtracting the length keeps the fraction, so the loop holds its time: in 1000 frames,
        // 1000.4 becomes 0.4.
        if (pos >= static_cast<double>(frames)) pos -= static_cast<double>(frames);
        gain = Approach(gain, _Music.target, _Music.glide);
    }
    _Music.position = pos;
    _Music.gain = gain;
    // A gain of 0 alone is not enough: a loop about to fade in has that too, but its target is 1.
    if (gain <= 0.f && _Music.target <= 0.f) _Music = MusicVoice{};
}

// Renders one block of at most c_Block frames, which Render sees to. The buses are cleared first
// because the voices add to them.
void Mixer::RenderBlock(float* _Out, int _Frames) {
    for (auto& bus : m_Buses)
        std::fill(bus.begin(), bus.begin() + 2 * _Frames, 0.f);
    // Paused and faded out: everything holds where it is.
    const bool hold = m_Paused && m_Master <= 0.f;
    // After a pause the voices play on until the master has faded out, then stop where they are.
    // Muting alone does not hold them: they run on unheard.
    if (!hold) {
        for (Voice& v : m_Voices)
            if (v.sound >= 0)
                MixVoice(v, m_Buses[static_cast<int>(m_Bank->Sound(v.sound).settings.bus)].data(), _Frames);
        for (MusicVoice& m : m_Music)
            if (m.music >= 0) MixMusic(m, m_Buses[static_cast<int>(AudioBus::MUSIC)].data(), _Frames);
        m_Clock += static_cast<std::uint64_t>(_Frames);
    }

    const float glide = 1.f / (c_GlideSeconds * c_MixRate);
    const float duckDown = 1.f / (c_DuckAttackSeconds * c_MixRate);
    const float duckUp = 1.f / (c_DuckReleaseSeconds * c_MixRate);
    // The share of the remaining gap closed in each frame, about 1/5760, so some 63% of it is gone
    // after 0.12 s.
    const float release = 1.f - std::exp(-1.f / (c_LimiterReleaseSeconds * c_MixRate));
    const float masterTarget = m_Paused || m_Muted ? 0.f : 1.f;
    std::array<float, c_AudioBusCount> target{};
    for (int b = 0; b < c_AudioBusCount; ++b)
        target[static_cast<std::size_t>(b)] = m_BusVolumes.Get(static_cast<AudioBus>(b));
    const float* music = m_Buses[static_cast<int>(AudioBus::MUSIC)].data();
    const float* effects = m_Buses[static_cast<int>(AudioBus::EFFECTS)].data();
    const float* ui = m_Buses[static_cast<int>(AudioBus::INTERFACE)].data();
    for (int i = 0; i < _Frames; ++i) {
        for (int b = 0; b < c_AudioBusCount; ++b)
            m_AppliedBus[static_cast<std::size_t>(b)] = Approach(m_AppliedBus[static_cast<std::size_t>(b)],
                                                                 target[static_cast<std::size_t>(b)], glide);
        // A pause holds the duck's time as well.
        if (m_DuckFrames > 0 && !hold) --m_DuckFrames;
        const float duckTarget = m_DuckFrames > 0 ? 1.f - m_DuckDepth : 1.f;
        // The steps are set for a full change from 1 to 0, so a duck to 0.5 arrives in half the
        // attack time, 0.03 s.
        m_Duck = Approach(m_Duck, duckTarget, m_Duck > duckTarget ? duckDown : duckUp);
        m_Master = Approach(m_Master, masterTarget, glide);
        // The plain indices rely on AudioBus numbering music 0, effects 1 and interface 2. The
        // duck lowers the music alone.
        const float gm = m_AppliedBus[0] * m_Duck * m_Master;
        const float ge = m_AppliedBus[1] * m_Master, gu = m_AppliedBus[2] * m_Master;
        float l = music[2 * i] * gm + effects[2 * i] * ge + ui[2 * i] * gu;
        float r = music[2 * i + 1] * gm + effects[2 * i + 1] * ge + ui[2 * i + 1] * gu;
        // The limiter: the gain recovers smoothly, and drops at once to hold a peak at the
        // ceiling.
        m_LimiterGain += (1.f - m_LimiterGain) * release;
        const float peak = std::max(std::fabs(l), std::fabs(r));
        // One gain, taken from the louder side, serves both, so limiting does not shift the stereo
        // balance. A peak of twice the ceiling brings the gain down to a half.
        if (peak * m_LimiterGain > c_Ceiling) m_LimiterGain = c_Ceiling / peak;
        l *= m_LimiterGain;
        r *= m_LimiterGain;
        // Rounding in the gain above can leave a hair over: never past the ceiling.
        _Out[2 * i] = std::clamp(l, -c_Ceiling, c_Ceiling);
        _Out[2 * i + 1] = std::clamp(r, -c_Ceiling, c_Ceiling);
    }
}

// Splits any length into blocks that fit the buses. _Out must have room for two floats per frame;
// a count of 0 or less writes nothing.
void Mixer::Render(float* _Out, int _Frames) {
    while (_Frames > 0) {
        const int n = std::min(_Frames, c_Block);
        RenderBlock(_Out, n);
        _Out += 2 * n;
        _Frames -= n;
    }
}
