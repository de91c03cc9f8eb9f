#pragma once
// SpriteCache: the SVG sprites of <assets>/Sprites rasterised at the size they are drawn, one
// texture per (name, size, grey), freed when unused for a while. A sprite that is
// missing, is not a regular file or does not parse draws as a magenta and black checker, with
// one warning per name.
//
// A sprite costs what it is drawn at, never what its file declares: its proportions are read from
// the declaration (SvgFile), and the only other raster besides the drawn sizes is a tiny trial one.
// A declaration beyond SvgFile::c_MaxDeclaredSide gets one warning; drawn sizes are capped at
// c_MaxSide. The file is read, checked and parsed into a drawing (SvgDrawing) once a run, and
// each size is rasterised from that drawing. A raster still costs the whole drawing, so one of
// more than SvgFile::c_MaxSegments path segments is refused like a broken file, before parsing.
// How a sprite is parsed and rasterised stays behind this class: the browser build does both in
// the browser.
//
// Rasterising an SVG costs far more than drawing it, so a frame rasterises at most a few new
// sizes of sprites it already has (an animated punch asks for a new size every frame), and at
// most c_SegmentsPerFrame path segments of them (a raster costs its drawing's segments whatever
// its size: a detailed sprite punching would otherwise cost tens of milliseconds a frame); over
// that budget the closest cached size is drawn scaled instead, and the exact size comes later.
// A sprite's first raster is always made: there is nothing else to draw.
#include <SDL.h>

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/backend/sdl/SvgDrawing.h"
#include "engine/backend/sdl/TextureCache.h"
#include "engine/platform/SvgFile.h"

class SpriteCache final {
public:
    static constexpr int c_NewSizesPerFrame = 8;
    // The most detailed drawing a sprite may have, once a frame: about 13 ms of raster.
    static constexpr std::size_t c_SegmentsPerFrame = SvgFile::c_MaxSegments;
    static constexpr long long c_MaxUnusedFrames = 300;
    static constexpr int c_MaxSide = 4096;
    static constexpr int c_ProbeSide = 8;

    SpriteCache(SDL_Renderer* _Renderer, TextureAtlas& _Atlas);
    ~SpriteCache();
    SpriteCache(const SpriteCache&) = delete;
    SpriteCache& operator=(const SpriteCache&) = delete;

    // The folder that holds Sprites/ (default AssetFolder::Root()). Clears the cache.
    void SetAssetsRoot(const std::string& _Root);
    const std::string& GetAssetsRoot() const { return m_Root; }

    // The raster to draw the sprite into a _Width x _Height rect (whole pixels); the placeholder
    // when the sprite cannot be read. Empty only if SDL cannot make textures.
    AtlasRegion Get(const std::string& _Name, int _Width, int _Height, bool _Grey);
    // True if the name has an SVG that parses (reads it if not yet read).
    bool IsValid(const std::string& _Name);
    // Width over height of the sprite as its file draws it; 0 when it cannot be read.
    float Aspect(const std::string& _Name);
    bool IsPlaceholder(const AtlasRegion& _Region) const { return _Region.texture == m_Placeholder; }

    // Rasterises the drawing once at _Width x _Height and drops the raster: the problem if it
    // cannot, empty when it can.
    static std::string TryRasterize(const SvgDrawing& _Drawing, int _Width, int _Height);
    // The asset check's drawing of a sprite: parsed and rasterised once, at its declared size
    // (each side 1 to c_MaxSide).
    static std::string CheckDrawing(const std::string& _Svg, const SvgFile::Info& _Info);

    void BeginFrame(long long _Frame);
    int TextureCount() const { return m_Textures.Count(); }
    int RasterizedThisFrame() const { return m_RasterizedThisFrame; }
    // This frame's budget of new rasters is spent: a sprite of a new size may have stood in at
    // another size.
    bool BudgetSpent() const {
        return m_RasterizedThisFrame >= c_NewSizesPerFrame || m_StandIns != m_StandInsBeforeFrame;
    }
    // Draws so far that got a raster of another size because this frame's budget of new rasters
    // was spent: they must be drawn again once their own raster exists.
    long long StandIns() const { return m_StandIns; }
    // Called with the sprite's name each time a sprite file is parsed into a drawing (tests count
    // them: once a run, whatever sizes it is drawn at).
    void SetParseHook(std::function<void(const std::string& _Name)> _Hook) { m_OnParse = std::move(_Hook); }

private:
    struct Source {
        std::unique_ptr<SvgDrawing> drawing; // null when not ok
        bool ok = false;
        float aspect = 0.f;
        std::size_t segments = 0; // what each raster of it costs
    };
    const Source& Load(const std::string& _Name);
    AtlasRegion Rasterize(const std::string& _Name, const Source& _Source, int _Width, int _Height,
                          bool _Grey);
    AtlasRegion PlaceholderRegion() const { return {m_Placeholder, {0, 0, 4, 4}, -1}; }

    SDL_Renderer* m_Renderer;
    TextureAtlas& m_Atlas;
    SDL_Texture* m_Placeholder = nullptr;
    std::string m_Root;
    std::unordered_map<std::string, Source> m_Sources;
    TextureCache m_Textures;
    long long m_Frame = 0;
    int m_RasterizedThisFrame = 0;
    std::size_t m_SegmentsThisFrame = 0;
    long long m_StandInsBeforeFrame = 0;
    long long m_StandIns = 0;
    std::function<void(const std::string&)> m_OnParse;
};
