/*
 * Mirrors the card manager's deck and collection in slots and tiers, and shows the choice of a
 * slot for a card. Awake subscribes to the manager's two events and to panel changes, then
 * refreshes once. Each refresh goes through Build, which makes the views the first time it finds
 * the manager; after that they are only updated. The slot choice is driven by the manager too:
 * this panel asks it to cancel and redraws when the change event comes back. OnDestroy ends the
 * same subscriptions.
 */
#include "game/screens/PanelUI_Upgrade.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/platform/Texts.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TableText.h"
#include "engine/ui/Text.h"
#include "game/cards/CardData.h"
#include "game/cards/CardManager.h"
#include "game/core/Constants.h"
#include "game/screens/CardSlotUI.h"
#include "game/screens/CardTierUI.h"
#include "game/screens/CardUI.h"
#include "game/screens/CardViews.h"
#include "game/screens/PreparationView.h"

void PanelUI_Upgrade::Awake() {
    if (CardManager* cards = CardManager::Instance()) {
        cards->onUpgradeUIRefreshed.Subscribe(this, &PanelUI_Upgrade::RefreshUpgradeUI);
        cards->onEquipChoiceChanged.Subscribe(this, &PanelUI_Upgrade::OnEquipChoiceChanged);
    }
    if (PreparationView* preparation = PreparationView::Instance())
        preparation->onPanelChanged.Subscribe(this, [](PreparationView::Panel _Panel) {
            // The preparation view also raises this as it opens on COMBAT, so the cancel below is
            // called even when no choice is under way.
            if (_Panel == PreparationView::Panel::UPGRADE) return;
            if (CardManager* cards = CardManager::Instance()) cards->CancelEquipCard();
        });
    // The collection was built as the card manager woke, before this panel listened.
    RefreshUpgradeUI();
}

void PanelUI_Upgrade::OnDestroy() {
    if (CardManager* cards = CardManager::Instance()) {
        cards->onUpgradeUIRefreshed.Unsubscribe(this, &PanelUI_Upgrade::RefreshUpgradeUI);
        cards->onEquipChoiceChanged.Unsubscribe(this, &PanelUI_Upgrade::OnEquipChoiceChanged);
    }
    // The handler is a lambda with no name to pass, so it is removed by its owner alone.
    if (PreparationView* preparation = PreparationView::Instance())
        preparation->onPanelChanged.Unsubscribe(this);
}

void PanelUI_Upgrade::Build() {
    if (m_IsBuilt) return;
    const CardManager* cards = CardManager::Instance();
    if (!cards) return;
    // Set only once the manager is found: a call that comes too early builds nothing and leaves
    // the work to the next refresh.
    m_IsBuilt = true;
    for (int i = 0; i < Constants::c_DeckCardCount; ++i)
        RegisterSlot();
    if (CardTierUI* unlocked = RegisterTier([] { return Texts::Get("collection.tier.unlocked"); }))
        for (CardData* card : cards->GetUnlockedCards())
            unlocked->RegisterCard(card);
    // A collection with nothing locked at this moment gets a single tier, without an empty locked
    // one under it.
    if (!cards->GetLockedCards().empty())
        if (CardTierUI* locked = RegisterTier([] { return Texts::Get("collection.tier.locked"); }))
            for (CardData* card : cards->GetLockedCards())
                locked->RegisterCard(card);
}

void PanelUI_Upgrade::RefreshUpgradeUI() {
    Build();
    const CardManager* cards = CardManager::Instance();
    if (!cards) return;
    // A slot's place in the list is its deck index, as RegisterSlot numbered it, so slot 2 shows
    // deck card 2.
    for (int i = 0; i < static_cast<int>(m_CardSlotUIs.size()); ++i)
        if (CardSlotUI* slot = m_CardSlotUIs[static_cast<std::size_t>(i)].Get())
            slot->SetCard(cards->GetDeckSlotCard(i));
    // The badge sits on the tab button, outside this panel, so it is set through the preparation
    // view.
    if (PreparationView* preparation = PreparationView::Instance())
        preparation->EnableUpgradeNotif(cards->IsAnyCardUpgradable());
    Refresh();
}

void PanelUI_Upgrade::OnEquipChoiceChanged(bool _Choosing) {
    for (const Ref<CardSlotUI>& ref : m_CardSlotUIs)
        if (CardSlotUI* slot = ref.Get()) slot->EnableEquipButton(_Choosing);
    const CardManager* cards = CardManager::Instance();
    // Stays null when the choice has ended or no card is pending, and the covering panel is then
    // hidden at the end.
    CardData* card = _Choosing && cards ? cards->GetPendingEquipCard() : nullptr;
    if (card) {
        // Made at the first choice and kept; later choices only give the same view another card.
        if (!m_EquipCardUI) m_EquipCardUI = Instantiate(m_CardUITemplate, m_EquipCardContainer.Get());
        if (CardUI* view = m_EquipCardUI.Get()) view->Init(card);
        // The card is an asset, alive for the whole run: the title can follow a change of language.
        TableText::Bind(m_EquipTitleText.Get(), [card] {
            return Texts::Format("collection.equip.title", {{"card", card->DisplayName()}});
        });
    }
    if (GameObject* choice = m_EquipChoiceContainer.Get()) choice->SetActive(card != nullptr);
}

CardUI* PanelUI_Upgrade::GetEquipCardUI() const {
    return m_EquipCardUI.Get();
}

bool PanelUI_Upgrade::IsEquipChoiceShown() const {
    const GameObject* choice = m_EquipChoiceContainer.Get();
    // Tests the whole hierarchy, so a choice panel left active inside a hidden parent does not
    // count as shown.
    return choice && choice->activeInHierarchy();
}

void PanelUI_Upgrade::OnCancelEquipButton() {
    CardViews::CancelEquip();
}

CardSlotUI* PanelUI_Upgrade::RegisterSlot() {
    CardSlotUI* slot = Instantiate(m_CardSlotUITemplate, m_SlotContainer.Get());
    if (!slot) return nullptr;
    // The size before the add is the new slot's number: with two slots in the list, the third gets
    // 2.
    slot->Init(static_cast<int>(m_CardSlotUIs.size()));
    m_CardSlotUIs.emplace_back(slot);
    return slot;
}

CardSlotUI* PanelUI_Upgrade::GetSlotUI(int _Index) const {
    // With six slots, -1 and 6 both give null, and only 0 to 5 reach the list.
    if (_Index < 0 || _Index >= static_cast<int>(m_CardSlotUIs.size())) return nullptr;
    return m_CardSlotUIs[static_cast<std::size_t>(_Index)].Get();
}

CardTierUI* PanelUI_Upgrade::RegisterTier(TableText::Source _HeaderStr) {
    CardTierUI* tier = Instantiate(m_CardTierUITemplate, m_TierContainer.Get());
    if (!tier) return nullptr;
    tier->Init(std::move(_HeaderStr));
    m_CardTierUIs.emplace_back(tier);
    return tier;
}

void PanelUI_Upgrade::Refresh() {
    for (const Ref<CardTierUI>& ref : m_CardTierUIs)
        if (CardTierUI* tier = ref.Get()) tier->Refresh();
}

CardUI* PanelUI_Upgrade::GetCardUI(const CardData* _CardData) const {
    for (const Ref<CardTierUI>& ref : m_CardTierUIs)
        if (const CardTierUI* tier = ref.Get())
            if (CardUI* view = tier->GetCardUI(_CardData)) return view;
    return nullptr;
}
