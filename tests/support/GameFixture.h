#pragma once
// GameTest: a clean start for each game test (Engine::ResetForTests: no scene, clocks at zero,
// fresh in-memory platform services, static events cleared), the game's content registered, a
// seeded Random, and helpers to step frames.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/platform/FakePublisherSdk.h"
#include "engine/platform/MemoryPrefsStore.h"
#include "engine/platform/Platform.h"
#include "engine/platform/RecordingHaptics.h"
#include "game/combat/MainObject.h"
#include "game/grid/GridEntity.h"

class GameTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    static MemoryPrefsStore& Prefs();
    static RecordingHaptics& Haptics();
    static FakePublisherSdk& Sdk();

    // Frames of _Dt real seconds each (game time follows the time scale).
    static void Frames(int _N = 1, float _Dt = 1.f / 60.f);
    // Frames of 1/60 s until at least _Seconds of real time have passed.
    static void Seconds(float _Seconds);
    // Frames until _Done holds, at most _MaxFrames; whether it came true.
    static bool FramesUntil(const std::function<bool()>& _Done, int _MaxFrames = 6000);

    // An empty playing scene, built through the scene manager like the game's own.
    static void LoadEmptyScene();
    // The game's real scenes, immediately (not from inside a frame).
    static void LoadGameScene();
    // After LoadGameScene, before the first frame: the opponent only waits, for tests of a match
    // that only they play.
    static void QuietOpponent();
    static void LoadPreloadScene();
    // After LoadGameScene: a copy of a base or turret template at _At, handed what the match hands
    // its own (the haptics; the game, cards, grids and energy) before it wakes.
    static MainObject* BuildBase(const std::string& _Template, Vec3 _At);
    static GridEntity* BuildGridEntity(const Template<GridEntity>& _Template, Vec3 _At);

    // The store of a player who has been through both lessons of the tutorial: the game scene
    // opens on the preparation screen and no lesson starts.
    static void MarkTutorialDone();
    // After LoadGameScene with the tutorial done: the first frame (the preparation screen),
    // PLAY, and frames until the match has begun. Whether it began.
    static bool PlayFromPreparation();
};
