#pragma once
// Platform: where the game reaches the device services (prefs store, haptics, audio, publisher
// SDK, remote configuration, the window's settings). The program installs the desktop ones at
// start-up; test fixtures install the in-memory doubles. Nothing is made up on the side: using a
// service that nobody installed is a programming error, so it stops the program with one line
// naming the service, rather than
// quietly keeping the player's progress in memory.
//
// Install services before any scene runs: references handed out earlier dangle once a service
// is replaced. Main thread only.
#include <cstdint>
#include <memory>

#include "engine/platform/Audio.h"
#include "engine/platform/GameWindow.h"
#include "engine/platform/Haptics.h"
#include "engine/platform/PrefsStore.h"
#include "engine/platform/PublisherSdk.h"
#include "engine/platform/RemoteConfig.h"

class Platform final {
public:
    static PrefsStore& Prefs();
    static Haptics& Haptic();
    static Audio& Sound();
    // Whether an audio service is installed: the window's focus changes reach the audio through
    // this, and may come before the services are.
    static bool HasSound() { return s_Audio != nullptr; }
    static PublisherSdk& Sdk();
    static RemoteConfig& Remote();
    static GameWindow& Window();

    // Passing null removes the service.
    static void SetPrefs(std::unique_ptr<PrefsStore> _Prefs);
    // Counts the stores installed so far: what is remembered about one store's values (a warning
    // already given) can tell when another has taken its place, even at the same address.
    static std::uint64_t PrefsInstalls() { return s_PrefsInstalls; }
    static void SetHaptics(std::unique_ptr<Haptics> _Haptics);
    static void SetAudio(std::unique_ptr<Audio> _Audio);
    static void SetSdk(std::unique_ptr<PublisherSdk> _Sdk);
    static void SetRemoteConfig(std::unique_ptr<RemoteConfig> _RemoteConfig);
    static void SetWindow(std::unique_ptr<GameWindow> _Window);

    // For test fixtures: fresh in-memory doubles for every service (MemoryPrefsStore,
    // RecordingHaptics, RecordingAudio, FakePublisherSdk, MemoryRemoteConfig, MemoryGameWindow), so
    // each test starts clean.
    static void InstallTestDoubles();
    // Removes every service.
    static void Reset();
    // Once per frame, from the frame loop: the SDK's tick and the audio's mix.
    static void Tick();
    // On a normal quit: flushes the prefs.
    static void Shutdown();

private:
    static inline std::unique_ptr<PrefsStore> s_Prefs;
    static inline std::uint64_t s_PrefsInstalls = 0;
    static inline std::unique_ptr<Haptics> s_Haptics;
    static inline std::unique_ptr<Audio> s_Audio;
    static inline std::unique_ptr<PublisherSdk> s_Sdk;
    static inline std::unique_ptr<RemoteConfig> s_RemoteConfig;
    static inline std::unique_ptr<GameWindow> s_Window;
};
