/*
 * Replays in the shard bar a gain that the card already holds. Init sets the bar back by the gain,
 * and ShowArrived works out the count afresh from each share it is given.
 */
#include "game/screens/CardRewardUI.h"

#include <algorithm>
#include <string>

#include "engine/math/Mathf.h"
#include "engine/platform/Texts.h"
#include "engine/ui/Image.h"
#include "engine/ui/TableText.h"
#include "engine/ui/Text.h"
#include "game/cards/CardData.h"
#include "game/screens/CardViews.h"

void CardRewardUI::Init(CardData* _CardData, int _Amount) {
    m_CardData = _CardData;
    if (!_CardData) return;
    if (Image* icon = m_Icon.Get()) icon->SetSprite(_CardData->m_Icon);
    TableText::Bind(m_NameText.Get(), [key = _CardData->NameKey()] { return Texts::Get(key); });
    TableText::Bind(m_AmountText.Get(), [_Amount] {
        return Texts::Format("reward.card.amount", {{"amount", _Amount}});
    });
    // Held to the card's own count, so that the bar cannot start below 0.
    m_Amount = std::clamp(_Amount, 0, _CardData->GetShardCount());
    ShowArrived(0.f);
}

void CardRewardUI::ShowArrived(float _Share) {
    if (!m_CardData) return;
    // With 12 shards held, 5 of them from the chest, a share of 0.4 shows 12 - 5 + 2 = 9.
    const int arrived = Mathf::RoundToInt(static_cast<float>(m_Amount) * std::clamp(_Share, 0.f, 1.f));
    CardViews::ShowShards(m_CardData->GetShardCount() - m_Amount + arrived, m_CardData->GetShardGoal(),
                          m_ShardFill.Get(), m_ShardText.Get(), m_ShardFillColor, m_ShardCompleteColor);
}
