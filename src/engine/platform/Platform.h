#pragma once
// Platform: where the game reaches the device services (prefs store, haptics, publisher SDK,
// remote configuration). The app installs the desktop ones at start-up; until then, and after
// Reset, each is its in-memory test double, so tests and tools need no set-up.
//
// Install services before any scene runs: references handed out earlier dangle once a service
// is replaced. Main thread only.
#include <memory>

#include "engine/platform/Haptics.h"
#include "engine/platform/PrefsStore.h"
#include "engine/platform/PublisherSdk.h"
#include "engine/platform/RemoteConfig.h"

class Platform final {
public:
    static PrefsStore& Prefs();
    static Haptics& Haptic();
    static PublisherSdk& Sdk();
    static RemoteConfig& Remote();

    // Passing null installs a fresh test double.
    static void SetPrefs(std::unique_ptr<PrefsStore> _Prefs);
    static void SetHaptics(std::unique_ptr<Haptics> _Haptics);
    static void SetSdk(std::unique_ptr<PublisherSdk> _Sdk);
    static void SetRemoteConfig(std::unique_ptr<RemoteConfig> _RemoteConfig);

    // Installs fresh test doubles for every service: each test starts from a clean slate.
    static void Reset();
    // Once per frame, from the frame loop.
    static void Tick();
    // On a normal quit: flushes the prefs.
    static void Shutdown();

private:
    static inline std::unique_ptr<PrefsStore> s_Prefs;
    static inline std::unique_ptr<Haptics> s_Haptics;
    static inline std::unique_ptr<PublisherSdk> s_Sdk;
    static inline std::unique_ptr<RemoteConfig> s_RemoteConfig;
};
