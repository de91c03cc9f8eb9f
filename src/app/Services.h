#pragma once
// Installs the desktop platform services the command line asks for: the assets folder, the prefs
// file, the remote configuration and the publisher SDK.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "app/CommandLine.h"

// Where the game's assets are: _Requested (--assets) when given, else the installed assets
// beside the executable (<prefix>/bin/lanebreaker -> <prefix>/share/lanebreaker/assets), else
// the build folder's link to the source tree's (a run from the build folder: see
// AssetFolder::BuildFolderRoot). None, with one line in _Error, when the requested path is not a
// folder or no assets are found at all.
std::optional<std::filesystem::path>
FindAssetsRoot(const std::string& _Requested, const std::filesystem::path& _Executable, std::string& _Error);
// The game's icon for its window, found from where its assets are: beside the installed assets
// (<prefix>/share/icons/hicolor/scalable/apps/lanebreaker.svg for <prefix>/share/lanebreaker/assets),
// else in the source tree beside its assets (packaging/linux/lanebreaker.svg), which a build
// folder's assets link to. Empty when neither is there.
std::filesystem::path FindWindowIcon(const std::filesystem::path& _AssetsRoot);

// The prefs file, the remote configuration, the publisher SDK, haptics, the per-frame tick and the save on
// a normal quit. The assets root must be set before.
void InstallDesktopServices(const LaunchOptions& _Options);
// The audio, in place of the silence InstallDesktopServices starts with: the mix written to the
// --audio-out file when one is named, else the desktop's device when _Device (a window) and it
// opens (a device that does not is one warning and silence). _Seed varies repeated sounds. False,
// with one line in _Error, when the --audio-out file cannot be written.
bool InstallAudio(const LaunchOptions& _Options, bool _Device, std::uint64_t _Seed, std::string& _Error);
// Back to no services at all, with no frame hook nor quit callback left installed (tests run the
// program in-process).
void UninstallDesktopServices();
