#pragma once
// DirtyTiles: the parts of the game area that must be drawn again this frame, kept as a grid of
// tiles so that a hundred small changes (bullets, units, numbers) become a few rects to redraw,
// each drawn with one clip.
#include <SDL.h>

#include <vector>

class DirtyTiles final {
public:
    // Tiles across the area: about 45 pixels at 540 x 960, 90 at 1080 x 1920.
    static constexpr int c_Columns = 12;

    // A clean grid over a _Width x _Height area.
    void Reset(int _Width, int _Height);
    // Marks every tile the rect touches (clipped to the area).
    void Mark(const SDL_Rect& _Rect);
    void MarkAll();
    // Whether any tile the rect touches is marked.
    bool Touches(const SDL_Rect& _Rect) const;
    // Whether every tile the rect touches is marked (true for a rect outside the area).
    bool Covers(const SDL_Rect& _Rect) const;
    bool Any() const { return m_Marked > 0; }
    // Marked pixels over all pixels, 0..1.
    float Share() const;
    // The marked tiles as disjoint rects in pixels of the area: runs along each row, joined with
    // the same run on the rows below.
    std::vector<SDL_Rect> Rects() const;

private:
    // The tiles the rect touches: [c0, c1) x [r0, r1); false when it touches none.
    bool Span(const SDL_Rect& _Rect, int& _C0, int& _C1, int& _R0, int& _R1) const;
    SDL_Rect TileRect(int _C0, int _C1, int _R0, int _R1) const;

    int m_Width = 0, m_Height = 0;
    int m_Tile = 1;
    int m_Columns = 0, m_Rows = 0;
    int m_Marked = 0;
    std::vector<unsigned char> m_Tiles;
};
