// What a sprite file declares never decides what drawing it costs.
#include <sys/stat.h>

#include <cmath>
#include <map>

#include "engine/backend/sdl/SpriteCache.h"
#include "tests/engine/backend/BackendFixture.h"
#include "tests/engine/platform/FifoGuard.h"

namespace {
std::string Svg(const std::string& _RootAttributes) {
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" " + _RootAttributes +
           "><rect x=\"0\" y=\"0\" width=\"100%\" height=\"100%\" fill=\"#3D8BFF\"/></svg>\n";
}
} // namespace

TEST_F(BackendTest, SpritesAreRasterisedAtTheDrawnSizeWhateverTheirFileDeclares) {
    struct Case {
        const char* name;
        std::string svg;
        float aspect;
        int warnings; // about the declaration
    };
    const Case cases[] = {
        {"plain", Svg("width=\"256\" height=\"128\""), 2.f, 0},
        {"units", Svg("width=\"2in\" height=\"1in\""), 2.f, 0},
        {"viewbox_only", Svg("viewBox=\"0 0 100 400\""), 0.25f, 0},
        // Before, a trial raster at the declared size took 10 s and 1.6 GB for the first and
        // asked for terabytes (and so failed, drawing the placeholder) for the second.
        {"huge", Svg("width=\"20000\" height=\"20000\" viewBox=\"0 0 20000 20000\""), 1.f, 1},
        {"absurd", Svg("width=\"1000000\" height=\"500000\""), 2.f, 1},
    };
    for (const Case& c : cases)
        WriteFile(std::string("Sprites/") + c.name + ".svg", c.svg);
    SdlBackendOptions options;
    options.assetsRoot = m_Dir.string();
    Open(options);
    SpriteCache& sprites = m_Backend.Drawer()->Sprites();
    long long frame = 1; // a new frame for each raster, so none waits for a later frame's budget

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LogCapture log;
        for (int side : {64, 80, 96}) {
            sprites.BeginFrame(frame++);
            const AtlasRegion region = sprites.Get(c.name, side, side / 2, false);
            ASSERT_TRUE(region);
            EXPECT_FALSE(sprites.IsPlaceholder(region));
            // The raster fits the drawn rect, its proportions kept: it fills one of its sides.
            const int w = region.rect.w, h = region.rect.h;
            EXPECT_LE(w, side + 1);
            EXPECT_LE(h, side / 2 + 1);
            EXPECT_TRUE(w >= side - 1 || h >= side / 2 - 1) << w << " x " << h;
        }
        EXPECT_FLOAT_EQ(sprites.Aspect(c.name), c.aspect);
        EXPECT_EQ(log.Count(LogLevel::WARNING), c.warnings);
        EXPECT_EQ(log.Count(LogLevel::WARNING, "capped"), c.warnings);
        // A drawn size beyond the cap is capped too.
        sprites.BeginFrame(frame++);
        EXPECT_LE(sprites.Get(c.name, 100000, 10, false).rect.w, SpriteCache::c_MaxSide);
    }
}

TEST_F(BackendTest, SpritesThatAreNotUsableSvgFilesDrawThePlaceholderWithOneWarningSayingWhy) {
    struct Case {
        const char* name;
        const char* svg; // null: made below
        const char* said;
    };
    const Case cases[] = {
        {"empty", "", "the file is empty"},
        {"html", "<html><body/></html>", "the root element is <html>, not <svg>"},
        {"zero", "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"0\" height=\"10\"/>",
         "declares a size of 0 x 10"},
        {"unclosed", "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"10\" height=\"10\"><g>", "line 1"},
        {"fifo", nullptr, "is a FIFO (named pipe), not a regular file"},
        {"folder", nullptr, "is a folder, not a regular file"},
        // Before, each size such a drawing was drawn at read it all again: the tab bar of a
        // sprite of ten million segments took 19 s and 1.2 GB to show.
        {"dense", nullptr, "draws 25001 path segments, beyond the 20000 a sprite may have"},
        {"big", nullptr, "bytes, beyond the 1048576 a sprite may have"},
    };
    for (const Case& c : cases)
        if (c.svg) WriteFile(std::string("Sprites/") + c.name + ".svg", c.svg);
    std::string dense = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"10\" height=\"10\"><path d=\"M0 0";
    for (int i = 0; i < 25000; ++i)
        dense += " l1 0";
    WriteFile("Sprites/dense.svg", dense + "\"/></svg>");
    WriteFile("Sprites/big.svg",
              "<svg width=\"10\" height=\"10\"><!--" + std::string(2000000, ' ') + "--></svg>");
    FifoGuard fifo(m_Dir / "Sprites" / "fifo.svg");
    std::filesystem::create_directories(m_Dir / "Sprites" / "folder.svg");
    SdlBackendOptions options;
    options.assetsRoot = m_Dir.string();
    Open(options);
    SpriteCache& sprites = m_Backend.Drawer()->Sprites();

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LogCapture log;
        EXPECT_TRUE(sprites.IsPlaceholder(sprites.Get(c.name, 32, 32, false)));
        EXPECT_TRUE(sprites.IsPlaceholder(sprites.Get(c.name, 48, 48, true)));
        EXPECT_FALSE(sprites.IsValid(c.name));
        ASSERT_EQ(log.Count(LogLevel::WARNING), 1);
        EXPECT_EQ(log.Count(LogLevel::WARNING, c.said), 1) << log.Messages(LogLevel::WARNING)[0];
    }
    EXPECT_FALSE(fifo.WasOpened());
}

