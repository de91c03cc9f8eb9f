#pragma once
// AIBehaviour_PlayCard: what the two card-playing behaviours share. Init makes the choice; Play
// waits for the card's energy, then, if a card is still playable, plays the choice. The energy
// wait and the delay overlap: when the energy took at least the delay to come the card goes at
// once, otherwise the whole delay follows.
#include "engine/core/TimedTask.h"
#include "game/ai/AIBehaviour.h"
#include "game/core/Constants.h"

class AIBehaviour_PlayCard : public AIBehaviour {
public:
    void Play(Callback _EndCallback) override;
    const AICardChoice& GetChoice() const { return m_Choice; }

protected:
    // The enemy board's card at _Index in _Director's match, none outside the board.
    static CardData* BoardCard(const AIManager& _Director, int _Index);
    void MakeChoice(float _Level, int _Index);

    AICardChoice m_Choice;

private:
    void OnEnergyReached();
    TimedTask PlayTask();
    void End();

    Callback m_EndCallback;
};
