#pragma once
// LoopTest: the game scene between matches, played through its screens with injected taps: PLAY,
// the match-making, a match ended by a hit on a base, the end screen, the chest.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/core/GamePhase.h"
#include "tests/support/GameFixture.h"

class Button;
class CardData;
class CardRewardUI;
class Component;
class LeagueData;

class LoopTest : public GameTest {
protected:
    void SetUp() override;

    // The placement lesson is behind the player: the scene opens on the preparation screen.
    // The game scene on the preparation screen, the opponent quiet.
    static void OpenPreparation();
    static GamePhase Phase();
    static bool WaitForPhase(GamePhase _Phase, float _Seconds);

    // A tap on the centre of the component's rect, and two frames for the event system.
    static void Tap(const Component* _Component);
    // The first button under _Root whose object is active, or none.
    static Button* ButtonUnder(const GameObject* _Root);
    static Button* PlayButton();

    // PLAY, then the match-making until the match runs.
    static void StartMatch();
    // The losing base breaks; frames until the end screen is up.
    static void EndMatch(bool _PlayerWins);

    // The league the match is played in, as the store has it.
    static const LeagueData* League();
    static std::vector<CardRewardUI*> RewardCards();
};
