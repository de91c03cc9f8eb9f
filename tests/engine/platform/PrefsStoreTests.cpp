/*
 * Checks the stores that keep progress values under string keys. One parameterised suite puts the
 * in-memory store and the JSON store through the same calls; the rest deals with the JSON store's
 * file, in temporary folders. A typical case plants files, constructs a store, which reads or
 * refuses the path and cleans up at once, sets values in memory, calls Save, and then inspects the
 * folder, the log and a second store on the same path. The log capture must exist before the store
 * whose messages are counted, because construction already logs.
 */
#include <gtest/gtest.h>

#include <bit>
#include <climits>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <nlohmann/json.hpp>

#include "FifoGuard.h"
#include "TempDir.h"
#include "Unprivileged.h"
#include "engine/core/Log.h"
#include "engine/platform/JsonPrefsStore.h"
#include "engine/platform/MemoryPrefsStore.h"
#include "engine/platform/RegularFile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {
// lstat does not follow links, so this is true only for the device node itself, not for a link
// that points to it.
bool IsCharDevice(const char* _Path) {
    struct stat s {};
    return ::lstat(_Path, &s) == 0 && S_ISCHR(s.st_mode);
}

// The temporary file a save of this process writes before renaming it over the file.
std::string OwnTemporary(const fs::path& _Prefs) {
    // The process id keeps two running copies from writing to one temporary file. The tests and
    // the store share a process, so both arrive at the same name.
    return _Prefs.string() + ".tmp." + std::to_string(::getpid());
}
} // namespace

// ---- The contract every store keeps, run against both implementations ----

struct StoreKind {
    // This becomes the end of the generated test name, where the framework accepts only letters,
    // digits and underscores.
    const char* name;
    // The folder is handed in so that a store with a file can put it there; the in-memory store
    // ignores it.
    std::function<std::unique_ptr<PrefsStore>(const TempDir&)> make;
};

class PrefsContractTest : public testing::TestWithParam<StoreKind> {
protected:
    // The order of these members matters. The store is built last, from the folder and with the
    // log already capturing, and is destroyed first, while both still exist.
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
    // There is no conversion between types: the integer 5 is not offered as 5.0, so the caller's
    // default comes back.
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
    // Absence has an answer of its own, so a caller can tell a key that was never set from one
    // that holds the default value.
    EXPECT_EQ(s.TypeOf("Key"), std::nullopt);
    // Values that equal a reader's usual defaults must still say their type.
    s.SetInt("Key", 0);
    EXPECT_EQ(s.TypeOf("Key"), PrefsType::INT);
    s.SetFloat("Key", -1.f);
    EXPECT_EQ(s.TypeOf("Key"), PrefsType::FLOAT);
    // An empty string is still a stored value with a type; only DeleteKey below brings the key
    // back to having none.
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
    // Deleting a key that was never set must do nothing, and B must outlive both deletions until
    // DeleteAll.
    s.DeleteKey("Absent");
    EXPECT_FALSE(s.HasKey("A"));
    EXPECT_EQ(s.GetInt("A", 9), 9);
    EXPECT_TRUE(s.HasKey("B"));
    s.DeleteAll();
    EXPECT_FALSE(s.HasKey("B"));
}

// Each contract test runs once per store, so the four tests above make eight, with names ending in
// /Memory or /Json. A new implementation joins the contract by adding one StoreKind here.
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
    // The fixture does not create the lanebreaker folder. Tests that save without planting a file
    // first therefore also show that Save makes the folder.
    fs::path PrefsPath() const { return m_Dir / "lanebreaker" / "prefs.json"; }
    // The first name used for a file that is set aside; later ones get .1, .2 and so on after it.
    fs::path BadPath() const { return m_Dir / "lanebreaker" / "prefs.json.bad"; }

    TempDir m_Dir;
    LogCapture m_Log;
};

