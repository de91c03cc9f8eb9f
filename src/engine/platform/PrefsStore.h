#pragma once
// PrefsStore: the persistent key-value store that holds all of the player's progress (ints,
// floats and strings). Reach the installed one through Platform::Prefs().
//
// Contract for every implementation:
// - A key holds one value of one type; setting it with another type replaces it. Reading it as
//   another type yields the caller's default, as reading an absent key does; TypeOf says which
//   type a key holds, so no caller has to guess it from defaults.
// - A write is visible to every later read at once; it reaches storage at the next Save (the app
//   also saves on a normal quit).
// - Ints are 32-bit. Floats read back bit-identical after a save and reload.
// - Main thread only.
#include <optional>
#include <string>
#include <string_view>

enum class PrefsType { INT, FLOAT, STRING };

// Why progress cannot be kept, as a kind (the words a developer reads are SaveProblem's).
enum class SaveTrouble {
    None,
    DiskFull,
    ReadOnly,
    MayNotWrite,
    MayNotRead,
    DiskError,
    NotAFile,
    SomethingInTheWay,
    FolderCannotBeMade,
    HeldByAnotherCopy,
    DamagedFileInTheWay,
    TooManyDamagedFiles,
    Other,
};

class PrefsStore {
public:
    virtual ~PrefsStore() = default;

    virtual bool HasKey(std::string_view _Key) const = 0;
    // The type of the value under _Key; none when the key is absent.
    virtual std::optional<PrefsType> TypeOf(std::string_view _Key) const = 0;
    // Removing an absent key does nothing.
    virtual void DeleteKey(std::string_view _Key) = 0;
    virtual void DeleteAll() = 0;

    virtual int GetInt(std::string_view _Key, int _DefaultValue) const = 0;
    virtual void SetInt(std::string_view _Key, int _Value) = 0;
    virtual float GetFloat(std::string_view _Key, float _DefaultValue) const = 0;
    virtual void SetFloat(std::string_view _Key, float _Value) = 0;
    virtual std::string GetString(std::string_view _Key, std::string_view _DefaultValue) const = 0;
    virtual void SetString(std::string_view _Key, std::string_view _Value) = 0;

    // Writes every pending change to storage. Returns false when that failed (the failure is
    // logged and the values stay in memory, so a later Save can still succeed).
    virtual bool Save() = 0;
    // Why progress is not being kept, in a few words a player can read after "Progress cannot be
    // saved: " ("the disk is full"); empty while it is. A failed Save sets it and a successful
    // one clears it; a store that cannot keep progress at all says why from its creation on.
    virtual std::string SaveProblem() const = 0;
    // The same, as a kind the game can put in the player's language (None while saves go
    // through; Other for a system error it has no words of its own for).
    virtual SaveTrouble SaveTroubleKind() const = 0;
};
