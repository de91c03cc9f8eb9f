#include <gtest/gtest.h>

#include <bit>
#include <climits>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <nlohmann/json.hpp>

#include "TempDir.h"
#include "engine/core/Log.h"
#include "engine/platform/JsonPrefsStore.h"
#include "engine/platform/MemoryPrefsStore.h"

namespace fs = std::filesystem;

// ---- The contract every store keeps, run against both implementations ----

struct StoreKind {
    const char* name;
    std::function<std::unique_ptr<PrefsStore>(const TempDir&)> make;
};

class PrefsContractTest : public testing::TestWithParam<StoreKind> {
protected:
    TempDir m_Dir;
    LogCapture m_Log;
    std::unique_ptr<PrefsStore> m_Store = GetParam().make(m_Dir);
};

TEST_P(PrefsContractTest, AbsentKeysYieldTheCallersDefault) {
    PrefsStore& s = *m_Store;
    EXPECT_FALSE(s.HasKey("WinCount"));
    EXPECT_EQ(s.GetInt("WinCount", 7), 7);
    EXPECT_EQ(s.GetFloat("WinCount", 2.5f), 2.5f);
    EXPECT_EQ(s.GetString("WinCount", "none"), "none");
}

TEST_P(PrefsContractTest, AKeyHoldsOneTypeAndOtherTypesReadAsDefault) {
    PrefsStore& s = *m_Store;
    s.SetInt("Key", 5);
    EXPECT_TRUE(s.HasKey("Key"));
    EXPECT_EQ(s.GetInt("Key", 0), 5);
    EXPECT_EQ(s.GetFloat("Key", -1.f), -1.f);
    EXPECT_EQ(s.GetString("Key", "d"), "d");

    // Setting another type replaces the value and its type.
    s.SetString("Key", "Cannon");
    EXPECT_EQ(s.GetString("Key", ""), "Cannon");
    EXPECT_EQ(s.GetInt("Key", -1), -1);
    s.SetFloat("Key", 0.25f);
    EXPECT_EQ(s.GetFloat("Key", 0.f), 0.25f);
    EXPECT_EQ(s.GetString("Key", "d"), "d");
}

TEST_P(PrefsContractTest, TypeOfFollowsTheLastWriteAndAbsentHasNone) {
    PrefsStore& s = *m_Store;
    EXPECT_EQ(s.TypeOf("Key"), std::nullopt);
    // Values that equal a reader's usual defaults must still say their type.
    s.SetInt("Key", 0);
    EXPECT_EQ(s.TypeOf("Key"), PrefsType::INT);
    s.SetFloat("Key", -1.f);
    EXPECT_EQ(s.TypeOf("Key"), PrefsType::FLOAT);
    s.SetString("Key", "");
    EXPECT_EQ(s.TypeOf("Key"), PrefsType::STRING);
    s.DeleteKey("Key");
    EXPECT_EQ(s.TypeOf("Key"), std::nullopt);
}

TEST_P(PrefsContractTest, DeleteKeyAndDeleteAllRemoveValues) {
    PrefsStore& s = *m_Store;
    s.SetInt("A", 1);
    s.SetString("B", "x");
    s.DeleteKey("A");
    s.DeleteKey("Absent");
    EXPECT_FALSE(s.HasKey("A"));
    EXPECT_EQ(s.GetInt("A", 9), 9);
    EXPECT_TRUE(s.HasKey("B"));
    s.DeleteAll();
    EXPECT_FALSE(s.HasKey("B"));
}

INSTANTIATE_TEST_SUITE_P(
    Stores, PrefsContractTest,
    testing::Values(StoreKind{"Memory", [](const TempDir&) { return std::make_unique<MemoryPrefsStore>(); }},
                    StoreKind{"Json",
                              [](const TempDir& _Dir) {
                                  return std::make_unique<JsonPrefsStore>(_Dir / "prefs.json");
                              }}),
    [](const testing::TestParamInfo<StoreKind>& _Info) { return std::string(_Info.param.name); });

// ---- The desktop file ----

class JsonPrefsStoreTest : public testing::Test {
protected:
    fs::path PrefsPath() const { return m_Dir / "lanebreaker" / "prefs.json"; }
    fs::path BadPath() const { return m_Dir / "lanebreaker" / "prefs.json.bad"; }

    TempDir m_Dir;
    LogCapture m_Log;
};

