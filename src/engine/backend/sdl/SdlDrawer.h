#pragma once
// SdlDrawer: replays a DrawList on an SDL renderer: bars black, the game area in the list's
// background, then every command in order with its clip. Sprites, shapes and texts are rasters
// in a texture atlas. On an accelerated renderer each is drawn as a tinted quad of geometry, so
// consecutive draws from one atlas page merge into a single draw call whatever their tints;
// the software renderer copies rects from textures of their own, its fastest path. Fills crop the raster
// (horizontal, vertical) or draw a triangle fan of it (radial).
#include <SDL.h>

#include <string>

#include "engine/backend/sdl/ShapeCache.h"
#include "engine/backend/sdl/SpriteCache.h"
#include "engine/backend/sdl/TextRenderer.h"
#include "engine/backend/sdl/TextureAtlas.h"
#include "engine/render/DrawList.h"

struct DrawStats {
    int sprites = 0;
    int shapes = 0;
    int texts = 0;
};

class SdlDrawer final {
public:
    SdlDrawer(SDL_Renderer* _Renderer, const std::string& _RegularFont, const std::string& _BoldFont);
    SdlDrawer(const SdlDrawer&) = delete;
    SdlDrawer& operator=(const SdlDrawer&) = delete;

    // Draws the list into _Area (output pixels) of the renderer's target; does not present.
    void Draw(const DrawList& _List, const SDL_Rect& _Area);
    const DrawStats& LastStats() const { return m_Stats; }
    long long FrameNumber() const { return m_Frame; }
    // True when the last draw used up a cache's budget of new rasters, so that some sprite or
    // shape may have stood in at another size: drawing the same list again comes out better.
    bool OwesRasters() const {
        return m_Sprites.RasterizedThisFrame() >= SpriteCache::c_NewSizesPerFrame ||
               m_Shapes.RasterizedThisFrame() >= ShapeCache::c_NewSizesPerFrame;
    }

    TextureAtlas& Atlas() { return m_Atlas; }
    SpriteCache& Sprites() { return m_Sprites; }
    ShapeCache& Shapes() { return m_Shapes; }
    TextRenderer& Text() { return m_Text; }

private:
    // The part (u0, v0)-(u1, v1) of a raster, in fractions of it, drawn into dst (mirrored there
    // by the flips), turned by rotation (counter-clockwise) about centre (relative to dst), tinted.
    struct Blit {
        float u0 = 0.f, v0 = 0.f, u1 = 1.f, v1 = 1.f;
        SDL_FRect dst{0.f, 0.f, 0.f, 0.f};
        float rotation = 0.f;
        SDL_FPoint centre{0.f, 0.f};
        bool flipX = false;
        bool flipY = false;
        SDL_Color color{255, 255, 255, 255};
    };
    void Draw(const AtlasRegion& _Region, const Blit& _Blit);
    void SetClip(const std::optional<Rect>& _Clip);
    void DrawSprite(const SpriteCommand& _Command);
    void DrawRaster(const AtlasRegion& _Region, const SpriteCommand& _Command, const Color& _Color);
    bool DrawTurnedShape(const SpriteCommand& _Command, int _Width, int _Height, float _Radius);
    void DrawText(const TextCommand& _Command);

    SDL_Renderer* m_Renderer;
    TextureAtlas m_Atlas; // before the caches: they release into it
    SpriteCache m_Sprites;
    ShapeCache m_Shapes;
    TextRenderer m_Text;
    DrawStats m_Stats;
    long long m_Frame = 0;
    bool m_Software = false;
    bool m_Clipped = false;
    SDL_Rect m_Clip{0, 0, 0, 0};
};
