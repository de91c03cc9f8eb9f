// Frames kept from one to the next and drawn again only where they change: what changed is
// found right, and the kept picture is always the one a whole redraw makes.
#include <set>

#include "engine/backend/sdl/DirtyTiles.h"
#include "engine/backend/sdl/FrameDiff.h"
#include "tests/engine/backend/BackendFixture.h"

namespace {
SpriteCommand Box(float _X, float _Y, const Color& _Color = Color::white()) {
    SpriteCommand s;
    s.shape = ShapeKind::ROUNDED_RECTANGLE;
    s.rect = {_X, _Y, 40.f, 30.f};
    s.cornerRadius = 6.f;
    s.color = _Color;
    return s;
}

struct Matched {
    bool related;
    std::vector<bool> oldKept, newKept;
};

Matched MatchLists(const std::vector<DrawCommand>& _Old, const std::vector<DrawCommand>& _New,
                   std::vector<bool> _Stale = {}) {
    std::vector<std::uint64_t> oldHashes, newHashes;
    for (const DrawCommand& c : _Old)
        oldHashes.push_back(FrameDiff::Hash(c));
    for (const DrawCommand& c : _New)
        newHashes.push_back(FrameDiff::Hash(c));
    _Stale.resize(_Old.size(), false);
    Matched m;
    m.related = FrameDiff::Match(_Old, oldHashes, _Stale, _New, newHashes, m.oldKept, m.newKept);
    return m;
}
} // namespace

