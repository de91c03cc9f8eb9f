/*
 * Loads the remote values once, in the constructor, and answers lookups from that map afterwards;
 * any failure leaves the map empty, so callers get their defaults.
 */
#include "engine/platform/FileRemoteConfig.h"

#include "engine/core/Log.h"
#include "engine/platform/JsonFile.h"

namespace fs = std::filesystem;

FileRemoteConfig::FileRemoteConfig(const fs::path& _Path) {
    const std::string where = "remote config " + _Path.string() + ": ";
    const JsonFile::Result file = JsonFile::Read(_Path);
    if (file.status == JsonFile::Status::MISSING) {
        Log::Debug(where + "no file; no remote values");
        return;
    }
    if (file.status != JsonFile::Status::OK) {
        Log::Warning(where + file.error + "; no remote values");
        return;
    }
    // Checked before the walk below, since items() on an array would hand out its indexes as keys.
    if (!file.json.is_object()) {
        Log::Warning(where + "not a JSON object; no remote values");
        return;
    }
    for (const auto& [key, value] : file.json.items()) {
        if (value.is_string())
            m_Values.emplace(key, value.get<std::string>());
        else
            Log::Warning(where + "key \"" + key + "\" is not a string; skipped");
    }
}

std::string FileRemoteConfig::GetString(std::string_view _Key, std::string_view _DefaultValue) const {
    auto it = m_Values.find(_Key);
    // A key present with an empty value gives the empty string, not the default.
    return it == m_Values.end() ? std::string(_DefaultValue) : it->second;
}

fs::path FileRemoteConfig::PathBeside(const fs::path& _PrefsPath) {
    // A bare file name has no parent, which gives a path relative to the working directory.
    return _PrefsPath.parent_path() / "remote-config.json";
}
