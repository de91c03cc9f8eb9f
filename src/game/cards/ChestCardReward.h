#pragma once
// ChestCardReward: what a chest gave one card: the card and its shards.
class CardData;

struct ChestCardReward {
    CardData* m_CardData = nullptr;
    int m_Amount = 0;

    bool operator==(const ChestCardReward&) const = default;
};
