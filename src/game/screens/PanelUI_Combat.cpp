/*
 * Fills the home screen: the deck, the league standing and the next thing to unlock. RefreshHome
 * redraws all three, and it runs when the panel is enabled, when a standing arrives and when the
 * leagues are turned off. The standing and the leagues-off text are kept in fields, so a later
 * refresh can draw them again. The button and name handlers hold no logic and pass the event on to
 * the manager, popup or view concerned.
 */
#include "game/screens/PanelUI_Combat.h"

#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/platform/Texts.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/TableText.h"
#include "engine/ui/Text.h"
#include "game/cards/CardData.h"
#include "game/cards/CardManager.h"
#include "game/cards/LeagueData.h"
#include "game/core/GameManager.h"
#include "game/progression/PlayerManager.h"
#include "game/screens/CardViews.h"
#include "game/screens/PreparationView.h"
#include "game/screens/SettingsPopup.h"

namespace {
// Every text of the home screen is made from the values it shows, so that it is made again in
// the new words when the player changes the language with the screen open.
void Say(const Ref<Text>& _Text, TableText::Source _Source) {
    // The source is kept as a function rather than a finished string, so the lambdas given to it
    // capture plain values and text keys, and look the words up when they run.
    TableText::Bind(_Text.Get(), std::move(_Source));
}
} // namespace

void PanelUI_Combat::SetPseudo(const std::string& _Pseudo) {
    // The field shows its text escaped: no markup the player types can take effect.
    if (InputField* field = m_PseudoField.Get()) field->SetTextWithoutNotify(_Pseudo);
}

void PanelUI_Combat::Awake() {
    if (PlayerManager* player = PlayerManager::Instance()) player->SetPseudoField(m_PseudoField.Get());
}

void PanelUI_Combat::OnEnable() {
    // The deck, levels and XP may have changed while the panel was hidden, so everything is read
    // afresh.
    RefreshHome();
}

void PanelUI_Combat::OnPseudoChanged(const std::string& _Pseudo) {
    if (PlayerManager* player = PlayerManager::Instance()) player->OnPseudoEdited(_Pseudo);
}

void PanelUI_Combat::OnPlayButton() {
    if (GameManager* game = GameManager::Instance()) game->OnPlayButton();
}

void PanelUI_Combat::OnSettingsButton() {
    if (SettingsPopup* settings = SettingsPopup::Instance()) settings->Show();
}

void PanelUI_Combat::OnDeckButton() {
    if (PreparationView* preparation = m_Preparation.Get()) preparation->OnUpgradeButton();
}

void PanelUI_Combat::SetStanding(const LeagueStanding& _Standing) {
    m_Standing = _Standing;
    // ShowLeague follows the league pointer only when this flag is set, so the two must be set
    // together.
    m_HasStanding = _Standing.m_League != nullptr;
    RefreshHome();
}

void PanelUI_Combat::SetLeaguesOff(TableText::Source _Text) {
    m_LeaguesOn = false;
    m_LeaguesOffText = std::move(_Text);
    RefreshHome();
}

void PanelUI_Combat::RefreshHome() {
    ShowDeck();
    ShowLeague();
    ShowNextUnlock();
}

void PanelUI_Combat::ShowDeck() {
    const CardManager* cards = m_Cards.Get();
    // m_DeckCards needs an entry for each of the c_DeckCardCount slots. Without a CardManager
    // every slot counts as empty.
    for (int i = 0; i < Constants::c_DeckCardCount; ++i) {
        const HomeDeckCardUI& view = m_DeckCards[static_cast<std::size_t>(i)];
        const CardData* card = cards ? cards->GetDeckSlotCard(i) : nullptr;
        // An empty slot keeps its dark well: the card on it is hidden.
        if (GameObject* root = view.m_Card.Get()) root->SetActive(card != nullptr);
        if (!card) continue;
        if (Image* icon = view.m_Icon.Get()) icon->SetSprite(card->m_Icon);
        if (Image* frame = view.m_Frame.Get())
            frame->SetColor(m_FrameColors[static_cast<std::size_t>(CardViews::TypeIndex(card->m_Type))]);
        // The level is copied into the lambda, plus one because levels count from 0: a card at
        // level 2 reads as 3.
        Say(view.m_Level, [level = card->GetLevel() + 1] {
            return Texts::Format("home.deck.level", {{"level", level}});
        });
        // A bare number has no words to translate, so it is set directly instead of through a
        // source.
        if (Text* cost = view.m_Cost.Get()) cost->SetText(std::to_string(card->m_Cost));
    }
}

