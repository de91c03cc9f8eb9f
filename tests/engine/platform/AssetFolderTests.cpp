/*
 * Checks the way from a folder of JSON files to typed values: AssetFolder finds and parses the
 * files, AssetReader takes fields out of the parsed JSON and gathers what is wrong, and
 * AssetProblems merges problems reported more than once. The folder tests share a fixture that
 * points the static asset root at a temporary folder, so they first write files there and then
 * load them. The reader tests work on JSON literals and need no folder. Failures are checked
 * through the captured log and often through the reader's own error list as well, mostly word for
 * word, so rewording a message means changing the expectations here too.
 */
#include <gtest/gtest.h>

#include <functional>

#include "FifoGuard.h"
#include "TempDir.h"
#include "engine/core/Log.h"
#include "engine/platform/AssetFolder.h"
#include "engine/platform/AssetProblems.h"
#include "engine/platform/AssetReader.h"

namespace fs = std::filesystem;
using nlohmann::json;

// The asset root is static state, so a test that left it changed would affect whichever test runs
// next in the same process. The constructor and destructor bracket each test with the change and
// its undoing.
class AssetFolderTest : public testing::Test {
protected:
    // Members are initialised before this body runs, so m_PreviousRoot already holds the old root
    // when the new one is set.
    AssetFolderTest() { AssetFolder::SetRoot(m_Dir.Path()); }
    // A destructor body runs before the members are destroyed, so the root has left m_Dir by the
    // time that object goes away.
    ~AssetFolderTest() override { AssetFolder::SetRoot(m_PreviousRoot); }

    // Keeps the order of the input, so comparing the result with a list checks the sorting as well
    // as the selection.
    std::vector<std::string> Names(const std::vector<AssetFile>& _Files) {
        std::vector<std::string> names;
        for (const auto& f : _Files)
            names.push_back(f.fileName);
        return names;
    }

    // Must stay a member initialiser: read after SetRoot in the constructor body, it would give
    // the temporary folder and the destructor would restore the wrong root.
    fs::path m_PreviousRoot = AssetFolder::Root();
    TempDir m_Dir;
    LogCapture m_Log;
};

// The expected order is plain character order, not alphabetical or numeric. "C" (67) sorts before
// "a" (97), "a.json" before "a10.json" because "." (46) is below "1" (49), and "a10" before "a2"
// because "1" is below "2".
TEST_F(AssetFolderTest, LoadsEveryJsonFileInFileNameOrder) {
    // Written out of order, with each file holding its own name, so the test can tell that a
    // file's JSON stayed paired with its fileName after sorting.
    for (const char* name : {"b.json", "a.json", "C.json", "a10.json", "a2.json"})
        TempDir::Write(m_Dir / "Cards" / name, std::string(R"({"name": ")") + name + "\"}");
    // This text file, the Drafts subfolder and the asset in the neighbouring Leagues folder must
    // all be left out, and without a log line, as the last check of the test requires.
    TempDir::Write(m_Dir / "Cards" / "notes.txt", "not an asset");
    fs::create_directories(m_Dir / "Cards" / "Drafts");
    TempDir::Write(m_Dir / "Leagues" / "z.json", "{}");

    const auto files = AssetFolder::LoadAll("Cards");

    EXPECT_EQ(Names(files), (std::vector<std::string>{"C.json", "a.json", "a10.json", "a2.json", "b.json"}));
    for (const auto& f : files) {
        EXPECT_EQ(f.json.at("name"), f.fileName);
        EXPECT_EQ(f.path, m_Dir / "Cards" / f.fileName);
    }
    EXPECT_TRUE(m_Log.Lines().empty());
}

