#include "game/screens/PanelUI_Upgrade.h"

#include "engine/ui/RectTransform.h"
#include "game/screens/CardSlotUI.h"
#include "game/screens/CardTierUI.h"
#include "game/screens/CardUI.h"

CardSlotUI* PanelUI_Upgrade::RegisterSlot() {
    CardSlotUI* slot = Instantiate(m_CardSlotUITemplate, m_SlotContainer.Get());
    if (!slot) return nullptr;
    slot->Init(static_cast<int>(m_CardSlotUIs.size()));
    m_CardSlotUIs.emplace_back(slot);
    return slot;
}

CardSlotUI* PanelUI_Upgrade::GetSlotUI(int _Index) const {
    if (_Index < 0 || _Index >= static_cast<int>(m_CardSlotUIs.size())) return nullptr;
    return m_CardSlotUIs[static_cast<std::size_t>(_Index)].Get();
}

CardTierUI* PanelUI_Upgrade::RegisterTier(const std::string& _HeaderStr) {
    CardTierUI* tier = Instantiate(m_CardTierUITemplate, m_TierContainer.Get());
    if (!tier) return nullptr;
    tier->Init(_HeaderStr);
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
