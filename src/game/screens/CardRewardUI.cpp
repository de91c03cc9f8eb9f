#include "game/screens/CardRewardUI.h"

#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/cards/CardData.h"
#include "game/screens/CardViews.h"

void CardRewardUI::Init(CardData* _CardData, int _Amount) {
    m_CardData = _CardData;
    if (!_CardData) return;
    if (Image* icon = m_Icon.Get()) icon->SetSprite(_CardData->m_Icon);
    if (Text* name = m_NameText.Get()) name->SetText(_CardData->DisplayName());
    if (Text* amount = m_AmountText.Get()) amount->SetText("x" + std::to_string(_Amount));
    CardViews::ShowShards(*_CardData, m_ShardFill.Get(), m_ShardText.Get(), m_ShardFillColor,
                          m_ShardCompleteColor);
}