TEST_F(JsonPrefsStoreTest, ValuesSurviveASaveAndAReloadExactly) {
    const int ints[] = {0, 1, -1, INT_MAX, INT_MIN};
    const float floats[] = {0.1f,
                            1.f / 3.f,
                            -0.f,
                            std::numeric_limits<float>::max(),
                            std::numeric_limits<float>::lowest(),
                            std::numeric_limits<float>::min(),
                            std::numeric_limits<float>::denorm_min(),
                            16777217.f,
                            std::numeric_limits<float>::infinity(),
                            -std::numeric_limits<float>::infinity()};
    const std::string strings[] = {"", "Player_4242", "Zoë \"quoted\"\n\ttab", "\xE6\x97\xA5\xE6\x9C\xAC"};
    {
        JsonPrefsStore store(PrefsPath());
        for (std::size_t i = 0; i < std::size(ints); ++i)
            store.SetInt("i" + std::to_string(i), ints[i]);
        for (std::size_t i = 0; i < std::size(floats); ++i)
            store.SetFloat("f" + std::to_string(i), floats[i]);
        for (std::size_t i = 0; i < std::size(strings); ++i)
            store.SetString("s" + std::to_string(i), strings[i]);
        store.SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
        store.SetInt("Deleted", 3);
        store.DeleteKey("Deleted");
        ASSERT_TRUE(store.Save());
    }
    JsonPrefsStore reloaded(PrefsPath());
    for (std::size_t i = 0; i < std::size(ints); ++i)
        EXPECT_EQ(reloaded.GetInt("i" + std::to_string(i), 42), ints[i]);
    for (std::size_t i = 0; i < std::size(floats); ++i) {
        const float back = reloaded.GetFloat("f" + std::to_string(i), 42.f);
        EXPECT_EQ(std::bit_cast<std::uint32_t>(back), std::bit_cast<std::uint32_t>(floats[i]))
            << "float " << i;
    }
    for (std::size_t i = 0; i < std::size(strings); ++i)
        EXPECT_EQ(reloaded.GetString("s" + std::to_string(i), "?"), strings[i]);
    EXPECT_TRUE(std::isnan(reloaded.GetFloat("nan", 0.f)));
    EXPECT_FALSE(reloaded.HasKey("Deleted"));
    EXPECT_EQ(m_Log.Count(LogLevel::WARNING) + m_Log.Count(LogLevel::ERROR), 0);
}

TEST_F(JsonPrefsStoreTest, TheFileHasOneSectionPerType) {
    JsonPrefsStore store(PrefsPath());
    store.SetInt("WinCount", 3);
    store.SetFloat("BalancingLevel_A", 0.5f);
    store.SetString("Card_0", "Cannon");
    ASSERT_TRUE(store.Save());
    const auto json = nlohmann::json::parse(TempDir::Read(PrefsPath()));
    EXPECT_EQ(json, nlohmann::json::parse(R"({"int":{"WinCount":3},"float":{"BalancingLevel_A":0.5},
                                              "string":{"Card_0":"Cannon"}})"));
}

TEST_F(JsonPrefsStoreTest, AnUnusableFileIsKeptAsBadWithAWarningAndTheStoreStartsFresh) {
    struct Case {
        const char* what;
        const char* text;
    };
    const Case cases[] = {
        {"not JSON", "{\"int\": {\"WinCount\": 3,"},
        {"empty", ""},
        {"top level not an object", "[1, 2]"},
        {"section not an object", R"({"int": {"WinCount": 3}, "string": 5})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        m_Log.Clear();
        TempDir::Write(BadPath(), "an older bad file");
        TempDir::Write(PrefsPath(), c.text);

        JsonPrefsStore store(PrefsPath());

        EXPECT_FALSE(store.HasKey("WinCount"));
        EXPECT_FALSE(fs::exists(PrefsPath()));
        EXPECT_EQ(TempDir::Read(BadPath()), c.text);
        ASSERT_EQ(m_Log.Count(LogLevel::WARNING), 1);
        const std::string warning = m_Log.Messages(LogLevel::WARNING)[0];
        EXPECT_NE(warning.find(PrefsPath().string()), std::string::npos) << warning;
        EXPECT_NE(warning.find(BadPath().string()), std::string::npos) << warning;

        // Progress made from the fresh start is saved without touching the kept file.
        store.SetInt("WinCount", 1);
        ASSERT_TRUE(store.Save());
        EXPECT_EQ(JsonPrefsStore(PrefsPath()).GetInt("WinCount", 0), 1);
        EXPECT_EQ(TempDir::Read(BadPath()), c.text);
        fs::remove(PrefsPath());
    }
}

TEST_F(JsonPrefsStoreTest, TheParseWarningSaysWhereTheFileBroke) {
    TempDir::Write(PrefsPath(), "{\n  \"int\": {\n    \"WinCount\": 3,\n  }\n}\n");
    JsonPrefsStore store(PrefsPath());
    EXPECT_EQ(m_Log.Count(LogLevel::WARNING, "line 4, column 3"), 1) << m_Log.Messages(LogLevel::WARNING)[0];
}

TEST_F(JsonPrefsStoreTest, ValuesOfAWrongTypeAreSkippedByNameAndTheRestLoads) {
    const char* text = R"({
        "int":    { "Good": 1, "Text": "x", "Huge": 3000000000, "Fraction": 1.5, "Both": 2 },
        "float":  { "Whole": 2, "Text": "x", "TooBig": 1e300, "Both": 3.5 },
        "string": { "Name": "Ana", "Number": 5 },
        "bool":   { "Future": true }
    })";
    TempDir::Write(PrefsPath(), text);
    JsonPrefsStore store(PrefsPath());

    EXPECT_EQ(store.GetInt("Good", 0), 1);
    EXPECT_EQ(store.GetFloat("Whole", 0.f), 2.f);
    EXPECT_EQ(store.GetString("Name", ""), "Ana");
    EXPECT_EQ(store.GetInt("Both", 0), 2); // the first section to claim a key keeps it
    for (const char* key : {"Text", "Huge", "Fraction", "TooBig", "Number", "Future"})
        EXPECT_FALSE(store.HasKey(key)) << key;
    for (const char* named :
         {"\"Text\" in section \"int\"", "\"Huge\"", "\"Fraction\"", "\"Text\" in section \"float\"",
          "\"TooBig\"", "\"Number\"", "\"Both\" in section \"float\"", "\"bool\""})
        EXPECT_EQ(m_Log.Count(LogLevel::WARNING, named), 1) << named;
    EXPECT_EQ(m_Log.Count(LogLevel::WARNING), 8);
    EXPECT_TRUE(fs::exists(PrefsPath()));
    EXPECT_FALSE(fs::exists(BadPath()));
}

