// The settings screen in the real "Game" scene, driven by taps through the event system: each
// setting applies at the tap and is still there after a restart, which reads the progress file
// and the window settings file again from disk; the rows that need a device appear only with it.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/platform/GameWindow.h"
#include "engine/platform/Input.h"
#include "engine/platform/JsonPrefsStore.h"
#include "engine/platform/MemoryGameWindow.h"
#include "engine/platform/Platform.h"
#include "engine/platform/RecordingAudio.h"
#include "engine/platform/Texts.h"
#include "engine/platform/WindowSettings.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/content/ControlIds.h"
#include "game/content/GameContent.h"
#include "game/core/LanguageChoice.h"
#include "game/core/SaveManager.h"
#include "game/fx/VibrationManager.h"
#include "game/screens/SettingsPopup.h"
#include "tests/engine/platform/TempDir.h"
#include "tests/support/GameFixture.h"

namespace {
// A desktop window's settings without the window: what the game changes is in its file at once,
// as the desktop's own service does, and a new start reads it from there.
class FileWindow final : public GameWindow {
public:
    explicit FileWindow(std::filesystem::path _Path)
        : m_Path(std::move(_Path)), m_Settings(WindowSettings::Load(m_Path)) {}
    bool CanBeFullscreen() const override { return true; }
    bool IsFullscreen() const override { return m_Settings.fullscreen; }
    void SetFullscreen(bool _Fullscreen) override {
        m_Settings.fullscreen = _Fullscreen;
        m_Settings.Save(m_Path);
    }
    bool PausesOnFocusLoss() const override { return m_Settings.pauseOnFocusLoss; }
    void SetPauseOnFocusLoss(bool _Pause) override {
        m_Settings.pauseOnFocusLoss = _Pause;
        m_Settings.Save(m_Path);
    }

private:
    std::filesystem::path m_Path;
    WindowSettings m_Settings;
};

class SettingsScreenTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        Start();
    }

    // A start of the game on the two files, as far as the preparation screen.
    void Start() {
        Platform::SetPrefs(std::make_unique<JsonPrefsStore>(m_Dir / "prefs.json"));
        Platform::SetWindow(std::make_unique<FileWindow>(m_Dir / "window.json"));
        MarkTutorialDone();
        LoadGameScene();
        Seconds(0.5f);
    }
    // The game quits without a word (nothing flushed on the way out) and starts again.
    void Restart() {
        Engine::ResetForTests();
        RegisterGameContent();
        Start();
    }

    static Selectable* Control(const std::string& _Id) {
        for (Selectable* control : FindObjectsOfType<Selectable>(true))
            if (control->GetAutomationId() == _Id) return control;
        return nullptr;
    }
    static bool Shown(const Component* _Control) {
        return _Control && _Control->GetGameObject()->activeInHierarchy();
    }
    static void Tap(const Component* _Component) {
        Input::InjectClick(_Component->GetGameObject()->GetComponent<RectTransform>()->GetWorldCenter());
        Seconds(0.5f);
    }
    static void OpenSettings() {
        Selectable* gear = Control(ControlIds::c_Settings);
        ASSERT_NE(gear, nullptr);
        Tap(gear);
        ASSERT_TRUE(SettingsPopup::Instance()->IsVisible());
    }
    static RecordingAudio& Audio() { return dynamic_cast<RecordingAudio&>(Platform::Sound()); }

    TempDir m_Dir;
};

// What a control shows: a switch on or off, a slider's value.
float ShownValue(const Selectable* _Control) {
    if (const auto* toggle = dynamic_cast<const Toggle*>(_Control)) return toggle->IsOn() ? 1.f : 0.f;
    return dynamic_cast<const Slider*>(_Control)->GetValue();
}

bool VibrationPlays() {
    auto& haptics = dynamic_cast<RecordingHaptics&>(Platform::Haptic());
    haptics.Clear();
    VibrationManager::Instance()->PlayLightHaptic();
    Application::Step(1.f / 60.f);
    return haptics.LightCount() == 1;
}
} // namespace