TEST_F(AssetFolderTest, AFileThatDoesNotParseIsAnErrorNamingItAndTheOthersStillLoad) {
    TempDir::Write(m_Dir / "Leagues" / "Bronze.json", R"({"m_Name": "Bronze"})");
    TempDir::Write(m_Dir / "Leagues" / "Silver.json", "{\n  \"m_Name\": \"Silver\",\n}\n");
    TempDir::Write(m_Dir / "Leagues" / "Gold.json", R"({"m_Name": "Gold"})");

    const auto files = AssetFolder::LoadAll("Leagues");

    EXPECT_EQ(Names(files), (std::vector<std::string>{"Bronze.json", "Gold.json"}));
    // An ASSERT rather than an EXPECT, because the next statement indexes the first message and
    // would read past the end of an empty list.
    ASSERT_EQ(m_Log.Count(LogLevel::ERROR), 1);
    const std::string error = m_Log.Messages(LogLevel::ERROR)[0];
    EXPECT_NE(error.find((m_Dir / "Leagues" / "Silver.json").string()), std::string::npos) << error;
    EXPECT_NE(error.find("line 3, column 1"), std::string::npos) << error;
}

// Four entries carry a .json name without being a readable file: a folder, a link to nothing, a
// link to a device and a FIFO. Each must give one error saying what it is, while the regular file
// beside them still loads.
TEST_F(AssetFolderTest, AnAssetNameOnSomethingThatIsNoFileIsNamedAndNeverOpened) {
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> make; // null: a FIFO
        const char* said;
    };
    const Case cases[] = {
        {"Folder.json", [](const fs::path& _P) { fs::create_directories(_P); },
         "is a folder, not a regular file"},
        {"Gone.json", [](const fs::path& _P) { fs::create_symlink("Moved/Gone.json", _P); },
         "is a symbolic link to \"Moved/Gone.json\", which does not exist"},
        {"Null.json", [](const fs::path& _P) { fs::create_symlink("/dev/null", _P); },
         "is a symbolic link to \"/dev/null\", which is a character device, not a regular file"},
        {"Pipe.json", nullptr, "is a FIFO (named pipe), not a regular file"},
    };
    // The one regular file, which shows that the bad entries do not stop the rest of the folder
    // from loading.
    TempDir::Write(m_Dir / "Cards" / "Wall.json", "{}");
    // Declared outside the loop so that the guard is still alive during LoadAll and for the
    // WasOpened check. It holds one guard, so a second case with a null make would replace the
    // first.
    std::unique_ptr<FifoGuard> fifo;
    for (const Case& c : cases) {
        if (c.make)
            c.make(m_Dir / "Cards" / c.name);
        else
            fifo = std::make_unique<FifoGuard>(m_Dir / "Cards" / c.name);
    }

    EXPECT_EQ(Names(AssetFolder::LoadAll("Cards")), std::vector<std::string>{"Wall.json"});

    // The total is checked as well as each message below, so an extra error about Wall.json or a
    // second one for the same entry would fail here.
    EXPECT_EQ(m_Log.Count(LogLevel::ERROR), static_cast<int>(std::size(cases)));
    for (const Case& c : cases)
        EXPECT_EQ(m_Log.Count(LogLevel::ERROR, (m_Dir / "Cards" / c.name).string() + " " + c.said), 1)
            << c.name;
    // Opening a FIFO for reading normally blocks until a writer appears, so a loader that tried it
    // could hang. The pointer is set because the table has a case with a null make.
    EXPECT_FALSE(fifo->WasOpened());
}

TEST_F(AssetFolderTest, AMissingFolderIsAnErrorAndNoAssets) {
    EXPECT_TRUE(AssetFolder::LoadAll("AIProfiles").empty());
    EXPECT_EQ(m_Log.Count(LogLevel::ERROR, (m_Dir / "AIProfiles").string()), 1);

    // An empty folder is no problem.
    fs::create_directories(m_Dir / "Pseudos");
    // Drops the error from the missing folder above, which would otherwise make the final check
    // for an empty log fail.
    m_Log.Clear();
    EXPECT_TRUE(AssetFolder::LoadAll("Pseudos").empty());
    EXPECT_TRUE(m_Log.Lines().empty());
}

// ---- AssetReader ----

