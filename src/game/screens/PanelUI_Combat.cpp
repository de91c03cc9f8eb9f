#include "game/screens/PanelUI_Combat.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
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
void SetText(const Ref<Text>& _Text, const std::string& _Value) {
    if (Text* text = _Text.Get()) text->SetText(_Value);
}

std::string Plural(int _Count, const std::string& _Word) {
    return std::to_string(_Count) + " " + _Word + (_Count == 1 ? "" : "s");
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
    m_HasStanding = _Standing.m_League != nullptr;
    RefreshHome();
}

void PanelUI_Combat::SetLeaguesOff(const std::string& _Text) {
    m_LeaguesOn = false;
    m_LeaguesOffText = _Text;
    RefreshHome();
}

void PanelUI_Combat::RefreshHome() {
    ShowDeck();
    ShowLeague();
    ShowNextUnlock();
}

void PanelUI_Combat::ShowDeck() {
    const CardManager* cards = m_Cards.Get();
    for (int i = 0; i < Constants::c_DeckCardCount; ++i) {
        const HomeDeckCardUI& view = m_DeckCards[static_cast<std::size_t>(i)];
        const CardData* card = cards ? cards->GetDeckSlotCard(i) : nullptr;
        // An empty slot keeps its dark well: the card on it is hidden.
        if (GameObject* root = view.m_Card.Get()) root->SetActive(card != nullptr);
        if (!card) continue;
        if (Image* icon = view.m_Icon.Get()) icon->SetSprite(card->m_Icon);
        if (Image* frame = view.m_Frame.Get())
            frame->SetColor(m_FrameColors[static_cast<std::size_t>(CardViews::TypeIndex(card->m_Type))]);
        SetText(view.m_Level, "Lv " + std::to_string(card->GetLevel() + 1));
        SetText(view.m_Cost, std::to_string(card->m_Cost));
    }
}

void PanelUI_Combat::ShowLeague() {
    const bool shown = m_LeaguesOn && m_HasStanding;
    if (GameObject* league = m_LeagueContainer.Get()) league->SetActive(shown);
    if (Text* empty = m_LeagueEmptyText.Get()) {
        empty->GetGameObject()->SetActive(!shown);
        empty->SetText(m_LeaguesOn ? "No league yet" : m_LeaguesOffText);
    }
    if (!shown) return;
    const LeagueData& league = *m_Standing.m_League;
    if (Image* icon = m_LeagueIcon.Get()) icon->SetSprite(league.m_LeagueIcon);
    // A league's name is designer text: shown as written, markup included.
    SetText(m_LeagueName, league.DisplayName());
    SetText(m_LeagueRank,
            "Rank " + std::to_string(m_Standing.m_Rank) + " of " + std::to_string(league.m_PlayerCount));
    const int goal = m_Standing.m_PromotionPoints;
    const int points = m_Standing.m_Points;
    SetText(m_LeaguePoints, std::to_string(points) + " / " + std::to_string(goal));
    if (Image* fill = m_LeagueFill.Get())
        fill->SetFillAmount(goal > 0 ? std::min(static_cast<float>(points) / static_cast<float>(goal), 1.f)
                                     : 1.f);
    SetText(m_LeagueReward, "A win: +" + Plural(league.m_WinLeaguePoint, "point") + ", +" +
                                std::to_string(league.m_WinXPPointAmount) + " XP and a chest");
    if (!m_Standing.m_NextLeague)
        SetText(m_LeagueGoal, "Top league: hold rank 1!");
    else if (points >= goal)
        SetText(m_LeagueGoal, m_Standing.m_NextLeague->DisplayName() + " after this match!");
    else
        SetText(m_LeagueGoal,
                Plural(goal - points, "point") + " to " + m_Standing.m_NextLeague->DisplayName());
}

HomeNextUnlock PanelUI_Combat::FindNextUnlock(const CardManager* _Cards, const PlayerManager* _Player,
                                              const LeagueStanding& _Standing, bool _LeaguesOn) {
    HomeNextUnlock next;
    if (_Cards)
        for (const CardData* card : _Cards->GetLockedCards())
            if (!next.m_Card || card->m_UnlockLevel < next.m_Card->m_UnlockLevel) next.m_Card = card;
    if (next.m_Card) {
        next.m_Level = next.m_Card->m_UnlockLevel;
        next.m_XPToGo = _Player ? _Player->GetXPToReach(next.m_Level) : 0;
        return next;
    }
    if (_LeaguesOn && _Standing.m_League && _Standing.m_NextLeague) {
        next.m_League = _Standing.m_NextLeague;
        next.m_PointsToGo = std::max(_Standing.m_PromotionPoints - _Standing.m_Points, 0);
    }
    return next;
}

void PanelUI_Combat::ShowNextUnlock() {
    m_NextUnlock = FindNextUnlock(m_Cards.Get(), m_Player.Get(), m_Standing, m_LeaguesOn && m_HasStanding);
    Image* icon = m_UnlockIcon.Get();
    Image* frame = m_UnlockFrame.Get();
    if (const CardData* card = m_NextUnlock.m_Card) {
        if (icon) {
            icon->SetSprite(card->m_GreyIcon);
            icon->SetDesaturate(true);
        }
        if (frame) frame->SetColor(m_LockedFrameColor);
        SetText(m_UnlockTitle, "Next: " + card->DisplayName());
        const std::string reach = "Reach level " + std::to_string(m_NextUnlock.m_Level + 1);
        SetText(m_UnlockLine, m_NextUnlock.m_XPToGo > 0
                                  ? reach + ": " + std::to_string(m_NextUnlock.m_XPToGo) + " XP to go"
                                  : reach);
        return;
    }
    if (const LeagueData* league = m_NextUnlock.m_League) {
        if (icon) {
            icon->SetSprite(league->m_LeagueIcon);
            icon->SetDesaturate(false);
        }
        if (frame) frame->SetColor(league->m_LeagueColor);
        SetText(m_UnlockTitle, "Next: " + league->DisplayName());
        SetText(m_UnlockLine, m_NextUnlock.m_PointsToGo > 0
                                  ? Plural(m_NextUnlock.m_PointsToGo, "league point") + " to go"
                                  : "Win to move up");
        return;
    }
    if (icon) {
        icon->SetSprite("icon_star");
        icon->SetDesaturate(false);
    }
    if (frame) frame->SetColor(m_LockedFrameColor);
    SetText(m_UnlockTitle, "Everything unlocked");
    SetText(m_UnlockLine, "Keep winning to level up your cards");
}
