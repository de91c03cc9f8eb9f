#pragma once
// SdlDrawer: replays a DrawList on an SDL renderer: bars black, the game area in the list's
// background, then every command in order with its clip. Sprites, shapes and texts are rasters
// in a texture atlas. On an accelerated renderer each is drawn as a tinted quad of geometry, so
// consecutive draws from one atlas page merge into a single draw call whatever their tints;
// the software renderer copies rects from textures of their own, its fastest path. Fills crop the raster
// (horizontal, vertical) or draw a triangle fan of it (radial).
//
// The game area is kept in a texture of its own from frame to frame, and only what changed is
// drawn again: the commands the last frame did not have, and those it had that are gone, mark
// the tiles they cover; those tiles are cleared and everything over them drawn again, clipped to
// them; then the texture is copied to the screen. A menu at rest costs one copy, a battle the
// places where things move. When most of the area changes it is drawn straight to the screen.
//
// Two more ways to draw less. What an opaque layer over the whole area hides (the battle under
// a menu's backdrop) is left out, so it neither costs nor counts as a change. And the commands
// at the bottom of the list that have not changed for a while (backdrops, the board, panels
// under a fading layer or a sliding list) are drawn once into a base layer: wherever the frame
// is drawn, whole or in part, it starts from a copy of that layer and draws only what lies over
// it. The picture is the same pixel for pixel: the base holds exactly what those commands leave.
// The base is the software renderer's: there a copy costs what a fill does, far less than the
// scaled and tinted copies it replaces.
#include <SDL.h>

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/backend/sdl/DirtyTiles.h"
#include "engine/backend/sdl/ShapeCache.h"
#include "engine/backend/sdl/SpriteCache.h"
#include "engine/backend/sdl/TextRenderer.h"
#include "engine/backend/sdl/TextureAtlas.h"
#include "engine/render/DrawList.h"

struct DrawStats {
    int sprites = 0;
    int shapes = 0;
    int texts = 0;
    // The share of the game area drawn again (1 when drawn whole), and whether it was kept.
    float redrawn = 1.f;
    bool retained = false;
    // Commands left out because an opaque layer over the whole area hides them.
    int hidden = 0;
    // Commands (after the hidden ones) taken from the base layer instead of drawn.
    int based = 0;
};

class SdlDrawer final {
public:
    // Past this share of the area changed, the frame is drawn straight to the screen: drawing it
    // into the kept texture would cost the copy on top.
    static constexpr float c_DirectShare = 0.7f;
    // Frames a command must have stayed the same, with all below it, to go into the base layer:
    // a base broken by a change under it is drawn anew, and this keeps that rare.
    static constexpr int c_BaseAge = 30;
    // Frames a command must have stayed the same to join a base that holds already.
    static constexpr int c_GrowAge = 3;

    SdlDrawer(SDL_Renderer* _Renderer, const std::string& _RegularFont, const std::string& _BoldFont);
    ~SdlDrawer();
    SdlDrawer(const SdlDrawer&) = delete;
    SdlDrawer& operator=(const SdlDrawer&) = delete;

