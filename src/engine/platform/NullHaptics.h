#pragma once
// NullHaptics: the desktop default, a machine with nothing to vibrate. The SDL backend replaces
// it with a controller rumble when a game controller is connected.
#include "engine/platform/Haptics.h"

class NullHaptics final : public Haptics {
public:
    void Light() override {}
    void Medium() override {}
    void Heavy() override {}
};
