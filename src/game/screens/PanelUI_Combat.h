#pragma once
// PanelUI_Combat: the COMBAT panel of the preparation screen, the home screen a player comes back
// to: the pseudonym field and the settings button, the league with its points and the way to the
// next one, the deck at a glance (a tap opens UPGRADE), the next unlock and what it takes, and
// the PLAY button. The field belongs to the player manager, which shows the saved pseudonym in it
// and takes each edit when it ends (Return, or a press elsewhere). The rest follows the
// managers it is handed: the builder refreshes it when the deck, the level or the standing
// changes, and it refreshes itself each time it is shown.
#include <array>
#include <string>

#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/ui/TableText.h"
#include "game/core/Constants.h"
#include "game/progression/LeagueManager.h"
#include "game/screens/PanelUI.h"

class CardData;
class CardManager;
class GameObject;
class Image;
class InputField;
class PlayerManager;
class PreparationView;
class Text;

// One card of the deck row: its type-tinted frame, its art, its level and its cost.
struct HomeDeckCardUI {
    Ref<GameObject> m_Card;
    Ref<Image> m_Frame;
    Ref<Image> m_Icon;
    Ref<Text> m_Level;
    Ref<Text> m_Cost;
};

// What the next-unlock line offers: the locked card the player level reaches first, or, once
// every card is unlocked, the next league; nothing at all at the end of both.
struct HomeNextUnlock {
    const CardData* m_Card = nullptr;
    const LeagueData* m_League = nullptr;
    // The level the card unlocks at (0-based) and the XP still to earn before it.
    int m_Level = 0;
    int m_XPToGo = 0;
    // The league points still to earn before the next league.
    int m_PointsToGo = 0;
};

class PanelUI_Combat final : public PanelUI {
public:
    Ref<InputField> m_PseudoField;
    // Handed in by the builder; without them the panel shows what it can.
    Ref<CardManager> m_Cards;
    Ref<PlayerManager> m_Player;
    Ref<PreparationView> m_Preparation;

    std::array<HomeDeckCardUI, Constants::c_DeckCardCount> m_DeckCards;
    // The frames by card type (indexed by CardType).
    std::array<Color, 5> m_FrameColors{Color::white(), Color::white(), Color::white(), Color::white(),
                                       Color::white()};
    Color m_LockedFrameColor = Color::grey();

    Ref<GameObject> m_LeagueContainer;
    Ref<Image> m_LeagueIcon;
    Ref<Text> m_LeagueName;
    Ref<Text> m_LeagueRank;
    Ref<Image> m_LeagueFill;
    Ref<Text> m_LeaguePoints;
    Ref<Text> m_LeagueGoal;
    // What a win in the league gives.
    Ref<Text> m_LeagueReward;
    // Shown instead of the league while there is none to show, or leagues are off.
    Ref<Text> m_LeagueEmptyText;

    Ref<Image> m_UnlockFrame;
    Ref<Image> m_UnlockIcon;
    Ref<Text> m_UnlockTitle;
    Ref<Text> m_UnlockLine;

    PanelUI_Combat() { m_NeedsUpdate = false; }

    // Shows the pseudonym in the field; the player's own text, shown as typed.
    void SetPseudo(const std::string& _Pseudo);
    // An edit of the pseudonym: the player manager stores it, or puts the saved one back after
    // an empty edit.
    void OnPseudoChanged(const std::string& _Pseudo);
    void OnPlayButton();
    void OnSettingsButton();
    // The deck row's tap: the UPGRADE panel, where the deck is changed.
    void OnDeckButton();

    // The league part as the league manager stands.
    void SetStanding(const LeagueStanding& _Standing);
    // Leagues are off: the league part says _Text instead, and the next unlock offers no league.
    void SetLeaguesOff(TableText::Source _Text);
    // The deck row, the league part and the next unlock, from the managers.
    void RefreshHome();
    const HomeNextUnlock& GetNextUnlock() const { return m_NextUnlock; }

    // The next unlock from the collection's locked cards, the player and the standing: the
    // locked card of the lowest unlock level (the first in collection order among equals),
    // else the next league unless leagues are off.
    static HomeNextUnlock FindNextUnlock(const CardManager* _Cards, const PlayerManager* _Player,
                                         const LeagueStanding& _Standing, bool _LeaguesOn);

protected:
    void Awake() override;
    void OnEnable() override;

private:
    void ShowDeck();
    void ShowLeague();
    void ShowNextUnlock();

    LeagueStanding m_Standing;
    bool m_HasStanding = false;
    bool m_LeaguesOn = true;
    TableText::Source m_LeaguesOffText;
    HomeNextUnlock m_NextUnlock;
};
