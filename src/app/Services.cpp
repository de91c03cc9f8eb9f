#include "app/Services.h"

#include <memory>

#include "engine/audio/MixerAudio.h"
#include "engine/audio/SoundLibrary.h"
#include "engine/audio/WavFileOutput.h"
#include "engine/backend/sdl/SdlAudioOutput.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/platform/AssetFolder.h"
#include "engine/platform/DesktopPublisherSdk.h"
#include "engine/platform/FileRemoteConfig.h"
#include "engine/platform/JsonPrefsStore.h"
#include "engine/platform/MemoryGameWindow.h"
#include "engine/platform/NullAudio.h"
#include "engine/platform/NullHaptics.h"
#include "engine/platform/Platform.h"
#include "engine/platform/RegularFile.h"

namespace fs = std::filesystem;

namespace {
// "is a FIFO (named pipe), not a regular file" -> "is a FIFO (named pipe), not a folder".
std::string NotAFolder(std::string _Why) {
    const std::string regular = ", not a regular file";
    if (_Why.size() > regular.size() &&
        _Why.compare(_Why.size() - regular.size(), regular.size(), regular) == 0)
        _Why.resize(_Why.size() - regular.size());
    return _Why + ", not a folder";
}
} // namespace

std::optional<fs::path> FindAssetsRoot(const std::string& _Requested, const fs::path& _Executable,
                                       std::string& _Error) {
    std::error_code ec;
    if (!_Requested.empty()) {
        const fs::path requested(_Requested);
        if (fs::is_directory(requested, ec)) return requested;
        if (!RegularFile::Exists(requested))
            _Error = "the assets folder \"" + _Requested + "\" does not exist";
        else if (std::string why = RegularFile::WhyNotRegular(requested); !why.empty())
            _Error =
                "the assets folder \"" + _Requested + "\" " + NotAFolder(why) + " (--assets needs a folder)";
        else
            _Error =
                "the assets folder \"" + _Requested + "\" is a file, not a folder (--assets needs a folder)";
        return std::nullopt;
    }
    if (_Executable.empty()) {
        _Error = "cannot tell where the game is installed, so not where its assets are; name their "
                 "folder with --assets DIR";
        return std::nullopt;
    }
    const fs::path installed = _Executable.parent_path().parent_path() / "share" / "lanebreaker" / "assets";
    if (fs::is_directory(installed, ec)) return installed;
    const fs::path build = AssetFolder::BuildFolderRoot(_Executable);
    if (fs::is_directory(build, ec)) return build;
    _Error = "cannot find the game's assets (looked in " + installed.string() + " and " + build.string() +
             "); name their folder with --assets DIR";
    return std::nullopt;
}

fs::path FindWindowIcon(const fs::path& _AssetsRoot) {
    fs::path root = _AssetsRoot.lexically_normal();
    // "assets/" names the folder "assets" too.
    if (!root.has_filename()) root = root.parent_path();
    // A build folder's assets are a link to the source tree's, beside which the icon is.
    std::error_code ec;
    const fs::path source = fs::canonical(root, ec);
    const fs::path candidates[] = {
        root.parent_path().parent_path() / "icons" / "hicolor" / "scalable" / "apps" / "lanebreaker.svg",
        root.parent_path() / "packaging" / "linux" / "lanebreaker.svg",
        ec ? fs::path() : source.parent_path() / "packaging" / "linux" / "lanebreaker.svg",
    };
    for (const fs::path& icon : candidates)
        if (fs::is_regular_file(icon, ec)) return icon;
    return {};
}

void InstallDesktopServices(const LaunchOptions& _Options) {
    const fs::path prefs =
        _Options.prefsPath.empty() ? JsonPrefsStore::DefaultPath() : fs::path(_Options.prefsPath);
    Platform::SetPrefs(std::make_unique<JsonPrefsStore>(prefs));
    const fs::path remote = _Options.remoteConfigPath.empty() ? FileRemoteConfig::PathBeside(prefs)
                                                              : fs::path(_Options.remoteConfigPath);
    Platform::SetRemoteConfig(std::make_unique<FileRemoteConfig>(remote));
    Platform::SetSdk(std::make_unique<DesktopPublisherSdk>());
    // Nothing to vibrate headless; a windowed run puts the game controllers' rumble in place.
    Platform::SetHaptics(std::make_unique<NullHaptics>());
    // Silence until InstallAudio finds something to play to.
    Platform::SetAudio(std::make_unique<NullAudio>());
    // No window yet: a windowed run puts its own in place once the window is open.
    Platform::SetWindow(std::make_unique<MemoryGameWindow>());
    Application::AddFrameHook([] { Platform::Tick(); });
    // A normal quit (window closed, --frames reached, a stop signal) keeps the progress.
    Application::SetQuitCallback([] { Platform::Shutdown(); });
}

bool InstallAudio(const LaunchOptions& _Options, bool _Device, std::uint64_t _Seed, std::string& _Error) {
    std::unique_ptr<AudioOutput> output;
    if (!_Options.audioOutPath.empty()) {
        auto file = std::make_unique<WavFileOutput>();
        if (!file->Open(_Options.audioOutPath, _Error)) return false;
        output = std::move(file);
    } else if (_Device) {
        std::string why;
        std::unique_ptr<SdlAudioOutput> device = SdlAudioOutput::Open(why);
        if (!device) {
            Log::Warning("Audio: " + why + "; the game plays silent");
            return true;
        }
        Log::Debug("Audio driver: " + device->DriverName());
        output = std::move(device);
    } else {
        return true; // headless: the silence stays
    }
    // Made at start-up from the recipes; one that is broken is named and plays as silence.
    Platform::SetAudio(std::make_unique<MixerAudio>(SoundLibrary::Load().bank, std::move(output), _Seed));
    return true;
}

void UninstallDesktopServices() {
    Application::ClearFrameHooks();
    Application::SetQuitCallback(nullptr);
    Platform::Reset();
}
