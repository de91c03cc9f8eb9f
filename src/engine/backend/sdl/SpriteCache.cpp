/*
 * Turns a sprite name and a pixel size into a region to draw. Get asks Load for the parsed source,
 * looks in m_Textures for the exact size, may settle for the closest one once the frame's budget
 * is spent, and otherwise rasterises and stores a new one. Load remembers failures as well as
 * successes, until SetAssetsRoot forgets both. BeginFrame belongs at the start of each frame: it
 * resets the budget counters and sets the frame number passed with each lookup.
 */
#include "engine/backend/sdl/SpriteCache.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/platform/AssetFolder.h"
#include "engine/platform/RegularFile.h"

namespace {
// Replaces each pixel's colour with its weighted brightness, in place, and keeps its alpha. Pixels
// are stepped through as Uint32, so the surface must have four bytes a pixel.
void Desaturate(SDL_Surface* _Surface) {
    SDL_LockSurface(_Surface);
    for (int y = 0; y < _Surface->h; ++y) {
        // The pitch is in bytes and may include padding, so rows are found by it and not by the
        // width.
        auto* row = static_cast<Uint32*>(_Surface->pixels) + y * (_Surface->pitch / 4);
        for (int x = 0; x < _Surface->w; ++x) {
            Uint8 r, g, b, a;
            SDL_GetRGBA(row[x], _Surface->format, &r, &g, &b, &a);
            const auto l = static_cast<Uint8>(std::min(255.0, 0.299 * r + 0.587 * g + 0.114 * b));
            row[x] = SDL_MapRGBA(_Surface->format, l, l, l, a);
        }
    }
    SDL_UnlockSurface(_Surface);
}
} // namespace

SpriteCache::SpriteCache(SDL_Renderer* _Renderer, TextureAtlas& _Atlas)
    : m_Renderer(_Renderer), m_Atlas(_Atlas), m_Root(AssetFolder::Root().string()), m_Textures(_Atlas) {
    // 4 x 4 cells of magenta and black, drawn with nearest filtering so it stays a sharp checker.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_RGBA32);
    if (s) {
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 4; ++x)
                static_cast<Uint32*>(s->pixels)[y * (s->pitch / 4) + x] =
                    (x + y) % 2 ? SDL_MapRGBA(s->format, 0, 0, 0, 255)
                                : SDL_MapRGBA(s->format, 255, 0, 255, 255);
        // The checker has a texture of its own, outside the atlas: IsPlaceholder can then
        // recognise it by pointer alone, and nearest filtering touches no other sprite.
        m_Placeholder = SDL_CreateTextureFromSurface(m_Renderer, s);
        if (m_Placeholder) SDL_SetTextureScaleMode(m_Placeholder, SDL_ScaleModeNearest);
        SDL_FreeSurface(s);
    }
}

SpriteCache::~SpriteCache() {
    m_Textures.Clear();
    if (m_Placeholder) SDL_DestroyTexture(m_Placeholder);
}

void SpriteCache::SetAssetsRoot(const std::string& _Root) {
    m_Root = _Root;
    // The same name may mean another file under the new root, so both the parsed sources and their
    // rasters have to go.
    m_Sources.clear();
    m_Textures.Clear();
}

void SpriteCache::BeginFrame(long long _Frame) {
    m_Frame = _Frame;
    m_RasterizedThisFrame = 0;
    m_SegmentsThisFrame = 0;
    m_StandInsBeforeFrame = m_StandIns;
    if (_Frame % 60 == 0) m_Textures.Evict(_Frame, c_MaxUnusedFrames);
}

// The reference points into m_Sources. It survives later loads, because an unordered_map keeps its
// elements in place when it grows, but not a call to SetAssetsRoot.
const SpriteCache::Source& SpriteCache::Load(const std::string& _Name) {
    auto it = m_Sources.find(_Name);
    if (it != m_Sources.end()) return it->second;
    Source src;
    const std::string path = m_Root + "/Sprites/" + _Name + ".svg";
    const std::string where = "Sprite \"" + _Name + "\": ";
    RegularFile::Result file = RegularFile::Read(path);
    if (file.status == RegularFile::Status::MISSING) {
        Log::Warning("Sprite \"" + _Name + "\" not found (" + path + "); drawing a placeholder");
    } else if (file.status != RegularFile::Status::OK) {
        Log::Warning(where + path + " " +
                     (file.status == RegularFile::Status::NOT_REGULAR
                          ? file.error
                          : "cannot be read (" + file.error + ")") +
                     "; drawing a placeholder");
    } else {
        const SvgFile::Info info = SvgFile::Inspect(file.text);
        // Kept apart from cost because the two lead to different warnings; either one leaves the
        // source not ok and without a drawing.
        std::string problem = info.ok ? std::string() : info.error;
        if (info.ok && info.HasSize() && (*info.width <= 0.f || *info.height <= 0.f))
            problem = SvgFile::SizeProblem(info);
        // Each size drawn costs a raster of the whole drawing: one that costs too much is never drawn.
        const std::string cost = problem.empty() ? SvgFile::CostProblem(info) : std::string();
        if (problem.empty() && cost.empty()) {
            if (m_OnParse) m_OnParse(_Name);
            src.drawing = SvgDrawing::Parse(file.text, problem);
            // A trial raster, tiny whatever the file declares, tells a drawing the rasteriser
            // cannot draw from a good one, once.
            if (src.drawing) problem = TryRasterize(*src.drawing, c_ProbeSide, c_ProbeSide);
            // A drawing that failed its trial is dropped, so a source that is not ok holds none.
            if (!problem.empty()) src.drawing.reset();
        }
        src.ok = problem.empty() && cost.empty();
        if (!cost.empty()) {
            Log::Warning(where + path + " " + cost + "; drawing a placeholder");
        } else if (!src.ok) {
            Log::Warning(where + path + " is not a valid SVG (" + problem + "); drawing a placeholder");
        } else {
            // The proportions come from the declaration; no raster is ever made at its size.
            src.aspect = info.HasSize() ? *info.width / *info.height : 1.f;
            src.segments = info.segments;
            if (info.HasSize() &&
                (*info.width > SvgFile::c_MaxDeclaredSide || *info.height > SvgFile::c_MaxDeclaredSide))
                Log::Warning(where + path + " " + SvgFile::SizeProblem(info) +
                             "; capped: it is only rasterised at the size it is drawn, at most " +
                             std::to_string(c_MaxSide) + " pixels a side");
        }
    }
    return m_Sources.emplace(_Name, std::move(src)).first->second;
}

