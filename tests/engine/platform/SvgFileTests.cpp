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
    // Units convert at 96 pixels to the inch: 72pt, 25.4mm and 2.54cm are each one inch, hence 96.
    // A percentage counts as no size and falls back to the viewBox. Each side falls back alone and
    // without scaling: width 64 with a 10 by 20 viewBox gives 64 by 20, not 64 by 128.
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
        // Both assertions must hold before the optional width and height are dereferenced below.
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
    // Unreadable files and a wrong root fail in Inspect, while a bad size shows up only in
    // SizeProblem. Columns count from 1: in the second line <g></svg> the mismatched name starts
    // at the sixth character. A width of 1e400 does not fit a float and counts as absent, and a
    // height alone is no size.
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
        // Searches for a part of the message, so a row may give only the stable piece, such as the
        // line number.
        EXPECT_NE(problem.find(c.problem), std::string::npos) << problem;
    }
}

// What the game would leave out of the picture is named, each element once and without what it
// holds; what an editor keeps for itself and what draws nothing by nature pass.
TEST(SvgFileTest, NamesTheElementsTheGameDoesNotDraw) {
    struct Case {
        const char* body; // inside <svg width="10" height="10">
        const char* problem;
    };
    // The x in the raw string delimiters is needed because url(#g)" contains the sequence that
    // would end a plain raw string. An undrawn element hides its children: <tspan>,
    // <feGaussianBlur> and the <rect> in <clipPath> go unnamed. Two <image> elements give one
    // mention. The svg: prefix is not bound to a namespace here, so <svg:rect> is reported as
    // foreign.
    const Case cases[] = {
        {R"x(<g><rect width="4" height="4"/><circle r="2"/><path d="M0 0L4 4"/></g>)x", ""},
        {R"x(<defs><radialGradient id="g"><stop offset="0"/></radialGradient></defs><ellipse rx="2" ry="1" fill="url(#g)"/>)x",
         ""},
        {R"x(<style>.a{fill:red}</style><polygon class="a" points="0,0 4,0 4,4"/>)x", ""},
        {R"x(<title>coin</title><desc>a coin</desc><metadata><rdf:RDF><cc:Work/></rdf:RDF></metadata>)x", ""},
        {R"x(<sodipodi:namedview><inkscape:grid/></sodipodi:namedview><line x2="4"/><polyline points="0,0 1,1"/>)x",
         ""},
        {R"x(<text>Score<tspan>!</tspan></text>)x", "uses <text>, which the game does not draw"},
        {R"x(<defs><filter id="b"><feGaussianBlur/></filter></defs><rect filter="url(#b)"/><image href="a.png"/><text>x</text>)x",
         "uses <filter>, <image> and <text>, which the game does not draw"},
        {R"x(<image/><g><image/></g>)x", "uses <image>, which the game does not draw"},
        {R"x(<clipPath id="c"><rect/></clipPath><mask id="m"/><use href="#c"/>)x",
         "uses <clipPath>, <mask> and <use>, which the game does not draw"},
        {R"x(<svg:rect width="4" height="4"/>)x", "uses <svg:rect>, which the game does not draw"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        const SvgFile::Info info =
            SvgFile::Inspect(std::string(R"(<svg width="10" height="10">)") + c.body + "</svg>");
        ASSERT_TRUE(info.ok) << info.error;
        // Compares the whole text, so an extra or repeated element name would fail too.
        EXPECT_EQ(SvgFile::ContentProblem(info), c.problem);
    }
}

// A raster costs what the drawing holds: its segments are counted however the path data is
// written (implicit repeats, numbers run together, exponents, namespaces).
TEST(SvgFileTest, CountsTheSegmentsADrawingHolds) {
    // Worked by hand: the first path is a move, a line, an implied line and a close, so 4.
    // "M10-5.5.5e-2-1" splits into 10, -5.5, .5e-2 and -1, which is two points and so 2 segments.
    // In the fourth path the move is 1, the twelve numbers after c make 2 curves, and h, v and a
    // add 1 each, so 6. Paths with missing or empty data count 0.
    const struct {
        const char* drawing;
        std::size_t segments;
    } cases[]{
        {R"(<path d="M0 0 L10 10 20 20 Z"/>)", 4},
        {R"(<path d="M0 0 10 10 20 20"/>)", 3},
        {R"(<path d="M10-5.5.5e-2-1"/>)", 2},
        {R"(<path d="m0,0c1,1,2,2,3,3,4,4,5,5,6,6h5v5a5 5 0 0 1 10 10"/>)", 6},
        {R"(<polygon points="0,0 10,0 10,10"/><polyline points="0 0 1 1"/>)", 5}, // one a point
        {R"(<rect width="4" height="4"/><rect width="4" height="4" rx="1"/>)", 12},
        {R"(<circle r="2"/><ellipse rx="2" ry="1"/><line x2="5"/>)", 9},
        {R"(<svg:path d="M0 0 L1 1"/>)", 2},
        {R"(<g><path/><path d=""/></g>)", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.drawing);
        // Binds the svg: prefix to the SVG namespace, which is what lets <svg:path> count like a
        // plain <path>.
        const SvgFile::Info info = SvgFile::Inspect(
            std::string(R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:svg="http://www.w3.org/2000/svg" )"
                        R"(width="10" height="10">)") +
            c.drawing + "</svg>");
        ASSERT_TRUE(info.ok) << info.error;
        EXPECT_EQ(info.segments, c.segments);
        // All these counts are far below the limit, so none may be reported as too costly.
        EXPECT_EQ(SvgFile::CostProblem(info), "");
    }
}

TEST(SvgFileTest, TheFolderCheckNamesEachBadFileOnce) {
    TempDir dir;
    const fs::path sprites = dir / "Sprites";
    TempDir::Write(sprites / "good.svg",
                   R"(<svg width="10" height="10"><rect width="10" height="10"/></svg>)");
    // The name does not end in .svg, so this file must appear neither in the count nor in the
    // problems.
    TempDir::Write(sprites / "notes.txt", "not a sprite");
    TempDir::Write(sprites / "empty.svg", "");
    TempDir::Write(sprites / "huge.svg", R"(<svg width="20000" height="20000"/>)");
    TempDir::Write(sprites / "label.svg", R"(<svg width="10" height="10"><text>10</text></svg>)");
    std::string dense = R"(<svg width="10" height="10"><polyline points=")";
    // The <= writes one point more than the limit. A polyline costs one segment a point, so this
    // gives 20001 against 20000, the smallest count that must be refused.
    for (std::size_t i = 0; i <= SvgFile::c_MaxSegments; ++i)
        dense += "1 1 ";
    TempDir::Write(sprites / "dense.svg", dense + R"("/></svg>)");
    // Sound by every other check; its width of 12 is what the draw callback below picks out to
    // refuse.
    TempDir::Write(sprites / "undrawable.svg",
                   R"(<svg width="12" height="10"><rect width="10" height="10"/></svg>)");
    // A folder with a sprite's name has to be reported, not skipped or read.
    fs::create_directories(sprites / "folder.svg");
    FifoGuard fifo(sprites / "pipe.svg");
    LogCapture log;
    AssetProblems check;

    // The drawing check sees only files that passed every other check, each once.
    std::vector<std::string> drawn;
    // An empty return means the sprite can be drawn; other text becomes the problem reported after
    // the path. The width is dereferenced unchecked, which relies on files without a size being
    // dropped before the callback runs.
    const auto draw = [&drawn](const std::string& _Svg, const SvgFile::Info& _Info) {
        drawn.push_back(_Svg);
        return *_Info.width == 12.f ? std::string("cannot be drawn at 12 x 10") : std::string();
    };

    // Seven files fail: dense, empty, folder, huge, label, pipe and undrawable. Each has a single
    // fault, so the return value, the problem list and the error count below must agree.
    EXPECT_EQ(SvgFile::CheckFolder(sprites, draw), 7);

    // The vectors are compared in order, so the problems must come out sorted by file name,
    // whatever order the file system lists the folder in.
    EXPECT_EQ(check.Problems(),
              (std::vector<std::string>{
                  (sprites / "dense.svg").string() +
                      ": draws 20001 path segments, beyond the 20000 a sprite may have",
                  (sprites / "empty.svg").string() + ": is not a usable SVG: the file is empty",
                  (sprites / "folder.svg").string() + ": is a folder, not a regular file",
                  (sprites / "huge.svg").string() + ": declares a size of 20000 x 20000, beyond 4096 x 4096",
                  (sprites / "label.svg").string() + ": uses <text>, which the game does not draw",
                  (sprites / "pipe.svg").string() + ": is a FIFO (named pipe), not a regular file",
                  (sprites / "undrawable.svg").string() + ": cannot be drawn at 12 x 10"}));
    EXPECT_EQ(log.Count(LogLevel::ERROR), 7);
    // Only good.svg and undrawable.svg get as far as the callback.
    EXPECT_EQ(drawn.size(), 2u);
    // The pipe has to be recognised by its file type, because opening it to read could hang the
    // whole check.
    EXPECT_FALSE(fifo.WasOpened());
}