TEST(AssetReaderTest, ReadsWellFormedFieldsWithoutErrors) {
    LogCapture log;
    const json j = json::parse(R"({
        "m_Cost": 3, "m_Percent": 1.1, "m_Whole": 2, "m_Start": true, "m_Key": "Cannon",
        "m_Goals": [2, 4, 6], "m_Curve": [0, 0.5], "m_Names": ["a", "b"],
        "m_Zone": { "m_Width": 2 },
        "m_Stats": [ { "m_Key": "Damage" }, { "m_Key": "TotalLife" } ]
    })");
    AssetReader r(j, "Cannon.json");

    EXPECT_EQ(r.Int("m_Cost"), 3);
    // JSON numbers are parsed as double, so this holds only if the value is narrowed to float: 1.1
    // as a double does not equal 1.1f.
    EXPECT_EQ(r.Float("m_Percent"), 1.1f);
    // A whole number is accepted where a float is wanted, so a designer need not write 2.0.
    EXPECT_EQ(r.Float("m_Whole"), 2.f);
    EXPECT_TRUE(r.Bool("m_Start"));
    EXPECT_EQ(r.String("m_Key"), "Cannon");
    EXPECT_EQ(r.IntList("m_Goals"), (std::vector<int>{2, 4, 6}));
    EXPECT_EQ(r.FloatList("m_Curve"), (std::vector<float>{0.f, 0.5f}));
    EXPECT_EQ(r.StringList("m_Names"), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(r.Array("m_Goals").size(), 3u);
    EXPECT_EQ(r.Object("m_Zone").Int("m_Width"), 2);
    const auto stats = r.Objects("m_Stats");
    ASSERT_EQ(stats.size(), 2u);
    EXPECT_EQ(stats[1].String("m_Key"), "TotalLife");
    EXPECT_EQ(r.OptionalInt("m_Cost"), 3);
    // An absent optional field gives nullopt and, as the Ok check at the end shows, does not count
    // as an error.
    EXPECT_EQ(r.OptionalInt("m_Absent"), std::nullopt);
    EXPECT_EQ(r.OptionalFloat("m_Absent"), std::nullopt);
    EXPECT_EQ(r.OptionalBool("m_Absent"), std::nullopt);
    EXPECT_EQ(r.OptionalString("m_Absent"), std::nullopt);
    EXPECT_TRUE(r.Has("m_Cost"));
    EXPECT_FALSE(r.Has("m_Absent"));

    EXPECT_TRUE(r.Ok());
    EXPECT_TRUE(log.Lines().empty());
}

