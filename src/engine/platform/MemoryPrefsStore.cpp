/*
 * Keeps typed values in one ordered map, where a key has a single entry whatever its type. Setters
 * go through Put and typed getters through Find, so a missing key and a value of another type both
 * yield the caller's default.
 */
#include "engine/platform/MemoryPrefsStore.h"

template <class T> const T* MemoryPrefsStore::Find(std::string_view _Key) const {
    auto it = m_Values.find(_Key);
    // get_if gives null on a type mismatch without converting: after SetInt("a", 3), GetFloat("a",
    // 0.5f) returns 0.5.
    return it == m_Values.end() ? nullptr : std::get_if<T>(&it->second);
}

void MemoryPrefsStore::Put(std::string_view _Key, PrefsValue _Value) {
    auto it = m_Values.find(_Key);
    // Assigning the whole variant lets a key change type; emplace alone would leave an existing
    // value untouched.
    if (it != m_Values.end())
        it->second = std::move(_Value);
    else
        m_Values.emplace(std::string(_Key), std::move(_Value));
}

bool MemoryPrefsStore::HasKey(std::string_view _Key) const {
    return m_Values.find(_Key) != m_Values.end();
}

std::optional<PrefsType> MemoryPrefsStore::TypeOf(std::string_view _Key) const {
    auto it = m_Values.find(_Key);
    if (it == m_Values.end()) return std::nullopt;
    if (std::holds_alternative<int>(it->second)) return PrefsType::INT;
    if (std::holds_alternative<float>(it->second)) return PrefsType::FLOAT;
    // Whatever is neither int nor float lands here, so a new PrefsValue alternative needs its own
    // test above.
    return PrefsType::STRING;
}

void MemoryPrefsStore::DeleteKey(std::string_view _Key) {
    auto it = m_Values.find(_Key);
    if (it != m_Values.end()) m_Values.erase(it);
}

void MemoryPrefsStore::DeleteAll() {
    m_Values.clear();
}

int MemoryPrefsStore::GetInt(std::string_view _Key, int _DefaultValue) const {
    const int* v = Find<int>(_Key);
    return v ? *v : _DefaultValue;
}

void MemoryPrefsStore::SetInt(std::string_view _Key, int _Value) {
    Put(_Key, _Value);
}

float MemoryPrefsStore::GetFloat(std::string_view _Key, float _DefaultValue) const {
    const float* v = Find<float>(_Key);
    return v ? *v : _DefaultValue;
}

void MemoryPrefsStore::SetFloat(std::string_view _Key, float _Value) {
    Put(_Key, _Value);
}

std::string MemoryPrefsStore::GetString(std::string_view _Key, std::string_view _DefaultValue) const {
    const std::string* v = Find<std::string>(_Key);
    return v ? *v : std::string(_DefaultValue);
}

void MemoryPrefsStore::SetString(std::string_view _Key, std::string_view _Value) {
    Put(_Key, std::string(_Value));
}

bool MemoryPrefsStore::Save() {
    // Failing saves count too.
    ++m_SaveCount;
    return m_FailingKind == SaveTrouble::None;
}
