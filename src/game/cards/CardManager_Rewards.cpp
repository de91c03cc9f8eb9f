// CardManager's chest: which cards a won match's chest rewards, and how many shards each gets.
#include <algorithm>

#include "engine/core/Random.h"
#include "game/cards/CardData.h"
#include "game/cards/CardManager.h"
#include "game/core/ExtensionMethodsList.h"
#include "game/core/SaveManager.h"

namespace {
bool CanTakeAShard(const CardData* _Card) {
    int max = 0;
    return _Card && _Card->IsUnlocked() && _Card->CanGiveShards(1, max);
}
} // namespace

bool CardManager::CanGiveCardShard() const {
    for (const CardData* card : m_RawCards)
        if (CanTakeAShard(card)) return true;
    return false;
}

std::vector<ChestCardReward> CardManager::DistributeCardShards(const std::vector<CardData*>& _Cards,
                                                               int _CardCount, int _ShardCount,
                                                               int _MinShardByCard) {
    std::vector<CardData*> candidates;
    for (CardData* card : _Cards)
        if (CanTakeAShard(card)) candidates.push_back(card);
    ExtensionMethodsList::Shuffle(&candidates);
    const int n = std::max(0, std::min(_CardCount, static_cast<int>(candidates.size())));
    if (n == 0) return {};

    const int least = std::max(0, _MinShardByCard);
    std::vector<int> planned(static_cast<std::size_t>(n), least);
    const long long base = static_cast<long long>(n) * least;
    // Beyond the least share the shards land one at a time on random rewarded cards; a chest whose
    // least shares already reach its count gives those, even past the count.
    for (long long left = static_cast<long long>(_ShardCount) - base; left > 0; --left)
        ++planned[static_cast<std::size_t>(Random::Range(0, n))];

    std::vector<ChestCardReward> rewards;
    rewards.reserve(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        CardData* card = candidates[static_cast<std::size_t>(i)];
        int max = 0;
        // What a card cannot use up to its last level is dropped, not handed to another card.
        const int amount = card->CanGiveShards(planned[static_cast<std::size_t>(i)], max)
                               ? planned[static_cast<std::size_t>(i)]
                               : max;
        card->SetShardCount(card->GetShardCount() + amount);
        rewards.push_back({card, amount});
    }
    return rewards;
}

std::vector<ChestCardReward> CardManager::GiveCardShards(int _CardCount, int _ShardCount,
                                                         int _MinShardByCard) {
    std::vector<ChestCardReward> rewards =
        DistributeCardShards(m_RawCards, _CardCount, _ShardCount, _MinShardByCard);
    // Written before the opening plays: leaving the screen at any moment of it loses nothing.
    SaveManager::ForceSave();
    return rewards;
}
