// What an SVG sprite declares, read without drawing it, and the asset check of the Sprites folder.
#include <gtest/gtest.h>

#include "FifoGuard.h"
#include "TempDir.h"
#include "engine/core/Log.h"
#include "engine/platform/AssetProblems.h"
#include "engine/platform/SvgFile.h"

namespace fs = std::filesystem;

TEST(SvgFileTest, ReadsTheDeclaredSizeInPixels) {
    struct Case {
        const char* svg;
        float width, height;
    };
    const Case cases[] = {
        {R"(<svg xmlns="http://www.w3.org/2000/svg" width="256" height="128"/>)", 256.f, 128.f},
        {R"(<svg width="10px" height="20px"></svg>)", 10.f, 20.f},
        {R"(<svg width="1in" height="72pt"/>)", 96.f, 96.f},
        {R"(<svg width="25.4mm" height="2.54cm"/>)", 96.f, 96.f},
        {R"(<svg viewBox="0 0 300 150"/>)", 300.f, 150.f},
        {R"(<svg viewBox="0,0,40,30" width="100%" height="100%"/>)", 40.f, 30.f},
        {R"(<svg width="64" viewBox="0 0 10 20"/>)", 64.f, 20.f},
        {R"(<?xml version="1.0"?><!-- made by hand --><svg:svg xmlns:svg="http://www.w3.org/2000/svg" width="8" height="8"/>)",
         8.f, 8.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.svg);
        const SvgFile::Info info = SvgFile::Inspect(c.svg);
        ASSERT_TRUE(info.ok) << info.error;
        ASSERT_TRUE(info.HasSize());
        EXPECT_FLOAT_EQ(*info.width, c.width);
        EXPECT_FLOAT_EQ(*info.height, c.height);
        EXPECT_EQ(SvgFile::SizeProblem(info), "");
    }
}

TEST(SvgFileTest, NamesWhatMakesAFileNoUsableSprite) {
    struct Case {
        const char* svg;
        const char* problem; // contained in Inspect's error, else in SizeProblem
    };
    const Case cases[] = {
        {"", "the file is empty"},
        {"  \n", "the file is empty"},
        {"this is not a picture", "line 1, column 1: syntax error"},
        {R"(<svg width="10" height="10"><rect width="10")", "line 1"},
        {"<svg width=\"10\" height=\"10\">\n<g></svg>", "line 2, column 6: mismatched tag"},
        {R"(<html><body/></html>)", "the root element is <html>, not <svg>"},
        {R"(<svg/>)", "declares no size (width and height, or a viewBox)"},
        {R"(<svg width="0" height="10"/>)", "declares a size of 0 x 10, which draws nothing"},
        {R"(<svg viewBox="0 0 100 -5"/>)", "declares a size of 100 x -5, which draws nothing"},
        {R"(<svg width="20000" height="20000"/>)", "declares a size of 20000 x 20000, beyond 4096 x 4096"},
        {R"(<svg width="1e400" height="1"/>)", "declares no size"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.svg);
        const SvgFile::Info info = SvgFile::Inspect(c.svg);
        const std::string problem = info.ok ? SvgFile::SizeProblem(info) : info.error;
        EXPECT_NE(problem.find(c.problem), std::string::npos) << problem;
    }
}

TEST(SvgFileTest, TheFolderCheckNamesEachBadFileOnce) {
    TempDir dir;
    const fs::path sprites = dir / "Sprites";
    TempDir::Write(sprites / "good.svg",
                   R"(<svg width="10" height="10"><rect width="10" height="10"/></svg>)");
    TempDir::Write(sprites / "notes.txt", "not a sprite");
    TempDir::Write(sprites / "empty.svg", "");
    TempDir::Write(sprites / "huge.svg", R"(<svg width="20000" height="20000"/>)");
    fs::create_directories(sprites / "folder.svg");
    FifoGuard fifo(sprites / "pipe.svg");
    LogCapture log;
    AssetProblems check;

    EXPECT_EQ(SvgFile::CheckFolder(sprites), 4);

    EXPECT_EQ(check.Problems(),
              (std::vector<std::string>{
                  (sprites / "empty.svg").string() + ": is not a usable SVG: the file is empty",
                  (sprites / "folder.svg").string() + ": is a folder, not a regular file",
                  (sprites / "huge.svg").string() + ": declares a size of 20000 x 20000, beyond 4096 x 4096",
                  (sprites / "pipe.svg").string() + ": is a FIFO (named pipe), not a regular file"}));
    EXPECT_EQ(log.Count(LogLevel::ERROR), 4);
    EXPECT_FALSE(fifo.WasOpened());
}
