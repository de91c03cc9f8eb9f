#pragma once
// PanelUI_Upgrade: the UPGRADE panel: the six deck slots at the top, then the collection's tiers
// in a scroll view. The card manager registers the slots and tiers once per scene and refreshes
// them after every change.
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Template.h"
#include "game/screens/PanelUI.h"

class CardData;
class CardSlotUI;
class CardTierUI;
class CardUI;
class RectTransform;

class PanelUI_Upgrade final : public PanelUI {
public:
    Template<CardSlotUI> m_CardSlotUITemplate;
    Ref<RectTransform> m_SlotContainer;
    Template<CardTierUI> m_CardTierUITemplate;
    Ref<RectTransform> m_TierContainer;

    PanelUI_Upgrade() { m_NeedsUpdate = false; }

    // A new slot numbered after those before it, its equip button hidden.
    CardSlotUI* RegisterSlot();
    CardSlotUI* GetSlotUI(int _Index) const;
    int GetSlotCount() const { return static_cast<int>(m_CardSlotUIs.size()); }
    CardTierUI* RegisterTier(const std::string& _HeaderStr);
    const std::vector<Ref<CardTierUI>>& GetTiers() const { return m_CardTierUIs; }
    // Every card view of every tier.
    void Refresh();
    // The card's view in the tiers, the first in tier order, or none.
    CardUI* GetCardUI(const CardData* _CardData) const;

private:
    std::vector<Ref<CardSlotUI>> m_CardSlotUIs;
    std::vector<Ref<CardTierUI>> m_CardTierUIs;
};
