// Where the window opens, on a laptop's 1366 x 768 screen (a panel below) and a 1920 x 1080
// monitor to its right.
#include <gtest/gtest.h>

#include "engine/backend/sdl/WindowPlacement.h"

namespace {
const DisplayArea c_Laptop{{0, 0, 1366, 768}, {0, 0, 1366, 740}};
const DisplayArea c_Monitor{{1366, 0, 1920, 1080}, {1366, 0, 1920, 1080}};
} // namespace

TEST(WindowPlacementTest, TheFirstWindowIsTheLargestNineBySixteenThatFitsWithItsMargin) {
    // 768 pixels high: the window fits between the top and the panel, its title bar on screen.
    EXPECT_EQ(WindowPlacement::First(c_Laptop.usable), (WindowRect{496, 37, 374, 666}));
    EXPECT_EQ(WindowPlacement::First({0, 30, 1920, 1050}), (WindowRect{694, 82, 532, 946}));
    // A landscape sliver: never below the window's least size.
    const WindowRect tiny = WindowPlacement::First({0, 0, 800, 100});
    EXPECT_EQ(tiny.w, WindowPlacement::c_MinSide);
    EXPECT_EQ(tiny.h, WindowPlacement::c_MinSide);
}

TEST(WindowPlacementTest, ARememberedWindowStaysWhereThePlayerCanGrabItElseComesBack) {
    struct Case {
        const char* what;
        Vec2i size;
        std::optional<Vec2i> position;
        bool fit;
        std::vector<DisplayArea> displays;
        WindowRect expected;
    };
    const Case cases[] = {
        {"on the monitor, as left",
         {540, 960},
         Vec2i{2000, 60},
         true,
         {c_Laptop, c_Monitor},
         {2000, 60, 540, 960}},
        {"across both screens, mostly on the monitor",
         {540, 960},
         Vec2i{1200, 40},
         true,
         {c_Laptop, c_Monitor},
         {1200, 40, 540, 960}},
        // The monitor unplugged: centred on the laptop, shrunk to its room below a title bar.
        {"off every display", {540, 960}, Vec2i{2000, 60}, true, {c_Laptop}, {484, 32, 398, 708}},
        {"its title bar above the screen",
         {374, 666},
         Vec2i{100, -200},
         true,
         {c_Laptop},
         {100, 32, 374, 666}},
        {"all but a sliver off the right edge",
         {374, 666},
         Vec2i{1340, 40},
         true,
         {c_Laptop},
         {992, 40, 374, 666}},
        {"its top below the panel's edge",
         {374, 666},
         Vec2i{300, 730},
         true,
         {c_Laptop},
         {300, 74, 374, 666}},
        {"no place remembered", {374, 666}, std::nullopt, true, {c_Laptop, c_Monitor}, {496, 53, 374, 666}},
        // Asked for on the command line: the size stands, the title bar stays in view.
        {"a size asked for, too tall", {1080, 1920}, std::nullopt, false, {c_Laptop}, {143, 32, 1080, 1920}},
        {"no display known", {540, 960}, Vec2i{-50, -50}, true, {}, {-50, -50, 540, 960}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WindowPlacement::Restore(c.size, c.position, c.fit, c.displays), c.expected) << c.what;
}
