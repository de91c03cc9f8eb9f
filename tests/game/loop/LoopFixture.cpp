/*
 * Plays the game scene from the outside: taps go in as injected clicks at a widget's centre, and
 * the phase of the state machine tells when a step is done. The order is OpenPreparation,
 * StartMatch, then EndMatch, which breaks a base with one huge hit. A failed ASSERT in these
 * helpers ends only the helper, so the calling test runs on.
 */
#include "tests/game/loop/LoopFixture.h"

#include <algorithm>

#include "engine/platform/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/cards/LeagueData.h"
#include "game/combat/MainObject.h"
#include "game/content/GameAssets.h"
#include "game/content/GameSettings.h"
#include "game/core/FSMManager.h"
#include "game/core/GameManager.h"
#include "game/core/SaveManager.h"
#include "game/screens/CardRewardUI.h"
#include "game/screens/ChestOpeningView.h"
#include "game/screens/PanelUI_Combat.h"
#include "game/screens/PreparationView.h"

void LoopTest::SetUp() {
    GameTest::SetUp();
}

void LoopTest::OpenPreparation() {
    // Both lessons behind the player: the loop is played without the tutor stepping in.
    MarkTutorialDone();
    // The lessons are marked done before the scene loads, since the loading decides which screen
    // it opens on.
    LoadGameScene();
    QuietOpponent();
    Frames(2);
}

GamePhase LoopTest::Phase() {
    return FSMManager::Instance()->CurrentPhase();
}

bool LoopTest::WaitForPhase(GamePhase _Phase, float _Seconds) {
    // Seconds become frames at 60 per second, so 15 seconds allow 900. The manager is tested for
    // null first because the wait may span a reload of the scene.
    return FramesUntil([_Phase] { return FSMManager::Instance() && Phase() == _Phase; },
                       static_cast<int>(_Seconds * 60.f));
}

void LoopTest::Tap(const Component* _Component) {
    ASSERT_NE(_Component, nullptr);
    const auto* rect = dynamic_cast<const RectTransform*>(_Component->GetTransform());
    ASSERT_NE(rect, nullptr);
    // The click goes to a point on the screen, not to the component, so whatever lies on top there
    // receives it.
    Input::InjectClick(rect->GetWorldCenter());
    Frames(2);
}

Button* LoopTest::ButtonUnder(const GameObject* _Root) {
    if (!_Root) return nullptr;
    for (Button* button : _Root->GetComponentsInChildren<Button>())
        if (button->GetGameObject()->activeInHierarchy()) return button;
    return nullptr;
}

Button* LoopTest::PlayButton() {
    const PreparationView* view = PreparationView::Instance();
    if (!view) return nullptr;
    for (Button* button : view->m_CombatPanel.Get()->GetGameObject()->GetComponentsInChildren<Button>())
        if (button->GetGameObject()->GetName() == "Play") return button;
    return nullptr;
}

void LoopTest::StartMatch() {
    ASSERT_EQ(Phase(), GamePhase::PREPARATION);
    Tap(PlayButton());
    ASSERT_EQ(Phase(), GamePhase::LOADING);
    ASSERT_TRUE(WaitForPhase(GamePhase::GAME, 30.f));
}

void LoopTest::EndMatch(bool _PlayerWins) {
    GameManager* game = GameManager::Instance();
    MainObject* loser = _PlayerWins ? game->GetEnemyMainObject() : game->GetPlayerMainObject();
    ASSERT_NE(loser, nullptr);
    loser->TakeDamage(1e9f);
    ASSERT_TRUE(WaitForPhase(_PlayerWins ? GamePhase::SUCCESS : GamePhase::FAILURE, 15.f));
    // The end screen's fade.
    Seconds(0.5f);
}

const LeagueData* LoopTest::League() {
    std::vector<LeagueData*> leagues = GameAssets::Leagues();
    std::stable_sort(leagues.begin(), leagues.end(),
                     [](const LeagueData* _A, const LeagueData* _B) { return _A->m_Order < _B->m_Order; });
    // Tested before the clamp, whose upper bound would be -1 for an empty list, below its lower
    // bound of 0. Otherwise a saved league out of range gives the first or last one.
    if (leagues.empty()) return nullptr;
    return leagues[static_cast<std::size_t>(
        std::clamp(SaveManager::GetCurrentLeague(), 0, static_cast<int>(leagues.size()) - 1))];
}

std::vector<CardRewardUI*> LoopTest::RewardCards() {
    std::vector<CardRewardUI*> cards;
    if (const ChestOpeningView* chest = ChestOpeningView::Instance())
        cards = chest->GetGameObject()->GetComponentsInChildren<CardRewardUI>();
    return cards;
}
