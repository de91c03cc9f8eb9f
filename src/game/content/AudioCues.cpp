/*
 * Wires one GameAudio component to the events of the match's managers, the preparation screen and
 * the popups, and checks that the sound bank holds what the game plays. Card and energy events go
 * to the listener's own methods; tabs, upgrades, levels and popups play a UI sound straight away.
 * A source that is null is passed over, and its events stay unheard. Separately, PlayedSoundNames
 * gathers the names and CheckPlayedSounds looks them up in the bank and reports those it lacks.
 */
#include "game/content/AudioCues.h"

#include "engine/audio/SoundBank.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/AssetProblems.h"
#include "game/cards/CardData.h"
#include "game/cards/CardManager.h"
#include "game/cards/EnergyManager.h"
#include "game/content/BuildKit.h"
#include "game/content/GameAssets.h"
#include "game/content/GameSettings.h"
#include "game/content/MatchContext.h"
#include "game/core/Constants.h"
#include "game/fx/GameAudio.h"
#include "game/grid/GridEntity.h"
#include "game/progression/PlayerManager.h"
#include "game/progression/PopupManager.h"
#include "game/screens/PreparationView.h"

namespace {
// A card played without an entity gives the world's origin, so the listener gets a position either
// way.
Vec3 Where(GridEntity* _Entity) {
    return _Entity ? _Entity->GetTransform()->GetPosition() : Vec3::zero();
}
} // namespace

void BuildGameAudio(const MatchContext& _Context, PreparationView* _Preparation) {
    GameAudio* audio = BuildKit::AddObject("GameAudio", nullptr)->AddComponent<GameAudio>();
    audio->m_Tuning = GameSettings::Audio();
    // It listens from its first frame: handed in now is before it needs it.
    audio->m_Game = _Context.m_Game;
    if (CardManager* cards = _Context.m_Cards.Get()) {
        cards->onPlayerCardPlayed.Subscribe(audio, [audio](CardData* _Card, Vec2i, GridEntity* _Entity) {
            if (_Card) audio->OnCardPlayed(true, _Card->m_Key, IsSpellType(_Card->m_Type), Where(_Entity));
        });
        cards->onEnemyCardPlayed.Subscribe(audio, [audio](CardData* _Card, Vec2i, GridEntity* _Entity) {
            if (_Card) audio->OnCardPlayed(false, _Card->m_Key, IsSpellType(_Card->m_Type), Where(_Entity));
        });
    }
    if (EnergyManager* energy = _Context.m_Energy.Get())
        energy->onPlayerEnergyChanged.Subscribe(audio, [audio](int _Energy) {
            audio->OnPlayerEnergyChanged(_Energy, Constants::c_EnergyMaxAmount);
        });
    if (PreparationView* preparation = _Preparation)
        // The event also comes for the tab already shown: only a change is heard.
        preparation->onPanelChanged.Subscribe(audio, [last = -1](PreparationView::Panel _Panel) mutable {
            // With last at -1 the first event only records its panel. For panels 2, 2, 0 in turn,
            // the first two are silent and the third plays, as 0 differs from the recorded 2.
            if (last >= 0 && static_cast<int>(_Panel) != last) GameAudio::PlayUi(GameSounds::c_TabChange);
            last = static_cast<int>(_Panel);
        });
    if (CardManager* cards = _Context.m_Cards.Get())
        cards->onCardUpgraded.Subscribe(audio, [](CardData*) { GameAudio::PlayUi(GameSounds::c_Upgrade); });
    if (PlayerManager* player = _Context.m_Player.Get())
        player->onLevelGained.Subscribe(audio, [](int) { GameAudio::PlayUi(GameSounds::c_LevelUp); });
    if (PopupManager* popups = _Context.m_Popups.Get())
        // The only new league a popup announces is a promotion.
        popups->onPopupDisplay.Subscribe(audio, [](PopupType _Type, bool _Shown, bool) {
            // The event also comes with _Shown false, which plays nothing.
            if (_Shown)
                GameAudio::PlayUi(_Type == PopupType::NEW_LEAGUE ? GameSounds::c_LeaguePromotion
                                                                 : GameSounds::c_Popup);
        });
}

// The spells' names are built from the cards GameAssets holds at the time of the call, so the
// cards must be loaded first, or their sounds are missing from the list and from the check.
PlayedSounds PlayedSoundNames() {
    PlayedSounds played;
    played.sounds.assign(GameSounds::c_Sounds.begin(), GameSounds::c_Sounds.end());
    for (const CardData* card : GameAssets::Cards())
        if (card && IsSpellType(card->m_Type)) played.sounds.push_back(GameSounds::Spell(card->m_Key));
    played.loops.assign(GameSounds::c_Loops.begin(), GameSounds::c_Loops.end());
    return played;
}

// A negative index from the bank means that it lacks the name. The loops go on after a report, so
// one call names all that is missing.
void CheckPlayedSounds(const SoundBank& _Bank) {
    const PlayedSounds played = PlayedSoundNames();
    for (const std::string& name : played.sounds)
        if (_Bank.FindSound(name) < 0)
            AssetProblems::Report("Sounds: the game plays \"" + name + "\", which no sound recipe makes");
    for (const std::string& name : played.loops)
        if (_Bank.FindMusic(name) < 0)
            AssetProblems::Report("Music: the game plays \"" + name + "\", which no music score makes");
}
