/*
 * Looks for one card by pointer, so a different CardData object with the same values does not
 * match. IsElligible and Init both search the board afresh, as it may change between them.
 */
#include "game/ai/AIBehaviour_PlaySpecificCard.h"

#include "game/ai/AIManager.h"
#include "game/ai/AISystem.h"

int AIBehaviour_PlaySpecificCard::FindOnBoard(const AIManager& _Director) const {
    // Without this test an unset card would match an empty board place, since both are null.
    if (!m_CardData) return -1;
    for (int i = 0; i < Constants::c_BoardCardCount; ++i)
        if (BoardCard(_Director, i) == m_CardData) return i;
    return -1;
}

bool AIBehaviour_PlaySpecificCard::IsElligible(const AIManager& _Director,
                                               const AIConstraints& _Constraints) const {
    return FindOnBoard(_Director) >= 0 && AISystem::IsCardPlayable(m_CardData, _Constraints);
}

void AIBehaviour_PlaySpecificCard::Init(float _Level) {
    AIBehaviour::Init(_Level);
    const int index = FindOnBoard(*m_Director);
    if (index >= 0) MakeChoice(_Level, index);
}