// Each case makes one read that must fail and gives the full message expected. The integer limits
// are those of 32 bits: 3000000000 is above 2147483647, so it is refused rather than wrapped,
// through Int and OptionalInt alike.
TEST(AssetReaderTest, EachBadFieldIsAnErrorNamingTheFileAndTheField) {
    struct Case {
        const char* json;
        std::function<void(const AssetReader&)> read;
        const char* error;
    };
    const Case cases[] = {
        {"{}", [](const AssetReader& r) { r.Int("m_Cost"); }, R"(Card.json: field "m_Cost": missing)"},
        {R"({"m_Cost": "3"})", [](const AssetReader& r) { r.Int("m_Cost"); },
         R"(Card.json: field "m_Cost": expected an integer, got a string)"},
        {R"({"m_Cost": 1.5})", [](const AssetReader& r) { r.Int("m_Cost"); },
         R"(Card.json: field "m_Cost": expected an integer, got 1.5)"},
        {R"({"m_Cost": 3000000000})", [](const AssetReader& r) { r.Int("m_Cost"); },
         R"(Card.json: field "m_Cost": expected a 32-bit integer, got 3000000000)"},
        {R"({"m_Cost": -3000000000})", [](const AssetReader& r) { r.OptionalInt("m_Cost"); },
         R"(Card.json: field "m_Cost": expected a 32-bit integer, got -3000000000)"},
        {R"({"m_Base": "x"})", [](const AssetReader& r) { r.Float("m_Base"); },
         R"(Card.json: field "m_Base": expected a number, got a string)"},
        {R"({"m_Base": 1e300})", [](const AssetReader& r) { r.Float("m_Base"); },
         R"(Card.json: field "m_Base": expected a number in the float range, got 1e+300)"},
        {R"({"m_Start": 1})", [](const AssetReader& r) { r.Bool("m_Start"); },
         R"(Card.json: field "m_Start": expected true or false, got 1)"},
        {R"({"m_Key": null})", [](const AssetReader& r) { r.String("m_Key"); },
         R"(Card.json: field "m_Key": expected a string, got null)"},
        {R"({"m_Key": ["a"]})", [](const AssetReader& r) { r.OptionalString("m_Key"); },
         R"(Card.json: field "m_Key": expected a string, got an array)"},
        {R"({"m_Goals": {}})", [](const AssetReader& r) { r.IntList("m_Goals"); },
         R"(Card.json: field "m_Goals": expected an array, got an object)"},
        {R"({"m_Goals": [2, "4"]})", [](const AssetReader& r) { r.IntList("m_Goals"); },
         R"(Card.json: field "m_Goals[1]": expected an integer, got a string)"},
        {R"({"m_Names": ["a", 2]})", [](const AssetReader& r) { r.StringList("m_Names"); },
         R"(Card.json: field "m_Names[1]": expected a string, got 2)"},
        {R"({"m_Stats": [{"m_Key": "Damage"}, {}]})",
         [](const AssetReader& r) {
             // The first entry has its key and the second is empty, so the error carries index 1:
             // places are counted from zero.
             for (const auto& s : r.Objects("m_Stats"))
                 s.String("m_Key");
         },
         R"(Card.json: field "m_Stats[1].m_Key": missing)"},
        {R"({"m_Stats": [true]})",
         [](const AssetReader& r) {
             for (const auto& s : r.Objects("m_Stats"))
                 s.String("m_Key");
         },
         R"(Card.json: field "m_Stats[0]": expected an object, got a boolean)"},
        {R"({"m_Zone": {"m_Size": {"m_X": false}}})",
         [](const AssetReader& r) { r.Object("m_Zone").Object("m_Size").Float("m_X"); },
         R"(Card.json: field "m_Zone.m_Size.m_X": expected a number, got a boolean)"},
        {R"({"m_Zone": 4})", [](const AssetReader& r) { r.Object("m_Zone").Int("m_Width"); },
         R"(Card.json: field "m_Zone": expected an object, got 4)"},
        {"[1]", [](const AssetReader& r) { r.Int("m_Cost"); },
         "Card.json: expected a JSON object, got an array"},
        {R"({"m_Zone": {}})",
         [](const AssetReader& r) { r.Object("m_Zone").Fail("m_Template", "unknown template \"Turret_X\""); },
         R"(Card.json: field "m_Zone.m_Template": unknown template "Turret_X")"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        LogCapture log;
        const json j = json::parse(c.json);
        AssetReader reader(j, "Card.json");
        c.read(reader);

        EXPECT_FALSE(reader.Ok());
        // Exactly one error: a bad object's own fields are not reported once more.
        EXPECT_EQ(reader.Errors(), std::vector<std::string>{c.error});
        // The captured log must match the reader's list exactly. Problems found by nested readers,
        // such as the one for m_Zone.m_Size.m_X, also have to reach the top reader's list.
        EXPECT_EQ(log.Messages(LogLevel::ERROR), std::vector<std::string>{c.error});
    }
}

// A reader built from an AssetFile names the full path in its errors, not the bare fileName,
// although both are in the struct.
TEST(AssetReaderTest, AReaderOfALoadedFileNamesItsPath) {
    LogCapture log;
    const AssetFile file{"Wall.json", fs::path("/assets/Cards/Wall.json"), json::object()};
    AssetReader r(file);
    r.Int("m_Cost");
    EXPECT_EQ(r.Errors(), std::vector<std::string>{R"(/assets/Cards/Wall.json: field "m_Cost": missing)"});
}

// A field counts as known once a read has asked for it, whether or not the file has it. The reads
// below therefore define the known names, and the report must come after them. "m_Volume" has no
// name close enough, so its message carries no suggestion.
TEST(AssetReaderTest, FieldsNoLoaderAskedForAreNamedWithTheClosestKnownOne) {
    struct Case {
        const char* json;
        std::vector<std::string> errors;
    };
    const Case cases[] = {
        {R"({"m_Key": "Cannon", "m_Color": "#fff"})", {}},
        // Optional fields that are absent still count as known, for the suggestion too.
        {R"({"m_Key": "Cannon", "m_Colour": "#fff"})",
         {R"(Card.json: unknown field "m_Colour" (did you mean "m_Color"?))"}},
        {R"({"m_Key": "Cannon", "m_key": "Laser"})",
         {R"(Card.json: unknown field "m_key" (did you mean "m_Key"?))"}},
        {R"({"m_Key": "Cannon", "m_Volume": 3})", {R"(Card.json: unknown field "m_Volume")"}},
        {R"({"m_Key": "Cannon", "m_Stats": [{"m_Key": "Damage", "m_BaseVale": 2}]})",
         {R"(Card.json: unknown field "m_Stats[0].m_BaseVale" (did you mean "m_Stats[0].m_BaseValue"?))"}},
        {R"({"m_Key": "Cannon", "m_Zone": {"m_Width": 2, "m_Heigth": 1}})",
         {R"(Card.json: unknown field "m_Zone.m_Heigth" (did you mean "m_Zone.m_Height"?))"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        LogCapture log;
        const json j = json::parse(c.json);
        AssetReader r(j, "Card.json");
        r.String("m_Key");
        r.OptionalString("m_Color");
        // Without m_Stats in the file, the loop asks for a name that the file lacks too, so its
        // body does not run. An error from that read is not what this test is about and is kept
        // out by the count taken below.
        for (const AssetReader& stat : r.Objects(r.Has("m_Stats") ? "m_Stats" : "m_NoStats")) {
            stat.String("m_Key");
            stat.OptionalFloat("m_BaseValue");
        }
        if (r.Has("m_Zone")) {
            const AssetReader zone = r.Object("m_Zone");
            zone.Int("m_Width");
            zone.OptionalInt("m_Height");
        }
        // Marks where the errors of the reads end, so that the comparison covers just what
        // ReportUnknownFields adds.
        const std::size_t before = r.Errors().size();

        r.ReportUnknownFields();
        r.ReportUnknownFields(); // once per asset

        const std::vector<std::string> errors(r.Errors().begin() + static_cast<std::ptrdiff_t>(before),
                                              r.Errors().end());
        EXPECT_EQ(errors, c.errors);
        // Counts the log by the words "unknown field" for the same reason: other errors from the
        // reads may be in it.
        EXPECT_EQ(log.Count(LogLevel::ERROR, "unknown field"), static_cast<int>(c.errors.size()));
    }
}

// While an AssetProblems object is alive, identical reports are merged by their text, even when
// they come from different readers. With none alive, a repeated report is logged again.
TEST(AssetProblemsTest, InACheckEachProblemIsWrittenAndCountedOnce) {
    LogCapture log;
    AssetProblems::Report("Match.json: field \"m_X\": missing");
    AssetProblems::Report("Match.json: field \"m_X\": missing");
    EXPECT_EQ(log.Count(LogLevel::ERROR), 2); // outside a check, every report is a line
    // Removes the two lines logged outside the check, so the last comparison sees what was written
    // during it.
    log.Clear();
    {
        AssetProblems check;
        for (int reader = 0; reader < 3; ++reader) {
            // The file's own m_Y is not reported, since unknown fields are looked for on request
            // and this loop does not call ReportUnknownFields.
            const json j = json::parse(R"({"m_Y": 1})");
            AssetReader r(j, "Match.json");
            r.Int("m_X"); // three loaders meet the same missing field
        }
        AssetProblems::Report("Sprites/a.svg: the file is empty");
        // Three equal reports from the loop count as one, and the sprite's problem makes two.
        EXPECT_EQ(check.Count(), 2);
        EXPECT_EQ(check.Problems(), (std::vector<std::string>{"Match.json: field \"m_X\": missing",
                                                              "Sprites/a.svg: the file is empty"}));
    }
    EXPECT_EQ(log.Messages(LogLevel::ERROR), (std::vector<std::string>{"Match.json: field \"m_X\": missing",
                                                                       "Sprites/a.svg: the file is empty"}));
}
