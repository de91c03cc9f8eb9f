/*
 * Fills the next-card widget from a card's data, passing over each part that is not set.
 */
#include "game/cards/CardBoardPreviewUI.h"

#include <string>

#include "game/cards/CardData.h"
#include "game/cards/CardIcon.h"
#include "game/cards/EnergyManager.h"

// A null card changes nothing: the card shown before stays.
void CardBoardPreviewUI::Init(const CardData* _CardData) {
    if (!_CardData) return;
    if (Image* icon = m_Icon.Get()) ShowCardIcon(*icon, *_CardData, false);
    if (Image* costIcon = m_CostIcon.Get())
        if (const EnergyManager* energy = m_Energy.Get()) costIcon->SetSprite(energy->GetEnergyIcon());
    if (Text* cost = m_Cost.Get()) cost->SetText(std::to_string(_CardData->m_Cost));
}
