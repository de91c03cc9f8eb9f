/*
 * Fills the card popup and keeps it current. The card manager's events open, close and refresh it:
 * a request runs Init, which writes the fixed texts and icons and builds the stat lines, then
 * Refresh, which rewrites the level, values, shard bar and buttons. m_StatUIs and m_StatIndices
 * are filled together and must keep the same length, because Refresh reads both with one index.
 * Equip and Upgrade pass the card on through CardViews.
 */
#include "game/screens/CardPopup.h"

#include <algorithm>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/platform/Texts.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TableText.h"
#include "engine/ui/Text.h"
#include "game/cards/CardData.h"
#include "game/cards/CardManager.h"
#include "game/cards/EnergyManager.h"
#include "game/screens/CardStatUI.h"
#include "game/screens/CardViews.h"

namespace {
void ShowObject(Component* _Component, bool _Active) {
    if (_Component) _Component->GetGameObject()->SetActive(_Active);
}
} // namespace

void CardPopup::Awake() {
    View<CardPopup>::Awake();
    if (CardManager* cards = CardManager::Instance()) {
        cards->onCardPopupRequested.Subscribe(this, &CardPopup::OnCardPopupRequested);
        cards->onCardPopupClosed.Subscribe(this, &CardPopup::OnCardPopupClosed);
        cards->onUpgradeUIRefreshed.Subscribe(this, &CardPopup::Refresh);
    }
}

void CardPopup::OnDestroy() {
    View<CardPopup>::OnDestroy();
    // Takes back the three subscriptions made in Awake, so that the manager does not call a
    // destroyed popup. The instance is asked for again because it may be gone by now.
    if (CardManager* cards = CardManager::Instance()) {
        cards->onCardPopupRequested.Unsubscribe(this, &CardPopup::OnCardPopupRequested);
        cards->onCardPopupClosed.Unsubscribe(this, &CardPopup::OnCardPopupClosed);
        cards->onUpgradeUIRefreshed.Unsubscribe(this, &CardPopup::Refresh);
    }
}

void CardPopup::OnCardPopupRequested(CardData* _CardData) {
    Init(_CardData);
    Show();
}

void CardPopup::OnCardPopupClosed() {
    Hide();
}

void CardPopup::Init(CardData* _CardData) {
    m_CardData = _CardData;
    if (!_CardData) return;
    if (Text* name = m_NameText.Get()) name->SetText(_CardData->DisplayName());
    if (Text* desc = m_DescText.Get()) desc->SetText(_CardData->Desc());
    if (Image* icon = m_Icon.Get()) icon->SetSprite(_CardData->m_Icon);
    if (Image* energy = m_EnergyIcon.Get())
        if (const EnergyManager* manager = EnergyManager::Instance())
            energy->SetSprite(manager->GetEnergyIcon());
    if (Text* cost = m_EnergyText.Get()) cost->SetText(std::to_string(_CardData->m_Cost));

    // Another card may show other stats, so the old lines are destroyed and both lists emptied
    // before the new ones are built.
    for (const Ref<CardStatUI>& ref : m_StatUIs)
        if (CardStatUI* line = ref.Get()) Destroy(line->GetGameObject());
    m_StatUIs.clear();
    m_StatIndices.clear();
    for (std::size_t i = 0; i < _CardData->m_Stats.size(); ++i) {
        const CardStat& stat = _CardData->m_Stats[i];
        if (!stat.m_IsDisplayed) continue;
        CardStatUI* line = Instantiate(m_StatUITemplate, m_StatContainer.Get());
        if (!line) continue;
        line->Init(stat.DisplayName(), stat.m_Icon);
        m_StatUIs.emplace_back(line);
        // Recorded only once the line exists, which keeps the two lists paired. If stats 0 and 2
        // are displayed and 1 is not, the indices are {0, 2} and the second line asks for stat 2.
        m_StatIndices.push_back(static_cast<int>(i));
    }
    Refresh();
}

void CardPopup::Refresh() {
    const CardData* card = m_CardData;
    if (!card) return;
    // Levels count from 0 and are shown from 1, so a stored 2 reads as 3. The number is captured
    // by value, so a level change shows only after another Refresh.
    TableText::Bind(m_LevelText.Get(), [level = card->GetLevel() + 1] {
        return Texts::Format("popup.card.level", {{"level", level}});
    });
    for (std::size_t k = 0; k < m_StatUIs.size(); ++k)
        if (CardStatUI* line = m_StatUIs[k].Get()) line->Refresh(card->GetDisplayStat(m_StatIndices[k]));

    GameObject* shards = m_ShardContainer.Get();
    if (card->IsMax()) {
        ShowObject(m_UpgradeButton.Get(), false);
        if (shards) shards->SetActive(false);
    } else {
        ShowObject(m_UpgradeButton.Get(), card->IsUpgradable());
        if (shards) shards->SetActive(true);
        CardViews::ShowShards(*card, m_ShardFill.Get(), m_ShardText.Get(), m_ShardFillColor,
                              m_ShardCompleteColor);
    }
    // Equip is offered only for an unlocked card that is not in the deck yet.
    const bool equip = card->IsUnlocked() && !CardViews::IsCardEquiped(card);
    ShowObject(m_EquipButton.Get(), equip);
    const bool upgrade = !card->IsMax() && card->IsUpgradable();
    if (Text* status = m_StatusText.Get()) {
        status->GetGameObject()->SetActive(!equip && !upgrade);
        TableText::Bind(status, [wait = Waiting(*card)] { return wait.Line(); });
    }
    // Enter presses the main button: Upgrade while the card can level up (what the badge that
    // led here asks for), else Equip.
    if (Button* button = m_UpgradeButton.Get()) button->BindKey(KeyCode::RETURN, upgrade);
    // The two conditions exclude each other, so Enter is bound to one button at most.
    if (Button* button = m_EquipButton.Get()) button->BindKey(KeyCode::RETURN, !upgrade && equip);
}

CardPopup::Wait CardPopup::Waiting(const CardData& _Card) {
    // A goal of 20 with 15 shards leaves 5 missing; with 25 shards the result is held at 0 instead
    // of -5.
    return {_Card.IsUnlocked(), _Card.m_UnlockLevel + 1, _Card.IsMax(),
            std::max(0, _Card.GetShardGoal() - _Card.GetShardCount())};
}

std::string CardPopup::Wait::Line() const {
    // The order decides which reason wins: a locked card names its unlock level even if it also
    // lacks shards, and a card at its maximum does not speak of shards.
    if (!unlocked) return Texts::Format("popup.card.reach", {{"level", unlockLevel}});
    if (max) return Texts::Get("popup.card.max");
    return Texts::Format("popup.card.shards", {{"count", missingShards}});
}

std::string CardPopup::StatusLine(const CardData& _Card) {
    return Waiting(_Card).Line();
}

void CardPopup::OnEquipButton() {
    CardViews::EquipCard(m_CardData);
}

void CardPopup::OnUpgradeButton() {
    CardViews::UpgradeCard(m_CardData);
}

void CardPopup::OnCloseButton() {
    Hide();
}