TEST_F(JsonPrefsStoreTest, ValuesSurviveASaveAndAReloadExactly) {
    const int ints[] = {0, 1, -1, INT_MAX, INT_MIN};
    // Values that a careless trip through decimal text would change: 0.1 and a third have no exact
    // decimal form as floats, minus zero can lose its sign, the smallest denormal can become zero,
    // and JSON has no number for infinity. 16777217 is 2 to the power 24 plus 1, which a float
    // already rounds to 16777216.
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
        // The scope ends the first store before the reload, so the values below can only come from
        // the file and the file is no longer held.
        JsonPrefsStore store(PrefsPath());
        for (std::size_t i = 0; i < std::size(ints); ++i)
            store.SetInt("i" + std::to_string(i), ints[i]);
        for (std::size_t i = 0; i < std::size(floats); ++i)
            store.SetFloat("f" + std::to_string(i), floats[i]);
        for (std::size_t i = 0; i < std::size(strings); ++i)
            store.SetString("s" + std::to_string(i), strings[i]);
        // NaN is kept out of the table because only its being NaN is promised here, not its exact
        // bits; it is checked with isnan after the reload.
        store.SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
        store.SetInt("Deleted", 3);
        store.DeleteKey("Deleted");
        ASSERT_TRUE(store.Save());
    }
    JsonPrefsStore reloaded(PrefsPath());
    // The default of 42 is none of the values in the table, so a lost key cannot pass for a stored
    // one.
    for (std::size_t i = 0; i < std::size(ints); ++i)
        EXPECT_EQ(reloaded.GetInt("i" + std::to_string(i), 42), ints[i]);
    for (std::size_t i = 0; i < std::size(floats); ++i) {
        const float back = reloaded.GetFloat("f" + std::to_string(i), 42.f);
        // Comparing bits rather than values matters for minus zero, which compares equal to plus
        // zero.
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
    // Both sides are parsed before they are compared, so the order of keys and the white space in
    // the file are free to change.
    const auto json = nlohmann::json::parse(TempDir::Read(PrefsPath()));
    EXPECT_EQ(json, nlohmann::json::parse(R"({"int":{"WinCount":3},"float":{"BalancingLevel_A":0.5},
                                              "string":{"Card_0":"Cannon"}})"));
}

