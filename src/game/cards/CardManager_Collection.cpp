// CardManager, collection side: unlocking, the deck slots, equipping and upgrading.
#include <algorithm>

#include "engine/platform/Texts.h"
#include "game/cards/CardData.h"
#include "game/cards/CardManager.h"
#include "game/core/SaveManager.h"
#include "game/progression/PopupManager.h"

namespace {
bool IsSlotIndex(int _Index) {
    return _Index >= 0 && _Index < Constants::c_DeckCardCount;
}

void SortByOrder(std::vector<CardData*>& _Cards) {
    // Stable, so cards of equal order keep the load order from one build to the next.
    std::stable_sort(_Cards.begin(), _Cards.end(),
                     [](const CardData* _A, const CardData* _B) { return _A->m_Order < _B->m_Order; });
}
} // namespace

CardManager::DeckSlots CardManager::GetDeckSlotCards() const {
    DeckSlots slots{};
    for (int i = 0; i < Constants::c_DeckCardCount; ++i) {
        const std::string key = SaveManager::GetCardOnSlot(i);
        CardData* card = key.empty() ? nullptr : GetCard(key);
        // A card stored in two slots (an edited save) is shown, and dealt, from the first only.
        if (card && std::find(slots.begin(), slots.begin() + i, card) == slots.begin() + i)
            slots[static_cast<std::size_t>(i)] = card;
    }
    return slots;
}

CardData* CardManager::GetDeckSlotCard(int _Index) const {
    return IsSlotIndex(_Index) ? GetDeckSlotCards()[static_cast<std::size_t>(_Index)] : nullptr;
}

int CardManager::GetFirstFreeSlot() const {
    const DeckSlots slots = GetDeckSlotCards();
    const auto free = std::find(slots.begin(), slots.end(), nullptr);
    return free == slots.end() ? -1 : static_cast<int>(free - slots.begin());
}

bool CardManager::IsCardEquiped(const CardData* _CardData) const {
    if (!_CardData) return false;
    for (int i = 0; i < Constants::c_DeckCardCount; ++i)
        if (SaveManager::GetCardOnSlot(i) == _CardData->m_Key) return true;
    return false;
}

void CardManager::InitUpgradeUI() {
    const int playerLevel = SaveManager::GetPlayerLevel();
    bool changed = false;
    m_UnlockedCards.clear();
    m_LockedCards.clear();
    for (CardData* card : m_RawCards) {
        if (!card->IsUnlocked()) {
            const bool atStart = card->m_UnlockAtStart;
            if (atStart || playerLevel >= card->m_UnlockLevel) {
                card->Unlock();
                changed = true;
                // Into the first slot that shows no card, so that a start card unlocked on a
                // later launch (one newly marked for the start, a lost flag) never takes the
                // place of a card the player equipped. With all six full it stays out.
                // A card the slots hold already (an edited save) keeps its place.
                if (const int slot = GetFirstFreeSlot(); slot >= 0 && !IsCardEquiped(card))
                    SaveManager::SetCardOnSlot(slot, card->m_Key);
                // Built without the popups (said as it woke), the card is unlocked unannounced.
                if (!atStart)
                    if (PopupManager* popups = m_Popups.Get())
                        popups->RegisterNewCardPopup(Texts::Get("popup.new_card.header"), card->DisplayName(),
                                                     card->m_Icon);
            }
        }
        (card->IsUnlocked() ? m_UnlockedCards : m_LockedCards).push_back(card);
    }
    if (changed) SaveManager::ForceSave();
    SortByOrder(m_UnlockedCards);
    SortByOrder(m_LockedCards);
    RefreshUpgradeUI();
}

void CardManager::RefreshUpgradeUI() {
    onUpgradeUIRefreshed.Raise();
}

bool CardManager::IsAnyCardUpgradable() const {
    return GetFirstUpgradableCard() != nullptr;
}

CardData* CardManager::GetFirstUpgradableCard() const {
    for (CardData* card : m_RawCards)
        if (card->IsUnlocked() && card->IsUpgradable()) return card;
    return nullptr;
}

void CardManager::OnCardButton(CardData* _CardData) {
    CancelEquipCard();
    if (_CardData) onCardPopupRequested.Raise(_CardData);
}

void CardManager::OnCardEquipButton(CardData* _CardData) {
    onCardPopupClosed.Raise();
    if (!_CardData || !_CardData->IsUnlocked() || IsCardEquiped(_CardData)) return;
    m_PendingEquipCard = _CardData;
    m_IsEquipingCard = true;
    onEquipChoiceChanged.Raise(true);
}

void CardManager::OnCardSlotEquipButton(int _Index) {
    if (!m_IsEquipingCard || !m_PendingEquipCard || !IsSlotIndex(_Index)) return;
    const std::string& key = m_PendingEquipCard->m_Key;
    for (int i = 0; i < Constants::c_DeckCardCount; ++i) {
        if (i == _Index)
            SaveManager::SetCardOnSlot(i, key);
        else if (SaveManager::GetCardOnSlot(i) == key)
            SaveManager::SetCardOnSlot(i, "");
    }
    SaveManager::ForceSave();
    CancelEquipCard();
    RefreshUpgradeUI();
}

void CardManager::OnCardUpgradeButton(CardData* _CardData) {
    if (!_CardData || !_CardData->IsUpgradable()) return;
    _CardData->LevelUp();
    RefreshUpgradeUI();
    onCardUpgraded.Raise(_CardData);
}

void CardManager::CancelEquipCard() {
    if (!m_IsEquipingCard) return;
    m_PendingEquipCard = nullptr;
    m_IsEquipingCard = false;
    onEquipChoiceChanged.Raise(false);
}
