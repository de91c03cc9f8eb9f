/*
 * Turns changed pixel rects into marks on a grid of square tiles, and the marks back into a few
 * pixel rects to draw again. Reset sizes and clears the grid, so it comes first; before it there
 * are no tiles and marking does nothing. Marking and the rect queries share Span to get from
 * pixels to tile ranges, and m_Marked follows the number of set tiles so that Share need not scan
 * them.
 */
#include "engine/backend/sdl/DirtyTiles.h"

#include <algorithm>

void DirtyTiles::Reset(int _Width, int _Height) {
    m_Width = std::max(_Width, 0);
    m_Height = std::max(_Height, 0);
    // Rounded up, so at most c_Columns tiles span the width: 540 gives 551 / 12 = 45, and a height
    // of 960 then takes 22 rows, the last only 15 pixels high. The floor of 1 keeps the divisions
    // below valid when the width is 0.
    m_Tile = std::max((m_Width + c_Columns - 1) / c_Columns, 1);
    m_Columns = (m_Width + m_Tile - 1) / m_Tile;
    m_Rows = (m_Height + m_Tile - 1) / m_Tile;
    m_Tiles.assign(static_cast<std::size_t>(m_Columns) * m_Rows, 0);
    m_Marked = 0;
}

bool DirtyTiles::Span(const SDL_Rect& _Rect, int& _C0, int& _C1, int& _R0, int& _R1) const {
    const int x0 = std::max(_Rect.x, 0), y0 = std::max(_Rect.y, 0);
    const int x1 = std::min(_Rect.x + _Rect.w, m_Width), y1 = std::min(_Rect.y + _Rect.h, m_Height);
    if (x1 <= x0 || y1 <= y0) return false;
    _C0 = x0 / m_Tile;
    // The end is exclusive and comes from the last pixel inside: with tiles of 45, x from 40 to 50
    // gives columns [0, 2), while 40 to 45 gives [0, 1).
    _C1 = (x1 - 1) / m_Tile + 1;
    _R0 = y0 / m_Tile;
    _R1 = (y1 - 1) / m_Tile + 1;
    return true;
}

SDL_Rect DirtyTiles::TileRect(int _C0, int _C1, int _R0, int _R1) const {
    const int x0 = _C0 * m_Tile, y0 = _R0 * m_Tile;
    return {x0, y0, std::min(_C1 * m_Tile, m_Width) - x0, std::min(_R1 * m_Tile, m_Height) - y0};
}

void DirtyTiles::Mark(const SDL_Rect& _Rect) {
    int c0, c1, r0, r1;
    if (!Span(_Rect, c0, c1, r0, r1)) return;
    for (int r = r0; r < r1; ++r)
        for (int c = c0; c < c1; ++c) {
            unsigned char& t = m_Tiles[static_cast<std::size_t>(r) * m_Columns + c];
            // Counts a tile only when it was clean, so overlapping rects don't count it twice.
            m_Marked += t == 0;
            t = 1;
        }
}

void DirtyTiles::MarkAll() {
    std::fill(m_Tiles.begin(), m_Tiles.end(), 1);
    m_Marked = static_cast<int>(m_Tiles.size());
}

bool DirtyTiles::Touches(const SDL_Rect& _Rect) const {
    int c0, c1, r0, r1;
    if (!Span(_Rect, c0, c1, r0, r1)) return false;
    for (int r = r0; r < r1; ++r)
        for (int c = c0; c < c1; ++c)
            if (m_Tiles[static_cast<std::size_t>(r) * m_Columns + c]) return true;
    return false;
}

bool DirtyTiles::Covers(const SDL_Rect& _Rect) const {
    int c0, c1, r0, r1;
    if (!Span(_Rect, c0, c1, r0, r1)) return true;
    for (int r = r0; r < r1; ++r)
        for (int c = c0; c < c1; ++c)
            if (!m_Tiles[static_cast<std::size_t>(r) * m_Columns + c]) return false;
    return true;
}

float DirtyTiles::Share() const {
    if (m_Tiles.empty()) return 0.f;
    return static_cast<float>(m_Marked) / static_cast<float>(m_Tiles.size());
}

std::vector<SDL_Rect> DirtyTiles::Rects() const {
    struct Run {
        int c0, c1, r0, r1; // r1: the row below the last one it covers
    };
    // open holds the runs that reach the row above, done those that have ended. Columns 2 and 3
    // marked on rows 0 and 1, then 2 to 4 on row 2, give {2, 4, 0, 2} and {2, 5, 2, 3}.
    std::vector<Run> open, done;
    for (int r = 0; r < m_Rows; ++r) {
        std::vector<Run> next;
        for (int c = 0; c < m_Columns;) {
            if (!m_Tiles[static_cast<std::size_t>(r) * m_Columns + c]) {
                ++c;
                continue;
            }
            int e = c;
            while (e < m_Columns && m_Tiles[static_cast<std::size_t>(r) * m_Columns + e])
                ++e;
            // The same run on the row above grows down; any other starts anew.
            const auto above = std::find_if(open.begin(), open.end(),
                                            [&](const Run& _R) { return _R.c0 == c && _R.c1 == e; });
            if (above != open.end()) {
                next.push_back({c, e, above->r0, r + 1});
                open.erase(above);
            } else {
                next.push_back({c, e, r, r + 1});
            }
            c = e;
        }
        // Continued runs were erased from open, so what is left ended on the row above.
        done.insert(done.end(), open.begin(), open.end());
        open = std::move(next);
    }
    done.insert(done.end(), open.begin(), open.end());
    std::vector<SDL_Rect> rects;
    rects.reserve(done.size());
    for (const Run& run : done)
        rects.push_back(TileRect(run.c0, run.c1, run.r0, run.r1));
    return rects;
}
