#pragma once
// TextRenderer: text with SDL_ttf in the game's face, DejaVu Sans, and the system's fonts for
// the scripts it lacks (FontSet). It lays out runs of coloured UTF-8 (word wrap, "\n", per-line
// alignment; lines also break between CJK characters, and a word wider than a line is cut),
// renders a text once into a texture (outline behind the glyphs) and reuses it until the text,
// size, colours or wrap change; textures not drawn for a while are freed. It also measures text
// for the UI's layout.
//
// A raster holds what its rect shows, never more, wherever the text came from: a line wider
// than the rect ends with an ellipsis at the rect's edge, and the lines below the ones the rect's
// height holds are left out (the last one shown ends with an ellipsis). The rect may be exceeded
// by a little slack, so that a text fitted to its rect at one window size still fits at another,
// where the font's pixel size rounds differently; and no raster is more than c_MaxSide a side.
//
// Without the font files it says so once, clearly, and draws an outlined box where each text
// would stand, so the game stays usable and the problem visible.
#include <SDL.h>
#include <SDL_ttf.h>

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/backend/sdl/FontSet.h"
#include "engine/backend/sdl/TextureAtlas.h"
#include "engine/render/DrawList.h"
#include "engine/render/TextMetrics.h"

// Where a text's raster goes on screen.
struct TextQuad {
    AtlasRegion region;
    SDL_FRect dst{0.f, 0.f, 0.f, 0.f};
    SDL_FPoint centre{0.f, 0.f}; // rotation centre, relative to dst
    float rotation = 0.f;        // degrees, counter-clockwise on screen
    float alpha = 1.f;
};

class TextRenderer final : public TextMetrics {
public:
    static constexpr long long c_MaxUnusedFrames = 120;
    static constexpr int c_MaxFontSize = 512;
    static constexpr int c_MaxSide = 4096;

    // Font files named here are the game's face, with no fallbacks looked up; empty paths: the
    // game's face and its fallbacks as fontconfig finds them.
    TextRenderer(SDL_Renderer* _Renderer, TextureAtlas& _Atlas, std::string _RegularPath = {},
                 std::string _BoldPath = {});
    ~TextRenderer() override;
    TextRenderer(const TextRenderer&) = delete;
    TextRenderer& operator=(const TextRenderer&) = delete;

    bool HasFonts() const { return m_HasFonts; }
    // The raster of the command (rendered now if it is not cached) and where it goes; false when
    // there is nothing to draw. Needs the fonts.
    bool Prepare(const TextCommand& _Command, TextQuad& _Quad);
    // Without fonts: an outlined box where the text would stand, with the renderer's clip.
    void DrawBoxes(const TextCommand& _Command);
    void BeginFrame(long long _Frame);
    int TextureCount() const { return static_cast<int>(m_Textures.size()); }
    int RenderedThisFrame() const { return m_RenderedThisFrame; }
    // Texts rendered into textures since the start (cache misses).
    long long RenderedCount() const { return m_RenderedCount; }

    Vec2 Measure(std::string_view _Utf8, float _FontSize, bool _Bold, float _WrapWidth = 0.f) const override;
    float LineHeight(float _FontSize, bool _Bold) const override;

private:
    struct Piece {
        std::string text;
        Color color;
        int width = 0;
    };
    struct Line {
        std::vector<Piece> pieces;
        int width = 0;
    };
    // What one raster of a command may hold: line widths in pixels, lines, and the characters
    // worth laying out (each shown character takes a pixel at least).
    struct Bounds {
        int width = 0;
        int lines = 0;
        std::size_t characters = 0;
        bool operator==(const Bounds&) const = default;
    };
    struct Cached {
        AtlasRegion region;
        int width = 0; // raster size
        int height = 0;
        int margin = 0; // outline margin on every side
        long long lastUsed = 0;
        // The text's own size, before any cut; the raster serves any bounds that hold it whole.
        int naturalWidth = 0;
        int naturalLines = 0;
        // Cut to these bounds, it serves only the same bounds.
        bool cut = false;
        Bounds bounds;
    };

    TTF_Font* Font(int _Size, bool _Bold, int _Outline) const;
    int Width(const std::string& _Text, int _Size, bool _Bold) const;
    std::vector<Line> Layout(const std::vector<TextRun>& _Runs, int _Size, bool _Bold,
                             float _WrapWidth) const;
    Bounds BoundsOf(const TextCommand& _Command, TTF_Font* _Font, int _Margin) const;
    // Ends the line with an ellipsis within _Width pixels, cutting what does not fit before it.
    void Ellipsise(Line& _Line, int _Size, bool _Bold, int _Width) const;
    bool Render(const TextCommand& _Command, const std::vector<TextRun>& _Runs, bool _Shortened,
                const Bounds& _Bounds, float _Alpha, Cached& _Out);

    SDL_Renderer* m_Renderer;
    TextureAtlas& m_Atlas;
    bool m_HasFonts = false;
    bool m_TtfStarted = false;
    mutable FontSet m_Fonts;
    std::unordered_map<std::string, Cached> m_Textures;
    long long m_Frame = 0;
    int m_RenderedThisFrame = 0;
    long long m_RenderedCount = 0;
};
