/*
 * Builds the two scenes, Preload and Game, and registers their builders by name. The Game builder
 * creates the camera and managers, then passes one MatchContext through a chain of builders that
 * make the match, the HUD, the screens, the audio and the feedback. Later steps use what earlier
 * ones made, through the context or the preparation view, so their order matters.
 */
#include "game/content/GameScenes.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/render/TextMesh.h"
#include "game/cards/CardBoardView.h"
#include "game/cards/TimerView.h"
#include "game/content/AudioCues.h"
#include "game/content/BuildKit.h"
#include "game/content/GameSettings.h"
#include "game/content/HudTemplates.h"
#include "game/content/LeagueTemplates.h"
#include "game/content/LoopTemplates.h"
#include "game/content/MatchContext.h"
#include "game/content/MatchScene.h"
#include "game/content/NoticeTemplates.h"
#include "game/content/Palette.h"
#include "game/content/PlayFeedback.h"
#include "game/content/ScreenTemplates.h"
#include "game/content/TutoTemplates.h"
#include "game/core/FSMManager.h"
#include "game/core/MainCamera.h"
#include "game/core/Preload.h"
#include "game/core/SaveManager.h"
#include "game/fx/VibrationManager.h"
#include "game/screens/BonusFeedbacksView.h"
#include "game/screens/PlayerHeaderView.h"
#include "game/screens/PreparationView.h"
#include "game/screens/UIBinding.h"

namespace {
// Both scenes get their camera here, from the same settings, so they share one view size and
// background.
Camera* CreateCamera(const CameraSettings& _Settings) {
    Camera* camera = BuildKit::AddObject("Main Camera", nullptr, {0.f, 0.f, -10.f})->AddComponent<Camera>();
    camera->SetOrthographicSize(_Settings.m_OrthographicSize);
    camera->SetBackgroundColor(_Settings.m_BackgroundColor);
    return camera;
}

// Puts the manager alone on a parentless object of its own and returns the component, so the
// caller can wire it.
template <class T> T* CreateManager(const char* _Name) {
    return BuildKit::AddObject(_Name, nullptr)->AddComponent<T>();
}

// The phase binding listens from the HUD's build on, so that it hears each phase change where it
// always has; the views it shows and hides are all built by now. The timer, the header and the
// bonus feedbacks are made inside the screens' builders, which hand back only their main screen:
// they are found as the scene's views, here, once.
void BindPhaseViews(const MatchContext& _Context, PreparationView* _Preparation) {
    UIBinding* binding = UIBinding::Instance();
    // Without a binding in the scene there is nothing to wire, and the views are left as built.
    if (!binding) return;
    binding->m_Timer = TimerView::Instance();
    // Copied as it stands now, so the step that sets the context's board has to run before this
    // one.
    binding->m_Board = _Context.m_Board;
    binding->m_Header = PlayerHeaderView::Instance();
    binding->m_Preparation = _Preparation;
    binding->m_Bonus = BonusFeedbacksView::Instance();
}
} // namespace

void BuildPreloadScene() {
    CreateCamera(GameSettings::Camera());
    TextMesh* title = BuildKit::AddText("Title", nullptr, Vec3::zero(), "LANEBREAKER", 1.1f);
    title->SetColor(Color::white());
    title->SetOutline(0.08f, Palette::c_Outline);
    BuildKit::AddObject("Preload", nullptr)->AddComponent<Preload>();
}

void BuildGameScene() {
    Camera* camera = CreateCamera(GameSettings::Camera());
    // Sits on the same object as the Camera it points to.
    MainCamera* mainCamera = camera->GetGameObject()->AddComponent<MainCamera>();
    mainCamera->m_Camera = camera;

    // A local that lasts only for this build: builders may copy the pointers in it but must not
    // keep its address.
    MatchContext context;
    context.m_Camera = mainCamera;
    context.m_Phases = CreateManager<FSMManager>("FSMManager");
    CreateManager<SaveManager>("SaveManager");
    VibrationManager* vibration = CreateManager<VibrationManager>("VibrationManager");
    vibration->m_Tuning = GameSettings::Vibration();
    context.m_Vibration = vibration;
    BuildMatchObjects(context);

    BuildMatchHud(context);
    // The league manager, home screen, phase binding, tutorial and audio steps below all take this
    // view, so it has to be built before them.
    PreparationView* preparation = BuildPreparationScreens();
    BuildLeagueManager(context, preparation);
    HandInHomeScreen(context, preparation);
    HandInMatchManagers(context);
    BuildLoopScreens(context);
    // Must follow the screen builders, since it looks up the timer, header and bonus views through
    // their Instance calls.
    BindPhaseViews(context, preparation);
    BuildTutorial(context, preparation);
    BuildPauseScreen(context);
    BuildDesktopKeys(context);
    BuildNoticeScreen();
    BuildGameAudio(context, preparation);
    BuildPlayFeedback(context);
}

void RegisterGameScenes() {
    // Hands over the builder functions themselves, not built scenes; the names are the ones a
    // scene is asked for by.
    SceneManager::RegisterScene("Preload", BuildPreloadScene);
    SceneManager::RegisterScene("Game", BuildGameScene);
}
