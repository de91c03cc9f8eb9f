#pragma once
// AIBehaviour_PlayOneCard: plays one board card of the allowed types, picked by its cost.
#include <span>
#include <vector>

#include "game/ai/AIBehaviour_PlayCard.h"
#include "game/cards/CardType.h"

class AIBehaviour_PlayOneCard final : public AIBehaviour_PlayCard {
public:
    enum class CostFilter : int { ANY_COST = 0, LOWEST_COST = 1, HIGHEST_COST = 2 };

    CostFilter m_CostFilter = CostFilter::ANY_COST;
    std::vector<CardType> m_AllowedTypes;

    // Some board card is allowed and playable under the constraints.
    bool IsElligible(const AIManager& _Director, const AIConstraints& _Constraints) const override;
    // The delay, then the card: at random, the cheapest or the dearest of the allowed playable
    // cards (the first in board order among equal costs).
    void Init(float _Level) override;

    bool IsCardAllowed(const CardData* _CardData) const;
    // The position in _Costs the filter takes: at random, or the first of the lowest or highest.
    static int PickByCost(CostFilter _Filter, std::span<const int> _Costs);
};
