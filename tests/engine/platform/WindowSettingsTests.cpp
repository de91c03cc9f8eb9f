// The window settings file: what a player, a sync tool or a broken disk may leave in it, and what
// the game makes of it on the next start.
#include <gtest/gtest.h>

#include "FifoGuard.h"
#include "TempDir.h"
#include "engine/core/Log.h"
#include "engine/platform/WindowSettings.h"

TEST(WindowSettingsTest, WhatIsSavedIsWhatTheNextStartReads) {
    TempDir dir;
    // Neither folder exists yet in the fresh directory, so Save has to create both.
    const auto path = dir / "config" / "lanebreaker" / "window.json";
    WindowSettings saved;
    saved.position = Vec2i{-1200, 40}; // on a display left of the first one
    // Both ends of the allowed range, 90 and 8192, must be accepted as they are.
    saved.size = Vec2i{WindowSettings::c_MinSide, WindowSettings::c_MaxSide};
    saved.fullscreen = true;
    saved.pauseOnFocusLoss = false;
    LogCapture log;
    ASSERT_TRUE(saved.Save(path));
    EXPECT_EQ(WindowSettings::Load(path), saved);
    // A window the game placed itself is saved without a place, and read back so.
    const WindowSettings placed;
    // Saved over the first file, so a position left behind from it would show up in the
    // comparison.
    ASSERT_TRUE(placed.Save(path));
    EXPECT_EQ(WindowSettings::Load(path), placed);
    // No temporary file may remain beside the settings after a successful save.
    EXPECT_FALSE(std::filesystem::exists(path.string() + ".tmp"));
    EXPECT_EQ(log.Count(LogLevel::WARNING) + log.Count(LogLevel::ERROR), 0);
}

// Each bad content: one warning naming the file, the field and the default, and the fields that
// are fine still read.
TEST(WindowSettingsTest, BadContentsAreAWarningNamingTheFieldAndTheDefault) {
    struct Case {
        std::string text;
        std::string warning;
        WindowSettings expected;
    };
    // Starts from the defaults, so a case names only the fields that should survive its bad
    // content.
    const auto with = [](auto _Change) {
        WindowSettings s;
        _Change(s);
        return s;
    };
    const WindowSettings defaults;
    // Width and height stand or fall together, as do x and y: a bad width drops a good height of
    // 960 too, while fullscreen is still read. A y of -100001 loses the place but keeps the size
    // 540 by 960. The height 18446744073709551615 is the largest unsigned 64-bit number; read as
    // signed it would turn into -1, and the message must show the number as written.
    const Case cases[] = {
        {"{\"width\": 540, \"height\": 960, ", "is not JSON", defaults},
        {"", "is not JSON", defaults},
        {"[540, 960]", "is not a JSON object of settings; using the defaults", defaults},
        {"{\"width\": \"540\", \"height\": 960, \"fullscreen\": true}",
         "\"width\" must be a whole number from 90 to 8192, not \"540\"; using the default (the largest "
         "window the display has room for)",
         with([](WindowSettings& _S) { _S.fullscreen = true; })},
        {"{\"width\": 540.5, \"height\": 960}", "\"width\" must be a whole number from 90 to 8192, not 540.5",
         defaults},
        {"{\"width\": 40, \"height\": 960}",
         "\"width\" must be a whole number from 90 to 8192; 40 is out of range", defaults},
        {"{\"width\": 540, \"height\": 18446744073709551615}",
         "\"height\" must be a whole number from 90 to 8192; 18446744073709551615 is out of range", defaults},
        {"{\"x\": 100, \"y\": -100001, \"width\": 540, \"height\": 960}",
         "\"y\" must be a whole number from -100000 to 100000; -100001 is out of range; using the default "
         "(the "
         "game places the window)",
         with([](WindowSettings& _S) {
             _S.size = Vec2i{540, 960};
         })},
        {"{\"x\": 100, \"pauseOnFocusLoss\": false}",
         "\"x\" is given without \"y\"; using the default (the game places the window)",
         with([](WindowSettings& _S) { _S.pauseOnFocusLoss = false; })},
        {"{\"fullscreen\": 1}", "\"fullscreen\" must be true or false, not 1; using the default (false)",
         defaults},
        {"{\"pauseOnFocusLoss\": \"no\"}",
         "\"pauseOnFocusLoss\" must be true or false, not \"no\"; using the default (true)", defaults},
        {"{\"fulscreen\": true, \"x\": 5, \"y\": 6}", "unknown field \"fulscreen\" is ignored",
         with([](WindowSettings& _S) {
             _S.position = Vec2i{5, 6};
         })},
    };
    TempDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        TempDir::Write(dir / "window.json", c.text);
        LogCapture log;
        EXPECT_EQ(WindowSettings::Load(dir / "window.json"), c.expected);
        // Exactly one, even where a bad field takes its partner with it. ASSERT also guards the
        // index on the next line.
        ASSERT_EQ(log.Count(LogLevel::WARNING), 1);
        const std::string line = log.Messages(LogLevel::WARNING)[0];
        EXPECT_NE(line.find("Window settings " + (dir / "window.json").string() + ": "), std::string::npos)
            << line;
        EXPECT_NE(line.find(c.warning), std::string::npos) << line;
    }
}

