// The scene singletons' lookup, the phase machine, and the start-up scene.
#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "game/content/GameSettings.h"
#include "game/core/FSMManager.h"
#include "game/core/MainCamera.h"
#include "game/core/SaveManager.h"
#include "game/fx/VibrationManager.h"
#include "tests/support/GameFixture.h"

namespace {
// Its own T, so that its quitting flag (static, for the whole run) is this test's alone.
class QuitProbe final : public SingletonMB<QuitProbe> {};

class SingletonTest : public GameTest {
protected:
    // The base set-up comes first because it prepares the game that the scene is loaded into. The
    // empty scene then guarantees that the managers a test finds are the ones it created.
    void SetUp() override {
        GameTest::SetUp();
        LoadEmptyScene();
    }
};
} // namespace

TEST_F(SingletonTest, InstanceIsFoundOnFirstUseEvenOnAnInactiveObject) {
    GameObject* go = GameObject::Create("FSM");
    FSMManager* fsm = go->AddComponent<FSMManager>();
    // The object is switched off before the first lookup, so the instance has to be found while
    // inactive and cannot come from an earlier answer.
    go->SetActive(false);
    EXPECT_EQ(FSMManager::Instance(), fsm);
}

TEST_F(SingletonTest, NoInstanceYieldsNoneAndAnInstanceCreatedLaterIsFound) {
    // A lookup that finds nothing must not be remembered as final, or the manager created on the
    // next line would stay invisible.
    EXPECT_EQ(FSMManager::Instance(), nullptr);
    FSMManager* fsm = GameObject::Create("FSM")->AddComponent<FSMManager>();
    EXPECT_EQ(FSMManager::Instance(), fsm);
}

TEST_F(SingletonTest, DestroyedInstanceCountsAsAbsentAndItsSuccessorIsFound) {
    GameObject* first = GameObject::Create("FSM");
    first->AddComponent<FSMManager>();
    // This lookup matters for more than its check: the class has now found its instance, so the
    // next one must notice that it was destroyed.
    ASSERT_NE(FSMManager::Instance(), nullptr);
    Object::Destroy(first);
    // The object counts as gone as soon as Destroy is called, before any frame has run.
    EXPECT_EQ(FSMManager::Instance(), nullptr);
    Frames(1);
    FSMManager* second = GameObject::Create("FSM 2")->AddComponent<FSMManager>();
    EXPECT_EQ(FSMManager::Instance(), second);
}

TEST_F(SingletonTest, InstanceOfAPreviousSceneIsReplacedAfterAReload) {
    FSMManager* old = GameObject::Create("FSM")->AddComponent<FSMManager>();
    ASSERT_EQ(FSMManager::Instance(), old);
    LoadGameScene();
    FSMManager* fresh = FSMManager::Instance();
    ASSERT_NE(fresh, nullptr);
    // The scene is compared and not the pointer, because the old manager's memory may have been
    // given to the new one. The old pointer is not used after the load.
    EXPECT_EQ(fresh->GetGameObject()->GetScene(), SceneManager::GetActiveScene());
}

TEST_F(SingletonTest, SeveralInstancesWarnWithTheClassNameAndTheFirstIsUsed) {
    FSMManager* first = GameObject::Create("A")->AddComponent<FSMManager>();
    GameObject::Create("B")->AddComponent<FSMManager>();
    // Capturing starts after both managers exist, so the warning comes from the lookup and not
    // from adding the second component.
    LogCapture log;
    EXPECT_EQ(FSMManager::Instance(), first);
    ASSERT_EQ(
        log.Messages(LogLevel::WARNING),
        std::vector<std::string>{"There is more than one manager of this type in this scene : FSMManager"});
}

TEST_F(SingletonTest, SetActiveTogglesTheInstancesObject) {
    GameObject* go = GameObject::Create("Vibration");
    go->AddComponent<VibrationManager>();
    VibrationManager::SetActive(false);
    EXPECT_FALSE(go->activeSelf());
    // Switching back on needs the lookup to find an inactive object, because the call before has
    // just deactivated it.
    VibrationManager::SetActive(true);
    EXPECT_TRUE(go->activeSelf());
}

TEST_F(SingletonTest, ApplicationQuitSetsTheQuittingFlag) {
    GameObject::Create("Probe")->AddComponent<QuitProbe>();
    EXPECT_FALSE(QuitProbe::IsQuitting());
    Application::NotifyQuit();
    EXPECT_TRUE(QuitProbe::IsQuitting());
    // While quitting the lookup still answers as usual.
    EXPECT_NE(QuitProbe::Instance(), nullptr);
}

using PhaseTest = SingletonTest;

