/*
 * Runs the gallery scene for 20 frames, then reads back the PNG it wrote and judges its pixels by
 * size, colour count and spread instead of comparing it with a stored picture.
 */
#include <SDL_image.h>

#include <set>
#include <string>
#include <vector>

#include "app/Program.h"
#include "tests/engine/backend/BackendFixture.h"

// The whole program, from its command line to a written picture.
TEST_F(BackendTest, GalleryScreenshotFromTheCommandLineIsNotBlank) {
    const std::string path = (m_Dir / "gallery.png").string();
    const std::string prefs = (m_Dir / "prefs.json").string();
    std::vector<std::string> args{"lanebreaker", "--scene", "gallery", "--screenshot", path,
                                  "--frames",    "20",      "--prefs", prefs};
    // Points into the strings of args, which must stay alive and unchanged until the run returns.
    std::vector<char*> argv;
    for (std::string& a : args)
        argv.push_back(a.data());
    LogCapture log;
    ASSERT_EQ(RunLanebreaker(static_cast<int>(argv.size()), argv.data()), 0);
    EXPECT_EQ(log.Count(LogLevel::WARNING), 0) << "the gallery's sprites all exist";
    EXPECT_EQ(log.Count(LogLevel::ERROR), 0);

    SDL_Surface* loaded = IMG_Load(path.c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    SDL_Surface* png = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    ASSERT_NE(png, nullptr);
    EXPECT_EQ(png->w, 540);
    EXPECT_EQ(png->h, 960);
    Pixels p{png->w, png->h, {}};
    for (int y = 0; y < png->h; ++y) {
        // Rows are found by the pitch in bytes, since a surface may pad each row beyond its width.
        const auto* row = reinterpret_cast<const std::uint32_t*>(
            static_cast<const std::uint8_t*>(png->pixels) + y * png->pitch);
        p.argb.insert(p.argb.end(), row, row + png->w);
    }
    SDL_FreeSurface(png);

    std::set<std::uint32_t> colours;
    // Dropping the low four bits makes near shades one colour: 0x12 and 0x1F both become 0x10.
    for (std::uint32_t c : p.argb)
        colours.insert((c & 0xF0F0F0u)); // 4 bits a channel
    EXPECT_GE(colours.size(), 30u);
    // The world half is busy in every cell of a 3 x 4 grid.
    const int cw = 540 / 3, ch = 520 / 4;
    for (int gy = 0; gy < 4; ++gy)
        for (int gx = 0; gx < 3; ++gx) {
            SCOPED_TRACE(testing::Message() << "cell " << gx << "," << gy);
            // A cell is 180 x 130 = 23400 pixels, so more than 1170 must differ from the
            // background.
            EXPECT_GT(p.CountDifferent(c_Background, gx * cw, gy * ch, cw, ch), cw * ch / 20);
        }
}
