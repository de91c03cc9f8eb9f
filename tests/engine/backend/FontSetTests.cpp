// The faces text is drawn with, on the fonts the system has (tools/install-deps.sh installs
// DejaVu and the Noto fonts): the game's face is DejaVu Sans, found through fontconfig; other
// scripts are drawn with their glyphs, right-to-left text right to left; Latin as it always was.
#include <gtest/gtest.h>

#include <vector>

#include "engine/backend/sdl/FontSet.h"

namespace {
constexpr int c_Size = 40;

class FontSetTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(TTF_Init(), 0) << TTF_GetError();
        FontSet::FindGameFace(m_Regular, m_Bold, m_Note);
        ASSERT_FALSE(m_Regular.path.empty()) << "fontconfig finds no font at all";
        std::string why;
        ASSERT_TRUE(m_Fonts.Open(m_Regular, m_Bold, true, why)) << why;
    }
    void TearDown() override {
        m_Fonts.Trim(0);
        TTF_Quit();
    }

    // The alpha of a line as the text renderer composes it, row by row.
    struct Coverage {
        int width = 0;
        int height = 0;
        std::vector<int> alpha;
        int clipped = 0; // ink that fell above or below the line
        bool operator==(const Coverage&) const = default;
    };
    static Coverage Compose(std::vector<FontSet::Glyphs> _Glyphs, int _Height) {
        Coverage c;
        for (const FontSet::Glyphs& g : _Glyphs)
            c.width = std::max(c.width, g.x + g.surface->w);
        c.height = _Height;
        c.alpha.assign(static_cast<std::size_t>(c.width) * c.height, 0);
        for (const FontSet::Glyphs& g : _Glyphs) {
            SDL_Surface* s = SDL_ConvertSurfaceFormat(g.surface, SDL_PIXELFORMAT_ARGB8888, 0);
            for (int y = 0; y < s->h; ++y)
                for (int x = 0; x < s->w; ++x) {
                    const int cx = g.x + x, cy = g.y + y;
                    const Uint32 p = static_cast<const Uint32*>(s->pixels)[y * (s->pitch / 4) + x];
                    if (cy < 0 || cy >= _Height) {
                        c.clipped += (p >> 24) > 0;
                        continue;
                    }
                    int& a = c.alpha[static_cast<std::size_t>(cy) * c.width + cx];
                    a = std::max(a, static_cast<int>(p >> 24));
                }
            SDL_FreeSurface(s);
            SDL_FreeSurface(g.surface);
        }
        return c;
    }
    Coverage Drawn(const std::string& _Line) {
        return Compose(m_Fonts.Render(_Line, c_Size, false, 0, {255, 255, 255, 255}),
                       TTF_FontHeight(m_Fonts.Get(c_Size, false, 0)));
    }
    // What SDL_ttf draws of the line with the game's face alone, as it always did.
    Coverage Plain(const std::string& _Line) {
        SDL_Surface* s =
            TTF_RenderUTF8_Blended(m_Fonts.Get(c_Size, false, 0), _Line.c_str(), {255, 255, 255, 255});
        return Compose({{s, 0, 0}}, TTF_FontHeight(m_Fonts.Get(c_Size, false, 0)));
    }

    FontSet::Face m_Regular, m_Bold;
    std::string m_Note;
    FontSet m_Fonts;
};
} // namespace

TEST_F(FontSetTest, TheGamesFaceIsDejaVuSansWhereverTheSystemKeepsIt) {
    EXPECT_TRUE(m_Note.empty()) << m_Note;
    EXPECT_NE(m_Regular.path.find("DejaVuSans.ttf"), std::string::npos) << m_Regular.path;
    EXPECT_NE(m_Bold.path.find("DejaVuSans-Bold.ttf"), std::string::npos) << m_Bold.path;
}

TEST_F(FontSetTest, LatinIsDrawnAsItAlwaysWasAndRightToLeftTextRightToLeft) {
    const struct {
        const char* what;
        std::string line;
        std::string plain; // the same pixels as this drawn plainly, left to right
    } cases[] = {
        {"Latin", "Reach level 10: caf\xC3\xA9 \xE2\x80\xA6", "Reach level 10: caf\xC3\xA9 \xE2\x80\xA6"},
        {"Cyrillic", "\xD0\x94\xD0\xBC\xD0\xB8\xD1\x82\xD1\x80\xD0\xB8\xD0\xB9",
         "\xD0\x94\xD0\xBC\xD0\xB8\xD1\x82\xD1\x80\xD0\xB8\xD0\xB9"},
        // Hebrew letters do not join: right to left, "dalet vav" is "vav dalet" from the left.
        {"Hebrew", "\xD7\x93\xD7\x95", "\xD7\x95\xD7\x93"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_TRUE(Drawn(c.line) == Plain(c.plain));
    }
    EXPECT_FALSE(Drawn("\xD7\x93\xD7\x95") == Plain("\xD7\x93\xD7\x95"));
}

// The boxes a face draws for what it has no glyph for are what CJK text used to be.
TEST_F(FontSetTest, CjkIsDrawnWithItsGlyphsFromAFaceThatHasThem) {
    const std::string name = "\xE5\xB1\xB1\xE7\x94\xB0\xE5\xA4\xAA\xE9\x83\x8E"; // 山田太郎
    const Coverage boxes = Plain(name);
    const Coverage drawn = Drawn(name);
    EXPECT_FALSE(drawn == boxes) << "drawn as missing-glyph boxes: is fonts-noto-cjk installed?";
    // Ideographs are a square em each.
    EXPECT_NEAR(m_Fonts.Width(name, c_Size, false), 4 * c_Size, c_Size / 2);
    EXPECT_NEAR(m_Fonts.Width(name, c_Size, true), 4 * c_Size, c_Size / 2);
    // And a run of them stands on the line's baseline beside Latin, all of its ink within the line.
    const Coverage mixed = Drawn("Lv5 " + name);
    EXPECT_EQ(mixed.clipped, 0);
    EXPECT_GT(mixed.width, m_Fonts.Width("Lv5 ", c_Size, false) + 3 * c_Size);
}

TEST_F(FontSetTest, WhatFitsCountsCharactersAsTheyAreDrawn) {
    const std::string name = "\xE5\xB1\xB1\xE7\x94\xB0\xE5\xA4\xAA\xE9\x83\x8E";
    const int two = m_Fonts.Width("\xE5\xB1\xB1\xE7\x94\xB0", c_Size, false);
    EXPECT_EQ(m_Fonts.Fit(name, c_Size, false, two), 2);
    EXPECT_EQ(m_Fonts.Fit(name, c_Size, false, two - 1), 1);
    EXPECT_EQ(m_Fonts.Fit(name, c_Size, false, 10 * c_Size), 4);
    EXPECT_EQ(m_Fonts.Fit(name, c_Size, false, 0), 0);
    EXPECT_EQ(m_Fonts.Fit("Reach", c_Size, false, m_Fonts.Width("Rea", c_Size, false)), 3);
}
