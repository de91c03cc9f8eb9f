#pragma once
// CardRewardUI: one card of an opened chest: its icon and name, the shards it got ("x5") and its
// shard bar as it stands after them.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Color.h"

class CardData;
class Image;
class Text;

class CardRewardUI final : public Component {
public:
    Ref<Image> m_Icon;
    Ref<Text> m_NameText;
    Ref<Text> m_AmountText;
    Ref<Image> m_ShardFill;
    Ref<Text> m_ShardText;
    Color m_ShardFillColor = Color::white();
    Color m_ShardCompleteColor = Color::white();

    CardRewardUI() { m_NeedsUpdate = false; }

    void Init(CardData* _CardData, int _Amount);
    CardData* GetCardData() const { return m_CardData; }

private:
    CardData* m_CardData = nullptr;
};