TEST_F(SettingsScreenTest, EachSettingAppliesAtTheTapAndIsKeptAcrossARestart) {
    struct Case {
        const char* control;
        // A tap on the control's middle: a switch turns, a slider goes to its middle (50).
        float shownAfterTap;
        // Whether the game works by the setting as the tap left it.
        std::function<bool()> applied;
    };
    const Case cases[] = {
        {ControlIds::c_MusicVolume, 50.f, [] { return Audio().BusVolume(AudioBus::MUSIC) < 1.f; }},
        {ControlIds::c_EffectsVolume, 50.f, [] { return Audio().BusVolume(AudioBus::EFFECTS) < 1.f; }},
        // A fresh install does not vibrate.
        {ControlIds::c_VibrationSwitch, 1.f, [] { return VibrationPlays(); }},
        {ControlIds::c_FullscreenSwitch, 1.f, [] { return Platform::Window().IsFullscreen(); }},
        {ControlIds::c_FocusPauseSwitch, 0.f, [] { return !Platform::Window().PausesOnFocusLoss(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.control);
        Restart();
        OpenSettings();
        Selectable* control = Control(c.control);
        ASSERT_TRUE(Shown(control));
        EXPECT_FALSE(c.applied()) << "applied before the tap";
        Tap(control);
        EXPECT_EQ(ShownValue(control), c.shownAfterTap);
        EXPECT_TRUE(c.applied()) << "not applied at the tap";

        Restart();
        EXPECT_TRUE(c.applied()) << "not kept";
        OpenSettings();
        EXPECT_EQ(ShownValue(Control(c.control)), c.shownAfterTap)
            << "the screen does not show what was kept";
        // Back to a fresh install for the next setting.
        std::filesystem::remove(m_Dir / "prefs.json");
        std::filesystem::remove(m_Dir / "window.json");
    }
}

TEST_F(SettingsScreenTest, ALanguageIsListedByItsOwnNameSpokenAtTheTapAndKept) {
    OpenSettings();
    std::vector<std::string> names;
    for (const LanguageInfo& language : Texts::Languages()) {
        const Selectable* choice = Control(ControlIds::LanguageChoice(language.code));
        ASSERT_TRUE(Shown(choice)) << language.code;
        names.push_back(choice->GetGameObject()->GetComponentInChildren<Text>()->GetText());
    }
    EXPECT_EQ(names, (std::vector<std::string>{"English", "Deutsch", "Français"}));
    Tap(Control(ControlIds::LanguageChoice("de")));
    EXPECT_EQ(Texts::Language(), "de");
    // Kept: the next start, which follows the kept choice before the system's, speaks it too.
    Restart();
    Texts::SetLanguage(Texts::c_English);
    LanguageChoice::Apply("");
    EXPECT_EQ(Texts::Language(), "de");
    Texts::SetLanguage(Texts::c_English);
}

TEST_F(SettingsScreenTest, TheVibrationRowIsThereOnlyWhileSomethingCanVibrate) {
    Haptics().SetAvailable(false);
    OpenSettings();
    Selectable* vibration = Control(ControlIds::c_VibrationSwitch);
    ASSERT_NE(vibration, nullptr);
    EXPECT_FALSE(Shown(vibration));
    // The rows below it move up into its place.
    const Selectable* fullscreen = Control(ControlIds::c_FullscreenSwitch);
    const float withoutRow = fullscreen->GetGameObject()->GetComponent<RectTransform>()->GetWorldCenter().y;

    // A controller plugged in while the screen shows.
    Haptics().SetAvailable(true);
    Seconds(0.1f);
    EXPECT_TRUE(Shown(vibration));
    EXPECT_LT(fullscreen->GetGameObject()->GetComponent<RectTransform>()->GetWorldCenter().y, withoutRow);
    Haptics().SetAvailable(false);
    Seconds(0.1f);
    EXPECT_FALSE(Shown(vibration));
}

TEST_F(SettingsScreenTest, WithoutAWindowToFillTheDisplayThereIsNoFullscreenRow) {
    Platform::SetWindow(std::make_unique<MemoryGameWindow>());
    OpenSettings();
    EXPECT_FALSE(Shown(Control(ControlIds::c_FullscreenSwitch)));
    EXPECT_TRUE(Shown(Control(ControlIds::c_FocusPauseSwitch)));
}
