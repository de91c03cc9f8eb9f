// Kept apart from Platform.cpp so that the registry itself never makes a double on its own.
#include "engine/platform/FakePublisherSdk.h"
#include "engine/platform/MemoryGameWindow.h"
#include "engine/platform/MemoryPrefsStore.h"
#include "engine/platform/MemoryRemoteConfig.h"
#include "engine/platform/Platform.h"
#include "engine/platform/RecordingAudio.h"
#include "engine/platform/RecordingHaptics.h"

void Platform::InstallTestDoubles() {
    SetPrefs(std::make_unique<MemoryPrefsStore>());
    SetHaptics(std::make_unique<RecordingHaptics>());
    SetAudio(std::make_unique<RecordingAudio>());
    SetSdk(std::make_unique<FakePublisherSdk>());
    SetRemoteConfig(std::make_unique<MemoryRemoteConfig>());
    SetWindow(std::make_unique<MemoryGameWindow>());
}
