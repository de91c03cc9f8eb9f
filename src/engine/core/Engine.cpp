#include "engine/core/Engine.h"

#include "engine/core/Application.h"
#include "engine/core/Event.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/physics/Layers.h"
#include "engine/platform/Input.h"
#include "engine/platform/Platform.h"

void Engine::ResetForTests() {
    // The scene goes first: its OnDestroy handlers may still use the services reset below.
    SceneManager::UnloadAll();
    SceneManager::ClearRegistry();
    TemplateLibrary::Clear();
    StaticEvents::ClearAll();
    Application::Reset();
    Time::Reset();
    Input::Reset();
    Screen::SetSize(540, 960);
    Layers::ResetToBuiltIns();
    Platform::InstallTestDoubles();
    Random::Seed(c_TestSeed);
}
