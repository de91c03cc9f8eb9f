#pragma once
// PanelUI_Upgrade: the UPGRADE panel: the six deck slots at the top, then the collection's tiers
// in a scroll view. It follows the card manager's collection: the slots and tiers are made once
// per scene, then refreshed after every change (with the UPGRADE tab's badge); while the player
// chooses a slot every slot shows its equip button, and leaving the panel ends the choice.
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

    // The six slots and the two tiers from the collection, once.
    void Build();
    // Slots, badge and card views as the collection stands.
    void RefreshUpgradeUI();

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

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnEquipChoiceChanged(bool _Choosing);

    std::vector<Ref<CardSlotUI>> m_CardSlotUIs;
    std::vector<Ref<CardTierUI>> m_CardTierUIs;
    bool m_IsBuilt = false;
};