TEST(FrameDiffTest, KeepsWhatBothFramesDrawInOrderAndNothingElse) {
    const SpriteCommand a = Box(0, 0), b = Box(50, 0), c = Box(100, 0), d = Box(150, 0);
    SpriteCommand moved = b;
    moved.rect.x += 0.25f; // a quarter pixel is a change
    TextCommand text;
    text.runs = {{"12", Color::white()}};
    TextCommand otherText = text;
    otherText.runs[0].text = "13";
    struct Case {
        const char* name;
        std::vector<DrawCommand> oldList, newList;
        std::vector<bool> stale;
        std::vector<bool> oldKept, newKept;
    };
    const Case cases[] = {
        {"the same frame", {a, b, c}, {a, b, c}, {}, {true, true, true}, {true, true, true}},
        {"one added in the middle", {a, c}, {a, b, c}, {}, {true, true}, {true, false, true}},
        {"one gone from the middle", {a, b, c}, {a, c}, {}, {true, false, true}, {true, true}},
        {"one moved", {a, b, c}, {a, moved, c}, {}, {true, false, true}, {true, false, true}},
        {"a text that changed", {a, text}, {a, otherText}, {}, {true, false}, {true, false}},
        // Order is what is drawn over what: a swap keeps only one of the two.
        {"two swapped", {a, b, c}, {b, a, c}, {}, {false, true, true}, {true, false, true}},
        {"drawn with a stand-in",
         {a, b, c},
         {a, b, c},
         {false, true, false},
         {true, false, true},
         {true, false, true}},
        {"a bullet born and one gone",
         {a, b, c, d},
         {a, moved, b, c},
         {},
         {true, true, true, false},
         {true, false, true, true}},
        {"from nothing", {}, {a, b}, {}, {}, {false, false}},
        {"to nothing", {a, b}, {}, {}, {false, false}, {}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        const Matched m = MatchLists(k.oldList, k.newList, k.stale);
        EXPECT_TRUE(m.related);
        EXPECT_EQ(m.oldKept, k.oldKept);
        EXPECT_EQ(m.newKept, k.newKept);
    }
}

TEST(FrameDiffTest, FramesWithTooManyChangesAreUnrelated) {
    std::vector<DrawCommand> before, after;
    for (int i = 0; i < FrameDiff::c_MaxEdits; ++i) {
        before.push_back(Box(static_cast<float>(i), 0));
        after.push_back(Box(static_cast<float>(i), 1));
    }
    const Matched m = MatchLists(before, after);
    EXPECT_FALSE(m.related);
    EXPECT_EQ(std::count(m.oldKept.begin(), m.oldKept.end(), true), 0);
    // Just within the limit, the shared start and end are still found.
    before.resize(FrameDiff::c_MaxEdits / 2 - 1);
    after.resize(FrameDiff::c_MaxEdits / 2 - 1);
    before.insert(before.begin(), Box(-1, -1));
    after.insert(after.begin(), Box(-1, -1));
    const Matched near = MatchLists(before, after);
    EXPECT_TRUE(near.related);
    EXPECT_TRUE(near.oldKept.front());
    EXPECT_FALSE(near.oldKept.back());
}

TEST(DirtyTilesTest, MarkedTilesBecomeDisjointRectsThatCoverThemExactly) {
    // 120 x 200 pixels: 12 columns of 10-pixel tiles, 20 rows.
    struct Case {
        const char* name;
        std::vector<SDL_Rect> marks;
        std::vector<SDL_Rect> rects;
    };
    const Case cases[] = {
        {"nothing", {}, {}},
        {"inside one tile", {{3, 3, 2, 2}}, {{0, 0, 10, 10}}},
        {"across four tiles", {{8, 8, 4, 4}}, {{0, 0, 20, 20}}},
        // A rect ending on a tile's edge does not reach into the next tile.
        {"up to an edge", {{10, 10, 10, 10}}, {{10, 10, 10, 10}}},
        {"past the area", {{115, 195, 50, 50}, {-20, -20, 25, 25}}, {{0, 0, 10, 10}, {110, 190, 10, 10}}},
        // An L: the shared run grows down, the wider row starts a rect of its own.
        {"an L", {{0, 0, 10, 30}, {0, 30, 30, 10}}, {{0, 0, 10, 30}, {0, 30, 30, 10}}},
        {"empty rects", {{50, 50, 0, 10}, {50, 50, 10, -1}}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DirtyTiles tiles;
        tiles.Reset(120, 200);
        for (const SDL_Rect& r : c.marks)
            tiles.Mark(r);
        const std::vector<SDL_Rect> rects = tiles.Rects();
        ASSERT_EQ(rects.size(), c.rects.size());
        std::set<std::tuple<int, int, int, int>> got, want;
        for (const SDL_Rect& r : rects)
            got.insert({r.x, r.y, r.w, r.h});
        for (const SDL_Rect& r : c.rects)
            want.insert({r.x, r.y, r.w, r.h});
        EXPECT_EQ(got, want);
        EXPECT_EQ(tiles.Any(), !c.rects.empty());
    }
    DirtyTiles tiles;
    tiles.Reset(120, 200);
    tiles.Mark({0, 0, 60, 200});
    EXPECT_FLOAT_EQ(tiles.Share(), 0.5f);
    EXPECT_TRUE(tiles.Covers({0, 0, 60, 200}));
    EXPECT_FALSE(tiles.Covers({55, 0, 10, 10}));
    EXPECT_TRUE(tiles.Touches({55, 0, 10, 10}));
    EXPECT_FALSE(tiles.Touches({60, 0, 10, 10}));
}

// A scripted run: every kind of draw, changing in every way a frame can (moves by fractions of
// a pixel, texts, fills, turns, clips, a layer over everything coming and going, a dozen new
// sprite sizes at once, so that some wait a frame for their raster), then standing still.
class RetainedFrameTest : public BackendTest {
protected:
    static void Script(DrawList& _List, int _Frame) {
        const float t = static_cast<float>(_Frame);
        SpriteCommand back;
        back.shape = ShapeKind::RECTANGLE;
        back.rect = {0.f, 0.f, 540.f, 960.f};
        back.color = Color::FromHex(0x202840);
        _List.AddSprite(back);
        const float settled = std::min(t, 12.f);
        SpriteCommand coin;
        coin.sprite = "icon_coin";
        coin.rect = {40.f + settled * 7.3f, 60.f + settled * 0.4f, 48.f, 48.f};
        _List.AddSprite(coin);
        SpriteCommand bar = Box(30.f, 200.f, Color(0.9f, 0.6f, 0.1f, 1.f));
        bar.rect.width = 300.f;
        bar.fill = {FillMethod::HORIZONTAL, std::min(0.1f + t * 0.07f, 1.f)};
        bar.outlineWidth = 3.f;
        _List.AddSprite(bar);
        SpriteCommand clock = Box(400.f, 180.f, Color(0.2f, 0.8f, 0.9f, 0.8f));
        clock.rect.height = 40.f;
        clock.fill = {FillMethod::RADIAL_360, std::min(t * 0.09f, 1.f), FillOrigin::TOP, true};
        _List.AddSprite(clock);
        SpriteCommand turned = Box(200.f, 300.f, Color(0.5f, 1.f, 0.5f, 1.f));
        turned.rotation = std::min(t, 10.f) * 9.5f;
        _List.AddSprite(turned);
        // A clipped list scrolling by fractions, one of its rows gone for a while.
        _List.PushClip({20.f, 400.f, 300.f, 200.f});
        for (int i = 0; i < 8; ++i) {
            if (i == 3 && _Frame >= 4 && _Frame < 9) continue;
            _List.AddSprite(
                Box(30.f, 380.f + i * 35.f - settled * 2.6f, Color(0.3f + i * 0.08f, 0.4f, 0.9f, 1.f)));
            _List.AddText("Row " + std::to_string(i), {80.f, 380.f + i * 35.f - settled * 2.6f, 200.f, 30.f},
                          22.f, Color::white(), TextAlign::MIDDLE_LEFT);
        }
        _List.PopClip();
        _List.AddText(_Frame < 6 ? "02:" + std::to_string(50 - _Frame) : "02:44", {180.f, 20.f, 180.f, 40.f},
                      30.f, Color::white());
        // New sizes at once, more than a frame rasterises.
        if (_Frame >= 2)
            for (int i = 0; i < 12; ++i) {
                SpriteCommand s;
                s.sprite = i % 2 ? "icon_star" : "icon_energy";
                s.rect = {20.f + i * 42.f, 700.f, 30.f + i, 30.f + i};
                _List.AddSprite(s);
            }
        // A layer over everything, for three frames.
        if (_Frame >= 7 && _Frame < 10) {
            SpriteCommand dim;
            dim.shape = ShapeKind::RECTANGLE;
            dim.rect = {0.f, 0.f, 540.f, 960.f};
            dim.color = Color(0.f, 0.f, 0.f, 0.6f);
            _List.AddSprite(dim);
        }
    }

    Pixels Play(bool _Retained, int _Frames, DrawStats& _Last) {
        OpenWithCamera();
        m_Backend.Drawer()->SetRetained(_Retained);
        int frame = 0;
        FrameRenderer::AddPass(*SceneManager::GetActiveScene(), 10,
                               [&frame](DrawList& _List) { Script(_List, frame++); });
        Pixels p = RenderFrames(_Frames);
        _Last = m_Backend.Drawer()->LastStats();
        return p;
    }
};

TEST_F(RetainedFrameTest, EveryFrameKeptIsTheFrameAWholeRedrawMakes) {
    for (int frames : {3, 5, 8, 9, 11, 13, 20}) {
        SCOPED_TRACE(testing::Message() << frames << " frames");
        DrawStats kept, whole;
        const Pixels retained = Play(true, frames, kept);
        TearDown();
        SetUp();
        const Pixels reference = Play(false, frames, whole);
        TearDown();
        SetUp();
        EXPECT_FALSE(whole.retained);
        ASSERT_EQ(retained.argb.size(), reference.argb.size());
        int different = 0;
        for (std::size_t i = 0; i < retained.argb.size(); ++i)
            different += (retained.argb[i] & 0xffffffu) != (reference.argb[i] & 0xffffffu);
        EXPECT_EQ(different, 0);
        // Once still, the frame is kept and nothing is drawn again.
        if (frames >= 20) {
            EXPECT_TRUE(kept.retained);
            EXPECT_EQ(kept.redrawn, 0.f);
        }
    }
}

// A menu over a moving world: the world goes on under an opaque backdrop for a while, panels
// settle into the base layer, then a list slides over them, a dark layer fades in over
// everything, the backdrop under it changes colour (the base no longer holds) and then goes
// away. Every frame must still be the one a whole redraw makes.
class BaseLayerTest : public BackendTest {
protected:
    static constexpr int c_Slide = SdlDrawer::c_BaseAge + 10;
    static constexpr int c_Fade = c_Slide + 4;
    static constexpr int c_Break = c_Fade + 4;
    static constexpr int c_Uncover = c_Break + 6;
    static constexpr int c_End = c_Uncover + 6;

    static void Script(DrawList& _List, int _Frame) {
        const float t = static_cast<float>(_Frame);
        // The world: a unit walking whatever the menu does.
        SpriteCommand unit = Box(20.f + t * 3.3f, 700.f, Color(0.9f, 0.3f, 0.2f, 1.f));
        _List.AddSprite(unit);
        if (_Frame < c_Uncover) {
            SpriteCommand back;
            back.shape = ShapeKind::RECTANGLE;
            back.rect = {-0.4f, 0.f, 541.f, 960.f};
            back.color = Color::FromHex(_Frame < c_Break ? 0x283050 : 0x302850);
            _List.AddSprite(back);
        }
        for (int i = 0; i < 3; ++i) {
            SpriteCommand panel = Box(30.f, 100.f + i * 220.f, Color(0.2f, 0.25f, 0.4f, 1.f));
            panel.rect.width = 480.f;
            panel.rect.height = 200.f;
            panel.cornerRadius = 24.f;
            panel.outlineWidth = 4.f;
            panel.outlineColor = Color(0.4f, 0.6f, 1.f, 1.f);
            _List.AddSprite(panel);
            _List.AddText("Panel " + std::to_string(i), {50.f, 110.f + i * 220.f, 300.f, 40.f}, 26.f,
                          Color::white(), TextAlign::MIDDLE_LEFT);
        }
        // The list slides in by fractions of a pixel, clipped to the middle panel.
        const float slide = std::clamp(t - c_Slide, 0.f, 8.f) * 23.7f;
        _List.PushClip({30.f, 320.f, 480.f, 200.f});
        for (int i = 0; i < 3; ++i)
            _List.AddSprite(Box(330.f - slide + i * 50.f, 400.f, Color(1.f, 0.8f, 0.2f, 1.f)));
        _List.PopClip();
        if (_Frame >= c_Fade) {
            SpriteCommand dim;
            dim.shape = ShapeKind::RECTANGLE;
            dim.rect = {0.f, 0.f, 540.f, 960.f};
            dim.color = Color(0.f, 0.f, 0.f, std::min(0.1f * (t - c_Fade + 1.f), 0.7f));
            _List.AddSprite(dim);
        }
    }

    Pixels Play(bool _Retained, int _Frames, DrawStats& _Last) {
        OpenWithCamera();
        m_Backend.Drawer()->SetRetained(_Retained);
        int frame = 0;
        FrameRenderer::AddPass(*SceneManager::GetActiveScene(), 10,
                               [&frame](DrawList& _List) { Script(_List, frame++); });
        Application::Run(&m_Backend, _Frames);
        // Read before the capture, which draws the last frame once more.
        _Last = m_Backend.Drawer()->LastStats();
        Pixels p;
        p.argb = m_Backend.CapturePixels(p.width, p.height);
        return p;
    }
};

TEST_F(BaseLayerTest, FramesDrawnOverTheBaseAreTheFramesAWholeRedrawMakes) {
    struct Case {
        int frames;
        bool based;   // the last frame started from the base layer
        bool hidden;  // the world was left out under the backdrop
        bool redrawn; // some of the last frame was drawn again
    };
    const Case cases[] = {
        {SdlDrawer::c_BaseAge + 5, true, true, false}, // settled: the walking unit costs nothing
        {c_Slide + 3, true, true, true},               // the list slides over the base
        {c_Fade + 2, true, true, true},                // the layer fades over everything
        {c_Break + 1, false, true, true},              // the backdrop under it all changed
        {c_Uncover - 1, false, true, false},           // still again, the unit under the backdrop
                                                       // costs nothing
        {c_Uncover + 1, false, false, true},           // the world shows again
        {c_End, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.frames << " frames");
        DrawStats kept, whole;
        const Pixels retained = Play(true, c.frames, kept);
        TearDown();
        SetUp();
        const Pixels reference = Play(false, c.frames, whole);
        TearDown();
        SetUp();
        ASSERT_EQ(retained.argb.size(), reference.argb.size());
        int different = 0;
        for (std::size_t i = 0; i < retained.argb.size(); ++i)
            different += (retained.argb[i] & 0xffffffu) != (reference.argb[i] & 0xffffffu);
        EXPECT_EQ(different, 0);
        EXPECT_EQ(kept.based > 0, c.based);
        EXPECT_EQ(kept.hidden > 0, c.hidden);
        EXPECT_EQ(kept.redrawn > 0.f, c.redrawn);
    }
}

// Only an opaque rectangle over every pixel hides what lies under it.
TEST_F(BackendTest, OnlyAnOpaqueLayerOverTheWholeAreaHidesWhatLiesUnder) {
    SpriteCommand cover;
    cover.shape = ShapeKind::RECTANGLE;
    cover.rect = {0.f, 0.f, 540.f, 960.f};
    cover.color = Color::FromHex(0x283050);
    SpriteCommand translucent = cover, short1 = cover, turned = cover, clipped = cover, filled = cover,
                  rounded = cover;
    translucent.color.a = 0.99f;
    short1.rect.width = 539.f;
    turned.rotation = 1.f;
    clipped.clip = Rect{0.f, 1.f, 540.f, 959.f};
    filled.fill = {FillMethod::VERTICAL, 0.5f};
    rounded.shape = ShapeKind::ROUNDED_RECTANGLE;
    struct Case {
        const char* name;
        SpriteCommand layer;
        int hidden;
    };
    const Case cases[] = {
        {"opaque, whole", cover, 2},         {"translucent", translucent, 0},
        {"a pixel short", short1, 0},        {"turned", turned, 0},
        {"clipped inside", clipped, 0},      {"half filled", filled, 0},
        {"a rounded rectangle", rounded, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OpenWithCamera();
        FrameRenderer::AddPass(*SceneManager::GetActiveScene(), 10, [&c](DrawList& _List) {
            _List.AddSprite(Box(10.f, 10.f));
            _List.AddText("under", {10.f, 100.f, 200.f, 40.f}, 24.f, Color::white());
            _List.AddSprite(c.layer);
            _List.AddSprite(Box(100.f, 100.f, Color(1.f, 0.f, 0.f, 1.f)));
        });
        const Pixels p = RenderFrames(1);
        EXPECT_EQ(m_Backend.Drawer()->LastStats().hidden, c.hidden);
        // The box over the layer shows either way.
        EXPECT_EQ(p.At(120, 115), 0xff0000u);
        TearDown();
        SetUp();
    }
}
