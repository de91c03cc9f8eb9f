// The progress file: any bytes at its path load without harm; a file the store cannot use is
// kept, byte for byte, beside it; and what was loaded comes back unchanged from a save and a
// fresh load.
#include <cmath>
#include <cstring>
#include <optional>
#include <set>

#include <nlohmann/json.hpp>

#include "FuzzSupport.h"
#include "engine/core/Log.h"
#include "engine/platform/JsonPrefsStore.h"
#include "engine/platform/MemoryPrefsStore.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {
// Every key the file could hold: those of its three sections, when it parses at all.
std::set<std::string> CandidateKeys(const std::string& _Bytes) {
    std::set<std::string> keys;
    const json root = json::parse(_Bytes, nullptr, false);
    if (!root.is_object()) return keys;
    for (const char* section : {"int", "float", "string"})
        if (auto it = root.find(section); it != root.end() && it->is_object())
            for (const auto& [key, value] : it->items())
                keys.insert(key);
    return keys;
}

bool SameFloat(float _A, float _B) {
    return std::memcmp(&_A, &_B, sizeof _A) == 0 || (std::isnan(_A) && std::isnan(_B));
}

void ExpectSame(const PrefsStore& _Before, const PrefsStore& _After, const std::string& _Key) {
    const auto type = _Before.TypeOf(_Key);
    if (type != _After.TypeOf(_Key)) FuzzSupport::Fail("key \"" + _Key + "\" changed type or went missing");
    if (!type) return;
    switch (*type) {
    case PrefsType::INT:
        if (_Before.GetInt(_Key, 0) != _After.GetInt(_Key, 1))
            FuzzSupport::Fail("int \"" + _Key + "\" changed");
        break;
    case PrefsType::FLOAT:
        if (!SameFloat(_Before.GetFloat(_Key, 0.f), _After.GetFloat(_Key, 1.f)))
            FuzzSupport::Fail("float \"" + _Key + "\" changed");
        break;
    case PrefsType::STRING:
        if (_Before.GetString(_Key, "") != _After.GetString(_Key, "x"))
            FuzzSupport::Fail("string \"" + _Key + "\" changed");
        break;
    }
}
// The values of _Keys in _Store, kept once the store itself is gone.
MemoryPrefsStore Snapshot(const PrefsStore& _Store, const std::set<std::string>& _Keys) {
    MemoryPrefsStore copy;
    for (const std::string& key : _Keys) {
        const auto type = _Store.TypeOf(key);
        if (type == PrefsType::INT) copy.SetInt(key, _Store.GetInt(key, 0));
        if (type == PrefsType::FLOAT) copy.SetFloat(key, _Store.GetFloat(key, 0.f));
        if (type == PrefsType::STRING) copy.SetString(key, _Store.GetString(key, ""));
    }
    return copy;
}
} // namespace

// With LB_FUZZ_SAVE_PREFS=<path>, saves there a progress file of every kind of value, as the
// store writes it (a seed for the corpus), and stops.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    const char* seed = std::getenv("LB_FUZZ_SAVE_PREFS");
    if (!seed) return 0;
    JsonPrefsStore store(seed);
    store.SetInt("TutoDragAndDrop", 1);
    store.SetInt("XP", 2147483647);
    store.SetInt("Gold", -5);
    store.SetFloat("BalancingLevel_Attack", 0.1f);
    store.SetFloat("Tiny", 1e-45f);
    store.SetFloat("Big", -3.4e38f);
    store.SetFloat("NotANumber", std::nanf(""));
    store.SetFloat("Up", INFINITY);
    store.SetFloat("Down", -INFINITY);
    store.SetString("PlayerPseudo", "Zo\xC3\xAB \xF0\x9F\x98\x80 \"<color=red>\"");
    store.SetString("Card_0", "Cannon");
    store.SetString("Empty", "");
    std::exit(store.Save() ? 0 : 1);
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* _Data, std::size_t _Size) {
    const fs::path folder = FuzzSupport::Scratch() / "prefs";
    std::error_code ec;
    fs::remove_all(folder, ec);
    fs::create_directories(folder);
    const fs::path path = folder / "prefs.json";
    const std::string bytes = FuzzSupport::Bytes(_Data, _Size);
    FuzzSupport::WriteFile(path, bytes);

    LogCapture quiet;
    std::optional<JsonPrefsStore> store(std::in_place, path);
    JsonPrefsStore& loaded = *store;
    if (!loaded.KeepsProgress()) FuzzSupport::Fail("a regular file at the path was refused");
    // Moved aside or not, the player's bytes are still on disk.
    std::string kept;
    for (const fs::path& candidate : {path, fs::path(path.string() + ".bad")}) {
        std::ifstream in(candidate, std::ios::binary);
        if (!in) continue;
        kept.assign(std::istreambuf_iterator<char>(in), {});
        if (kept == bytes) break;
    }
    if (kept != bytes) FuzzSupport::Fail("the file's bytes are neither kept in place nor set aside");

    const std::set<std::string> keys = CandidateKeys(bytes);
    // A change and its undo: the store has something to save, and holds what it loaded.
    loaded.SetInt("fuzz.marker", 0);
    loaded.DeleteKey("fuzz.marker");
    if (!loaded.Save()) FuzzSupport::Fail("saving what was loaded failed");
    // The file is held by the store that has it open: the reload is the next run's.
    const MemoryPrefsStore before = Snapshot(loaded, keys);
    store.reset();

    LogCapture reading;
    JsonPrefsStore reloaded(path);
    // What the store writes, it reads back without a word.
    if (reading.Count(LogLevel::WARNING) + reading.Count(LogLevel::ERROR) > 0)
        FuzzSupport::Fail("reading the saved file said: " + reading.Lines().front().message);
    for (const std::string& key : keys)
        ExpectSame(before, reloaded, key);
    // Nothing appeared that was not in the file.
    const std::set<std::string> saved = [&] {
        std::ifstream in(path, std::ios::binary);
        return CandidateKeys(std::string(std::istreambuf_iterator<char>(in), {}));
    }();
    for (const std::string& key : saved)
        if (!keys.count(key)) FuzzSupport::Fail("the save holds a key \"" + key + "\" the file did not");
    return 0;
}
