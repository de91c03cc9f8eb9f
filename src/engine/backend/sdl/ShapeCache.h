#pragma once
// ShapeCache: antialiased plain shapes (rounded rectangles, ellipses, outlines) rasterised into
// white rasters at the size they are drawn and tinted when drawn. A plain rectangle needs no
// raster of its own: it is a patch of white stretched.
#include <SDL.h>

#include "engine/backend/sdl/TextureCache.h"
#include "engine/render/DrawList.h"

class ShapeCache final {
public:
    static constexpr int c_NewSizesPerFrame = 32;
    static constexpr long long c_MaxUnusedFrames = 120;
    static constexpr int c_MaxSide = 4096;

    explicit ShapeCache(TextureAtlas& _Atlas);
    ~ShapeCache();
    ShapeCache(const ShapeCache&) = delete;
    ShapeCache& operator=(const ShapeCache&) = delete;

    // The shape filling a _Width x _Height raster; with _Ring > 0 only its outline band.
    // _Radius and _Ring are in pixels of that raster. Empty only if SDL cannot make textures.
    AtlasRegion Get(ShapeKind _Shape, int _Width, int _Height, float _Radius, float _Ring);
    // The shape already turned by _Degrees (counter-clockwise on screen), in a raster just big
    // enough for it whose size is returned in _OutWidth x _OutHeight. For renderers that turn
    // textures without filtering (the software one), so turned edges stay smooth.
    // Empty when over this frame's budget of new rasters.
    AtlasRegion GetTurned(ShapeKind _Shape, int _Width, int _Height, float _Radius, float _Ring,
                          float _Degrees, int& _OutWidth, int& _OutHeight);
    // Opaque white to stretch over a plain rectangle: the middle of a small white block, so
    // filtering never reaches the block's transparent surroundings.
    AtlasRegion White() const;

    // The raster size a disc of _Size pixels is drawn from: _Size up to 8, then the next of
    // sizes about 9% apart (never smaller than _Size).
    static int Bucket(int _Size);

    void BeginFrame(long long _Frame);
    int TextureCount() const { return m_Textures.Count(); }
    int RasterizedThisFrame() const { return m_RasterizedThisFrame; }
    // Draws so far that got a raster of another size (or an unturned one) because this frame's
    // budget of new rasters was spent: they must be drawn again once their own raster exists.
    long long StandIns() const { return m_StandIns; }

private:
    TextureAtlas& m_Atlas;
    AtlasRegion m_White;
    TextureCache m_Textures;
    long long m_Frame = 0;
    int m_RasterizedThisFrame = 0;
    long long m_StandIns = 0;
};
