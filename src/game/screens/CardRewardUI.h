#pragma once
// CardRewardUI: one card of an opened chest: its icon and name, the shards it got ("x5") and its
// shard bar, which counts up from where it stood before them as the card flies to its place.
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

    // Shows the bar as it stood before the _Amount shards the chest gave (they are the card's).
    void Init(CardData* _CardData, int _Amount);
    // _Share (0..1) of the shards arrived in the bar: all of them at 1, the card's count.
    void ShowArrived(float _Share);
    CardData* GetCardData() const { return m_CardData; }

private:
    CardData* m_CardData = nullptr;
    int m_Amount = 0;
};
