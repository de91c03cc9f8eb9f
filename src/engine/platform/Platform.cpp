#include "engine/platform/Platform.h"

#include "engine/platform/FakePublisherSdk.h"
#include "engine/platform/MemoryPrefsStore.h"
#include "engine/platform/MemoryRemoteConfig.h"
#include "engine/platform/RecordingHaptics.h"

PrefsStore& Platform::Prefs() {
    if (!s_Prefs) s_Prefs = std::make_unique<MemoryPrefsStore>();
    return *s_Prefs;
}

Haptics& Platform::Haptic() {
    if (!s_Haptics) s_Haptics = std::make_unique<RecordingHaptics>();
    return *s_Haptics;
}

PublisherSdk& Platform::Sdk() {
    if (!s_Sdk) s_Sdk = std::make_unique<FakePublisherSdk>();
    return *s_Sdk;
}

RemoteConfig& Platform::Remote() {
    if (!s_RemoteConfig) s_RemoteConfig = std::make_unique<MemoryRemoteConfig>();
    return *s_RemoteConfig;
}

// A null service is made lazily on first use, so setting null is all a reset needs.
void Platform::SetPrefs(std::unique_ptr<PrefsStore> _Prefs) {
    s_Prefs = std::move(_Prefs);
}
void Platform::SetHaptics(std::unique_ptr<Haptics> _Haptics) {
    s_Haptics = std::move(_Haptics);
}
void Platform::SetSdk(std::unique_ptr<PublisherSdk> _Sdk) {
    s_Sdk = std::move(_Sdk);
}
void Platform::SetRemoteConfig(std::unique_ptr<RemoteConfig> _RemoteConfig) {
    s_RemoteConfig = std::move(_RemoteConfig);
}

void Platform::Reset() {
    s_Prefs.reset();
    s_Haptics.reset();
    s_Sdk.reset();
    s_RemoteConfig.reset();
}

void Platform::Tick() {
    Sdk().Tick();
}

void Platform::Shutdown() {
    Prefs().Save();
}