TEST_F(JsonPrefsStoreTest, AFailedSaveIsAnErrorAndKeepsTheValuesForALaterSave) {
    struct Case {
        const char* what;
        std::function<void(const fs::path&)> block; // makes saving to the path impossible
        std::function<void(const fs::path&)> unblock;
    };
    const Case cases[] = {
        {"folder path is a file", [](const fs::path& _P) { TempDir::Write(_P.parent_path(), "a file"); },
         [](const fs::path& _P) { fs::remove(_P.parent_path()); }},
        {"prefs path is a folder", [](const fs::path& _P) { fs::create_directories(_P); },
         [](const fs::path& _P) { fs::remove(_P); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        m_Log.Clear();
        const fs::path path = m_Dir / c.what / "prefs.json";
        c.block(path);
        JsonPrefsStore store(path);
        store.SetInt("WinCount", 4);

        EXPECT_FALSE(store.Save());
        EXPECT_EQ(m_Log.Count(LogLevel::ERROR, "could not save " + path.string()), 1);
        EXPECT_EQ(store.GetInt("WinCount", 0), 4);
        EXPECT_TRUE(store.HasPendingChanges());
        EXPECT_FALSE(fs::exists(path.string() + ".tmp"));

        c.unblock(path);
        EXPECT_TRUE(store.Save());
        EXPECT_EQ(JsonPrefsStore(path).GetInt("WinCount", 0), 4);
    }
}

TEST_F(JsonPrefsStoreTest, SavingLeavesOnlyThePrefsFileBehind) {
    // A temporary file left by a save that crashed is simply replaced.
    TempDir::Write(PrefsPath().string() + ".tmp", "half written");
    JsonPrefsStore store(PrefsPath());
    store.SetString("PlayerPseudo", "Player_1000");
    ASSERT_TRUE(store.Save());
    store.SetString("PlayerPseudo", "Player_2000");
    ASSERT_TRUE(store.Save());
    EXPECT_EQ(TempDir::List(PrefsPath().parent_path()), std::set<std::string>{"prefs.json"});
    EXPECT_EQ(JsonPrefsStore(PrefsPath()).GetString("PlayerPseudo", ""), "Player_2000");
}

TEST_F(JsonPrefsStoreTest, AStringThatIsNotUtf8StillSavesWithEverythingElse) {
    {
        JsonPrefsStore store(PrefsPath());
        store.SetString("PlayerPseudo", "Zo\xC3"); // cut in the middle of a character
        store.SetInt("WinCount", 9);
        ASSERT_TRUE(store.Save());
    }
    EXPECT_EQ(m_Log.Count(LogLevel::WARNING, "\"PlayerPseudo\" is not valid UTF-8"), 1);
    JsonPrefsStore reloaded(PrefsPath());
    EXPECT_EQ(reloaded.GetInt("WinCount", 0), 9);
    EXPECT_EQ(reloaded.GetString("PlayerPseudo", ""), "Zo\xEF\xBF\xBD");
}

TEST(JsonPrefsStorePath, FollowsTheXdgDataFolder) {
    struct Case {
        const char* xdg;
        const char* home;
        const char* expected;
    };
    const Case cases[] = {
        {"/data", "/home/ana", "/data/lanebreaker/prefs.json"},
        {nullptr, "/home/ana", "/home/ana/.local/share/lanebreaker/prefs.json"},
        {"", "/home/ana", "/home/ana/.local/share/lanebreaker/prefs.json"},
        {"relative/data", "/home/ana", "/home/ana/.local/share/lanebreaker/prefs.json"},
        {nullptr, nullptr, "lanebreaker/prefs.json"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(JsonPrefsStore::DefaultPathFrom(c.xdg, c.home), fs::path(c.expected))
            << (c.xdg ? c.xdg : "(unset)") << " / " << (c.home ? c.home : "(unset)");
}
