/*
 * Hands out references to the services held in static slots, each getter going through one shared
 * check for an empty slot. The setters take ownership, and the service being replaced is destroyed
 * during the assignment. Audio needs more than a swap, because its mute state has to follow the
 * window focus.
 */
#include "engine/platform/Platform.h"

#include <cstdio>
#include <cstdlib>

#include "engine/core/Application.h"

namespace {
template <class T> T& Installed(const std::unique_ptr<T>& _Service, const char* _Name) {
    if (!_Service) {
        std::fprintf(stderr,
                     "lanebreaker: no %s is installed (the program installs the desktop services at "
                     "start-up; tests call Platform::InstallTestDoubles)\n",
                     _Name);
        std::fflush(stderr);
        std::abort();
    }
    return *_Service;
}
} // namespace

PrefsStore& Platform::Prefs() {
    return Installed(s_Prefs, "prefs store");
}

Haptics& Platform::Haptic() {
    return Installed(s_Haptics, "haptics service");
}

Audio& Platform::Sound() {
    return Installed(s_Audio, "audio service");
}

PublisherSdk& Platform::Sdk() {
    return Installed(s_Sdk, "publisher SDK");
}

RemoteConfig& Platform::Remote() {
    return Installed(s_RemoteConfig, "remote configuration");
}

GameWindow& Platform::Window() {
    return Installed(s_Window, "window settings service");
}

void Platform::SetPrefs(std::unique_ptr<PrefsStore> _Prefs) {
    s_Prefs = std::move(_Prefs);
    // Counts each call, one passing null included; Reset leaves the number alone, so it never goes
    // back.
    ++s_PrefsInstalls;
}
void Platform::SetHaptics(std::unique_ptr<Haptics> _Haptics) {
    s_Haptics = std::move(_Haptics);
}
void Platform::SetAudio(std::unique_ptr<Audio> _Audio) {
    s_Audio = std::move(_Audio);
    // The game is not heard while the player is away from its window: whichever audio is
    // installed follows the focus the frame sees, the same the match pause follows.
    Application::onFocusChanged.Unsubscribe(&s_Audio);
    if (!s_Audio) return;
    // Focus may already be lost at this point, so the present state is applied now and the
    // subscription handles later changes.
    s_Audio->SetMuted(!Application::IsFocused());
    Application::onFocusChanged.Subscribe(&s_Audio, [](bool _Focused) {
        // Looks the slot up on every event instead of capturing a pointer: Reset empties it
        // without unsubscribing, so this handler can outlive the audio.
        if (s_Audio) s_Audio->SetMuted(!_Focused);
    });
}
void Platform::SetSdk(std::unique_ptr<PublisherSdk> _Sdk) {
    s_Sdk = std::move(_Sdk);
}
void Platform::SetRemoteConfig(std::unique_ptr<RemoteConfig> _RemoteConfig) {
    s_RemoteConfig = std::move(_RemoteConfig);
}

void Platform::SetWindow(std::unique_ptr<GameWindow> _Window) {
    s_Window = std::move(_Window);
}

void Platform::Reset() {
    s_Prefs.reset();
    s_Haptics.reset();
    s_Audio.reset();
    s_Sdk.reset();
    s_RemoteConfig.reset();
    s_Window.reset();
}

void Platform::Tick() {
    // An SDK is required here and a missing one aborts, whereas a missing audio service is just
    // skipped.
    Sdk().Tick();
    if (s_Audio) s_Audio->Tick();
}

void Platform::Shutdown() {
    Prefs().Save();
}