std::string SpriteCache::TryRasterize(const SvgDrawing& _Drawing, int _Width, int _Height) {
    std::string problem;
    SDL_Surface* raster = _Drawing.Rasterize(_Width, _Height, problem);
    if (!raster) return "the rasteriser cannot draw it (" + problem + ")";
    SDL_FreeSurface(raster);
    return {};
}

std::string SpriteCache::CheckDrawing(const std::string& _Svg, const SvgFile::Info& _Info) {
    const auto side = [](const std::optional<float>& _Side) {
        // A side that is not declared is tried at the largest size. Declared ones are rounded and
        // clamped: 0.3 becomes 1, 5000 becomes 4096.
        return _Side ? std::clamp(static_cast<int>(std::lround(*_Side)), 1, c_MaxSide) : c_MaxSide;
    };
    const int width = side(_Info.width), height = side(_Info.height);
    std::string problem;
    const std::unique_ptr<SvgDrawing> drawing = SvgDrawing::Parse(_Svg, problem);
    if (drawing) problem = TryRasterize(*drawing, width, height);
    return problem.empty() ? problem
                           : "cannot be drawn at " + std::to_string(width) + " x " + std::to_string(height) +
                                 ": " + problem;
}

bool SpriteCache::IsValid(const std::string& _Name) {
    return Load(_Name).ok;
}

float SpriteCache::Aspect(const std::string& _Name) {
    const Source& src = Load(_Name);
    return src.ok ? src.aspect : 0.f;
}

AtlasRegion SpriteCache::Rasterize(const std::string& _Name, const Source& _Source, int _Width, int _Height,
                                   bool _Grey) {
    // The raster fits the rect with the sprite's proportions, filling one side; a rect of other
    // proportions stretches it (an Image keeps them when asked to).
    const float aspect = _Source.aspect > 0.f ? _Source.aspect : 1.f;
    // Each side is derived from the other and capped by the rect. With aspect 2, a 100 x 100 rect
    // gives 100 x 50, and a 300 x 100 rect gives 200 x 100.
    const int w = std::clamp(static_cast<int>(std::lround(_Height * aspect)), 1, _Width);
    const int h = std::clamp(static_cast<int>(std::lround(_Width / aspect)), 1, _Height);
    std::string problem;
    SDL_Surface* surface = _Source.drawing->Rasterize(w, h, problem);
    if (!surface) {
        Log::Warning("Sprite \"" + _Name + "\": cannot rasterise at " + std::to_string(_Width) + "x" +
                     std::to_string(_Height) + ": " + problem);
        return {};
    }
    // Grey is written into the pixels before they go to the atlas, which is why Get keeps grey
    // rasters under a key of their own.
    if (_Grey) Desaturate(surface);
    AtlasRegion region = m_Atlas.Add(surface);
    SDL_FreeSurface(surface);
    return region;
}

AtlasRegion SpriteCache::Get(const std::string& _Name, int _Width, int _Height, bool _Grey) {
    const Source& src = Load(_Name);
    if (!src.ok) return PlaceholderRegion();
    const int w = std::clamp(_Width, 1, c_MaxSide), h = std::clamp(_Height, 1, c_MaxSide);
    const std::string key = _Grey ? _Name + "#grey" : _Name;
    if (auto* e = m_Textures.Find(key, w, h, m_Frame)) return e->region;
    // The first raster of a frame passes the segment test whatever its detail. After one that used
    // 60% of c_SegmentsPerFrame, a sprite needing 50% is over budget while one needing 40% still
    // fits.
    const bool overBudget =
        m_RasterizedThisFrame >= c_NewSizesPerFrame ||
        (m_SegmentsThisFrame > 0 && m_SegmentsThisFrame + src.segments > c_SegmentsPerFrame);
    if (overBudget)
        if (auto* e = m_Textures.Closest(key, w, h, m_Frame)) {
            ++m_StandIns;
            return e->region;
        }
    // Also reached over budget when Closest finds nothing for this key. Grey and plain keys
    // differ, so a first grey draw can be rasterised here although plain sizes exist.
    ++m_RasterizedThisFrame;
    // Counting at least 1 makes even a drawing without segments end the first raster's exemption.
    m_SegmentsThisFrame += std::max<std::size_t>(src.segments, 1);
    const AtlasRegion region = Rasterize(_Name, src, w, h, _Grey);
    // A failed raster is not stored, so the next Get for this size tries again; the attempt still
    // counts against this frame's budget.
    if (!region) return PlaceholderRegion();
    return m_Textures.Add(key, w, h, region, m_Frame)->region;
}
