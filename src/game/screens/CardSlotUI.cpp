/*
 * Keeps a deck slot's view in step with its card and sends a press on the equip button to
 * CardViews with the slot's number. Init has to come first, since until then m_Index is 0 and a
 * press would name that slot.
 */
#include "game/screens/CardSlotUI.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/screens/CardUI.h"
#include "game/screens/CardViews.h"

void CardSlotUI::Init(int _Index) {
    m_Index = _Index;
    EnableEquipButton(false);
}

void CardSlotUI::SetCard(CardData* _CardData) {
    m_CardData = _CardData;
    if (!_CardData) {
        if (CardUI* view = m_CardUI.Get()) Destroy(view->GetGameObject());
        // Cleared so that the next card finds no view and makes a new one.
        m_CardUI = nullptr;
        return;
    }
    if (!m_CardUI) m_CardUI = Instantiate(m_CardUITemplate, m_Container.Get());
    if (CardUI* view = m_CardUI.Get()) view->Init(_CardData);
}

void CardSlotUI::EnableEquipButton(bool _Enable) {
    if (Button* button = m_EquipButton.Get()) button->GetGameObject()->SetActive(_Enable);
}

bool CardSlotUI::IsEquipButtonShown() const {
    const Button* button = m_EquipButton.Get();
    return button && button->GetGameObject()->activeSelf();
}

void CardSlotUI::OnEquipButton() {
    CardViews::EquipIntoSlot(m_Index);
}
