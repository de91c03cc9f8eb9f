#pragma once
// TextureAtlas: the rasters the backend makes (sprites, shapes, texts) packed into a few big
// textures. Draws from one page in a row become a single draw call on an accelerated renderer,
// which is what keeps a screen of hundreds of sprites and labels cheap. Pages are filled shelf
// by shelf; a released region's span is reused by the next raster that fits it, and a page whose
// regions are all released starts empty again. A raster too big for a page, or one arriving
// when every page is full, gets a texture of its own.
#include <SDL.h>

#include <memory>
#include <vector>

struct AtlasRegion {
    SDL_Texture* texture = nullptr;
    SDL_Rect rect{0, 0, 0, 0}; // the raster inside the texture
    int page = -1;             // -1: a texture of its own, freed on release
    int shelf = -1;
    int slotWidth = 0; // the span taken on the shelf, padding included
    explicit operator bool() const { return texture != nullptr; }
};

class TextureAtlas final {
public:
    static constexpr int c_Padding =
        2; // transparent pixels around each raster, so filtering never reads a neighbour
    static constexpr int c_PageSize = 2048;
    static constexpr int c_MaxPages = 4;
    static constexpr int c_MaxPacked = 512; // a side longer than this gets its own texture

    explicit TextureAtlas(SDL_Renderer* _Renderer, int _PageSize = c_PageSize, int _MaxPages = c_MaxPages);
    ~TextureAtlas();
    TextureAtlas(const TextureAtlas&) = delete;
    TextureAtlas& operator=(const TextureAtlas&) = delete;

    // Copies a _Width x _Height raster (any SDL pixel format) in. Empty only if SDL fails.
    AtlasRegion Add(const void* _Pixels, int _Pitch, Uint32 _Format, int _Width, int _Height);
    AtlasRegion Add(SDL_Surface* _Surface);
    void Release(AtlasRegion& _Region);

    int PageCount() const { return static_cast<int>(m_Pages.size()); }
    int LiveRegions() const;

private:
    struct Span {
        int x;
        int width;
    };
    struct Shelf {
        int y;
        int height;
        int used; // x where the untouched part of the shelf begins
        std::vector<Span> freed;
    };
    struct Page {
        SDL_Texture* texture = nullptr;
        std::vector<Shelf> shelves;
        int nextY = 0;
        int live = 0;
    };
    bool Place(Page& _Page, int _W, int _H, int& _Shelf, int& _X, int& _Y, int& _SlotWidth);
    SDL_Texture* NewPageTexture();

    SDL_Renderer* m_Renderer;
    int m_PageSize;
    int m_MaxPages;
    std::vector<Page> m_Pages;
    int m_Standalone = 0;
};
