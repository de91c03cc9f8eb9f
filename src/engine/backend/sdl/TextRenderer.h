#pragma once
// TextRenderer: text with SDL_ttf and DejaVu Sans from the system's font package. It lays out
// runs of coloured UTF-8 (word wrap, "\n", per-line alignment), renders a text once into a
// texture (outline behind the glyphs) and reuses it until the text, size, colours or wrap
// change; textures not drawn for a while are freed. It also measures text for the UI's layout.
//
// Without the font files it says so once, clearly, and draws an outlined box where each text
// would stand, so the game stays usable and the problem visible.
#include <SDL.h>
#include <SDL_ttf.h>

#include <map>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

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
    static constexpr const char* c_RegularFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    static constexpr const char* c_BoldFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
    static constexpr long long c_MaxUnusedFrames = 120;
    static constexpr int c_MaxFontSize = 512;

    TextRenderer(SDL_Renderer* _Renderer, TextureAtlas& _Atlas, std::string _RegularPath = c_RegularFont,
                 std::string _BoldPath = c_BoldFont);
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
    struct Cached {
        AtlasRegion region;
        int width = 0; // raster size
        int height = 0;
        int margin = 0; // outline margin on every side
        long long lastUsed = 0;
    };

    TTF_Font* Font(int _Size, bool _Bold, int _Outline) const;
    std::vector<Line> Layout(const std::vector<TextRun>& _Runs, TTF_Font* _Font, float _WrapWidth) const;
    bool Render(const TextCommand& _Command, float _Alpha, Cached& _Out);

    SDL_Renderer* m_Renderer;
    TextureAtlas& m_Atlas;
    std::string m_RegularPath;
    std::string m_BoldPath;
    bool m_HasFonts = false;
    bool m_TtfStarted = false;
    mutable std::map<std::tuple<int, bool, int>, TTF_Font*> m_Fonts;
    std::unordered_map<std::string, Cached> m_Textures;
    long long m_Frame = 0;
    int m_RenderedThisFrame = 0;
    long long m_RenderedCount = 0;
};
