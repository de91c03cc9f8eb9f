// The player leaving the game and coming back, as the frame loop sees it: queued as input,
// applied by the next frame, heard once per change.
#include "engine/platform/Input.h"
#include "engine/platform/Platform.h"
#include "engine/platform/RecordingAudio.h"
#include "tests/engine/core/CoreFixture.h"

namespace {
class FocusTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        Application::onFocusChanged.Subscribe(this, [this](bool _Focused) { m_Heard.push_back(_Focused); });
    }
    std::vector<bool> m_Heard;
};
} // namespace

TEST_F(FocusTest, AChangeIsAppliedByTheNextFrameAndHeardOnce) {
    EXPECT_TRUE(Application::IsFocused());
    Input::InjectFocus(false);
    EXPECT_TRUE(Application::IsFocused()) << "applied before its frame";
    Application::Step(1.f / 60.f);
    EXPECT_FALSE(Application::IsFocused());
    // Told again that it is away (a second window event saying so): nothing new to hear.
    Input::InjectFocus(false);
    Application::Step(1.f / 60.f);
    // Away and back within one frame: the frame ends as it began, and nobody hears of it.
    Input::InjectFocus(true);
    Input::InjectFocus(false);
    Application::Step(1.f / 60.f);
    EXPECT_EQ(m_Heard, std::vector<bool>{false});
    Input::InjectFocus(true);
    Application::Step(1.f / 60.f);
    EXPECT_EQ(m_Heard, (std::vector<bool>{false, true}));
}

TEST_F(FocusTest, WhatHearsOfItMayQueueInputForTheNextFrame) {
    Application::onFocusChanged.Subscribe(this, [](bool) { Input::InjectKey(KeyCode::ESCAPE, true); });
    for (int i = 0; i < 40; ++i)
        Input::InjectPointerMove({static_cast<float>(i), 0.f});
    Input::InjectFocus(false);
    Application::Step(1.f / 60.f);
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::ESCAPE));
    Application::Step(1.f / 60.f);
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::ESCAPE));
}

TEST_F(FocusTest, AResetGameIsFocusedAgain) {
    Input::InjectFocus(false);
    Application::Step(1.f / 60.f);
    Engine::ResetForTests();
    EXPECT_TRUE(Application::IsFocused());
}

TEST_F(FocusTest, TheSoundIsQuietWhileThePlayerIsAwayWhicheverAudioIsInstalled) {
    const auto audio = [] { return &dynamic_cast<RecordingAudio&>(Platform::Sound()); };
    Input::InjectFocus(false);
    Application::Step(1.f / 60.f);
    EXPECT_TRUE(audio()->IsMuted());
    // Installed while the player is away (the desktop one replaces the silent one at start-up).
    Platform::SetAudio(std::make_unique<RecordingAudio>());
    EXPECT_TRUE(audio()->IsMuted());
    Input::InjectFocus(true);
    Application::Step(1.f / 60.f);
    EXPECT_FALSE(audio()->IsMuted());
}
