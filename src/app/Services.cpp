#include "app/Services.h"

#include <cstdio>
#include <filesystem>
#include <memory>

#include "engine/core/Application.h"
#include "engine/platform/AssetFolder.h"
#include "engine/platform/DesktopPublisherSdk.h"
#include "engine/platform/FileRemoteConfig.h"
#include "engine/platform/JsonPrefsStore.h"
#include "engine/platform/Platform.h"

bool InstallDesktopServices(const LaunchOptions& _Options) {
    namespace fs = std::filesystem;
    if (!_Options.assetsDir.empty()) {
        std::error_code ec;
        if (!fs::is_directory(_Options.assetsDir, ec)) {
            std::fprintf(stderr, "lanebreaker: the assets folder \"%s\" does not exist\n",
                         _Options.assetsDir.c_str());
            return false;
        }
        AssetFolder::SetRoot(_Options.assetsDir);
    }
    const fs::path prefs =
        _Options.prefsPath.empty() ? JsonPrefsStore::DefaultPath() : fs::path(_Options.prefsPath);
    Platform::SetPrefs(std::make_unique<JsonPrefsStore>(prefs));
    const fs::path remote = _Options.remoteConfigPath.empty() ? FileRemoteConfig::PathBeside(prefs)
                                                              : fs::path(_Options.remoteConfigPath);
    Platform::SetRemoteConfig(std::make_unique<FileRemoteConfig>(remote));
    Platform::SetSdk(std::make_unique<DesktopPublisherSdk>());
    Application::AddFrameHook([] { Platform::Tick(); });
    // A normal quit (window closed, --frames reached, autoplay done) keeps the progress.
    Application::SetQuitCallback([] { Platform::Shutdown(); });
    return true;
}

void UninstallDesktopServices() {
    Application::ClearFrameHooks();
    Application::SetQuitCallback(nullptr);
    Platform::Reset();
    AssetFolder::SetRoot(LB_SOURCE_ASSETS_DIR);
}
