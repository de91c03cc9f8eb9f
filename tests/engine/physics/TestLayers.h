#pragma once
// Layers the physics tests name for themselves, as a game names its own at start-up, and a
// fixture that starts each test from the engine's built-in names plus these.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/physics/Layers.h"

struct TestLayers {
    static constexpr int c_Allies = 8;
    static constexpr int c_Foes = 9;
    static constexpr int c_SlotsA = 10;
    static constexpr int c_SlotsB = 11;

    static void Register() {
        Layers::Register(c_Allies, "Allies");
        Layers::Register(c_Foes, "Foes");
        Layers::Register(c_SlotsA, "Slots_A");
        Layers::Register(c_SlotsB, "Slots_B");
    }
};

class LayersTest : public testing::Test {
protected:
    void SetUp() override {
        Engine::ResetForTests();
        TestLayers::Register();
    }
    void TearDown() override { Engine::ResetForTests(); }
};
