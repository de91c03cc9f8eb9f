#pragma once
// Engine: the one reset of everything that outlives a scene. Scenes own what lives and dies with
// them (objects, colliders, cameras, canvases, render passes, the event system); what is left is
// process-wide: the clocks, input and the screen size, Random, the platform services, the scene
// and template registries, the physics layer table, every StaticEvent and the frame loop's own
// state. Every test fixture calls ResetForTests in its set-up and tear-down, so no test sees
// what another left behind.
#include <cstdint>

class Engine final {
public:
    // Random's seed after a reset: tests that need particular draws seed for themselves.
    static constexpr std::uint64_t c_TestSeed = 12345;

    // Unloads the playing scene (running its OnDisable and OnDestroy), then forgets registered
    // scenes and templates, clears every static event, puts the clocks, input, screen, layer
    // table and frame loop back to their start-up state, installs fresh platform test doubles
    // and seeds Random with c_TestSeed.
    static void ResetForTests();
};
