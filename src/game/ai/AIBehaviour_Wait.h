#pragma once
// AIBehaviour_Wait: plays nothing for its delay of game time.
#include "engine/core/TimedTask.h"
#include "game/ai/AIBehaviour.h"

class AIBehaviour_Wait final : public AIBehaviour {
public:
    bool IsElligible(const AIManager&, const AIConstraints&) const override { return true; }
    void Play(Callback _EndCallback) override;

private:
    TimedTask WaitTask(Callback _EndCallback);
};