void PanelUI_Combat::ShowLeague() {
    // The league box and the "empty" text exclude each other: exactly one of them is meant to be
    // visible.
    const bool shown = m_LeaguesOn && m_HasStanding;
    if (GameObject* league = m_LeagueContainer.Get()) league->SetActive(shown);
    if (Text* empty = m_LeagueEmptyText.Get()) {
        empty->GetGameObject()->SetActive(!shown);
        // The leagues-off text is used only when the leagues are off and a text was given;
        // otherwise the line says there is no league.
        if (m_LeaguesOn || !m_LeaguesOffText)
            TableText::Bind(empty, [] { return Texts::Get("home.league.none"); });
        else
            TableText::Bind(empty, m_LeaguesOffText);
    }
    // Past this point m_HasStanding is true, so m_League is not null and can be dereferenced.
    if (!shown) return;
    const LeagueData& league = *m_Standing.m_League;
    if (Image* icon = m_LeagueIcon.Get()) icon->SetSprite(league.m_LeagueIcon);
    // A league's name is designer text: shown as written, markup included.
    Say(m_LeagueName, [key = league.NameKey()] { return Texts::Get(key); });
    // Rank and player count are copied, so the text does not depend on m_Standing or the league
    // object when it is made again.
    Say(m_LeagueRank, [rank = m_Standing.m_Rank, players = league.m_PlayerCount] {
        return Texts::Format("home.league.rank", {{"rank", rank}, {"players", players}});
    });
    const int goal = m_Standing.m_PromotionPoints;
    const int points = m_Standing.m_Points;
    Say(m_LeaguePoints, [points, goal] {
        return Texts::Format("home.league.points", {{"points", points}, {"goal", goal}});
    });
    // 30 points of 120 fill a quarter of the bar, and points beyond the goal leave it full. A goal
    // of 0 or less also gives a full bar, which avoids a division by zero.
    if (Image* fill = m_LeagueFill.Get())
        fill->SetFillAmount(goal > 0 ? std::min(static_cast<float>(points) / static_cast<float>(goal), 1.f)
                                     : 1.f);
    Say(m_LeagueReward, [win = league.m_WinLeaguePoint, xp = league.m_WinXPPointAmount] {
        return Texts::Format("home.league.reward", {{"count", win}, {"xp", xp}});
    });
    // Three cases: no league above, enough points for promotion, or points still missing. With 70
    // points and a goal of 100, the last one says 30 are left.
    if (!m_Standing.m_NextLeague)
        Say(m_LeagueGoal, [] { return Texts::Get("home.league.top"); });
    else if (points >= goal)
        Say(m_LeagueGoal, [next = m_Standing.m_NextLeague->NameKey()] {
            return Texts::Format("home.league.promotion", {{"league", Texts::Get(next)}});
        });
    else
        Say(m_LeagueGoal, [next = m_Standing.m_NextLeague->NameKey(), left = goal - points] {
            // The next league is captured by its key and looked up here, so its name changes
            // language along with the sentence around it.
            return Texts::Format("home.league.goal", {{"count", left}, {"league", Texts::Get(next)}});
        });
}

