#include "engine/backend/sdl/ShapeCache.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/backend/sdl/ShapeRaster.h"

ShapeCache::ShapeCache(TextureAtlas& _Atlas) : m_Atlas(_Atlas), m_Textures(_Atlas) {
    const std::vector<std::uint8_t> white(8 * 8 * 4, 255);
    m_White = m_Atlas.Add(white.data(), 8 * 4, SDL_PIXELFORMAT_RGBA32, 8, 8);
}

ShapeCache::~ShapeCache() {
    m_Textures.Clear();
    m_Atlas.Release(m_White);
}

int ShapeCache::Bucket(int _Size) {
    if (_Size <= 8) return std::max(_Size, 1);
    // The sizes ceil(2^(k/8)), k = 24, 25...: the first one not smaller than _Size.
    for (int k = 24;; ++k) {
        const int b = static_cast<int>(std::ceil(std::pow(2.0, k / 8.0) - 1e-9));
        if (b >= _Size) return b;
    }
}

AtlasRegion ShapeCache::White() const {
    AtlasRegion r = m_White;
    r.rect = {r.rect.x + 2, r.rect.y + 2, 4, 4};
    return r;
}

void ShapeCache::BeginFrame(long long _Frame) {
    m_Frame = _Frame;
    m_RasterizedThisFrame = 0;
    if (_Frame % 60 == 0) m_Textures.Evict(_Frame, c_MaxUnusedFrames);
}

AtlasRegion ShapeCache::Get(ShapeKind _Shape, int _Width, int _Height, float _Radius, float _Ring) {
    int w = std::clamp(_Width, 1, c_MaxSide), h = std::clamp(_Height, 1, c_MaxSide);
    if (_Shape == ShapeKind::SPRITE) _Shape = ShapeKind::RECTANGLE;
    if (_Shape == ShapeKind::RECTANGLE && _Ring <= 0.f) return White();
    const float radius =
        _Shape == ShapeKind::ROUNDED_RECTANGLE ? std::min({_Radius, w * 0.5f, h * 0.5f}) : 0.f;
    // Plain discs are the particles' shape and change size every frame: they come from sizes a
    // ninth apart, drawn slightly smaller, so a cloud of smoke needs a handful of rasters.
    if (_Shape == ShapeKind::ELLIPSE && _Ring <= 0.f) {
        w = Bucket(w);
        h = Bucket(h);
    }
    // Quarter pixels are as fine as a difference in radius or outline can show.
    const std::string key = std::to_string(static_cast<int>(_Shape)) + ":" +
                            std::to_string(std::lround(radius * 4.f)) + ":" +
                            std::to_string(std::lround(std::max(_Ring, 0.f) * 4.f));
    if (auto* e = m_Textures.Find(key, w, h, m_Frame)) return e->region;
    if (m_RasterizedThisFrame >= c_NewSizesPerFrame)
        if (auto* e = m_Textures.Closest(key, w, h, m_Frame)) {
            ++m_StandIns;
            return e->region;
        }
    ++m_RasterizedThisFrame;
    const std::vector<std::uint8_t> px = ShapeRaster::Rasterize(_Shape, w, h, radius, _Ring);
    const AtlasRegion region = m_Atlas.Add(px.data(), w * 4, SDL_PIXELFORMAT_RGBA32, w, h);
    if (!region) return {};
    return m_Textures.Add(key, w, h, region, m_Frame)->region;
}

AtlasRegion ShapeCache::GetTurned(ShapeKind _Shape, int _Width, int _Height, float _Radius, float _Ring,
                                  float _Degrees, int& _OutWidth, int& _OutHeight) {
    const int w = std::clamp(_Width, 1, c_MaxSide), h = std::clamp(_Height, 1, c_MaxSide);
    if (_Shape == ShapeKind::SPRITE) _Shape = ShapeKind::RECTANGLE;
    const float radius =
        _Shape == ShapeKind::ROUNDED_RECTANGLE ? std::min({_Radius, w * 0.5f, h * 0.5f}) : 0.f;
    // Quarter degrees: finer turns are invisible, and a turning shape reuses its rasters.
    const long quarter = std::lround(std::fmod(_Degrees, 360.f) * 4.f);
    const float degrees = quarter / 4.f;
    const float rad = degrees * 3.14159265f / 180.f;
    const float c = std::fabs(std::cos(rad)), s = std::fabs(std::sin(rad));
    // One pixel of margin on each side for the antialiased edge.
    _OutWidth = std::min(static_cast<int>(std::ceil(w * c + h * s)) + 2, c_MaxSide);
    _OutHeight = std::min(static_cast<int>(std::ceil(w * s + h * c)) + 2, c_MaxSide);
    const std::string key = "turned:" + std::to_string(static_cast<int>(_Shape)) + ":" + std::to_string(w) +
                            "x" + std::to_string(h) + ":" + std::to_string(std::lround(radius * 4.f)) + ":" +
                            std::to_string(std::lround(std::max(_Ring, 0.f) * 4.f)) + ":" +
                            std::to_string(quarter);
    if (auto* e = m_Textures.Find(key, _OutWidth, _OutHeight, m_Frame)) return e->region;
    if (m_RasterizedThisFrame >= c_NewSizesPerFrame) {
        ++m_StandIns; // the unturned raster, turned, stands in
        return {};
    }
    ++m_RasterizedThisFrame;
    const std::vector<std::uint8_t> px = ShapeRaster::RasterizeTurned(
        _Shape, static_cast<float>(w), static_cast<float>(h), radius, _Ring, degrees, _OutWidth, _OutHeight);
    const AtlasRegion region =
        m_Atlas.Add(px.data(), _OutWidth * 4, SDL_PIXELFORMAT_RGBA32, _OutWidth, _OutHeight);
    if (!region) return {};
    return m_Textures.Add(key, _OutWidth, _OutHeight, region, m_Frame)->region;
}
