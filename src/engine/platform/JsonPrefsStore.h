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
// Loading never loses progress silently: a file that cannot be read or parsed (a number too large
// for a double included), or whose top level or a section is not an object, is moved aside with a
// warning naming where it went, and the store starts empty. Each such file is kept: the first as
// "<file>.bad", later ones as "<file>.bad.1", "<file>.bad.2"... A single value of the wrong type,
// or an unknown section, is skipped with a warning naming it; the rest of the file still loads,
// and the first save keeps a copy of the file under the next such name before replacing it. A
// file the game may not read (its permissions) is the player's choice, not damage: it is refused
// as below and left where it is.
//
// Only a regular file is read, moved or replaced. Anything else at the path (a folder, a FIFO, a
// device such as /dev/null, a dangling link) is refused with one warning saying what it is: it is
// touched in no way, and the store keeps this run's progress in memory only (Save does nothing
// and returns false). The same holds when an unusable file cannot be moved aside.
//
// Save writes atomically (a temporary "<file>.tmp.<process id>" in the same folder, flushed to
// disk, then renamed over the old file), so a crash mid-save leaves the previous file intact; a
// temporary file left by such a crash is removed at the next start. The new file keeps the old
// one's permissions.
//
// One copy of the game at a time keeps a progress file: the store holds an advisory lock (flock)
// on the file for as long as it lives, moved onto each new file a save puts in its place, and the
// kernel drops it when the process ends, however it ends. A store that finds the file held by
// another copy reads it but never writes, moves or cleans up anything beside it: it plays on
// without saving and says so in one warning, and its SaveProblem tells the player. Playing on
// rather than stopping is what a player who started the game twice expects: the window they are
// looking at says what is wrong, where an exit would only say it on a terminal they never see,
// and closing the other copy is theirs to choose. A store that started with no file at all makes
// it without replacing one: should another copy have made it meanwhile, the later one stops
// saving the same way. A file system without locks is saved as before, unguarded.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <sys/types.h>

#include "engine/platform/MemoryPrefsStore.h"

class JsonPrefsStore final : public PrefsStore {
public:
    // Loads the file at _Path if there is one.
    explicit JsonPrefsStore(std::filesystem::path _Path);
    ~JsonPrefsStore() override;
    JsonPrefsStore(const JsonPrefsStore&) = delete;
    JsonPrefsStore& operator=(const JsonPrefsStore&) = delete;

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
    std::string SaveProblem() const override { return m_Problem.words; }
    SaveTrouble SaveTroubleKind() const override { return m_Problem.kind; }

    // Why progress is not kept: its kind and a developer's words for it.
    struct Problem {
        SaveTrouble kind = SaveTrouble::None;
        std::string words;
    };

    const std::filesystem::path& Path() const { return m_Path; }
    bool HasPendingChanges() const { return m_Dirty; }
    // False when the path was refused or another copy of the game holds the file: this run's
    // progress lives in memory only.
    bool KeepsProgress() const { return !m_Refused && !m_Held; }

    // How many unusable files are kept beside the prefs before they are no longer set aside.
    static constexpr int c_MaxBadFiles = 1000;

    // $XDG_DATA_HOME/lanebreaker/prefs.json, else $HOME/.local/share/lanebreaker/prefs.json;
    // with neither set, lanebreaker/prefs.json in the working folder, made absolute and named in
    // a warning so that progress never lands somewhere unsaid.
    static std::filesystem::path DefaultPath();
    // The same from given variable values (null or empty counts as unset; a relative
    // XDG_DATA_HOME is ignored, as the XDG rules ask). With neither set: lanebreaker/prefs.json
    // in the working folder.
    static std::filesystem::path DefaultPathFrom(const char* _XdgDataHome, const char* _Home);

private:
    void Load();
    // Makes a kept file under _Bad; false with EEXIST in _Errno when that name is taken.
    using KeepFunction = std::function<bool(const std::filesystem::path& _Bad, int& _Errno)>;
    // Keeps a file under the first free name of <file>.bad, <file>.bad.1, .2...; none when every
    // name is taken (EEXIST) or the keeping failed (_Errno says why).
    std::optional<std::filesystem::path> KeepUnderFreeName(const KeepFunction& _Keep, int& _Errno) const;
    // Moves the unusable file aside so a later save cannot overwrite the player's progress.
    void SetAside(const std::string& _Reason);
    // Before the first save over a file that held values the game could not use: keeps a copy of
    // it, so that those values are not lost with it.
    bool KeepUnusedValues();
    static bool WriteNewFile(const std::filesystem::path& _Path, const std::string& _Text, mode_t _Mode,
                             int& _Errno);
    static bool WriteAll(int _Fd, const std::string& _Text, int& _Errno);
    void Refuse(const std::string& _What, const Problem& _Problem);
    // Locks the file at the path; false when another copy of the game holds it.
    bool TakeLock();
    // From now on this copy writes nothing; _Line says why.
    void BecomeHeld(const std::string& _Line);
    // Removes what interrupted saves left, never a temporary file a live copy is writing.
    void RemoveStrayTemporary();
    std::filesystem::path TemporaryPath() const;
    static bool MoveWithoutReplacing(const std::filesystem::path& _From, const std::filesystem::path& _To,
                                     int& _Errno);
    std::string Serialize() const;
    bool WriteAtomically(const std::string& _Text);

    std::filesystem::path m_Path;
    MemoryPrefsStore m_Values;
    bool m_Dirty = false;
    bool m_Refused = false;
    // Another copy of the game holds the file.
    bool m_Held = false;
    // The locked file, the one at the path; -1 when none is held.
    int m_LockFd = -1;
    // No file was there to hold: the next save makes one, and replaces none.
    bool m_CreatesFile = false;
    // The loaded file's text while it holds values that were skipped and no copy of it is kept.
    std::optional<std::string> m_UnusedText;
    // Why the last save failed, or why progress is not kept at all; empty while saves succeed.
    Problem m_Problem;
};
