#include "engine/backend/sdl/SpriteCache.h"

#include <SDL_image.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "engine/core/Log.h"

namespace {
// A truncated file still half-parses; a whole SVG document ends with its closing tag.
bool LooksComplete(const std::string& _Svg) {
    if (_Svg.find("<svg") == std::string::npos) return false;
    const std::size_t end = _Svg.find_last_not_of(" \t\r\n");
    return end != std::string::npos && end >= 5 && _Svg.compare(end - 5, 6, "</svg>") == 0;
}

void Desaturate(SDL_Surface* _Surface) {
    SDL_LockSurface(_Surface);
    for (int y = 0; y < _Surface->h; ++y) {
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
    : m_Renderer(_Renderer), m_Atlas(_Atlas), m_Root(LB_SOURCE_ASSETS_DIR), m_Textures(_Atlas) {
    // 4 x 4 cells of magenta and black, drawn with nearest filtering so it stays a sharp checker.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_RGBA32);
    if (s) {
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 4; ++x)
                static_cast<Uint32*>(s->pixels)[y * (s->pitch / 4) + x] =
                    (x + y) % 2 ? SDL_MapRGBA(s->format, 0, 0, 0, 255)
                                : SDL_MapRGBA(s->format, 255, 0, 255, 255);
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
    m_Sources.clear();
    m_Textures.Clear();
}

void SpriteCache::BeginFrame(long long _Frame) {
    m_Frame = _Frame;
    m_RasterizedThisFrame = 0;
    if (_Frame % 60 == 0) m_Textures.Evict(_Frame, c_MaxUnusedFrames);
}

const SpriteCache::Source& SpriteCache::Load(const std::string& _Name) {
    auto it = m_Sources.find(_Name);
    if (it != m_Sources.end()) return it->second;
    Source src;
    const std::string path = m_Root + "/Sprites/" + _Name + ".svg";
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Log::Warning("Sprite \"" + _Name + "\" not found (" + path + "); drawing a placeholder");
    } else {
        std::ostringstream ss;
        ss << in.rdbuf();
        src.svg = ss.str();
        src.ok = LooksComplete(src.svg);
        if (src.ok) {
            // A trial raster tells a file nanosvg cannot make sense of from a good one, once; at
            // the file's own size it also gives the sprite's proportions.
            SDL_RWops* rw = SDL_RWFromConstMem(src.svg.data(), static_cast<int>(src.svg.size()));
            SDL_Surface* probe = rw ? IMG_LoadSizedSVG_RW(rw, 0, 0) : nullptr;
            if (rw) SDL_RWclose(rw);
            src.ok = probe != nullptr && probe->w > 0 && probe->h > 0;
            if (src.ok) src.aspect = static_cast<float>(probe->w) / static_cast<float>(probe->h);
            if (probe) SDL_FreeSurface(probe);
        }
        if (!src.ok)
            Log::Warning("Sprite \"" + _Name + "\": " + path + " is not a valid SVG; drawing a placeholder");
    }
    return m_Sources.emplace(_Name, std::move(src)).first->second;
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
    SDL_RWops* rw = SDL_RWFromConstMem(_Source.svg.data(), static_cast<int>(_Source.svg.size()));
    SDL_Surface* surface = rw ? IMG_LoadSizedSVG_RW(rw, _Width, _Height) : nullptr;
    if (rw) SDL_RWclose(rw);
    if (!surface) {
        Log::Warning("Sprite \"" + _Name + "\": cannot rasterise at " + std::to_string(_Width) + "x" +
                     std::to_string(_Height) + ": " + SDL_GetError());
        return {};
    }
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
    if (m_RasterizedThisFrame >= c_NewSizesPerFrame)
        if (auto* e = m_Textures.Closest(key, w, h, m_Frame)) return e->region;
    ++m_RasterizedThisFrame;
    const AtlasRegion region = Rasterize(_Name, src, w, h, _Grey);
    if (!region) return PlaceholderRegion();
    return m_Textures.Add(key, w, h, region, m_Frame)->region;
}
