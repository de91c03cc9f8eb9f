#pragma once
// CardSlotUI: one of the six deck slots of the UPGRADE panel: the card equipped there, or an
// empty frame, and the equip button shown while the player chooses where a card goes.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Template.h"

class Button;
class CardData;
class CardUI;
class RectTransform;

class CardSlotUI final : public Component {
public:
    Template<CardUI> m_CardUITemplate;
    Ref<RectTransform> m_Container;
    Ref<Button> m_EquipButton;

    CardSlotUI() { m_NeedsUpdate = false; }

    // The slot's number in the deck; the equip button starts hidden.
    void Init(int _Index);
    // Shows the card (none: the empty frame). The card view is made once and kept.
    void SetCard(CardData* _CardData);
    void EnableEquipButton(bool _Enable);
    void OnEquipButton();

    int GetIndex() const { return m_Index; }
    CardData* GetCardData() const { return m_CardData; }
    CardUI* GetCardUI() const { return m_CardUI.Get(); }
    bool IsEquipButtonShown() const;

private:
    int m_Index = 0;
    CardData* m_CardData = nullptr;
    Ref<CardUI> m_CardUI;
};
