// Haptic requests: the switch, one impact a frame by strength, and each strength's interval.
#include <gtest/gtest.h>

#include <vector>

#include "game/core/SaveManager.h"
#include "game/fx/VibrationManager.h"
#include "tests/support/GameFixture.h"

namespace {
class VibrationTest : public GameTest {
protected:
    // A game scene whose manager has run its first frame, game time past every interval.
    VibrationManager* Start(bool _Enabled) {
        SaveManager::SetVibrationEnabled(_Enabled);
        // No lesson holds the game time: the scene opens on the preparation screen.
        MarkTutorialDone();
        LoadGameScene();
        VibrationManager* v = VibrationManager::Instance();
        v->m_Tuning = {0.1f, 0.2f, 0.5f};
        Seconds(1.f);
        Haptics().Clear();
        return v;
    }
    using I = HapticImpact;
};
} // namespace

TEST_F(VibrationTest, OneImpactPerFrameStrongestFirst) {
    VibrationManager* v = Start(true);
    v->PlayLightHaptic();
    v->PlayHardHaptic();
    v->PlayMediumHaptic();
    Frames(1);
    EXPECT_EQ(Haptics().Played(), std::vector<I>{I::HEAVY});
    Frames(1);
    EXPECT_EQ(Haptics().Played(), (std::vector<I>{I::HEAVY, I::MEDIUM}));
    Frames(1);
    EXPECT_EQ(Haptics().Played(), (std::vector<I>{I::HEAVY, I::MEDIUM, I::LIGHT}));
    Frames(10);
    EXPECT_EQ(Haptics().Played().size(), 3u);
}

TEST_F(VibrationTest, HeavyInsideItsIntervalDoesNotBlockTheOthers) {
    VibrationManager* v = Start(true);
    v->PlayHardHaptic();
    Frames(1);
    Haptics().Clear();
    v->PlayHardHaptic(); // too soon after the last heavy one: stays pending
    v->PlayLightHaptic();
    Frames(1);
    EXPECT_EQ(Haptics().Played(), std::vector<I>{I::LIGHT});
    EXPECT_TRUE(v->IsHardPending());
    // The heavy one plays on the first frame past its interval.
    int frames = 0;
    while (Haptics().HeavyCount() == 0 && frames < 100) {
        Frames(1);
        ++frames;
    }
    EXPECT_NEAR(frames, 29, 2); // 0.5 s after the first heavy one
}

TEST_F(VibrationTest, RequestsOfOneStrengthInAFrameMakeOneImpact) {
    VibrationManager* v = Start(true);
    for (int i = 0; i < 5; ++i)
        v->PlayLightHaptic();
    Frames(3);
    EXPECT_EQ(Haptics().LightCount(), 1);
}

TEST_F(VibrationTest, SwitchedOffNeverPlaysAndSwitchingOnRevivesNothing) {
    VibrationManager* v = Start(false);
    EXPECT_FALSE(v->IsVibrationEnabled());
    v->PlayLightHaptic();
    v->PlayMediumHaptic();
    v->PlayHardHaptic();
    Frames(3);
    EXPECT_TRUE(Haptics().Played().empty());
    v->EnableVibrations(true);
    EXPECT_TRUE(SaveManager::IsVibrationEnabled());
    Frames(3);
    EXPECT_TRUE(Haptics().Played().empty());
    v->PlayLightHaptic();
    Frames(1);
    EXPECT_EQ(Haptics().LightCount(), 1);
}

TEST_F(VibrationTest, ARequestWhileOffClearsAPendingOne) {
    VibrationManager* v = Start(true);
    v->PlayLightHaptic();
    v->EnableVibrations(false);
    v->PlayLightHaptic();
    EXPECT_FALSE(v->IsLightPending());
    Frames(2);
    EXPECT_TRUE(Haptics().Played().empty());
    EXPECT_FALSE(SaveManager::IsVibrationEnabled());
}

// An impact still waiting for its interval when vibration goes off must not buzz afterwards,
// whether the switch comes back on or not.
TEST_F(VibrationTest, SwitchingOffSilencesImpactsWaitingForTheirInterval) {
    for (bool backOn : {false, true}) {
        SCOPED_TRACE(backOn ? "switched back on" : "left off");
        VibrationManager* v = Start(true);
        v->PlayLightHaptic();
        v->PlayMediumHaptic();
        v->PlayHardHaptic();
        Frames(1); // the heavy one plays; the others wait, then their intervals too
        v->PlayHardHaptic();
        Haptics().Clear();
        v->EnableVibrations(false);
        if (backOn) v->EnableVibrations(true);
        Frames(60);
        EXPECT_TRUE(Haptics().Played().empty());
        EXPECT_FALSE(v->IsLightPending() || v->IsMediumPending() || v->IsHardPending());
    }
}

TEST_F(VibrationTest, IntervalsRunOnGameTime) {
    VibrationManager* v = Start(true);
    v->PlayLightHaptic();
    Frames(1);
    Time::SetTimeScale(0.f);
    v->PlayLightHaptic();
    Frames(120); // two real seconds, no game time
    EXPECT_EQ(Haptics().LightCount(), 1);
    Time::SetTimeScale(1.f);
    Frames(7);
    EXPECT_EQ(Haptics().LightCount(), 2);
}

TEST_F(VibrationTest, RightAfterStartAnImpactWaitsForItsInterval) {
    SaveManager::SetVibrationEnabled(true);
    MarkTutorialDone();
    LoadGameScene();
    VibrationManager* v = VibrationManager::Instance();
    v->m_Tuning.m_MinHardFrequency = 0.5f;
    Frames(1); // the manager's first frame reads the switch
    v->PlayHardHaptic();
    float playedAt = -1.f;
    while (playedAt < 0.f && Time::time() < 2.f) {
        Frames(1);
        if (Haptics().HeavyCount() > 0) playedAt = Time::time();
    }
    EXPECT_GT(playedAt, 0.5f);
    EXPECT_LT(playedAt, 0.5f + 1.5f / 60.f);
}
