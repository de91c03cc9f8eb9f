#pragma once
// GameAudio: what the player hears. The one place the game's moments become sounds and music:
// the match's phases and extra time (heard here), the events of the cards, screens and popups
// (wired to it by the scene builder, which sees them all), and the board's moments no event
// marks (a shot, a hit, a spawn, a pulse), which call PlayAt from where they happen. Everything
// goes through Platform::Sound(), so tests hear it on the recording double; nothing here draws
// the game's Random or changes what a match reads.
#include <array>
#include <string>
#include <string_view>

#include "engine/math/Vec3.h"
#include "game/core/GamePhase.h"
#include "game/core/SingletonMB.h"

class GameManager;

// The names the game plays, each a recipe of assets/Sounds or a loop of assets/Music.
struct GameSounds {
    static constexpr const char* c_CardPick = "CardPick";
    static constexpr const char* c_CardDropOk = "CardDropOk";
    static constexpr const char* c_CardDropBack = "CardDropBack";
    static constexpr const char* c_CardPlayed = "CardPlayed";
    static constexpr const char* c_EnemyCardPlayed = "EnemyCardPlayed";
    static constexpr const char* c_EnergyFull = "EnergyFull";
    static constexpr const char* c_CannonShot = "CannonShot";
    static constexpr const char* c_TripleShot = "TripleShot";
    static constexpr const char* c_LaserCharge = "LaserCharge";
    static constexpr const char* c_LaserBeam = "LaserBeam";
    static constexpr const char* c_UnitSpawn = "UnitSpawn";
    static constexpr const char* c_UnitStep = "UnitStep";
    static constexpr const char* c_TurretHit = "TurretHit";
    static constexpr const char* c_TurretWear = "TurretWear";
    static constexpr const char* c_TurretDeath = "TurretDeath";
    static constexpr const char* c_BaseHit = "BaseHit";
    static constexpr const char* c_BaseCollapse = "BaseCollapse";
    static constexpr const char* c_MirrorReflect = "MirrorReflect";
    static constexpr const char* c_BoostPulse = "BoostPulse";
    static constexpr const char* c_HealPulse = "HealPulse";
    static constexpr const char* c_ClockTick = "ClockTick";
    static constexpr const char* c_ExtraTime = "ExtraTime";
    static constexpr const char* c_Victory = "Victory";
    static constexpr const char* c_Defeat = "Defeat";
    static constexpr const char* c_ButtonTap = "ButtonTap";
    static constexpr const char* c_TabChange = "TabChange";
    static constexpr const char* c_Popup = "Popup";
    static constexpr const char* c_MatchFound = "MatchFound";
    static constexpr const char* c_ChestRise = "ChestRise";
    static constexpr const char* c_ChestOpen = "ChestOpen";
    static constexpr const char* c_CardFlyIn = "CardFlyIn";
    static constexpr const char* c_ShardFill = "ShardFill";
    static constexpr const char* c_Upgrade = "Upgrade";
    static constexpr const char* c_LevelUp = "LevelUp";
    static constexpr const char* c_LeaguePromotion = "LeaguePromotion";
    static constexpr const char* c_LeaderboardClimb = "LeaderboardClimb";
    // A spell's sound is "Spell" and its card's key: SpellMeteor, SpellLightning, SpellRepair.
    static std::string Spell(std::string_view _CardKey) { return "Spell" + std::string(_CardKey); }

    static constexpr const char* c_MenuMusic = "Menu";
    static constexpr const char* c_MatchMusic = "Match";
    static constexpr const char* c_IntenseMusic = "MatchIntense";

    // Every sound and loop above, for the asset check to find each among what the recipes make;
    // a name added above belongs here too. The spells' sounds follow the spell cards.
    static constexpr std::array c_Sounds{
        c_CardPick,   c_CardDropOk, c_CardDropBack, c_CardPlayed, c_EnemyCardPlayed, c_EnergyFull,
        c_CannonShot, c_TripleShot, c_LaserCharge,  c_LaserBeam,  c_UnitSpawn,       c_UnitStep,
        c_TurretHit,  c_TurretWear, c_TurretDeath,  c_BaseHit,    c_BaseCollapse,    c_MirrorReflect,
        c_BoostPulse, c_HealPulse,  c_ClockTick,    c_ExtraTime,  c_Victory,         c_Defeat,
        c_ButtonTap,  c_TabChange,  c_Popup,        c_MatchFound, c_ChestRise,       c_ChestOpen,
        c_CardFlyIn,  c_ShardFill,  c_Upgrade,      c_LevelUp,    c_LeaguePromotion, c_LeaderboardClimb};
    static constexpr std::array c_Loops{c_MenuMusic, c_MatchMusic, c_IntenseMusic};
};

// Settings/Audio.json: how the board and the match are heard. The sounds themselves, their
// voice limits and the variation of each repeat are their recipes' (assets/Sounds).
struct GameAudioTuning {
    // The opponent's board sounds are this much quieter than the player's.
    float m_OpponentVolume = 0.7f;
    // A board sound's stereo position: this much pan per world unit off the centre, at most
    // m_MaxPan, so nothing is heard from one side only.
    float m_PanPerUnit = 0.15f;
    float m_MaxPan = 0.5f;
    // Seconds a music change crossfades over.
    float m_MusicFade = 1.5f;
    // The music under a collapse, a victory or a defeat.
    float m_DuckDepth = 0.7f;
    float m_DuckSeconds = 2.5f;
    // The clock ticks once a second in its last seconds.
    int m_TickSeconds = 10;
    // A walking unit steps once every this many world units.
    float m_UnitStepLength = 0.8f;
};

class GameAudio final : public SingletonMB<GameAudio> {
public:
    GameAudioTuning m_Tuning;
    // Handed in by the scene's builder, required: the match whose extra time and clock are heard.
    Ref<GameManager> m_Game;

    // A sound of the board: its side sets how loud it is, its place where it is heard.
    static void PlayAt(std::string_view _Name, bool _IsPlayer, Vec3 _Where);
    // A sound of the screens, in the middle.
    static void PlayUi(std::string_view _Name, float _Pitch = 1.f);
    // The player's volumes, 0 to SaveManager::c_MaxVolume: Music is the music bus, Effects the
    // board's and the screens' buses. Each is written to the progress (kept at its next save)
    // and heard at once; the stored ones are applied when the listener starts.
    static void SetMusicVolume(int _Volume);
    static void SetEffectsVolume(int _Volume);
    static void ApplyStoredVolumes();
    // A slider's step as a bus's gain: the square of its share, so that each step sounds about
    // as much quieter as the last and the slider's lower half is not near silence.
    static float BusGain(int _Volume);
    // A card played by a side: the card's sound, and the spell's own.
    void OnCardPlayed(bool _IsPlayer, std::string_view _CardKey, bool _IsSpell, Vec3 _Where);
    // The player's energy after a change: its reaching the top is heard.
    void OnPlayerEnergyChanged(int _Energy, int _Max);
    // A unit of a side that has walked from _Walked to _Walked + _Step world units since it set
    // off, now at _Where: a step is heard each time it passes another step's length.
    static void OnUnitWalked(bool _IsPlayer, Vec3 _Where, float _Walked, float _Step);

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OnGamePhaseChanged(GamePhase _Old, GamePhase _New);
    void OnExtraTimeStarted();
    void Big(const char* _Name);

    GamePhase m_Phase = GamePhase::PREPARATION;
    int m_LastEnergy = -1;
    int m_LastTick = -1;
    bool m_IsWired = false;
};