TEST_F(PhaseTest, FirstChangeToPreparationIsAnnouncedAsPreparationToPreparation) {
    FSMManager* fsm = GameObject::Create("FSM")->AddComponent<FSMManager>();
    std::vector<std::tuple<GamePhase, GamePhase, GamePhase>> seen; // old, new, CurrentPhase during the raise
    // The handler records the current phase while the event is being raised, which shows when the
    // field changes in relation to the subscribers.
    FSMManager::onGamePhaseChanged.Subscribe(
        fsm, [&](GamePhase _Old, GamePhase _New) { seen.emplace_back(_Old, _New, fsm->CurrentPhase()); });
    fsm->ChangePhase(GamePhase::PREPARATION);
    fsm->ChangePhase(GamePhase::LOADING);
    fsm->ChangePhase(GamePhase::LOADING);
    using P = GamePhase;
    // A new manager already stands at PREPARATION. Every request is announced, even one for the
    // phase it is in. During PREPARATION to LOADING the current phase still reads PREPARATION:
    // subscribers run first and the field changes after them, so a handler must use its second
    // argument for the new phase.
    const std::vector<std::tuple<P, P, P>> expected{{P::PREPARATION, P::PREPARATION, P::PREPARATION},
                                                    {P::PREPARATION, P::LOADING, P::PREPARATION},
                                                    {P::LOADING, P::LOADING, P::LOADING}};
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(fsm->CurrentPhase(), GamePhase::LOADING);
}

TEST_F(PhaseTest, SubscribersRunInSubscriptionOrderAndTheStaticEventNeedsNoInstance) {
    std::vector<int> order;
    // The two ints serve only as distinct owner addresses. Both subscriptions are made before any
    // manager exists, which works because the event belongs to the class.
    int ownerA = 0, ownerB = 0;
    FSMManager::onGamePhaseChanged.Subscribe(&ownerA, [&](GamePhase, GamePhase) { order.push_back(1); });
    FSMManager::onGamePhaseChanged.Subscribe(&ownerB, [&](GamePhase, GamePhase) { order.push_back(2); });
    FSMManager* fsm = GameObject::Create("FSM")->AddComponent<FSMManager>();
    fsm->ChangePhase(GamePhase::GAME);
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
}

TEST_F(PhaseTest, ChangeWithoutSubscribersStillSetsThePhase) {
    FSMManager* fsm = GameObject::Create("FSM")->AddComponent<FSMManager>();
    fsm->ChangePhase(GamePhase::ENDING);
    EXPECT_EQ(fsm->CurrentPhase(), GamePhase::ENDING);
}

using StartUpTest = GameTest;

// Whatever the consent answers, the start-up scene waits for the SDK and then opens "Game".
TEST_F(StartUpTest, PreloadWaitsForTheSdkThenLoadsTheGameScene) {
    const std::vector<std::pair<bool, bool>> consents{
        {true, true}, {true, false}, {false, true}, {false, false}};
    for (auto [ads, analytics] : consents) {
        SCOPED_TRACE(testing::Message() << "consents " << ads << "," << analytics);
        // New test doubles for each round give an SDK that has not finished yet and carries no
        // handler from the round before.
        Platform::InstallTestDoubles();
        LoadPreloadScene();
        // Thirty frames without an answer must leave the start-up scene in place, with its handler
        // still waiting.
        Frames(30);
        EXPECT_EQ(SceneManager::GetActiveScene()->GetName(), "Preload");
        EXPECT_TRUE(Sdk().onInitFinished.HasSubscribers());

        Sdk().RaiseInitFinished(ads, analytics);
        // The handler is removed during the raise itself, before the frame in which the scene
        // changes. That is why the second raise below cannot ask for another load.
        EXPECT_FALSE(Sdk().onInitFinished.HasSubscribers()); // the handler let go at once
        Frames(1);
        ASSERT_EQ(SceneManager::GetActiveScene()->GetName(), "Game");
        // A second event from a misbehaving SDK changes nothing.
        Sdk().RaiseInitFinished(ads, analytics);
        EXPECT_FALSE(SceneManager::HasPendingLoad());
    }
}

TEST_F(StartUpTest, GameSceneHoldsTheCoreManagersAndTheCamera) {
    LoadGameScene();
    EXPECT_NE(FSMManager::Instance(), nullptr);
    EXPECT_NE(SaveManager::Instance(), nullptr);
    EXPECT_NE(VibrationManager::Instance(), nullptr);
    // The pointers used further down are asserted, so a missing camera ends the test with a
    // message instead of a crash.
    ASSERT_NE(MainCamera::Instance(), nullptr);
    ASSERT_NE(MainCamera::Instance()->GetCamera(), nullptr);
    EXPECT_FLOAT_EQ(MainCamera::Instance()->GetCamera()->GetOrthographicSize(),
                    GameSettings::Camera().m_OrthographicSize);
    // Loading the scene leaves the phase machine at PREPARATION, the same phase a lone new manager
    // starts in.
    EXPECT_EQ(FSMManager::Instance()->CurrentPhase(), GamePhase::PREPARATION);
}