TEST_F(BackendTest, ASpriteIsParsedOnceWhateverSizesItIsDrawnAt) {
    struct Case {
        const char* name;
        std::string svg;
        int parses; // over the whole run
        bool placeholder;
    };
    std::string dense = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"10\" height=\"10\"><path d=\"M0 0";
    for (int i = 0; i < 25000; ++i)
        dense += " l1 0";
    const Case cases[] = {
        {"card", Svg("width=\"256\" height=\"256\""), 1, false},
        {"wide", Svg("viewBox=\"0 0 300 100\""), 1, false},
        // Refused by the checks before any parse: never parsed, however often it is asked for.
        {"dense", dense + "\"/></svg>", 0, true},
        {"html", "<html><body/></html>", 0, true},
    };
    for (const Case& c : cases)
        WriteFile(std::string("Sprites/") + c.name + ".svg", c.svg);
    SdlBackendOptions options;
    options.assetsRoot = m_Dir.string();
    Open(options);
    SpriteCache& sprites = m_Backend.Drawer()->Sprites();
    std::map<std::string, int> parses;
    sprites.SetParseHook([&](const std::string& _Name) { ++parses[_Name]; });

    LogCapture quiet;
    long long frame = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sprites.IsValid(c.name);
        sprites.Aspect(c.name);
        // The sizes a punch animation and a screen's several places ask for, in colour and grey,
        // and again once their rasters have been let go.
        for (int round = 0; round < 2; ++round) {
            for (int side = 24; side <= 240; side += 24)
                for (bool grey : {false, true}) {
                    sprites.BeginFrame(frame++);
                    EXPECT_EQ(sprites.IsPlaceholder(sprites.Get(c.name, side, side, grey)), c.placeholder);
                }
            frame += SpriteCache::c_MaxUnusedFrames * 2;
            frame -= frame % 60;
            sprites.BeginFrame(frame);
            EXPECT_EQ(sprites.TextureCount(), 0); // the rasters are let go, the drawing is kept
        }
        EXPECT_EQ(parses[c.name], c.parses);
    }
}

TEST_F(BackendTest, AFrameRasterisesNewSizesUpToItsBudgetOfSizesAndOfPathSegments) {
    // A wavy outline of _Segments segments.
    const auto outline = [](int _Segments) {
        std::string svg =
            "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"64\" height=\"64\"><path d=\"M32 2";
        for (int i = 1; i < _Segments; ++i)
            svg += " L" + std::to_string(32 + 30 * std::sin(i * 0.001)) + " " +
                   std::to_string(32 - 30 * std::cos(i * 0.001 + (i % 2) * 0.01));
        return svg + "Z\"/></svg>";
    };
    struct Case {
        const char* name;
        int segments;
        int rasteredSecondFrame; // of the ten new sizes asked for on the frame after the first
    };
    const Case cases[] = {
        // As the shipped art: the count of new sizes is what holds a frame.
        {"plain", 40, SpriteCache::c_NewSizesPerFrame},
        // More than half the segment budget: one raster a frame.
        {"detailed", 12000, 1},
        // Just under a third of it: three a frame.
        {"finer", static_cast<int>(SpriteCache::c_SegmentsPerFrame / 3) - 10, 3},
    };
    for (const Case& c : cases)
        WriteFile(std::string("Sprites/") + c.name + ".svg", outline(c.segments));
    SdlBackendOptions options;
    options.assetsRoot = m_Dir.string();
    Open(options);
    SpriteCache& sprites = m_Backend.Drawer()->Sprites();
    long long frame = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(sprites.IsValid(c.name));
        // The first raster is made whatever it costs: there is nothing to stand in for it.
        sprites.BeginFrame(frame++);
        EXPECT_FALSE(sprites.IsPlaceholder(sprites.Get(c.name, 20, 20, false)));
        sprites.BeginFrame(frame++);
        const int texturesBefore = sprites.TextureCount();
        const long long standInsBefore = sprites.StandIns();
        for (int side = 30; side < 40; ++side)
            sprites.Get(c.name, side, side, false);
        EXPECT_EQ(sprites.TextureCount() - texturesBefore, c.rasteredSecondFrame);
        EXPECT_EQ(sprites.StandIns() - standInsBefore, 10 - c.rasteredSecondFrame);
        EXPECT_TRUE(sprites.BudgetSpent());
        // The sizes that stood in come exact on the frames after.
        for (int extra = 0; extra < 10 && sprites.TextureCount() - texturesBefore < 10; ++extra) {
            sprites.BeginFrame(frame++);
            for (int side = 30; side < 40; ++side)
                sprites.Get(c.name, side, side, false);
        }
        EXPECT_EQ(sprites.TextureCount() - texturesBefore, 10);
    }
}
