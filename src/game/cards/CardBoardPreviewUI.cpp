#include "game/cards/CardBoardPreviewUI.h"

#include <string>

#include "game/cards/CardData.h"
#include "game/cards/CardIcon.h"

void CardBoardPreviewUI::Init(const CardData* _CardData) {
    if (!_CardData) return;
    if (Image* icon = m_Icon.Get()) ShowCardIcon(*icon, *_CardData, false);
    if (Text* cost = m_Cost.Get()) cost->SetText(std::to_string(_CardData->m_Cost));
}
