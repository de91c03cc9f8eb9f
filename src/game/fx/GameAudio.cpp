/*
 * Turns game events into sounds and the stored volumes into bus gains. Start subscribes to phase
 * changes, extra time and button clicks, then picks the music for the moment the game is already
 * in. After that the phase handler changes tracks and marks the big moments, while Update ticks
 * the clock's last seconds. The last tick and last energy are remembered between calls to catch
 * changes, and both are reset as a match begins.
 */
#include "game/fx/GameAudio.h"

#include <algorithm>
#include <cmath>

#include "engine/platform/Platform.h"
#include "engine/ui/Button.h"
#include "game/core/FSMManager.h"
#include "game/core/GameManager.h"
#include "game/core/HandedIn.h"
#include "game/core/SaveManager.h"

namespace {
// Without a GameAudio in the scene the default tuning applies, so the sounds that read it still
// play. The reference may point into the live component: use it within the call and do not keep
// it.
const GameAudioTuning& Tuning() {
    static const GameAudioTuning s_Defaults;
    const GameAudio* audio = GameAudio::Instance();
    return audio ? audio->m_Tuning : s_Defaults;
}
} // namespace

void GameAudio::PlayAt(std::string_view _Name, bool _IsPlayer, Vec3 _Where) {
    const GameAudioTuning& t = Tuning();
    SoundPlay play;
    play.volume = _IsPlayer ? 1.f : t.m_OpponentVolume;
    // Pan follows the world x position and is capped on both sides. m_MaxPan must not be negative,
    // since std::clamp needs its lower bound to be no greater than its upper.
    play.pan = std::clamp(_Where.x * t.m_PanPerUnit, -t.m_MaxPan, t.m_MaxPan);
    Platform::Sound().Play(_Name, play);
}

void GameAudio::PlayUi(std::string_view _Name, float _Pitch) {
    SoundPlay play;
    play.pitch = _Pitch;
    Platform::Sound().Play(_Name, play);
}

float GameAudio::BusGain(int _Volume) {
    const float share =
        static_cast<float>(std::clamp(_Volume, 0, SaveManager::c_MaxVolume)) / SaveManager::c_MaxVolume;
    // Squared so that the low end of the slider gets finer steps: a volume of 50 gives a gain of
    // 0.25, and 10 gives 0.01.
    return share * share;
}

void GameAudio::SetMusicVolume(int _Volume) {
    // Stored first, because ApplyStoredVolumes reads the value back from the save.
    SaveManager::SetMusicVolume(_Volume);
    ApplyStoredVolumes();
}

void GameAudio::SetEffectsVolume(int _Volume) {
    SaveManager::SetEffectsVolume(_Volume);
    ApplyStoredVolumes();
}

void GameAudio::ApplyStoredVolumes() {
    Audio& audio = Platform::Sound();
    audio.SetBusVolume(AudioBus::MUSIC, BusGain(SaveManager::GetMusicVolume()));
    const float effects = BusGain(SaveManager::GetEffectsVolume());
    audio.SetBusVolume(AudioBus::EFFECTS, effects);
    // The interface has no volume of its own and follows the effects setting.
    audio.SetBusVolume(AudioBus::INTERFACE, effects);
}

void GameAudio::OnCardPlayed(bool _IsPlayer, std::string_view _CardKey, bool _IsSpell, Vec3 _Where) {
    // The player's own card also gets an interface sound, so a spell of theirs plays three sounds
    // and an opponent's spell two.
    if (_IsPlayer) PlayUi(GameSounds::c_CardDropOk);
    PlayAt(_IsPlayer ? GameSounds::c_CardPlayed : GameSounds::c_EnemyCardPlayed, _IsPlayer, _Where);
    if (_IsSpell) PlayAt(GameSounds::Spell(_CardKey), _IsPlayer, _Where);
}

void GameAudio::OnPlayerEnergyChanged(int _Energy, int _Max) {
    // Plays only on the step from below the maximum to it: 9 to 10 of 10 sounds, 10 to 10 does
    // not. A last energy of -1 means none is known yet, so a match's first report is silent.
    if (_Energy >= _Max && m_LastEnergy >= 0 && m_LastEnergy < _Max) PlayUi(GameSounds::c_EnergyFull);
    m_LastEnergy = _Energy;
}

void GameAudio::OnUnitWalked(bool _IsPlayer, Vec3 _Where, float _Walked, float _Step) {
    const float length = Tuning().m_UnitStepLength;
    // Written as negated comparisons so that NaN is turned away as well as zero and negative
    // values.
    if (!(length > 0.f) || !(_Step > 0.f)) return;
    // The first step comes a step's length after the spawn, which has its own sound.
    if (std::floor((_Walked + _Step) / length) > std::floor(_Walked / length))
        PlayAt(GameSounds::c_UnitStep, _IsPlayer, _Where);
}

