// The game controllers' rumble, with SDL's virtual controllers standing in for ones plugged in
// and out while the game runs: the vibration is there only while a controller that can rumble
// is, and each impact reaches its motors.
#include <gtest/gtest.h>

#include <SDL.h>

#include <vector>

#include "engine/backend/sdl/SdlHaptics.h"

namespace {
struct MotorLog {
    std::vector<std::pair<Uint16, Uint16>> played;
};

int RecordRumble(void* _Log, Uint16 _Low, Uint16 _High) {
    static_cast<MotorLog*>(_Log)->played.emplace_back(_Low, _High);
    return 0;
}

// A controller plugged in: with motors (recorded into _Log) or without any. Its id, or -1.
SDL_JoystickID PlugController(MotorLog* _Log) {
    SDL_VirtualJoystickDesc desc;
    SDL_zero(desc);
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    desc.naxes = SDL_CONTROLLER_AXIS_MAX;
    desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    desc.name = _Log ? "test pad with motors" : "test pad without motors";
    if (_Log) {
        desc.userdata = _Log;
        desc.Rumble = &RecordRumble;
    }
    const int index = SDL_JoystickAttachVirtualEx(&desc);
    return index < 0 ? -1 : SDL_JoystickGetDeviceInstanceID(index);
}

// The device indices move down as controllers go: it is found by its id.
void Unplug(SDL_JoystickID _Id) {
    for (int i = 0; i < SDL_NumJoysticks(); ++i)
        if (SDL_JoystickGetDeviceInstanceID(i) == _Id) SDL_JoystickDetachVirtual(i);
}

class SdlHapticsTest : public testing::Test {
protected:
    void SetUp() override {
        if (SDL_InitSubSystem(SDL_INIT_JOYSTICK) != 0) GTEST_SKIP() << SDL_GetError();
    }
    void TearDown() override {
        while (SDL_NumJoysticks() > 0 && SDL_JoystickIsVirtual(0))
            SDL_JoystickDetachVirtual(0);
        SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
    }
};
} // namespace

TEST_F(SdlHapticsTest, VibrationComesAndGoesWithAControllerThatCanRumble) {
    MotorLog motors;
    SdlHaptics haptics;
    EXPECT_FALSE(haptics.IsAvailable());
    haptics.Heavy(); // nothing to play it on, and no harm

    const SDL_JoystickID silent = PlugController(nullptr);
    ASSERT_GE(silent, 0) << SDL_GetError();
    EXPECT_FALSE(haptics.IsAvailable()) << "a controller without motors cannot vibrate";
    EXPECT_EQ(haptics.ControllerCount(), 1);

    const SDL_JoystickID pad = PlugController(&motors);
    ASSERT_GE(pad, 0) << SDL_GetError();
    EXPECT_TRUE(haptics.IsAvailable());

    Unplug(silent);
    EXPECT_TRUE(haptics.IsAvailable());
    EXPECT_EQ(haptics.ControllerCount(), 1);
    Unplug(pad);
    EXPECT_FALSE(haptics.IsAvailable());
    EXPECT_EQ(haptics.ControllerCount(), 0);
}

TEST_F(SdlHapticsTest, EachImpactReachesTheMotorsWithItsStrength) {
    // Outlives the haptics, whose letting go of the controller stops its motors.
    MotorLog motors;
    SdlHaptics haptics;
    ASSERT_GE(PlugController(&motors), 0) << SDL_GetError();
    ASSERT_TRUE(haptics.IsAvailable());

    haptics.Heavy();
    haptics.Light();
    haptics.Medium();
    const std::vector<std::pair<Uint16, Uint16>> expected{
        {SdlHaptics::c_Heavy.low, SdlHaptics::c_Heavy.high},
        {SdlHaptics::c_Light.low, SdlHaptics::c_Light.high},
        {SdlHaptics::c_Medium.low, SdlHaptics::c_Medium.high},
    };
    EXPECT_EQ(motors.played, expected);
}
