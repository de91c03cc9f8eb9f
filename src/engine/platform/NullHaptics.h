#pragma once
// NullHaptics: nothing to vibrate: the headless runs and the screenshots. A windowed run installs
// the game controllers' rumble instead (SdlHaptics).
#include "engine/platform/Haptics.h"

class NullHaptics final : public Haptics {
public:
    bool IsAvailable() override { return false; }
    void Light() override {}
    void Medium() override {}
    void Heavy() override {}
};