void GameAudio::Start() {
    m_IsWired = HandedIn::Check(*this, m_Game);
    // Nothing is subscribed when the check fails, and OnDestroy reads the same flag before it
    // touches the game.
    if (!m_IsWired) return;
    FSMManager::onGamePhaseChanged.Subscribe(this, &GameAudio::OnGamePhaseChanged);
    m_Game->onExtraTimeStarted.Subscribe(this, &GameAudio::OnExtraTimeStarted);
    Button::onAnyClick.Subscribe(this, [](Button*) { PlayUi(GameSounds::c_ButtonTap); });
    // Set before any music is requested, so the first track starts at the player's volume.
    ApplyStoredVolumes();
    // A first start goes straight into the lesson's match, before this listener starts: it
    // joins the phase the game is in rather than the menus'.
    const FSMManager* fsm = FSMManager::Instance();
    m_Phase = fsm ? fsm->CurrentPhase() : GamePhase::PREPARATION;
    const GameManager* game = GameManager::Instance();
    // Extra time may have begun before the subscription above, and its event would then have been
    // missed, so the game is asked directly.
    const char* music = m_Phase != GamePhase::GAME    ? GameSounds::c_MenuMusic
                        : game && game->IsExtraTime() ? GameSounds::c_IntenseMusic
                                                      : GameSounds::c_MatchMusic;
    Platform::Sound().PlayMusic(music, m_Tuning.m_MusicFade);
}

void GameAudio::OnDestroy() {
    FSMManager::onGamePhaseChanged.Unsubscribe(this, &GameAudio::OnGamePhaseChanged);
    // The game may have gone first, with the scene.
    if (GameManager* game = m_IsWired ? m_Game.Get() : nullptr)
        game->onExtraTimeStarted.Unsubscribe(this, &GameAudio::OnExtraTimeStarted);
    // The click handler is a lambda with no member function to name, so it is removed by its owner
    // alone.
    Button::onAnyClick.Unsubscribe(this);
}

void GameAudio::Big(const char* _Name) {
    Platform::Sound().Duck(m_Tuning.m_DuckDepth, m_Tuning.m_DuckSeconds);
    PlayUi(_Name);
}

void GameAudio::OnGamePhaseChanged(GamePhase, GamePhase _New) {
    m_Phase = _New;
    Audio& audio = Platform::Sound();
    switch (_New) {
    case GamePhase::PREPARATION:
        audio.PlayMusic(GameSounds::c_MenuMusic, m_Tuning.m_MusicFade);
        break;
    case GamePhase::LOADING:
        // The search goes on under the menu's loop; its screen plays the opponent's reveal.
        break;
    case GamePhase::GAME:
        // With -1, no second counts as already ticked and no energy as already seen, so nothing
        // carries over from the last match.
        m_LastTick = -1;
        m_LastEnergy = -1;
        audio.PlayMusic(GameSounds::c_MatchMusic, m_Tuning.m_MusicFade);
        break;
    case GamePhase::ENDING:
        // The track is left as it is here; it changes when SUCCESS or FAILURE follows.
        Big(GameSounds::c_BaseCollapse);
        break;
    case GamePhase::SUCCESS:
        Big(GameSounds::c_Victory);
        audio.PlayMusic(GameSounds::c_MenuMusic, m_Tuning.m_MusicFade);
        break;
    case GamePhase::FAILURE:
        Big(GameSounds::c_Defeat);
        audio.PlayMusic(GameSounds::c_MenuMusic, m_Tuning.m_MusicFade);
        break;
    }
}

void GameAudio::OnExtraTimeStarted() {
    PlayUi(GameSounds::c_ExtraTime);
    Platform::Sound().PlayMusic(GameSounds::c_IntenseMusic, m_Tuning.m_MusicFade);
}

void GameAudio::Update() {
    const GameManager* game = m_Game.Get();
    if (!game || m_Phase != GamePhase::GAME) return;
    // Once a second in the clock's last seconds, on the second the clock shows.
    const int left = static_cast<int>(std::ceil(game->GetRemainingTime()));
    // Rounding up keeps the same number for a whole second, 4.2 and 4.9 both giving 5, so
    // comparing with the last tick plays one sound over many frames. Zero stays silent.
    if (left >= 1 && left <= m_Tuning.m_TickSeconds && left != m_LastTick) PlayUi(GameSounds::c_ClockTick);
    m_LastTick = left;
}
