/*
 * Gives each test a reset engine with registered content, and drives it by hand: time moves only
 * when a helper calls Application::Step. Frames, Seconds and FramesUntil are the stepping loops,
 * and PlayFromPreparation builds on them to get from a loaded game scene into the match. The scene
 * loaders rely on the registration done in SetUp.
 */
#include "tests/support/GameFixture.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/Texts.h"
#include "game/ai/AIManager.h"
#include "game/cards/CardManager.h"
#include "game/cards/EnergyManager.h"
#include "game/content/GameContent.h"
#include "game/content/GameSettings.h"
#include "game/content/GameTexts.h"
#include "game/core/FSMManager.h"
#include "game/core/GameManager.h"
#include "game/core/SaveManager.h"
#include "game/fx/VibrationManager.h"
#include "game/grid/GridManager.h"

void GameTest::SetUp() {
    Engine::ResetForTests();
    // A fixed seed in every SetUp keeps a test's draws independent of which tests ran before it.
    Random::Seed(20240601);
    RegisterGameContent();
    // The shipped language tables, in English: screens show what a player reads.
    if (!Texts::Has(Texts::c_English)) GameTexts::Load();
    Texts::SetLanguage(Texts::c_English);
    SceneManager::RegisterScene("GameTest_Empty", [] {});
}

void GameTest::TearDown() {
    Engine::ResetForTests();
}

MemoryPrefsStore& GameTest::Prefs() {
    // A cast to a reference throws std::bad_cast if the platform holds another kind of store, so a
    // wrong setup fails here; the two accessors below work alike.
    return dynamic_cast<MemoryPrefsStore&>(Platform::Prefs());
}
RecordingHaptics& GameTest::Haptics() {
    return dynamic_cast<RecordingHaptics&>(Platform::Haptic());
}
FakePublisherSdk& GameTest::Sdk() {
    return dynamic_cast<FakePublisherSdk&>(Platform::Sdk());
}

void GameTest::Frames(int _N, float _Dt) {
    for (int i = 0; i < _N; ++i)
        Application::Step(_Dt);
}

void GameTest::Seconds(float _Seconds) {
    // The microsecond of slack keeps rounding in the summed steps from costing an extra frame:
    // Seconds(0.5f) should take 30 steps, even if their sum lands a hair under 0.5.
    const double end = Time::unscaledTimeAsDouble() + _Seconds - 1e-6;
    while (Time::unscaledTimeAsDouble() < end)
        Application::Step(1.f / 60.f);
}

bool GameTest::FramesUntil(const std::function<bool()>& _Done, int _MaxFrames) {
    for (int i = 0; i < _MaxFrames; ++i) {
        // Tested before stepping, so a condition that already holds costs no frame.
        if (_Done()) return true;
        Application::Step(1.f / 60.f);
    }
    // The loop ends on a step, so this last look catches a condition that only the final frame
    // made true.
    return _Done();
}

void GameTest::LoadEmptyScene() {
    SceneManager::LoadSceneImmediate("GameTest_Empty");
}
void GameTest::LoadGameScene() {
    SceneManager::LoadSceneImmediate("Game");
}
MainObject* GameTest::BuildBase(const std::string& _Template, Vec3 _At) {
    return Template<MainObject>(_Template).Build(
        nullptr, &_At, [](MainObject& _Base) { _Base.m_Vibration = VibrationManager::Instance(); });
}

GridEntity* GameTest::BuildGridEntity(const Template<GridEntity>& _Template, Vec3 _At) {
    return _Template.Build(nullptr, &_At, [](GridEntity& _Entity) {
        _Entity.m_Battle = {GameManager::Instance(), CardManager::Instance(), GridManager::Instance(),
                            EnergyManager::Instance()};
    });
}

void GameTest::QuietOpponent() {
    // Without an AIManager this does nothing and reports nothing, hence the need for a loaded game
    // scene.
    if (AIManager* ai = AIManager::Instance()) {
        LogCapture quiet; // its warning that no profile is left
        ai->SetProfiles({});
    }
}
void GameTest::LoadPreloadScene() {
    SceneManager::LoadSceneImmediate("Preload");
}

void GameTest::MarkTutorialDone() {
    SaveManager::SetTutoStepDone(GameSettings::Match().m_PlacementLessonSaveKey);
    SaveManager::SetTutoStepDone(GameSettings::Tutorial().m_Upgrade.m_SaveKey);
    SaveManager::SetTutoDone();
}

bool GameTest::PlayFromPreparation() {
    Frames(1);
    GameManager* game = GameManager::Instance();
    if (!game) return false;
    game->OnPlayButton();
    // With the default limit of 6000 frames at 1/60 s, a match that never starts gives false after
    // 100 simulated seconds instead of hanging the test.
    return FramesUntil([] {
        const FSMManager* fsm = FSMManager::Instance();
        return fsm && fsm->CurrentPhase() == GamePhase::GAME;
    });
}
