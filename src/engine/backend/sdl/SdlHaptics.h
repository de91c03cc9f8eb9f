#pragma once
// SdlHaptics: the desktop's vibration: the rumble of the game controllers plugged in. Controllers
// may come and go while the game runs; each call first opens the ones newly attached and lets go
// of those unplugged (SDL learns of both as the window's events are polled), so the vibration
// switch appears with the first controller that can rumble and goes with the last. An impact
// rumbles every such controller at once; with none it does nothing.
#include <SDL.h>

#include <vector>

#include "engine/platform/Haptics.h"

class SdlHaptics final : public Haptics {
public:
    // Starts SDL's game controller support; without it (a failure is logged) nothing vibrates.
    SdlHaptics();
    ~SdlHaptics() override;
    SdlHaptics(const SdlHaptics&) = delete;
    SdlHaptics& operator=(const SdlHaptics&) = delete;

    bool IsAvailable() override;
    void Light() override;
    void Medium() override;
    void Heavy() override;

    // One impact as the motors play it: the low and high frequency motors' strengths (0 to
    // 65535) and how long they run.
    struct Rumble {
        Uint16 low = 0;
        Uint16 high = 0;
        Uint32 milliseconds = 0;
    };
    static constexpr Rumble c_Light{0x2800, 0x5000, 40};
    static constexpr Rumble c_Medium{0x5000, 0x9000, 70};
    static constexpr Rumble c_Heavy{0xC000, 0xFFFF, 140};

    // The controllers open now (after catching up with what was plugged and unplugged).
    int ControllerCount();

private:
    void Refresh();
    void Play(const Rumble& _Rumble);

    struct Controller {
        SDL_JoystickID id = -1;
        SDL_GameController* handle = nullptr;
    };
    std::vector<Controller> m_Controllers;
    bool m_Started = false;
};
