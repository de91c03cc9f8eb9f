#pragma once
// JsonPrefsStore: the desktop PrefsStore, kept in one JSON file in the user's data folder.
//
// File format (UTF-8, pretty-printed, keys sorted), one section per value type:
//
//   { "int":    { "WinCount": 3, "Player_Level": 1 },
//     "float":  { "BalancingLevel_Attack": 0.5 },
//     "string": { "PlayerPseudo": "Player_4242", "Card_0": "Cannon" } }
//
// Every section is optional. Floats are written with enough digits to read back bit-identical;
// the non-finite ones, which JSON cannot hold as numbers, are written as the strings "NaN",
// "Infinity" and "-Infinity" in the float section.
//
// Loading never loses progress silently: a file that cannot be read or parsed, or whose top level
// or a section is not an object, is moved aside to "<file>.bad" (replacing an older one) with a
// warning, and the store starts empty. A single value of the wrong type, or an unknown section,
// is skipped with a warning naming it; the rest of the file still loads.
//
// Save writes atomically (a temporary file in the same folder, flushed to disk, then renamed over
// the old file), so a crash mid-save leaves the previous file intact.
#include <filesystem>

#include "engine/platform/MemoryPrefsStore.h"

class JsonPrefsStore final : public PrefsStore {
public:
    // Loads the file at _Path if there is one.
    explicit JsonPrefsStore(std::filesystem::path _Path);

    bool HasKey(std::string_view _Key) const override;
    std::optional<PrefsType> TypeOf(std::string_view _Key) const override;
    void DeleteKey(std::string_view _Key) override;
    void DeleteAll() override;

    int GetInt(std::string_view _Key, int _DefaultValue) const override;
    void SetInt(std::string_view _Key, int _Value) override;
    float GetFloat(std::string_view _Key, float _DefaultValue) const override;
    void SetFloat(std::string_view _Key, float _Value) override;
    std::string GetString(std::string_view _Key, std::string_view _DefaultValue) const override;
    void SetString(std::string_view _Key, std::string_view _Value) override;

    // Writes the file if anything changed since the last load or successful save; creates the
    // folder. A failure is an error line, and the changes stay pending for the next Save.
    bool Save() override;

    const std::filesystem::path& Path() const { return m_Path; }
    bool HasPendingChanges() const { return m_Dirty; }

    // $XDG_DATA_HOME/lanebreaker/prefs.json, else $HOME/.local/share/lanebreaker/prefs.json.
    static std::filesystem::path DefaultPath();
    // The same from given variable values (null or empty counts as unset; a relative
    // XDG_DATA_HOME is ignored, as the XDG rules ask). With neither set: lanebreaker/prefs.json
    // in the working folder.
    static std::filesystem::path DefaultPathFrom(const char* _XdgDataHome, const char* _Home);

private:
    void Load();
    // Moves the unusable file aside so a later save cannot overwrite the player's progress.
    void SetAside(const std::string& _Reason);
    std::string Serialize() const;
    bool WriteAtomically(const std::string& _Text);

    std::filesystem::path m_Path;
    MemoryPrefsStore m_Values;
    bool m_Dirty = false;
};
