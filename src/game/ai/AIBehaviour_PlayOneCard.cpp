#include "game/ai/AIBehaviour_PlayOneCard.h"

#include <algorithm>
#include <array>

#include "engine/core/Random.h"
#include "game/ai/AISystem.h"
#include "game/cards/CardData.h"

bool AIBehaviour_PlayOneCard::IsCardAllowed(const CardData* _CardData) const {
    return _CardData &&
           std::find(m_AllowedTypes.begin(), m_AllowedTypes.end(), _CardData->m_Type) != m_AllowedTypes.end();
}

bool AIBehaviour_PlayOneCard::IsElligible() const {
    return IsElligible(m_Constraints);
}

bool AIBehaviour_PlayOneCard::IsElligible(const AIConstraints& _Constraints) const {
    for (int i = 0; i < Constants::c_BoardCardCount; ++i) {
        const CardData* card = BoardCard(i);
        if (IsCardAllowed(card) && AISystem::IsCardPlayable(card, _Constraints)) return true;
    }
    return false;
}

void AIBehaviour_PlayOneCard::Init(float _Level) {
    AIBehaviour::Init(_Level);
    std::array<int, Constants::c_BoardCardCount> indexes{};
    int count = 0;
    for (int i = 0; i < Constants::c_BoardCardCount; ++i) {
        const CardData* card = BoardCard(i);
        if (IsCardAllowed(card) && AISystem::IsCardPlayable(card, m_Constraints)) indexes[count++] = i;
    }
    if (count == 0) return;
    int picked = indexes[0];
    switch (m_CostFilter) {
    case CostFilter::ANY_COST:
        picked = indexes[static_cast<std::size_t>(Random::Range(0, count))];
        break;
    case CostFilter::LOWEST_COST:
    case CostFilter::HIGHEST_COST:
        for (int k = 1; k < count; ++k) {
            const int cost = BoardCard(indexes[k])->m_Cost;
            const int best = BoardCard(picked)->m_Cost;
            if (m_CostFilter == CostFilter::LOWEST_COST ? cost < best : cost > best) picked = indexes[k];
        }
        break;
    }
    MakeChoice(_Level, picked);
}
