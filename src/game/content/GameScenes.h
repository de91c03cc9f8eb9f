#pragma once
// The two scenes of the game, built from code:
//   "Preload"  the start-up scene: a plain screen and the Preload component, which opens "Game"
//              once the publisher SDK has finished its initialisation.
//   "Game"     everything else: the managers (each on its own object), the camera.
void RegisterGameScenes();

// The builders themselves, for tests that want a scene without the scene manager.
void BuildPreloadScene();
void BuildGameScene();