// Picks the one goal to show, from its arguments alone. Locked cards come first; the next league
// is considered only when no locked card remains. If the result has neither a card nor a league,
// there is nothing left to unlock.
HomeNextUnlock PanelUI_Combat::FindNextUnlock(const CardManager* _Cards, const PlayerManager* _Player,
                                              const LeagueStanding& _Standing, bool _LeaguesOn) {
    HomeNextUnlock next;
    // The lowest unlock level wins, and the strict comparison keeps the earlier card on a tie:
    // with levels 5, 3 and 3 the second card is chosen.
    if (_Cards)
        for (const CardData* card : _Cards->GetLockedCards())
            if (!next.m_Card || card->m_UnlockLevel < next.m_Card->m_UnlockLevel) next.m_Card = card;
    if (next.m_Card) {
        next.m_Level = next.m_Card->m_UnlockLevel;
        // Without a player the XP stays 0, which makes ShowNextUnlock name the level alone.
        next.m_XPToGo = _Player ? _Player->GetXPToReach(next.m_Level) : 0;
        return next;
    }
    if (_LeaguesOn && _Standing.m_League && _Standing.m_NextLeague) {
        next.m_League = _Standing.m_NextLeague;
        // Points above the goal count as 0 to go, not as a negative number: 100 - 120 becomes 0.
        next.m_PointsToGo = std::max(_Standing.m_PromotionPoints - _Standing.m_Points, 0);
    }
    return next;
}

void PanelUI_Combat::ShowNextUnlock() {
    // Leagues count as on only if a standing is there too, the same condition under which
    // ShowLeague shows its box.
    m_NextUnlock = FindNextUnlock(m_Cards.Get(), m_Player.Get(), m_Standing, m_LeaguesOn && m_HasStanding);
    Image* icon = m_UnlockIcon.Get();
    Image* frame = m_UnlockFrame.Get();
    if (const CardData* card = m_NextUnlock.m_Card) {
        if (icon) {
            icon->SetSprite(card->m_GreyIcon);
            // One image serves all three cases below, so each case sets the grey effect itself;
            // otherwise a league icon would stay grey after a locked card.
            icon->SetDesaturate(true);
        }
        if (frame) frame->SetColor(m_LockedFrameColor);
        Say(m_UnlockTitle, [name = card->NameKey()] {
            return Texts::Format("home.unlock.next", {{"name", Texts::Get(name)}});
        });
        // The unlock level also counts from 0: a stored 4 is shown as 5. When no XP is missing,
        // the wording without an amount is used.
        Say(m_UnlockLine, [level = m_NextUnlock.m_Level + 1, xp = m_NextUnlock.m_XPToGo] {
            return xp > 0 ? Texts::Format("home.unlock.xp", {{"level", level}, {"xp", xp}})
                          : Texts::Format("home.unlock.level", {{"level", level}});
        });
        return;
    }
    if (const LeagueData* league = m_NextUnlock.m_League) {
        if (icon) {
            icon->SetSprite(league->m_LeagueIcon);
            icon->SetDesaturate(false);
        }
        if (frame) frame->SetColor(league->m_LeagueColor);
        Say(m_UnlockTitle, [name = league->NameKey()] {
            return Texts::Format("home.unlock.next", {{"name", Texts::Get(name)}});
        });
        // With points still missing the line counts them; at 0 it switches to the text about
        // winning.
        Say(m_UnlockLine, [left = m_NextUnlock.m_PointsToGo] {
            return left > 0 ? Texts::Format("home.unlock.points", {{"count", left}})
                            : Texts::Get("home.unlock.win");
        });
        return;
    }
    // Neither a card nor a league is left: a star and closing texts take their place, and the
    // frame returns to the locked colour so that no league colour remains.
    if (icon) {
        icon->SetSprite("icon_star");
        icon->SetDesaturate(false);
    }
    if (frame) frame->SetColor(m_LockedFrameColor);
    Say(m_UnlockTitle, [] { return Texts::Get("home.unlock.done"); });
    Say(m_UnlockLine, [] { return Texts::Get("home.unlock.keep"); });
}
