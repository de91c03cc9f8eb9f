#include "app/AppScenes.h"

#include "app/BattleDemo.h"
#include "app/EndDemo.h"
#include "app/Gallery.h"

void RegisterAppScenes() {
    RegisterGalleryScene();
    RegisterBattleDemoScene();
    RegisterEndDemoScenes();
}

// The game starts in its start-up scene, which opens "Game" once the publisher SDK is ready.
std::string DefaultSceneName() {
    return "Preload";
}
