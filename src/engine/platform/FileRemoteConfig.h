#pragma once
// FileRemoteConfig: the desktop remote configuration, read once from a local remote-config.json,
// a flat JSON object of strings: { "Leaderboard": "0" }.
//
// It is ready at once. A missing file means no remote values (a debug line); a file that does not
// parse or is not an object is a warning and no values; a value that is not a string is a
// warning naming its key and is skipped.
#include <filesystem>
#include <map>

#include "engine/platform/RemoteConfig.h"

class FileRemoteConfig final : public RemoteConfig {
public:
    explicit FileRemoteConfig(const std::filesystem::path& _Path);

    bool IsReady() const override { return true; }
    std::string GetString(std::string_view _Key, std::string_view _DefaultValue) const override;

    // remote-config.json in the folder of the prefs file.
    static std::filesystem::path PathBeside(const std::filesystem::path& _PrefsPath);

private:
    std::map<std::string, std::string, std::less<>> m_Values;
};
