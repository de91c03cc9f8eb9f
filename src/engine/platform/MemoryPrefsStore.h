#pragma once
// MemoryPrefsStore: a PrefsStore that lives only in memory. It is the tests' double (see
// Platform::InstallTestDoubles) and the value table behind JsonPrefsStore.
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <variant>

#include "engine/platform/PrefsStore.h"

// One stored value; the alternative is the key's type.
using PrefsValue = std::variant<int, float, std::string>;
using PrefsTable = std::map<std::string, PrefsValue, std::less<>>;

class MemoryPrefsStore final : public PrefsStore {
public:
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

    // Nothing to write; counts the calls so tests can check when the game flushes.
    bool Save() override;
    int SaveCount() const { return m_SaveCount; }
    std::string SaveProblem() const override { return m_FailingSaves; }
    SaveTrouble SaveTroubleKind() const override { return m_FailingKind; }
    // For tests: every Save fails for this reason from now on (None: saves succeed again).
    void FailSaves(SaveTrouble _Kind, std::string _Problem) {
        m_FailingKind = _Kind;
        m_FailingSaves = _Kind == SaveTrouble::None ? std::string() : std::move(_Problem);
    }

    // Every key in key order, for stores that persist the table.
    const PrefsTable& Values() const { return m_Values; }

private:
    void Put(std::string_view _Key, PrefsValue _Value);
    template <class T> const T* Find(std::string_view _Key) const;

    PrefsTable m_Values;
    int m_SaveCount = 0;
    std::string m_FailingSaves;
    SaveTrouble m_FailingKind = SaveTrouble::None;
};
