// Reading the files the game did not write itself: only regular files, and every JSON failure
// named with where it happened.
#include <gtest/gtest.h>

#include <functional>

#include "FifoGuard.h"
#include "TempDir.h"
#include "engine/platform/JsonFile.h"
#include "engine/platform/RegularFile.h"

namespace fs = std::filesystem;

namespace {
// lstat looks at the path itself, so a symbolic link to a device does not count as one. That is
// what shows the real node is still in place.
bool IsCharDevice(const char* _Path) {
    struct stat s {};
    return ::lstat(_Path, &s) == 0 && S_ISCHR(s.st_mode);
}
} // namespace

TEST(RegularFileTest, ReadsOnlyRegularFilesAndSaysWhatElseIsThere) {
    struct Case {
        const char* what;
        std::function<void(const fs::path&)> make; // puts something at the path
        RegularFile::Status status;
        const char* error; // contained in the error
    };
    const Case cases[] = {
        {"a regular file", [](const fs::path& _P) { TempDir::Write(_P, "text"); }, RegularFile::Status::OK,
         ""},
        {"a link to a regular file",
         [](const fs::path& _P) {
             // The link's target is a bare file name, which the system resolves against the folder
             // the link is in, not the working directory.
             TempDir::Write(_P.string() + ".real", "text");
             fs::create_symlink(_P.filename().string() + ".real", _P);
         },
         RegularFile::Status::OK, ""},
        {"nothing", [](const fs::path&) {}, RegularFile::Status::MISSING, ""},
        {"nothing, below a file", [](const fs::path&) {}, RegularFile::Status::MISSING, ""},
        {"a folder", [](const fs::path& _P) { fs::create_directories(_P); }, RegularFile::Status::NOT_REGULAR,
         "is a folder, not a regular file"},
        {"a link to /dev/null", [](const fs::path& _P) { fs::create_symlink("/dev/null", _P); },
         RegularFile::Status::NOT_REGULAR,
         "is a symbolic link to \"/dev/null\", which is a character device, not a regular file"},
        {"a dangling link", [](const fs::path& _P) { fs::create_symlink("gone.json", _P); },
         RegularFile::Status::NOT_REGULAR, "is a symbolic link to \"gone.json\", which does not exist"},
        {"a link loop", [](const fs::path& _P) { fs::create_symlink(_P.filename(), _P); },
         RegularFile::Status::NOT_REGULAR, "is a symbolic link that loops"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        fs::path path = dir / "file.json";
        // Here the parent of the path is itself a file, so the lookup fails for another reason
        // than a missing name. It must still count as MISSING, not as an error.
        if (std::string(c.what) == "nothing, below a file") {
            TempDir::Write(dir / "file", "a file where a folder should be");
            path = dir / "file" / "file.json";
        }
        c.make(path);

        const RegularFile::Result r = RegularFile::Read(path);

        EXPECT_EQ(r.status, c.status) << r.error;
        // The rows that are OK or MISSING have an empty text here, which is found in any string,
        // so this line only tests the NOT_REGULAR rows.
        EXPECT_NE(r.error.find(c.error), std::string::npos) << r.error;
        EXPECT_EQ(r.text, c.status == RegularFile::Status::OK ? "text" : "");
        // WhyNotRegular must agree with Read word for word when something else is there, and say
        // nothing both for a good file and for an absent one.
        EXPECT_EQ(RegularFile::WhyNotRegular(path),
                  c.status == RegularFile::Status::NOT_REGULAR ? r.error : "");
        // Exists asks about the name, not about what a link leads to: a dangling link and a link
        // loop both count as existing.
        EXPECT_EQ(RegularFile::Exists(path), c.status != RegularFile::Status::MISSING);
    }
    // One row read through a link to this device, so the last check is that the device itself was
    // not moved or replaced.
    EXPECT_TRUE(IsCharDevice("/dev/null"));
}

TEST(RegularFileTest, AFifoIsNamedAndNeverOpened) {
    TempDir dir;
    // The guard makes the FIFO and has to be alive before the read: opening a FIFO for reading
    // normally waits for a writer, and the guard's thread supplies one.
    FifoGuard fifo(dir / "prefs.json");

    const RegularFile::Result r = RegularFile::Read(fifo.Path());

    EXPECT_EQ(r.status, RegularFile::Status::NOT_REGULAR);
    EXPECT_EQ(r.error, "is a FIFO (named pipe), not a regular file");
    EXPECT_FALSE(fifo.WasOpened());
    EXPECT_TRUE(fifo.StillThere());
}

TEST(JsonFileTest, EveryTextThatIsNotUsableJsonIsBadJsonSayingWhere) {
    struct Case {
        const char* text;
        const char* error; // contained in the error
    };
    const Case cases[] = {
        {"", "parse error at line 1, column 1"},
        {"{\n  \"a\": 1,\n}", "parse error at line 3, column 1"},
        {"{\"a\": \"\xC3\"}", "invalid string"},
        // Too large for a double: the parser throws another kind of error, with no position of
        // its own; the column is the number's last character, as for syntax errors.
        {R"({"int":{"WinCount":1e400}})", "number overflow parsing '1e400' at line 1, column 24"},
        {"[\n  1,\n  -1e400\n]", "number overflow parsing '-1e400' at line 3, column 8"},
        {R"({"a": [[[[1e999]]]]})", "number overflow parsing '1e999'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const JsonFile::Result r = JsonFile::Parse(c.text);
        EXPECT_EQ(r.status, JsonFile::Status::BAD_JSON);
        EXPECT_NE(r.error.find(c.error), std::string::npos) << r.error;
        // The JSON library starts its messages with a tag such as
        // "[json.exception.parse_error.101]", which must not reach the text shown.
        EXPECT_EQ(r.error.find("[json.exception"), std::string::npos) << r.error;
    }
    // Large numbers that a double still holds are fine.
    const JsonFile::Result big = JsonFile::Parse(R"({"a": 1e300, "b": 18446744073709551615})");
    // The second number is 2 to the power 64 minus 1, the largest unsigned 64-bit integer, and
    // 1e300 is below the largest double, about 1.8e308.
    EXPECT_EQ(big.status, JsonFile::Status::OK) << big.error;
}

TEST(JsonFileTest, ReadsOnlyRegularFiles) {
    TempDir dir;
    TempDir::Write(dir / "good.json", R"({"Leaderboard": "0"})");
    fs::create_directories(dir / "folder.json");
    fs::create_symlink("/dev/null", dir / "null.json");
    FifoGuard fifo(dir / "fifo.json");

    // If the read failed, at would throw on the missing key, which the test framework reports as a
    // failure.
    EXPECT_EQ(JsonFile::Read(dir / "good.json").json.at("Leaderboard"), "0");
    EXPECT_EQ(JsonFile::Read(dir / "absent.json").status, JsonFile::Status::MISSING);
    for (const char* name : {"folder.json", "null.json", "fifo.json"}) {
        const JsonFile::Result r = JsonFile::Read(dir / name);
        // The three names cover a folder, a link whose target is a device, and a FIFO. All must
        // end in the same status, distinct from MISSING, so a caller can tell an occupied place
        // from a free one.
        EXPECT_EQ(r.status, JsonFile::Status::NOT_A_FILE) << name;
        EXPECT_NE(r.error.find("not a regular file"), std::string::npos) << r.error;
    }
    EXPECT_FALSE(fifo.WasOpened());
}