TEST(WindowSettingsTest, NoFileIsTheDefaultsWithoutAWord) {
    TempDir dir;
    LogCapture log;
    // A missing file is what a first start finds, so it is not worth a warning, unlike an empty
    // file, which is not JSON.
    EXPECT_EQ(WindowSettings::Load(dir / "window.json"), WindowSettings{});
    EXPECT_EQ(log.Count(LogLevel::WARNING), 0);
}

TEST(WindowSettingsTest, SomethingElseAtThePathIsNamedAndNeverOpenedNorReplaced) {
    TempDir dir;
    std::filesystem::create_directories(dir / "folder.json");
    // Opening a FIFO to read normally waits until someone opens it to write, so a Load that simply
    // opened the path could hang the start.
    FifoGuard fifo(dir / "fifo.json");
    for (const char* name : {"folder.json", "fifo.json"}) {
        SCOPED_TRACE(name);
        LogCapture log;
        EXPECT_EQ(WindowSettings::Load(dir / name), WindowSettings{});
        EXPECT_EQ(log.Count(LogLevel::WARNING, "kept for this run only"), 1);
        WindowSettings changed;
        changed.fullscreen = true;
        // Load only warns and goes on with the defaults; Save refuses with an error, because
        // writing would replace what is not a settings file.
        EXPECT_FALSE(changed.Save(dir / name));
        EXPECT_EQ(log.Count(LogLevel::ERROR, "left untouched"), 1);
    }
    EXPECT_TRUE(std::filesystem::is_directory(dir / "folder.json"));
    EXPECT_TRUE(std::filesystem::is_fifo(dir / "fifo.json"));
    // Checked after both Load and Save have run on it, so neither may have opened it.
    EXPECT_FALSE(fifo.WasOpened());
}

TEST(WindowSettingsTest, ASettingsFileBehindALinkIsSavedWhereTheLinkPoints) {
    TempDir dir;
    TempDir::Write(dir / "dotfiles" / "window.json", "{}");
    std::filesystem::create_directories(dir / "config");
    // The real file is in a different folder from the link, so saving has to follow the link
    // rather than work beside it.
    std::filesystem::create_symlink(dir / "dotfiles" / "window.json", dir / "config" / "window.json");
    WindowSettings changed;
    changed.pauseOnFocusLoss = false;
    ASSERT_TRUE(changed.Save(dir / "config" / "window.json"));
    // Renaming a new file onto the link would have replaced the link with a plain file and left
    // the real one stale.
    EXPECT_TRUE(std::filesystem::is_symlink(dir / "config" / "window.json"));
    // Read by its real path, so this shows that the target itself changed from "{}".
    EXPECT_EQ(WindowSettings::Load(dir / "dotfiles" / "window.json"), changed);
}

TEST(WindowSettingsTest, TheFileLivesInTheUsersConfigurationFolder) {
    struct Case {
        const char* xdg;
        const char* home;
        std::optional<std::filesystem::path> expected;
    };
    // An absolute XDG folder wins over the home folder. An empty value counts as unset for both,
    // so a relative XDG folder with an empty home leaves no path at all.
    const Case cases[] = {
        {"/x/conf", "/home/p", "/x/conf/lanebreaker/window.json"},
        {nullptr, "/home/p", "/home/p/.config/lanebreaker/window.json"},
        {"", "/home/p", "/home/p/.config/lanebreaker/window.json"},
        // A relative XDG_CONFIG_HOME is to be ignored.
        {"conf", "/home/p", "/home/p/.config/lanebreaker/window.json"},
        // Nowhere to keep it: kept for the run only, never in the working folder.
        {nullptr, nullptr, std::nullopt},
        {"conf", "", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WindowSettings::DefaultPathFrom(c.xdg, c.home), c.expected)
            << (c.xdg ? c.xdg : "(unset)") << " " << (c.home ? c.home : "(unset)");
}
