/*
 * Checks how rasters are packed into shared texture pages, and when one gets a texture outside
 * them. Each test builds an atlas on the fixture's renderer, adds solid rasters through the
 * fixture's helper and reads the regions that come back: a rectangle on a numbered page, or page
 * -1. Released regions turn false and lower the live count. The atlases are locals of a test body,
 * so they are gone before the fixture destroys the renderer.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <vector>

#include "engine/backend/sdl/TextureAtlas.h"

namespace {
// A software renderer on a surface: textures without any video driver.
class AtlasTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_Target = SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_ARGB8888);
        ASSERT_NE(m_Target, nullptr);
        m_Renderer = SDL_CreateSoftwareRenderer(m_Target);
        ASSERT_NE(m_Renderer, nullptr);
    }
    void TearDown() override {
        // The renderer draws into the surface, so it has to go first.
        SDL_DestroyRenderer(m_Renderer);
        SDL_FreeSurface(m_Target);
    }
    static std::vector<Uint32> Solid(int _W, int _H) {
        return std::vector<Uint32>(static_cast<std::size_t>(_W) * _H, 0xff2ee6a6u);
    }
    AtlasRegion Add(TextureAtlas& _Atlas, int _W, int _H) {
        const auto px = Solid(_W, _H);
        // The pitch is in bytes, four to an ARGB8888 pixel. The pixels die on return, so a region
        // cannot lean on them.
        return _Atlas.Add(px.data(), _W * 4, SDL_PIXELFORMAT_ARGB8888, _W, _H);
    }

    SDL_Surface* m_Target = nullptr;
    SDL_Renderer* m_Renderer = nullptr;
};

// The comparisons are strict: rectangles that share an edge, such as x 0 to 10 beside x 10 to 15,
// do not overlap.
bool Overlap(const SDL_Rect& _A, const SDL_Rect& _B) {
    return _A.x < _B.x + _B.w && _B.x < _A.x + _A.w && _A.y < _B.y + _B.h && _B.y < _A.y + _A.h;
}
} // namespace

TEST_F(AtlasTest, RastersShareAPageWithoutTouchingAndReuseReleasedSpace) {
    TextureAtlas atlas(m_Renderer, 256, 2);
    std::vector<AtlasRegion> regions;
    // Widths cycle through 20 to 24 and heights through 30, 36 and 42: raster 7 is 22 x 36.
    for (int i = 0; i < 20; ++i)
        regions.push_back(Add(atlas, 20 + i % 5, 30 + i % 3 * 6));
    EXPECT_EQ(atlas.PageCount(), 1);
    for (std::size_t i = 0; i < regions.size(); ++i) {
        EXPECT_EQ(regions[i].page, 0);
        EXPECT_EQ(regions[i].texture, regions[0].texture);
        // One rectangle of the pair is grown, so the gap asked for is c_Padding, not twice that.
        SDL_Rect padded = regions[i].rect;
        padded.x -= TextureAtlas::c_Padding;
        padded.y -= TextureAtlas::c_Padding;
        padded.w += 2 * TextureAtlas::c_Padding;
        padded.h += 2 * TextureAtlas::c_Padding;
        for (std::size_t j = i + 1; j < regions.size(); ++j)
            EXPECT_FALSE(Overlap(padded, regions[j].rect)) << i << " " << j;
    }
    EXPECT_EQ(atlas.LiveRegions(), 20);
    const SDL_Rect freed = regions[3].rect;
    atlas.Release(regions[3]);
    EXPECT_FALSE(regions[3]);
    // Raster 3 was 23 x 30; one of 21 x 30 must land on the same corner.
    const AtlasRegion again = Add(atlas, freed.w - 2, freed.h);
    EXPECT_EQ(again.rect.x, freed.x);
    EXPECT_EQ(again.rect.y, freed.y);
    // Back in the list, so that the loop below releases it too and the count can reach 0.
    regions[3] = again;
    for (AtlasRegion& r : regions)
        atlas.Release(r);
    EXPECT_EQ(atlas.LiveRegions(), 0);
    // Emptied, the page starts over at its corner.
    const AtlasRegion first = Add(atlas, 10, 10);
    EXPECT_EQ(first.rect.x, TextureAtlas::c_Padding);
    EXPECT_EQ(first.rect.y, TextureAtlas::c_Padding);
}

TEST_F(AtlasTest, BigRastersAndFullPagesGetTexturesOfTheirOwn) {
    TextureAtlas atlas(m_Renderer, 128, 1);
    AtlasRegion big = Add(atlas, TextureAtlas::c_MaxPacked + 1, 8);
    EXPECT_EQ(big.page, -1);
    EXPECT_TRUE(big);
    std::vector<AtlasRegion> fill;
    // Three across would need 150 of 128 pixels, so at least 36 of the 40 miss the single page.
    for (int i = 0; i < 40; ++i)
        fill.push_back(Add(atlas, 50, 50));
    int own = 0;
    for (const AtlasRegion& r : fill) {
        EXPECT_TRUE(r);
        own += r.page < 0;
    }
    EXPECT_GT(own, 30); // a 128 page holds four
    EXPECT_EQ(atlas.PageCount(), 1);
    atlas.Release(big);
    for (AtlasRegion& r : fill)
        atlas.Release(r);
    EXPECT_EQ(atlas.LiveRegions(), 0);
    // No pages at all: every raster on its own (the software renderer's way).
    TextureAtlas none(m_Renderer, 128, 0);
    AtlasRegion alone = Add(none, 10, 10);
    EXPECT_EQ(alone.page, -1);
    EXPECT_EQ(none.PageCount(), 0);
    none.Release(alone);
    EXPECT_FALSE(Add(none, 0, 10));
}
