#pragma once
// PanelUI_Upgrade: the UPGRADE panel: the six deck slots at the top, then the collection's tiers
// in a scroll view. It follows the card manager's collection: the slots and tiers are made once
// per scene, then refreshed after every change (with the UPGRADE tab's badge); while the player
// chooses a slot every slot shows its equip button, and the collection is covered by the choice's
// panel: the card being equipped, what to tap, and Cancel. Cancel, or leaving the panel, ends the
// choice with the deck as it was.
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Template.h"
#include "engine/ui/TableText.h"
#include "game/screens/PanelUI.h"

class Button;
class CardData;
class CardSlotUI;
class GameObject;
class CardTierUI;
class CardUI;
class RectTransform;
class Text;

class PanelUI_Upgrade final : public PanelUI {
public:
    Template<CardSlotUI> m_CardSlotUITemplate;
    Ref<RectTransform> m_SlotContainer;
    Template<CardTierUI> m_CardTierUITemplate;
    Ref<RectTransform> m_TierContainer;
    // The slot choice's panel over the collection: the card being equipped is shown in
    // m_EquipCardContainer (a view made from m_CardUITemplate, once), named in the title.
    Ref<GameObject> m_EquipChoiceContainer;
    Template<CardUI> m_CardUITemplate;
    Ref<RectTransform> m_EquipCardContainer;
    Ref<Text> m_EquipTitleText;
    Ref<Button> m_CancelEquipButton;

    PanelUI_Upgrade() { m_NeedsUpdate = false; }

    // The six slots and the two tiers from the collection, once.
    void Build();
    // Slots, badge and card views as the collection stands.
    void RefreshUpgradeUI();

    // A new slot numbered after those before it, its equip button hidden.
    CardSlotUI* RegisterSlot();
    CardSlotUI* GetSlotUI(int _Index) const;
    int GetSlotCount() const { return static_cast<int>(m_CardSlotUIs.size()); }
    CardTierUI* RegisterTier(TableText::Source _HeaderStr);
    const std::vector<Ref<CardTierUI>>& GetTiers() const { return m_CardTierUIs; }
    // Every card view of every tier.
    void Refresh();
    // The card's view in the tiers, the first in tier order, or none.
    CardUI* GetCardUI(const CardData* _CardData) const;
    // The slot choice's view of the card being equipped (none before the first choice).
    CardUI* GetEquipCardUI() const;
    bool IsEquipChoiceShown() const;
    // Cancel on the slot choice's panel: the choice ends, the deck stays as it was.
    void OnCancelEquipButton();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnEquipChoiceChanged(bool _Choosing);

    std::vector<Ref<CardSlotUI>> m_CardSlotUIs;
    std::vector<Ref<CardTierUI>> m_CardTierUIs;
    Ref<CardUI> m_EquipCardUI;
    bool m_IsBuilt = false;
};
