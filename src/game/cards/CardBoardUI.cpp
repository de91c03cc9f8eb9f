#include "game/cards/CardBoardUI.h"

#include <string>

#include "game/cards/CardData.h"
#include "game/cards/CardIcon.h"
#include "game/cards/EnergyManager.h"
#include "game/grid/InputManager.h"

void CardBoardUI::Init(int _CardIndex, CardData* _CardData) {
    m_CardIndex = _CardIndex;
    m_CardData = _CardData;
    if (!_CardData) return;
    if (Image* icon = m_Icon.Get()) ShowCardIcon(*icon, *_CardData, false);
    // A board built without the energy (said as it woke) keeps the icon it was drawn with.
    if (Image* costIcon = m_CostIcon.Get())
        if (const EnergyManager* energy = m_Energy.Get()) costIcon->SetSprite(energy->GetEnergyIcon());
    if (Text* cost = m_Cost.Get()) cost->SetText(std::to_string(_CardData->m_Cost));
}

void CardBoardUI::SetEnabled(bool _Enabled) {
    if (GameObject* container = m_Container.Get()) container->SetActive(_Enabled);
}

void CardBoardUI::SetInteractable(bool _Interactable) {
    if (PressTrigger* trigger = m_EventTrigger.Get()) trigger->SetEnabled(_Interactable);
    if (Image* background = m_Background.Get())
        background->SetSprite(_Interactable ? m_ActiveSprite : m_InactiveSprite);
    if (Image* icon = m_Icon.Get(); icon && m_CardData) ShowCardIcon(*icon, *m_CardData, !_Interactable);
}

void CardBoardUI::OnHold() {
    // A board built without the input (said as it woke) has cards that cannot be picked up.
    if (InputManager* input = m_Input.Get()) input->OnHoldCard(m_CardIndex, m_CardData);
}
