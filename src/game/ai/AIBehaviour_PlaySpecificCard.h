#pragma once
// AIBehaviour_PlaySpecificCard: plays one given card when it is on the enemy's board.
#include "game/ai/AIBehaviour_PlayCard.h"

class AIBehaviour_PlaySpecificCard final : public AIBehaviour_PlayCard {
public:
    // The card asset to play.
    CardData* m_CardData = nullptr;

    // The board holds that very card and it is playable under the constraints.
    bool IsElligible(const AIManager& _Director, const AIConstraints& _Constraints) const override;
    // The delay, then the choice for the first board place holding the card.
    void Init(float _Level) override;

private:
    int FindOnBoard(const AIManager& _Director) const;
};