    // Draws the list into _Area (output pixels) of the renderer's target; does not present.
    void Draw(const DrawList& _List, const SDL_Rect& _Area);
    const DrawStats& LastStats() const { return m_Stats; }
    long long FrameNumber() const { return m_Frame; }
    // True when the last draw used up a cache's budget of new rasters, so that some sprite or
    // shape may have stood in at another size: drawing the same list again comes out better.
    bool OwesRasters() const {
        return m_Sprites.BudgetSpent() || m_Shapes.RasterizedThisFrame() >= ShapeCache::c_NewSizesPerFrame;
    }
    // Whether frames are kept and drawn only where they change (the default where the renderer
    // can draw into textures); off, every frame is drawn whole.
    void SetRetained(bool _On);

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
    // One draw of a command: a blit, or a triangle fan (a radial fill). A command makes none or
    // a few (a shape's fill and outline).
    struct Piece {
        int command = 0;
        AtlasRegion region;
        Blit blit;
        std::vector<SDL_Vertex> fan;        // with region.texture; empty for a blit
        const TextCommand* boxes = nullptr; // without fonts: the boxes standing in for a text
        SDL_Rect bounds{0, 0, 0, 0};        // the pixels it may touch, clip included
        // A software copy that scales its raster: it must be drawn whole, never cut by a tile's
        // edge, or its pixels shift (the software renderer scales a clipped copy from the cut).
        bool scaled = false;
        bool solid = false; // a plain rectangle, which the software renderer fills
    };
    // What a frame drew, to compare the next one with.
    struct Kept {
        std::vector<DrawCommand> commands;
        std::vector<std::uint64_t> hashes;
        std::vector<SDL_Rect> bounds; // per command, the union of its pieces'
        std::vector<bool> stale;      // drawn with a stand-in raster
        std::vector<int> ages;        // frames each command of the shared start has stayed the same
        Color background;
    };

    // Past the commands an opaque layer over the whole _Width x _Height area hides.
    static std::size_t FirstVisible(const std::vector<DrawCommand>& _Commands, int _Width, int _Height);
    void Collect(const DrawList& _List, const SDL_Rect& _Area);
    void Add(int _Command, const AtlasRegion& _Region, const Blit& _Blit);
    void AddSprite(int _Command, const SpriteCommand& _Sprite);
    void AddRaster(int _Command, const AtlasRegion& _Region, const SpriteCommand& _Sprite,
                   const Color& _Color);
    bool AddTurnedShape(int _Command, const SpriteCommand& _Sprite, int _Width, int _Height, float _Radius);
    void AddText(int _Command, const TextCommand& _Text);

    // Marks what changed since the kept frame; false when the frames cannot be compared.
    bool MarkChanges();
    // Ages the shared start of the kept frame and this one, drops a base that no longer holds,
    // and draws into the base what has stayed the same long enough. Sets m_BaseCount.
    void UpdateBase(const SDL_Rect& _Area, const Color& _Background);
    void DrawDirect(const SDL_Rect& _Area, bool _Bars, const Color& _Background);
    void DrawRetained(const SDL_Rect& _Area, bool _Bars, const Color& _Background);
    bool EnsureTarget(int _Width, int _Height);
    // A texture of the area in the window's format, so that blending into it gives what blending
    // into the window would; null when the renderer cannot make one.
    SDL_Texture* CreateAreaTexture(int _Width, int _Height);
    // Clips to the command's clip within _Within (either may be none); false when they leave
    // nothing to draw.
    bool SetClip(const std::optional<Rect>& _Clip, const SDL_Rect* _Within);
    bool SoftwareRects(const AtlasRegion& _Region, const Blit& _Blit, SDL_Rect& _Src, SDL_FRect& _Dst);
    // Draws the piece (the clip in force cuts it to the redrawn rect, if any).
    void Emit(const Piece& _Piece);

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

    // This frame's pieces and per-command facts, reused from frame to frame.
    std::span<const DrawCommand> m_Commands; // the visible ones
    std::vector<Piece> m_Pieces;
    std::vector<std::uint64_t> m_Hashes;
    std::vector<SDL_Rect> m_Bounds;
    std::vector<bool> m_Stale;
    std::vector<bool> m_OldKept, m_NewKept;
    bool m_Boxes = false; // texts drawn as boxes this frame

    bool m_Retain = true;
    SDL_Texture* m_Target = nullptr;
    int m_TargetWidth = 0, m_TargetHeight = 0;
    bool m_TargetValid = false; // holds the kept frame
    Color m_TargetBackground;
    Kept m_Kept;
    bool m_HasKept = false;
    DirtyTiles m_Dirty;

    // The base layer: the picture of the first m_BaseCount visible commands (none when 0).
    SDL_Texture* m_Base = nullptr;
    int m_BaseWidth = 0, m_BaseHeight = 0;
    std::size_t m_BaseCount = 0;
    std::vector<int> m_Ages;
};
