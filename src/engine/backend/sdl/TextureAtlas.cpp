/*
 * Packs rasters into shared page textures and hands back regions that Release later takes back.
 * Add pads and converts a raster, then asks Place for a slot on each page in turn; when none has
 * room it opens another page, and past that it makes a standalone texture. A region carries its
 * page, shelf and slot width, which Release uses to return the span. Each page's live count must
 * match the regions handed out, since reaching zero resets that page.
 */
#include "engine/backend/sdl/TextureAtlas.h"

#include <algorithm>

TextureAtlas::TextureAtlas(SDL_Renderer* _Renderer, int _PageSize, int _MaxPages)
    : m_Renderer(_Renderer), m_PageSize(_PageSize), m_MaxPages(_MaxPages) {}

TextureAtlas::~TextureAtlas() {
    // Standalone textures are not listed in m_Pages; they are destroyed through Release, so their
    // holders must release them.
    for (Page& p : m_Pages)
        if (p.texture) SDL_DestroyTexture(p.texture);
}

int TextureAtlas::LiveRegions() const {
    int n = m_Standalone;
    for (const Page& p : m_Pages)
        n += p.live;
    return n;
}

SDL_Texture* TextureAtlas::NewPageTexture() {
    SDL_Texture* t = SDL_CreateTexture(m_Renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                       m_PageSize, m_PageSize);
    if (!t) return nullptr;
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    // A new texture's pixels are undefined; the padding around rasters must be transparent.
    const std::vector<Uint32> clear(static_cast<std::size_t>(m_PageSize) * m_PageSize, 0u);
    SDL_UpdateTexture(t, nullptr, clear.data(), m_PageSize * 4);
    return t;
}

// Finds a slot for a padded raster and returns its top left corner, padding included. A freed span
// on a shelf of fitting height is taken at once, first fit; otherwise the lowest shelf with
// untouched room wins, and a new shelf is opened last.
bool TextureAtlas::Place(Page& _Page, int _W, int _H, int& _Shelf, int& _X, int& _Y, int& _SlotWidth) {
    // Shelf heights in steps of 8, so rasters of nearby heights share shelves.
    const int shelfHeight = (_H + 7) / 8 * 8;
    int best = -1;
    for (int i = 0; i < static_cast<int>(_Page.shelves.size()); ++i) {
        Shelf& s = _Page.shelves[i];
        // A padded height of 21 rounds up to 24, so shelves from 21 to 48 tall are accepted; a
        // taller one would waste too much.
        if (s.height < _H || s.height > shelfHeight * 2) continue;
        for (std::size_t f = 0; f < s.freed.size(); ++f)
            if (s.freed[f].width >= _W) {
                _Shelf = i;
                _X = s.freed[f].x;
                _Y = s.y;
                // The span keeps its full old width even for a narrower raster, so releasing it
                // gives back the whole span.
                _SlotWidth = s.freed[f].width;
                s.freed.erase(s.freed.begin() + static_cast<std::ptrdiff_t>(f));
                return true;
            }
        if (s.used + _W <= m_PageSize && (best < 0 || s.height < _Page.shelves[best].height)) best = i;
    }
    if (best < 0 && _Page.nextY + shelfHeight <= m_PageSize) {
        _Page.shelves.push_back({_Page.nextY, shelfHeight, 0, {}});
        _Page.nextY += shelfHeight;
        best = static_cast<int>(_Page.shelves.size()) - 1;
    }
    if (best < 0) return false;
    Shelf& s = _Page.shelves[best];
    _Shelf = best;
    _X = s.used;
    _Y = s.y;
    _SlotWidth = _W;
    s.used += _W;
    return true;
}

AtlasRegion TextureAtlas::Add(SDL_Surface* _Surface) {
    if (!_Surface) return {};
    // The pixels of some surfaces, such as RLE ones, may be read only while locked.
    SDL_LockSurface(_Surface);
    AtlasRegion r =
        Add(_Surface->pixels, _Surface->pitch, _Surface->format->format, _Surface->w, _Surface->h);
    SDL_UnlockSurface(_Surface);
    return r;
}

AtlasRegion TextureAtlas::Add(const void* _Pixels, int _Pitch, Uint32 _Format, int _Width, int _Height) {
    if (_Width <= 0 || _Height <= 0) return {};
    const int pw = _Width + 2 * c_Padding, ph = _Height + 2 * c_Padding;
    std::vector<Uint32> padded(static_cast<std::size_t>(pw) * ph, 0u);
    // The raster starts c_Padding rows down and c_Padding pixels in, leaving a transparent border
    // of zeros on all sides.
    if (SDL_ConvertPixels(_Width, _Height, _Format, _Pixels, _Pitch, SDL_PIXELFORMAT_ARGB8888,
                          padded.data() + c_Padding * pw + c_Padding, pw * 4) != 0)
        return {};

    if (_Width <= c_MaxPacked && _Height <= c_MaxPacked) {
        // The first pass tries the existing pages; if it adds a page, the second pass places the
        // raster there.
        for (int attempt = 0; attempt < 2; ++attempt) {
            for (int p = 0; p < static_cast<int>(m_Pages.size()); ++p) {
                Page& page = m_Pages[p];
                int shelf = 0, x = 0, y = 0, slot = 0;
                if (!Place(page, pw, ph, shelf, x, y, slot)) continue;
                const SDL_Rect area{x, y, pw, ph};
                SDL_UpdateTexture(page.texture, &area, padded.data(), pw * 4);
                ++page.live;
                return {page.texture, {x + c_Padding, y + c_Padding, _Width, _Height}, p, shelf, slot};
            }
            if (attempt == 0 && static_cast<int>(m_Pages.size()) < m_MaxPages) {
                SDL_Texture* t = NewPageTexture();
                if (!t) break;
                m_Pages.push_back({t, {}, 0, 0});
            } else {
                break;
            }
        }
    }
    SDL_Texture* own =
        SDL_CreateTexture(m_Renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, pw, ph);
    if (!own) return {};
    SDL_SetTextureBlendMode(own, SDL_BLENDMODE_BLEND);
    SDL_UpdateTexture(own, nullptr, padded.data(), pw * 4);
    ++m_Standalone;
    // Page -1 tells Release to destroy the texture instead of freeing a span.
    return {own, {c_Padding, c_Padding, _Width, _Height}, -1, -1, pw};
}

void TextureAtlas::Release(AtlasRegion& _Region) {
    if (!_Region.texture) return;
    if (_Region.page < 0) {
        SDL_DestroyTexture(_Region.texture);
        --m_Standalone;
    } else if (_Region.page < static_cast<int>(m_Pages.size())) {
        Page& page = m_Pages[_Region.page];
        if (--page.live <= 0) {
            // Empty: start the page over instead of keeping a patchwork of freed spans.
            page.live = 0;
            page.shelves.clear();
            page.nextY = 0;
        } else {
            // The rect starts inside the padding, so stepping back by c_Padding gives the slot's
            // own x.
            page.shelves[_Region.shelf].freed.push_back({_Region.rect.x - c_Padding, _Region.slotWidth});
        }
    }
    _Region = {};
}
