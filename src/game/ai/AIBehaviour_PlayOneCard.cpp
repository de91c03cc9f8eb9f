/*
 * Picks one card among the board places that pass two tests, an allowed type and AISystem's
 * playable check. IsElligible stops at the first such place, while Init gathers them all with
 * their costs, lets PickByCost take one and gives its board index to MakeChoice.
 */
#include "game/ai/AIBehaviour_PlayOneCard.h"

#include <algorithm>
#include <array>

#include "engine/core/Random.h"
#include "game/ai/AIManager.h"
#include "game/ai/AISystem.h"
#include "game/cards/CardData.h"

// An empty board place is refused before its type is read, and an empty m_AllowedTypes allows no
// card.
bool AIBehaviour_PlayOneCard::IsCardAllowed(const CardData* _CardData) const {
    return _CardData &&
           std::find(m_AllowedTypes.begin(), m_AllowedTypes.end(), _CardData->m_Type) != m_AllowedTypes.end();
}

bool AIBehaviour_PlayOneCard::IsElligible(const AIManager& _Director,
                                          const AIConstraints& _Constraints) const {
    for (int i = 0; i < Constants::c_BoardCardCount; ++i) {
        const CardData* card = BoardCard(_Director, i);
        if (IsCardAllowed(card) && AISystem::IsCardPlayable(card, _Constraints)) return true;
    }
    return false;
}

void AIBehaviour_PlayOneCard::Init(float _Level) {
    AIBehaviour::Init(_Level);
    // Sized for a full board; just the first count entries hold a place, which is why the span
    // below is cut to count.
    std::array<int, Constants::c_BoardCardCount> indexes{};
    int count = 0;
    for (int i = 0; i < Constants::c_BoardCardCount; ++i) {
        const CardData* card = BoardCard(*m_Director, i);
        if (IsCardAllowed(card) && AISystem::IsCardPlayable(card, m_Constraints)) indexes[count++] = i;
    }
    // m_Choice stays empty, and Play then ends without a card.
    if (count == 0) return;
    std::array<int, Constants::c_BoardCardCount> costs{};
    for (int k = 0; k < count; ++k)
        costs[static_cast<std::size_t>(k)] =
            BoardCard(*m_Director, indexes[static_cast<std::size_t>(k)])->m_Cost;
    // The result is a position in the gathered list, not on the board: if places 1 and 2 pass with
    // costs 5 and 3, LOWEST_COST gives position 1, which is board place 2.
    const int position =
        PickByCost(m_CostFilter, std::span<const int>(costs.data(), static_cast<std::size_t>(count)));
    MakeChoice(_Level, indexes[static_cast<std::size_t>(position)]);
}

int AIBehaviour_PlayOneCard::PickByCost(CostFilter _Filter, std::span<const int> _Costs) {
    const int count = static_cast<int>(_Costs.size());
    // An empty list also gives 0, so the caller has to rule it out before indexing.
    if (count <= 1 || _Filter == CostFilter::ANY_COST) return count <= 1 ? 0 : Random::Range(0, count);
    int picked = 0;
    for (int k = 1; k < count; ++k) {
        const int cost = _Costs[static_cast<std::size_t>(k)];
        const int best = _Costs[static_cast<std::size_t>(picked)];
        // The strict comparison keeps the earliest of equal costs: for 3, 2, 2 the lowest is
        // position 1.
        if (_Filter == CostFilter::LOWEST_COST ? cost < best : cost > best) picked = k;
    }
    return picked;
}