TEST_F(JsonPrefsStoreTest, AnUnusableFileIsKeptWithAWarningAndTheStoreStartsFresh) {
    struct Case {
        const char* what;
        const char* text;
    };
    const Case cases[] = {
        {"not JSON", "{\"int\": {\"WinCount\": 3,"},
        {"empty", ""},
        {"top level not an object", "[1, 2]"},
        {"section not an object", R"({"int": {"WinCount": 3}, "string": 5})"},
        // Numbers JSON can write but a double cannot hold; these used to end the program.
        {"an int too large for a double", R"({"int": {"WinCount": 1e400}})"},
        {"a float too large for a double", R"({"float": {"BalancingLevel_A": -1e400}})"},
        {"a huge number in an unknown section", R"({"later": [1e999], "int": {"WinCount": 3}})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        const fs::path prefs = dir / "prefs.json";
        TempDir::Write(prefs, c.text);
        LogCapture log;

        JsonPrefsStore store(prefs);

        // Two rows hold a perfectly good WinCount of 3 next to the damage. It must not be loaded
        // either: a file that fails as a whole gives no values at all.
        EXPECT_FALSE(store.HasKey("WinCount"));
        EXPECT_TRUE(store.KeepsProgress());
        // The file is moved, not copied, so its old name stays free until the next save.
        EXPECT_FALSE(fs::exists(prefs));
        EXPECT_EQ(TempDir::Read(dir / "prefs.json.bad"), c.text);
        ASSERT_EQ(log.Count(LogLevel::WARNING), 1);
        const std::string warning = log.Messages(LogLevel::WARNING)[0];
        EXPECT_EQ(warning.rfind("prefs: " + prefs.string() + " ", 0), 0u) << warning;
        // The space after .bad is part of the search, so a numbered name such as prefs.json.bad.1
        // would not match.
        EXPECT_NE(warning.find("kept it as " + prefs.string() + ".bad "), std::string::npos) << warning;

        // Progress made from the fresh start is saved without touching the kept file.
        store.SetInt("WinCount", 1);
        ASSERT_TRUE(store.Save());
        // This second store is opened while the first still holds the file. It could not save, but
        // it still loads the values, which is all that is needed to look at the result.
        EXPECT_EQ(JsonPrefsStore(prefs).GetInt("WinCount", 0), 1);
        EXPECT_EQ(TempDir::Read(dir / "prefs.json.bad"), c.text);
    }
}

TEST_F(JsonPrefsStoreTest, EveryUnusableFileIsKeptUnderANameOfItsOwn) {
    const char* texts[] = {"first {", "second [", "third ]"};
    // The first free name is taken, so the names appear in the order in which the files were set
    // aside.
    const char* kept[] = {"prefs.json.bad", "prefs.json.bad.1", "prefs.json.bad.2"};
    for (int i = 0; i < 3; ++i) {
        // The capture belongs to the fixture and lives through all three rounds, so it is emptied
        // to count only this round's warning.
        m_Log.Clear();
        // The previous round moved its file away, and its store is gone by now, so each round
        // starts with a new unusable file that nobody holds.
        TempDir::Write(PrefsPath(), texts[i]);
        JsonPrefsStore store(PrefsPath());
        const fs::path bad = PrefsPath().parent_path() / kept[i];
        EXPECT_EQ(m_Log.Count(LogLevel::WARNING, "kept it as " + bad.string() + " "), 1) << kept[i];
    }
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(TempDir::Read(PrefsPath().parent_path() / kept[i]), texts[i]) << kept[i];
}

TEST_F(JsonPrefsStoreTest, AnUnusableFileThatCannotBeSetAsideIsNeverOverwritten) {
    // Every name for a kept file is taken.
    TempDir::Write(BadPath(), "kept");
    // Counting starts at 1 because the name without a number is the first of the c_MaxBadFiles
    // names. Leaving even one free would let the store set the file aside and the test would check
    // nothing.
    for (int n = 1; n < JsonPrefsStore::c_MaxBadFiles; ++n)
        TempDir::Write(BadPath().string() + "." + std::to_string(n), "kept");
    TempDir::Write(PrefsPath(), "{ unreadable progress");

    JsonPrefsStore store(PrefsPath());
    store.SetInt("WinCount", 1);

    // With nowhere to move the damaged file, the store gives up saving rather than replace the
    // only copy of it.
    EXPECT_FALSE(store.KeepsProgress());
    EXPECT_FALSE(store.Save());
    EXPECT_EQ(TempDir::Read(PrefsPath()), "{ unreadable progress");
    EXPECT_EQ(m_Log.Count(LogLevel::ERROR, "could not be set aside"), 1);
    EXPECT_EQ(store.GetInt("WinCount", 0), 1); // the run goes on in memory
}

// Before, a FIFO here hung the game and a device was renamed to prefs.json.bad: as root,
// --prefs /dev/null renamed the system's /dev/null. These never use a real device itself: a link
// to it, or a node made in the test's own folder.
TEST_F(JsonPrefsStoreTest, APathThatIsNotARegularFileIsRefusedAndTouchedInNoWay) {
    struct Case {
        const char* what;
        std::function<void(const fs::path&)> make;
        const char* said;
    };
    // The last two rows have no make function because the loop builds them itself: the FIFO needs
    // a guard that outlives the row's checks, and the device node may not be allowed.
    const Case cases[] = {
        {"a folder", [](const fs::path& _P) { fs::create_directories(_P); }, "is a folder"},
        {"a link to /dev/null", [](const fs::path& _P) { fs::create_symlink("/dev/null", _P); },
         "which is a character device"},
        {"a dangling link", [](const fs::path& _P) { fs::create_symlink("elsewhere/prefs.json", _P); },
         "is a symbolic link to \"elsewhere/prefs.json\", which does not exist"},
        {"a FIFO", nullptr, "is a FIFO (named pipe)"},
        {"a device node", nullptr, "is a character device"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        const fs::path prefs = dir / "prefs.json";
        std::unique_ptr<FifoGuard> fifo;
        if (std::string(c.what) == "a FIFO") {
            // The guard creates the FIFO in its constructor and is held by the pointer until the
            // end of the row.
            fifo = std::make_unique<FifoGuard>(prefs);
        } else if (std::string(c.what) == "a device node") {
            // The same device as /dev/null, but a node of our own: only possible as root.
            if (::mknod(prefs.c_str(), S_IFCHR | 0644, makedev(1, 3)) != 0) continue;
        } else {
            // Only rows that have a make function get here; calling an empty std::function would
            // throw.
            c.make(prefs);
        }
        TempDir::Write(dir / "prefs.json.tmp", "left by a crash"); // not ours to clean up here
        // The listing is taken after everything is planted and before the store exists, so any
        // name the store adds, moves or removes shows up as a difference.
        const auto before = TempDir::List(dir.Path());
        LogCapture log;

        JsonPrefsStore store(prefs);
        store.SetInt("WinCount", 2);
        const bool saved = store.Save();

        EXPECT_FALSE(saved);
        EXPECT_FALSE(store.KeepsProgress());
        EXPECT_EQ(store.SaveProblem(), "its place is taken by something that is not a file");
        EXPECT_EQ(store.SaveTroubleKind(), SaveTrouble::NotAFile);
        // Values still work in memory although nothing can be saved, so the game can go on for
        // this run.
        EXPECT_EQ(store.GetInt("WinCount", 0), 2);
        // Exactly one line in all: the constructor warns and the refused Save adds nothing, so a
        // game that saves often does not fill the log.
        ASSERT_EQ(log.Lines().size(), 1u);
        const std::string& line = log.Lines()[0].message;
        EXPECT_EQ(log.Lines()[0].level, LogLevel::WARNING);
        EXPECT_NE(line.find(prefs.string() + " is "), std::string::npos) << line;
        EXPECT_NE(line.find(c.said), std::string::npos) << line;
        EXPECT_NE(line.find("progress will not be kept"), std::string::npos) << line;
        EXPECT_EQ(TempDir::List(dir.Path()), before);
        EXPECT_EQ(TempDir::Read(dir / "prefs.json.tmp"), "left by a crash");
        if (fifo) {
            EXPECT_FALSE(fifo->WasOpened());
            EXPECT_TRUE(fifo->StillThere());
        }
        // is_symlink has to be asked first, because read_symlink throws on anything that is not a
        // link.
        if (fs::is_symlink(prefs) && fs::read_symlink(prefs) == "/dev/null") {
            EXPECT_TRUE(IsCharDevice("/dev/null"));
        }
    }
}

TEST_F(JsonPrefsStoreTest, ATemporaryFileLeftByAnInterruptedSaveIsRemovedAtTheNextStart) {
    struct Case {
        const char* what;
        const char* prefs; // null: no prefs file
    };
    const Case cases[] = {
        {"beside a good file", R"({"int": {"WinCount": 5}})"},
        {"beside a bad file", "{ broken"},
        {"alone", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        const fs::path prefs = dir / "prefs.json";
        if (c.prefs) TempDir::Write(prefs, c.prefs);
        // The leftover holds 6, and none of the prefs files does, so a store that wrongly loaded
        // it would give itself away.
        TempDir::Write(dir / "prefs.json.tmp", R"({"int": {"WinCount": 6}})");
        LogCapture log;

        JsonPrefsStore store(prefs);

        // This asks about the name itself, so a link left under that name would also count as not
        // removed.
        EXPECT_FALSE(RegularFile::Exists(dir / "prefs.json.tmp"));
        EXPECT_EQ(log.Count(LogLevel::WARNING, "removed " + (dir / "prefs.json.tmp").string()), 1);
        // The last complete save wins, never the half-written one.
        EXPECT_EQ(store.GetInt("WinCount", 0),
                  c.prefs && std::string(c.prefs).find('5') != std::string::npos ? 5 : 0);
    }
}

// A temporary file a save is writing is locked by the copy of the game writing it.
TEST_F(JsonPrefsStoreTest, OnlyTheTemporaryFilesOfSavesThatDiedAreRemoved) {
    const fs::path folder = PrefsPath().parent_path();
    TempDir::Write(folder / "prefs.json.tmp.424242", "being written");
    // Nobody holds a lock on this one, so its writer must be gone. Its number fits the pattern of
    // a save, which the .x name does not, and only both together allow its removal.
    TempDir::Write(folder / "prefs.json.tmp.434343", "left by a kill");
    TempDir::Write(folder / "prefs.json.tmp.x", "not a name a save makes");
    // An flock lock belongs to the open file, not to the process, so a lock taken through this
    // descriptor also stands in the way of the store's own attempt, as one from another process
    // would.
    const int writing = ::open((folder / "prefs.json.tmp.424242").c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(writing, 0);
    ASSERT_EQ(::flock(writing, LOCK_EX), 0);

    // The clean-up happens in the constructor, so the lock must be held across this line and may
    // be dropped right after it.
    JsonPrefsStore store(PrefsPath());
    ::close(writing);

    // The expected set has no prefs.json: the store found none and was not asked to save.
    EXPECT_EQ(TempDir::List(folder), (std::set<std::string>{"prefs.json.tmp.424242", "prefs.json.tmp.x"}));
    EXPECT_EQ(m_Log.Count(LogLevel::WARNING, "removed " + (folder / "prefs.json.tmp.434343").string()), 1);
}

TEST_F(JsonPrefsStoreTest, ATemporaryPathThatIsNotARegularFileIsLeftAloneAndTheSaveFails) {
    // This goes first because it also makes the folder, without which the guard could not create
    // its FIFO.
    TempDir::Write(PrefsPath(), R"({"int": {"WinCount": 5}})");
    FifoGuard fifo(OwnTemporary(PrefsPath()));

    JsonPrefsStore store(PrefsPath());
    store.SetInt("WinCount", 6);

    EXPECT_FALSE(store.Save());
    EXPECT_EQ(m_Log.Count(LogLevel::WARNING, "is a FIFO (named pipe), not a regular file; left untouched"),
              1);
    EXPECT_EQ(m_Log.Count(LogLevel::ERROR, "could not save"), 1);
    EXPECT_FALSE(fifo.WasOpened());
    EXPECT_TRUE(fifo.StillThere());
    // The real file is only replaced once the temporary one is complete, so a save that fails
    // before that leaves the old value of 5.
    EXPECT_EQ(JsonPrefsStore(PrefsPath()).GetInt("WinCount", 0), 5);
}

TEST_F(JsonPrefsStoreTest, TheParseWarningSaysWhereTheFileBroke) {
    TempDir::Write(PrefsPath(), "{\n  \"int\": {\n    \"WinCount\": 3,\n  }\n}\n");
    JsonPrefsStore store(PrefsPath());
    EXPECT_EQ(m_Log.Count(LogLevel::WARNING, "line 4, column 3"), 1) << m_Log.Messages(LogLevel::WARNING)[0];
}

TEST_F(JsonPrefsStoreTest, ValuesOfAWrongTypeAreSkippedByNameAndTheRestLoads) {
    // Each bad value fails in its own way: 3000000000 is above the largest int, 2147483647; 1.5 is
    // not whole; 1e300 is above the largest float, about 3.4e38. "Both" is valid in either section
    // but can belong to only one.
    const char* text = R"({
        "int":    { "Good": 1, "Text": "x", "Huge": 3000000000, "Fraction": 1.5, "Both": 2 },
        "float":  { "Whole": 2, "Text": "x", "TooBig": 1e300, "Both": 3.5 },
        "string": { "Name": "Ana", "Number": 5 },
        "bool":   { "Future": true }
    })";
    TempDir::Write(PrefsPath(), text);
    JsonPrefsStore store(PrefsPath());

    EXPECT_EQ(store.GetInt("Good", 0), 1);
    // A whole number in the float section is accepted, since JSON may write 2.0 as 2.
    EXPECT_EQ(store.GetFloat("Whole", 0.f), 2.f);
    EXPECT_EQ(store.GetString("Name", ""), "Ana");
    EXPECT_EQ(store.GetInt("Both", 0), 2); // the first section to claim a key keeps it
    for (const char* key : {"Text", "Huge", "Fraction", "TooBig", "Number", "Future"})
        EXPECT_FALSE(store.HasKey(key)) << key;
    for (const char* named :
         {"\"Text\" in section \"int\"", "\"Huge\"", "\"Fraction\"", "\"Text\" in section \"float\"",
          "\"TooBig\"", "\"Number\"", "\"Both\" in section \"float\"", "\"bool\""})
        EXPECT_EQ(m_Log.Count(LogLevel::WARNING, named), 1) << named;
    // Seven skipped values give one warning each and the unknown section gives one for all it
    // holds, which makes eight. "Future" is therefore not named by itself.
    EXPECT_EQ(m_Log.Count(LogLevel::WARNING), 8);
    // Skipping values is not the same as failing to parse: the file stays where it is and nothing
    // is set aside by loading.
    EXPECT_TRUE(fs::exists(PrefsPath()));
    EXPECT_FALSE(fs::exists(BadPath()));
}

// A file read with values skipped used to be overwritten by the first save, and what was
// skipped (a whole file of mistyped values, a section of a later version) was gone.
TEST_F(JsonPrefsStoreTest, AFileWithValuesTheGameCannotUseIsCopiedBeforeTheFirstSaveReplacesIt) {
    struct Case {
        const char* what;
        const char* text;
        const char* copy; // the name the copy is kept under; null: nothing to keep
        bool oldBadFile = false;
    };
    const Case cases[] = {
        {"every value of the wrong type", R"({"int": {"WinCount": "3", "XP": 1.5}, "string": {"Card_0": 7}})",
         "prefs.json.bad"},
        {"a section of a later version", R"({"int": {"WinCount": 3}, "bool": {"Music": true}})",
         "prefs.json.bad"},
        {"a key in two sections", R"({"int": {"WinCount": 3}, "float": {"WinCount": 3.5}})",
         "prefs.json.bad"},
        {"beside a kept bad file", R"({"int": {"WinCount": "3"}})", "prefs.json.bad.1", true},
        {"nothing skipped", R"({"int": {"WinCount": 3}})", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        const fs::path prefs = dir / "prefs.json";
        TempDir::Write(prefs, c.text);
        // The mode is set outright, so the later check of the copy's mode does not depend on the
        // umask the tests run under.
        fs::permissions(prefs, fs::perms::owner_read | fs::perms::owner_write);
        if (c.oldBadFile) TempDir::Write(dir / "prefs.json.bad", "older");
        LogCapture log;

        JsonPrefsStore store(prefs);
        // Merely opening the store must leave the folder as it was; the copy is due only when a
        // save is about to replace the file.
        EXPECT_EQ(TempDir::List(dir.Path()).size(), c.oldBadFile ? 2u : 1u) << "nothing is copied by reading";
        store.SetInt("Player_Level", 2);
        ASSERT_TRUE(store.Save());
        // A second save with a new value shows that the copy is made once. A copy on each save
        // would add another name and fill it with the store's own output.
        store.SetInt("Player_Level", 3);
        ASSERT_TRUE(store.Save());

        std::set<std::string> expected{"prefs.json"};
        if (c.oldBadFile) expected.insert("prefs.json.bad");
        if (c.copy) expected.insert(c.copy);
        EXPECT_EQ(TempDir::List(dir.Path()), expected) << "one copy, made by the first save";
        EXPECT_EQ(JsonPrefsStore(prefs).GetInt("Player_Level", 0), 3);
        if (!c.copy) continue;
        EXPECT_EQ(TempDir::Read(dir / c.copy), c.text);
        // The copy must be as private as the original. One made with the mode of a new file could
        // open the player's progress to other users.
        EXPECT_EQ(fs::status(dir / c.copy).permissions() & fs::perms::all,
                  fs::perms::owner_read | fs::perms::owner_write);
        EXPECT_EQ(log.Count(LogLevel::WARNING, "kept a copy of it as " + (dir / c.copy).string()), 1);
        if (c.oldBadFile) {
            EXPECT_EQ(TempDir::Read(dir / "prefs.json.bad"), "older");
        }
    }
}

// Every save wrote the file anew with the permissions of a new file: a progress file the player
// had made private became readable by all.
TEST_F(JsonPrefsStoreTest, ASaveKeepsTheFilesPermissions) {
    using fs::perms;
    // The third mode has write bits for group and others that a usual umask strips from a new
    // file, so it must be set explicitly. The last has no write bit for the owner; the save still
    // succeeds because a rename needs write access to the folder, not to the file replaced.
    const perms modes[] = {perms::owner_read | perms::owner_write,
                           perms::owner_read | perms::owner_write | perms::group_read,
                           perms::owner_read | perms::owner_write | perms::group_all | perms::others_all,
                           perms::owner_read | perms::group_read};
    for (const perms mode : modes) {
        SCOPED_TRACE(static_cast<int>(mode));
        TempDir dir;
        const fs::path prefs = dir / "prefs.json";
        TempDir::Write(prefs, R"({"int": {"WinCount": 3}})");
        fs::permissions(prefs, mode);

        JsonPrefsStore store(prefs);
        store.SetInt("WinCount", 4);
        ASSERT_TRUE(store.Save());

        // The mask limits the comparison to the read, write and execute bits.
        EXPECT_EQ(fs::status(prefs).permissions() & perms::all, mode);
        EXPECT_EQ(JsonPrefsStore(prefs).GetInt("WinCount", 0), 4);
    }
}

// A file the player keeps from the game was set aside as damaged: the player would have seen
// their progress reset, and the next save would have put a fresh file in its place.
TEST_F(JsonPrefsStoreTest, AFileTheGameMayNotReadIsRefusedAndLeftInPlace) {
    const fs::path prefs = m_Dir / "prefs.json";
    TempDir::Write(prefs, R"({"int": {"WinCount": 30}})");
    fs::permissions(prefs, fs::perms::none);
    // Root may read a file whatever its mode, so for a run as root the mode of 0 would refuse
    // nothing. The body goes through RunUnprivileged for that reason.
    RunUnprivileged(m_Dir.Path(), [&] {
        LogCapture log;
        JsonPrefsStore store(prefs);
        store.SetInt("WinCount", 1);

        EXPECT_FALSE(store.Save());
        EXPECT_FALSE(store.KeepsProgress());
        EXPECT_EQ(store.SaveProblem(), "the game may not read the progress file");
        EXPECT_EQ(store.SaveTroubleKind(), SaveTrouble::MayNotRead);
        // No prefs.json.bad may appear: being unable to read a file says nothing about whether its
        // contents are damaged.
        EXPECT_EQ(TempDir::List(m_Dir.Path()), std::set<std::string>{"prefs.json"});
        EXPECT_EQ(fs::status(prefs).permissions() & fs::perms::all, fs::perms::none);
        ASSERT_EQ(log.Count(LogLevel::WARNING), 1);
        const std::string warning = log.Messages(LogLevel::WARNING)[0];
        EXPECT_NE(warning.find(prefs.string() + " cannot be read (Permission denied)"), std::string::npos)
            << warning;
        EXPECT_NE(warning.find("left untouched and progress will not be kept"), std::string::npos) << warning;
    });
    // The owner needs the read bit back before the contents can be compared.
    fs::permissions(prefs, fs::perms::owner_read);
    EXPECT_EQ(TempDir::Read(prefs), R"({"int": {"WinCount": 30}})");
}

TEST_F(JsonPrefsStoreTest, AFailedSaveIsAnErrorAndKeepsTheValuesForALaterSave) {
    struct Case {
        const char* what;
        std::function<void(const fs::path&)> block; // makes saving to the path impossible
        std::function<void(const fs::path&)> unblock;
        const char* problem; // the developer's words for it
        SaveTrouble kind;    // what the player is told
    };
    const Case cases[] = {
        {"folder path is a file", [](const fs::path& _P) { TempDir::Write(_P.parent_path(), "a file"); },
         [](const fs::path& _P) { fs::remove(_P.parent_path()); }, "its folder cannot be made",
         SaveTrouble::FolderCannotBeMade},
        {"the temporary path is a folder",
         [](const fs::path& _P) { fs::create_directories(OwnTemporary(_P)); },
         [](const fs::path& _P) { fs::remove(OwnTemporary(_P)); },
         "something that is not a file is in the way", SaveTrouble::SomethingInTheWay},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        m_Log.Clear();
        // The row's description doubles as a folder name, so the rows do not meet although they
        // share the fixture's folder.
        const fs::path path = m_Dir / c.what / "prefs.json";
        // The store is built before the obstacle is, so it starts out normally and the trouble is
        // met only by Save.
        JsonPrefsStore store(path);
        c.block(path);
        store.SetInt("WinCount", 4);

        EXPECT_FALSE(store.Save());
        EXPECT_EQ(m_Log.Count(LogLevel::ERROR, "could not save " + path.string()), 1);
        EXPECT_EQ(store.GetInt("WinCount", 0), 4);
        // The change stays pending after a failure; if it were marked as saved, a later Save could
        // skip it and the value would be lost.
        EXPECT_TRUE(store.HasPendingChanges());
        // The question is whether a regular file is there, not whether anything is, because in the
        // second row a folder made by the test occupies that name.
        EXPECT_FALSE(fs::is_regular_file(OwnTemporary(path))); // no half-written file left
        EXPECT_EQ(store.SaveProblem(), c.problem);
        EXPECT_EQ(store.SaveTroubleKind(), c.kind);

        c.unblock(path);
        // Nothing is set again in between, so the value of 4 that reaches the file is the one kept
        // from the failed save. The problem reported must be cleared too.
        EXPECT_TRUE(store.Save());
        EXPECT_EQ(store.SaveProblem(), "");
        EXPECT_EQ(store.SaveTroubleKind(), SaveTrouble::None);
        EXPECT_EQ(JsonPrefsStore(path).GetInt("WinCount", 0), 4);
    }
}

TEST_F(JsonPrefsStoreTest, SavingLeavesOnlyThePrefsFileBehind) {
    // A temporary file left by a save that crashed is simply replaced.
    TempDir::Write(PrefsPath().string() + ".tmp", "half written");
    JsonPrefsStore store(PrefsPath());
    store.SetString("PlayerPseudo", "Player_1000");
    ASSERT_TRUE(store.Save());
    // The second save replaces a file that the store itself made, a different path from the first,
    // which found none.
    store.SetString("PlayerPseudo", "Player_2000");
    ASSERT_TRUE(store.Save());
    // Besides the old leftover, this rules out a temporary, lock or backup file left behind by
    // either save.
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
    // The player's text is altered, so it must be reported by key, and once.
    EXPECT_EQ(m_Log.Count(LogLevel::WARNING, "\"PlayerPseudo\" is not valid UTF-8"), 1);
    JsonPrefsStore reloaded(PrefsPath());
    EXPECT_EQ(reloaded.GetInt("WinCount", 0), 9);
    // The three bytes are U+FFFD, the replacement character, standing in for the lone \xC3. The
    // two letters before it are kept.
    EXPECT_EQ(reloaded.GetString("PlayerPseudo", ""), "Zo\xEF\xBF\xBD");
}

// Two copies of the game on one file each saved over the other (180 wins kept of 356 played),
// and each deleted the other's temporary file.
TEST_F(JsonPrefsStoreTest, OnlyOneStoreAtATimeKeepsAProgressFile) {
    struct Case {
        const char* what;
        bool fileAtStart;
        bool firstSavesBefore; // the first store has saved (and so replaced the file) when the second starts
    };
    // The hold must survive a save. Saving renames a new file over the old one, so a hold tied
    // only to the file first opened would let a second store in; the second row covers that. In
    // the third there is no file to hold until the first save makes it.
    const Case cases[] = {
        {"the file both found", true, false},
        {"the file the first replaced", true, true},
        {"the file the first made", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        const fs::path prefs = dir / "prefs.json";
        if (c.fileAtStart) TempDir::Write(prefs, R"({"int": {"WinCount": 5}})");
        {
            // The first store lives in an inner scope so that the code after it can check that its
            // end releases the file.
            JsonPrefsStore first(prefs);
            if (c.firstSavesBefore) {
                first.SetInt("WinCount", 6);
                ASSERT_TRUE(first.Save());
            }
            const std::string before = TempDir::Read(prefs);
            LogCapture log;

            JsonPrefsStore second(prefs);
            second.SetInt("WinCount", 99);

            EXPECT_FALSE(second.Save());
            EXPECT_FALSE(second.KeepsProgress());
            EXPECT_EQ(second.SaveProblem(), "another copy of the game is using it");
            EXPECT_EQ(second.SaveTroubleKind(), SaveTrouble::HeldByAnotherCopy);
            EXPECT_EQ(second.SaveTroubleKind(), SaveTrouble::HeldByAnotherCopy);
            // The one line comes from starting up; the refused Save is reported through its result
            // and SaveProblem, not through another line.
            ASSERT_EQ(log.Lines().size(), 1u);
            EXPECT_NE(log.Lines()[0].message.find(prefs.string() + " is in use by another copy of the game"),
                      std::string::npos)
                << log.Lines()[0].message;
            EXPECT_EQ(TempDir::Read(prefs), before);
            // The first goes on saving as alone.
            first.SetInt("WinCount", 7);
            EXPECT_TRUE(first.Save());
            // A third store on a held file still loads what is on disk, which makes it usable for
            // checking the first store's save.
            EXPECT_EQ(JsonPrefsStore(prefs).GetInt("WinCount", 0), 7);
        }
        // Once the first is gone, the file is free for the next.
        LogCapture log;
        JsonPrefsStore next(prefs);
        EXPECT_TRUE(next.KeepsProgress());
        // A store that ended normally must leave no trace that its successor would have to warn
        // about.
        EXPECT_EQ(log.Lines().size(), 0u);
        next.SetInt("WinCount", 8);
        EXPECT_TRUE(next.Save());
    }
}

TEST_F(JsonPrefsStoreTest, OfTwoStoresThatFoundNoFileTheSecondToSaveStopsSaving) {
    JsonPrefsStore first(PrefsPath());
    // With no file there yet, neither store has anything to find in use, so both start as if
    // alone. The clash can only show when they save.
    JsonPrefsStore second(PrefsPath());
    first.SetInt("WinCount", 1);
    second.SetInt("WinCount", 2);

    EXPECT_TRUE(first.Save());
    EXPECT_FALSE(second.Save());
    // A new value and another try must not get through either: once it has lost the file, this
    // store stays out. The warning below is still counted once for both attempts.
    second.SetInt("WinCount", 3);
    EXPECT_FALSE(second.Save());

    // Neither 2 nor 3 may appear, since the file belongs to the store that saved first.
    EXPECT_EQ(JsonPrefsStore(PrefsPath()).GetInt("WinCount", 0), 1);
    EXPECT_FALSE(second.KeepsProgress());
    EXPECT_EQ(second.SaveProblem(), "another copy of the game is using it");
    EXPECT_EQ(second.SaveTroubleKind(), SaveTrouble::HeldByAnotherCopy);
    EXPECT_EQ(m_Log.Count(LogLevel::WARNING, "another copy of the game made it since this one started"), 1);
    EXPECT_TRUE(first.KeepsProgress());
}

// The copy that holds the file is the one to set a damaged file aside and to clean up after its
// own saves; a second copy doing it would move the file from under it.
TEST_F(JsonPrefsStoreTest, AStoreOnAFileInUseMovesAndRemovesNothing) {
    TempDir::Write(PrefsPath(), R"({"int": {"WinCount": 5}})");
    JsonPrefsStore first(PrefsPath());
    // The damage is done while the first store holds the file. A store that was alone would set
    // such a file aside.
    TempDir::Write(PrefsPath(), "{ damaged in place");
    // A leftover with a number and no lock is one a store would normally remove at its start, so
    // its survival shows that the second store skipped the clean-up.
    TempDir::Write(PrefsPath().string() + ".tmp.434343", "left by a kill");
    const auto before = TempDir::List(PrefsPath().parent_path());

    JsonPrefsStore second(PrefsPath());

    EXPECT_EQ(TempDir::List(PrefsPath().parent_path()), before);
    EXPECT_EQ(TempDir::Read(PrefsPath()), "{ damaged in place");
    // The damaged text gives no values, and the 5 that the first store loaded earlier is not
    // visible to the second.
    EXPECT_FALSE(second.HasKey("WinCount"));
    EXPECT_EQ(m_Log.Count(LogLevel::WARNING, "the copy of the game that holds it deals with it"), 1);
}

TEST(JsonPrefsStorePath, FollowsTheXdgDataFolder) {
    struct Case {
        const char* xdg;
        const char* home;
        const char* expected;
    };
    // An XDG folder counts only if it is an absolute path; unset, empty and relative ones all fall
    // back to .local/share under the home folder. With no home either, the path is relative to the
    // working directory.
    const Case cases[] = {
        {"/data", "/home/ana", "/data/lanebreaker/prefs.json"},
        {nullptr, "/home/ana", "/home/ana/.local/share/lanebreaker/prefs.json"},
        {"", "/home/ana", "/home/ana/.local/share/lanebreaker/prefs.json"},
        {"relative/data", "/home/ana", "/home/ana/.local/share/lanebreaker/prefs.json"},
        {nullptr, nullptr, "lanebreaker/prefs.json"},
    };
    // The two variables are passed in as arguments, so the rows need not change the environment of
    // the test process.
    for (const Case& c : cases)
        EXPECT_EQ(JsonPrefsStore::DefaultPathFrom(c.xdg, c.home), fs::path(c.expected))
            << (c.xdg ? c.xdg : "(unset)") << " / " << (c.home ? c.home : "(unset)");
}

TEST_F(JsonPrefsStoreTest, AProgressFileBehindALinkIsSavedWhereTheLinkPoints) {
    TempDir dir;
    fs::create_directories(dir / "synced");
    const fs::path real = dir / "synced" / "prefs.json";
    const fs::path link = dir / "prefs.json";
    TempDir::Write(real, R"({"int": {"WinCount": 5}})");
    fs::create_symlink(real, link);
    {
        // The store is given the link, not the real path, and has to load through it and save
        // through it.
        JsonPrefsStore store(link);
        EXPECT_EQ(store.GetInt("WinCount", 0), 5);
        store.SetInt("WinCount", 6);
        ASSERT_TRUE(store.Save());
    }
    // The link is still a link, and the file it names holds the save.
    EXPECT_TRUE(fs::is_symlink(link));
    // Renaming the new file over the link itself would leave 5 here and cut the link off from the
    // synced folder.
    EXPECT_EQ(JsonPrefsStore(real).GetInt("WinCount", 0), 6);
    EXPECT_EQ(JsonPrefsStore(link).GetInt("WinCount", 0), 6);
}
