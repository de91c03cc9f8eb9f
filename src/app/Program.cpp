#include "app/Program.h"

#include <cstdio>

#include "app/AppScenes.h"
#include "app/CommandLine.h"
#include "app/Services.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "game/content/GameContent.h"

int RunLanebreaker(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    auto opts = ParseCommandLine(args, error);
    if (!opts) {
        std::fprintf(stderr, "lanebreaker: %s\n", error.c_str());
        return 2;
    }
    if (opts->help) {
        std::fputs(CommandLineHelp().c_str(), stdout);
        return 0;
    }
    Log::SetVerbose(opts->verbose);
    if (opts->seed)
        Random::Seed(*opts->seed);
    else
        Random::SeedFromEntropy();

    // Tests run the program in-process: leave no hooks or services of this run behind.
    struct ServicesScope {
        ~ServicesScope() { UninstallDesktopServices(); }
    } servicesScope;
    if (!InstallDesktopServices(*opts)) return 2;
    if (opts->validateAssets) {
        const int problems = ValidateGameAssets();
        return problems > 0 ? 1 : 0;
    }

    RegisterGameContent();
    RegisterAppScenes();
    const std::string scene = opts->scene.empty() ? DefaultSceneName() : opts->scene;
    if (!SceneManager::HasScene(scene)) {
        std::fprintf(stderr, "lanebreaker: unknown scene \"%s\"\n", scene.c_str());
        return 2;
    }
    const bool screenshot = !opts->screenshotPath.empty();
    if (opts->headless && !screenshot) {
        SceneManager::LoadSceneImmediate(scene);
        const int rc = Application::Run(nullptr, opts->frames);
        SceneManager::UnloadAll();
        return rc;
    }
    const char* c_HowToRunHeadless = "run with --headless, or --screenshot out.png to render offscreen";
    if (!screenshot && !SdlBackend::HasDisplay()) {
        std::fprintf(stderr, "lanebreaker: no display found (DISPLAY and WAYLAND_DISPLAY are unset); %s\n",
                     c_HowToRunHeadless);
        return 1;
    }
    SdlBackendOptions window;
    window.fullscreen = opts->fullscreen;
    window.assetsRoot = opts->assetsDir;
    // A screenshot is the same picture on every machine: offscreen, software, fixed time steps.
    window.offscreen = screenshot;
    window.fixedClock = screenshot;
    SdlBackend backend;
    std::string why;
    if (!backend.Open(window, why)) {
        std::fprintf(stderr, "lanebreaker: %s; %s\n", why.c_str(), c_HowToRunHeadless);
        return 1;
    }
    SceneManager::LoadSceneImmediate(scene);
    int rc = Application::Run(&backend, screenshot && opts->frames <= 0 ? 1 : opts->frames);
    if (screenshot && !backend.SaveScreenshot(opts->screenshotPath)) rc = 1;
    SceneManager::UnloadAll();
    backend.Close();
    return rc;
}
