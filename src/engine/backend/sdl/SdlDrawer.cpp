#include "engine/backend/sdl/SdlDrawer.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/backend/sdl/FrameDiff.h"
#include "engine/backend/sdl/ShapeRaster.h"
#include "engine/math/Mathf.h"

namespace {
Uint8 ToByte(float _V) {
    return static_cast<Uint8>(std::lround(Mathf::Clamp01(_V) * 255.f));
}
SDL_Color ToSdl(const Color& _C) {
    return {ToByte(_C.r), ToByte(_C.g), ToByte(_C.b), ToByte(_C.a)};
}
int Px(float _V) {
    return static_cast<int>(std::lround(_V));
}

// A point turned counter-clockwise on screen (y points down).
SDL_FPoint Turn(float _X, float _Y, float _Cos, float _Sin) {
    return {_X * _Cos + _Y * _Sin, -_X * _Sin + _Y * _Cos};
}

bool IsSoftware(SDL_Renderer* _Renderer) {
    SDL_RendererInfo info;
    return SDL_GetRendererInfo(_Renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
}

// A clip in whole pixels, as the renderer is given it.
SDL_Rect ClipRect(const Rect& _Clip) {
    const int x0 = Px(_Clip.xMin()), y0 = Px(_Clip.yMin());
    return {x0, y0, std::max(Px(_Clip.xMax()) - x0, 0), std::max(Px(_Clip.yMax()) - y0, 0)};
}

// The overlap of two rects; false (and an empty rect) when they do not overlap.
bool Overlap(const SDL_Rect& _A, const SDL_Rect& _B, SDL_Rect& _Out) {
    if (SDL_IntersectRect(&_A, &_B, &_Out) == SDL_TRUE) return true;
    _Out = {_A.x, _A.y, 0, 0};
    return false;
}

// The whole pixels a set of points may touch: their bounds, a little grown for the antialiased
// and filtered edges, within the command's clip. False when nothing of it can show.
bool PixelBounds(const SDL_FPoint* _Points, int _Count, const std::optional<Rect>& _Clip, SDL_Rect& _Out) {
    float x0 = _Points[0].x, x1 = x0, y0 = _Points[0].y, y1 = y0;
    for (int i = 1; i < _Count; ++i) {
        x0 = std::min(x0, _Points[i].x);
        x1 = std::max(x1, _Points[i].x);
        y0 = std::min(y0, _Points[i].y);
        y1 = std::max(y1, _Points[i].y);
    }
    if (!(x1 > x0) || !(y1 > y0)) return false;
    constexpr float c_Grow = 2.f;
    constexpr float c_Far = 1e6f; // keeps the casts in range whatever the coordinates
    const int ix0 = static_cast<int>(std::floor(std::clamp(x0 - c_Grow, -c_Far, c_Far)));
    const int iy0 = static_cast<int>(std::floor(std::clamp(y0 - c_Grow, -c_Far, c_Far)));
    const int ix1 = static_cast<int>(std::ceil(std::clamp(x1 + c_Grow, -c_Far, c_Far)));
    const int iy1 = static_cast<int>(std::ceil(std::clamp(y1 + c_Grow, -c_Far, c_Far)));
    _Out = {ix0, iy0, ix1 - ix0, iy1 - iy0};
    return !_Clip || Overlap(_Out, ClipRect(*_Clip), _Out);
}

SDL_Rect Union(const SDL_Rect& _A, const SDL_Rect& _B) {
    if (_A.w <= 0 || _A.h <= 0) return _B;
    if (_B.w <= 0 || _B.h <= 0) return _A;
    SDL_Rect u;
    SDL_UnionRect(&_A, &_B, &u);
    return u;
}

const std::optional<Rect>& ClipOf(const DrawCommand& _Command) {
    if (const auto* s = std::get_if<SpriteCommand>(&_Command)) return s->clip;
    return std::get<TextCommand>(_Command).clip;
}
} // namespace

// The software renderer gains nothing from shared pages (it has no draw calls to save) and
// loses much: it run-length encodes each texture, and a clipped blit out of a shared page walks
// every run of the row before the part it wants. There, every raster keeps a texture of its own.
SdlDrawer::SdlDrawer(SDL_Renderer* _Renderer, const std::string& _RegularFont, const std::string& _BoldFont)
    : m_Renderer(_Renderer),
      m_Atlas(_Renderer, TextureAtlas::c_PageSize, IsSoftware(_Renderer) ? 0 : TextureAtlas::c_MaxPages),
      m_Sprites(_Renderer, m_Atlas), m_Shapes(m_Atlas), m_Text(_Renderer, m_Atlas, _RegularFont, _BoldFont),
      m_Software(IsSoftware(_Renderer)), m_Retain(SDL_RenderTargetSupported(_Renderer) == SDL_TRUE) {}

SdlDrawer::~SdlDrawer() {
    if (m_Target) SDL_DestroyTexture(m_Target);
    if (m_Base) SDL_DestroyTexture(m_Base);
}

void SdlDrawer::SetRetained(bool _On) {
    m_Retain = _On && SDL_RenderTargetSupported(m_Renderer) == SDL_TRUE;
    m_TargetValid = false;
    m_BaseCount = 0;
}

bool SdlDrawer::SetClip(const std::optional<Rect>& _Clip, const SDL_Rect* _Within) {
    if (!_Clip && !_Within) {
        if (m_Clipped) SDL_RenderSetClipRect(m_Renderer, nullptr);
        m_Clipped = false;
        return true;
    }
    SDL_Rect r = _Clip ? ClipRect(*_Clip) : *_Within;
    if (_Clip && _Within && !Overlap(r, *_Within, r)) return false;
    if (m_Clipped && r.x == m_Clip.x && r.y == m_Clip.y && r.w == m_Clip.w && r.h == m_Clip.h) return true;
    SDL_RenderSetClipRect(m_Renderer, &r);
    m_Clip = r;
    m_Clipped = true;
    return true;
}

void SdlDrawer::Draw(const DrawList& _List, const SDL_Rect& _Area) {
    ++m_Frame;
    m_Stats = {};
    m_Sprites.BeginFrame(m_Frame);
    m_Shapes.BeginFrame(m_Frame);
    m_Text.BeginFrame(m_Frame);
    Collect(_List, _Area);

    int ow = 0, oh = 0;
    SDL_GetRendererOutputSize(m_Renderer, &ow, &oh);
    const bool bars = _Area.x > 0 || _Area.y > 0 || _Area.w < ow || _Area.h < oh;
    const Color& bg = _List.GetBackground();
    const bool canRetain = m_Retain && !m_Boxes && EnsureTarget(_Area.w, _Area.h);
    bool retained = false;
    if (canRetain)
        UpdateBase(_Area, bg);
    else
        m_BaseCount = 0;
    m_Stats.based = static_cast<int>(m_BaseCount);
    if (canRetain) {
        m_Dirty.Reset(_Area.w, _Area.h);
        if (!m_HasKept || !(bg == m_Kept.background) || !MarkChanges()) m_Dirty.MarkAll();
        // A frame that changes little is worth drawing into the kept texture even when that
        // texture must first be drawn whole: the next ones draw only their changes.
        if (m_Dirty.Share() <= c_DirectShare) {
            if (!m_TargetValid) m_Dirty.MarkAll();
            m_Stats.redrawn = m_Dirty.Share();
            DrawRetained(_Area, bars, bg);
            m_TargetValid = true;
            retained = true;
        }
    }
    if (!retained) {
        DrawDirect(_Area, bars, bg);
        m_TargetValid = false;
    }
    m_Stats.retained = retained;
    if (canRetain) {
        m_Kept.commands.assign(m_Commands.begin(), m_Commands.end());
        m_Kept.hashes.swap(m_Hashes);
        m_Kept.bounds.swap(m_Bounds);
        m_Kept.stale.swap(m_Stale);
        m_Kept.ages.swap(m_Ages);
        m_Kept.background = bg;
        m_HasKept = true;
    } else {
        m_HasKept = false;
    }
    m_Commands = {};
}

std::size_t SdlDrawer::FirstVisible(const std::vector<DrawCommand>& _Commands, int _Width, int _Height) {
    const auto covers = [_Width, _Height](const Rect& _R) {
        return _R.xMin() <= 0.f && _R.yMin() <= 0.f && _R.xMax() >= static_cast<float>(_Width) &&
               _R.yMax() >= static_cast<float>(_Height);
    };
    for (std::size_t i = _Commands.size(); i-- > 1;) {
        const auto* s = std::get_if<SpriteCommand>(&_Commands[i]);
        // A plain rectangle of opaque colour, whole, unturned, over every pixel: its own pixels
        // are the tint whatever lay under them.
        if (!s || s->shape != ShapeKind::RECTANGLE || s->rotation != 0.f || ToByte(s->color.a) != 255 ||
            (s->fill.method != FillMethod::NONE && s->fill.amount < 1.f) || !covers(s->rect) ||
            (s->clip && !covers(*s->clip)))
            continue;
        return i;
    }
    return 0;
}

void SdlDrawer::Collect(const DrawList& _List, const SDL_Rect& _Area) {
    const std::size_t hidden = FirstVisible(_List.Commands(), _Area.w, _Area.h);
    m_Commands = std::span<const DrawCommand>(_List.Commands()).subspan(hidden);
    m_Stats.hidden = static_cast<int>(hidden);
    const std::span<const DrawCommand> commands = m_Commands;
    const std::size_t n = commands.size();
    m_Pieces.clear();
    m_Boxes = false;
    m_Hashes.resize(n);
    m_Bounds.assign(n, SDL_Rect{0, 0, 0, 0});
    m_Stale.assign(n, false);
    for (std::size_t i = 0; i < n; ++i) {
        const int index = static_cast<int>(i);
        const long long standIns = m_Sprites.StandIns() + m_Shapes.StandIns();
        const std::size_t first = m_Pieces.size();
        if (const auto* s = std::get_if<SpriteCommand>(&commands[i])) {
            AddSprite(index, *s);
        } else if (const auto* t = std::get_if<TextCommand>(&commands[i])) {
            AddText(index, *t);
            ++m_Stats.texts;
        }
        m_Stale[i] = m_Sprites.StandIns() + m_Shapes.StandIns() != standIns;
        m_Hashes[i] = FrameDiff::Hash(commands[i]);
        for (std::size_t p = first; p < m_Pieces.size(); ++p)
            m_Bounds[i] = Union(m_Bounds[i], m_Pieces[p].bounds);
    }
}

SDL_Texture* SdlDrawer::CreateAreaTexture(int _Width, int _Height) {
    SDL_Window* window = SDL_RenderGetWindow(m_Renderer);
    const Uint32 format = window ? SDL_GetWindowPixelFormat(window) : Uint32{SDL_PIXELFORMAT_UNKNOWN};
    SDL_Texture* texture =
        format != SDL_PIXELFORMAT_UNKNOWN
            ? SDL_CreateTexture(m_Renderer, format, SDL_TEXTUREACCESS_TARGET, _Width, _Height)
            : nullptr;
    if (!texture)
        texture = SDL_CreateTexture(m_Renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, _Width,
                                    _Height);
    if (texture) {
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeNearest);
    }
    return texture;
}

bool SdlDrawer::EnsureTarget(int _Width, int _Height) {
    if (_Width <= 0 || _Height <= 0) return false;
    if (m_Target && m_TargetWidth == _Width && m_TargetHeight == _Height) return true;
    if (m_Target) SDL_DestroyTexture(m_Target);
    m_TargetValid = false;
    m_Target = CreateAreaTexture(_Width, _Height);
    if (!m_Target) {
        // Frames are then drawn whole, as they always can be.
        m_Retain = false;
        return false;
    }
    m_TargetWidth = _Width;
    m_TargetHeight = _Height;
    return true;
}

void SdlDrawer::UpdateBase(const SDL_Rect& _Area, const Color& _Background) {
    const std::size_t n = m_Commands.size();
    m_Ages.assign(n, 0);
    std::size_t shared = 0;
    if (m_HasKept && _Background == m_Kept.background) {
        const std::size_t most = std::min(n, m_Kept.commands.size());
        while (shared < most && m_Kept.hashes[shared] == m_Hashes[shared] && !m_Kept.stale[shared] &&
               !m_Stale[shared] && m_Kept.commands[shared] == m_Commands[shared]) {
            m_Ages[shared] = m_Kept.ages[shared] + 1;
            ++shared;
        }
    }
    if (m_BaseCount > shared || m_BaseWidth != _Area.w || m_BaseHeight != _Area.h) m_BaseCount = 0;
    // Only the software renderer keeps a base. llvmpipe pays for a copied pixel as for a drawn
    // one, and every switch of render target makes it finish the scene so far: on OpenGL the
    // base made the busy battle slower, not faster.
    if (!m_Software) return;
    // A new base waits until what it would hold has settled; one that holds grows sooner, since
    // growing costs only the new part.
    const int age = m_BaseCount > 0 ? c_GrowAge : c_BaseAge;
    std::size_t stable = 0;
    while (stable < shared && m_Ages[stable] >= age)
        ++stable;
    if (stable <= m_BaseCount) return;
    if (!m_Base || m_BaseWidth != _Area.w || m_BaseHeight != _Area.h) {
        if (m_Base) SDL_DestroyTexture(m_Base);
        m_Base = CreateAreaTexture(_Area.w, _Area.h);
        m_BaseCount = 0;
        if (!m_Base) {
            m_BaseWidth = m_BaseHeight = 0;
            return;
        }
        m_BaseWidth = _Area.w;
        m_BaseHeight = _Area.h;
    }
    // A base that still holds only grows: what joins it is drawn over what it has.
    SDL_SetRenderTarget(m_Renderer, m_Base);
    SDL_RenderSetViewport(m_Renderer, nullptr);
    SDL_RenderSetClipRect(m_Renderer, nullptr);
    m_Clipped = false;
    if (m_BaseCount == 0) {
        const SDL_Color bg = ToSdl(_Background);
        SDL_SetRenderDrawBlendMode(m_Renderer, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(m_Renderer, bg.r, bg.g, bg.b, 255);
        SDL_RenderClear(m_Renderer);
    }
    for (const Piece& p : m_Pieces)
        if (p.command >= static_cast<int>(m_BaseCount) && p.command < static_cast<int>(stable) &&
            SetClip(ClipOf(m_Commands[p.command]), nullptr))
            Emit(p);
    SDL_RenderSetClipRect(m_Renderer, nullptr);
    m_Clipped = false;
    SDL_SetRenderTarget(m_Renderer, nullptr);
    m_BaseCount = stable;
}

bool SdlDrawer::MarkChanges() {
    if (!FrameDiff::Match(m_Kept.commands, m_Kept.hashes, m_Kept.stale, m_Commands, m_Hashes, m_OldKept,
                          m_NewKept))
        return false;
    for (std::size_t i = 0; i < m_OldKept.size(); ++i)
        if (!m_OldKept[i]) m_Dirty.Mark(m_Kept.bounds[i]);
    for (std::size_t i = 0; i < m_NewKept.size(); ++i)
        if (!m_NewKept[i] || m_Stale[i]) m_Dirty.Mark(m_Bounds[i]);
    if (!m_Software) return true;
    // Commands in the base layer are copied with it, never drawn.
    const int based = static_cast<int>(m_BaseCount);
    // A scaled software copy is drawn whole inside one redrawn rect: grow the marked tiles until
    // each one that is redrawn at all lies in a single rect.
    for (bool grew = true; grew;) {
        grew = false;
        for (const Piece& p : m_Pieces)
            if (p.scaled && p.command >= based && m_Dirty.Touches(p.bounds) && !m_Dirty.Covers(p.bounds)) {
                m_Dirty.Mark(p.bounds);
                grew = true;
            }
        if (grew) continue;
        const std::vector<SDL_Rect> rects = m_Dirty.Rects();
        for (const Piece& p : m_Pieces) {
            if (!p.scaled || p.command < based) continue;
            SDL_Rect joined{0, 0, 0, 0}, part;
            int parts = 0;
            for (const SDL_Rect& r : rects)
                if (Overlap(r, p.bounds, part)) {
                    joined = Union(joined, r);
                    ++parts;
                }
            if (parts > 1) {
                m_Dirty.Mark(joined);
                grew = true;
            }
        }
    }
    return true;
}

void SdlDrawer::DrawDirect(const SDL_Rect& _Area, bool _Bars, const Color& _Background) {
    SDL_SetRenderTarget(m_Renderer, nullptr);
    SDL_RenderSetViewport(m_Renderer, nullptr);
    SDL_RenderSetClipRect(m_Renderer, nullptr);
    m_Clipped = false;
    SDL_SetRenderDrawBlendMode(m_Renderer, SDL_BLENDMODE_NONE);
    const SDL_Color bg = ToSdl(_Background);
    // Every pixel filled costs on a software rasteriser: fill the screen once, and only paint the
    // bars black when there are bars.
    const int based = static_cast<int>(m_BaseCount);
    if (_Bars || based == 0) {
        SDL_SetRenderDrawColor(m_Renderer, _Bars ? 0 : bg.r, _Bars ? 0 : bg.g, _Bars ? 0 : bg.b, 255);
        SDL_RenderClear(m_Renderer);
    }
    SDL_RenderSetViewport(m_Renderer, &_Area);
    if (based > 0) {
        SDL_RenderCopy(m_Renderer, m_Base, nullptr, nullptr);
    } else if (_Bars) {
        SDL_SetRenderDrawColor(m_Renderer, bg.r, bg.g, bg.b, 255);
        SDL_RenderFillRect(m_Renderer, nullptr);
    }
    for (const Piece& p : m_Pieces)
        if (p.command >= based && SetClip(ClipOf(m_Commands[p.command]), nullptr)) Emit(p);
    SDL_RenderSetClipRect(m_Renderer, nullptr);
    m_Clipped = false;
}

void SdlDrawer::DrawRetained(const SDL_Rect& _Area, bool _Bars, const Color& _Background) {
    SDL_SetRenderTarget(m_Renderer, m_Target);
    SDL_RenderSetViewport(m_Renderer, nullptr);
    SDL_RenderSetClipRect(m_Renderer, nullptr);
    m_Clipped = false;
    const SDL_Color bg = ToSdl(_Background);
    const int based = static_cast<int>(m_BaseCount);
    for (const SDL_Rect& r : m_Dirty.Rects()) {
        SetClip(std::nullopt, &r);
        if (based > 0) {
            SDL_RenderCopy(m_Renderer, m_Base, &r, &r);
        } else {
            SDL_SetRenderDrawBlendMode(m_Renderer, SDL_BLENDMODE_NONE);
            SDL_SetRenderDrawColor(m_Renderer, bg.r, bg.g, bg.b, 255);
            SDL_RenderFillRect(m_Renderer, &r);
        }
        SDL_Rect part;
        for (const Piece& p : m_Pieces)
            if (p.command >= based && Overlap(p.bounds, r, part) &&
                SetClip(ClipOf(m_Commands[p.command]), &r))
                Emit(p);
    }
    SDL_RenderSetClipRect(m_Renderer, nullptr);
    m_Clipped = false;
    SDL_SetRenderTarget(m_Renderer, nullptr);
    SDL_RenderSetViewport(m_Renderer, nullptr);
    SDL_RenderSetClipRect(m_Renderer, nullptr);
    if (_Bars) {
        SDL_SetRenderDrawBlendMode(m_Renderer, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(m_Renderer, 0, 0, 0, 255);
        SDL_RenderClear(m_Renderer);
    }
    SDL_RenderCopy(m_Renderer, m_Target, nullptr, &_Area);
}

// Where a software copy takes its source pixels and puts them: whole pixels both. False when
// the destination is empty.
bool SdlDrawer::SoftwareRects(const AtlasRegion& _Region, const Blit& _B, SDL_Rect& _Src, SDL_FRect& _Dst) {
    const SDL_Rect& r = _Region.rect;
    _Src = {r.x + Px(_B.u0 * r.w), r.y + Px(_B.v0 * r.h), std::max(Px(_B.u1 * r.w) - Px(_B.u0 * r.w), 1),
            std::max(Px(_B.v1 * r.h) - Px(_B.v0 * r.h), 1)};
    // Whole destination pixels between the rounded edges, as a rasteriser covers pixel
    // centres: this renderer truncates the corner and the size apart, which leaves a pixel
    // column or row bare between two rects that meet at a fraction of a pixel.
    const int x0 = Px(_B.dst.x), y0 = Px(_B.dst.y);
    const int w = Px(_B.dst.x + _B.dst.w) - x0, h = Px(_B.dst.y + _B.dst.h) - y0;
    if (w <= 0 || h <= 0) return false;
    _Dst = {static_cast<float>(x0), static_cast<float>(y0), static_cast<float>(w), static_cast<float>(h)};
    return true;
}

void SdlDrawer::Add(int _Command, const AtlasRegion& _Region, const Blit& _B) {
    if (!_Region || _B.dst.w <= 0.f || _B.dst.h <= 0.f) return;
    Piece p;
    p.command = _Command;
    p.region = _Region;
    p.blit = _B;
    SDL_FRect dst = _B.dst;
    if (m_Software) {
        SDL_Rect src;
        if (!SoftwareRects(_Region, _B, src, dst)) return;
        // A plain rectangle is filled, not copied from a texture.
        p.solid = _Region.texture == m_Shapes.White().texture && _B.rotation == 0.f;
        p.scaled = !p.solid && _B.rotation == 0.f && !_B.flipX && !_B.flipY &&
                   (src.w != static_cast<int>(dst.w) || src.h != static_cast<int>(dst.h));
    }
    SDL_FPoint corners[4] = {
        {dst.x, dst.y}, {dst.x + dst.w, dst.y}, {dst.x + dst.w, dst.y + dst.h}, {dst.x, dst.y + dst.h}};
    if (_B.rotation != 0.f) {
        const float rad = _B.rotation * Mathf::Deg2Rad;
        const float cs = std::cos(rad), sn = std::sin(rad);
        const float cx = _B.dst.x + _B.centre.x, cy = _B.dst.y + _B.centre.y;
        for (SDL_FPoint& c : corners) {
            const SDL_FPoint t = Turn(c.x - cx, c.y - cy, cs, sn);
            c = {cx + t.x, cy + t.y};
        }
    }
    if (!PixelBounds(corners, 4, ClipOf(m_Commands[_Command]), p.bounds)) return;
    m_Pieces.push_back(std::move(p));
}

void SdlDrawer::Emit(const Piece& _Piece) {
    if (_Piece.boxes) {
        m_Text.DrawBoxes(*_Piece.boxes);
        return;
    }
    const AtlasRegion& region = _Piece.region;
    if (!_Piece.fan.empty()) {
        static std::vector<int> s_Indices;
        s_Indices.clear();
        for (int i = 1; i + 1 < static_cast<int>(_Piece.fan.size()); ++i)
            s_Indices.insert(s_Indices.end(), {0, i, i + 1});
        SDL_SetTextureColorMod(region.texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(region.texture, 255);
        SDL_RenderGeometry(m_Renderer, region.texture, _Piece.fan.data(), static_cast<int>(_Piece.fan.size()),
                           s_Indices.data(), static_cast<int>(s_Indices.size()));
        return;
    }
    const Blit& b = _Piece.blit;
    const SDL_Rect& r = region.rect;
    if (m_Software) {
        SDL_Rect src;
        SDL_FRect dst;
        if (!SoftwareRects(region, b, src, dst)) return;
        SDL_SetTextureColorMod(region.texture, b.color.r, b.color.g, b.color.b);
        SDL_SetTextureAlphaMod(region.texture, b.color.a);
        const int flip = (b.flipX ? SDL_FLIP_HORIZONTAL : 0) | (b.flipY ? SDL_FLIP_VERTICAL : 0);
        if (_Piece.solid) {
            // A plain rectangle is a fill of its colour: the renderer's own fill blends as a copy
            // of tinted white would, without reading a texture or scaling one (the clip cuts it).
            const SDL_Rect whole{static_cast<int>(dst.x), static_cast<int>(dst.y), static_cast<int>(dst.w),
                                 static_cast<int>(dst.h)};
            SDL_SetRenderDrawBlendMode(m_Renderer,
                                       b.color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
            SDL_SetRenderDrawColor(m_Renderer, b.color.r, b.color.g, b.color.b, b.color.a);
            SDL_RenderFillRect(m_Renderer, &whole);
        } else if (b.rotation == 0.f && flip == 0) {
            SDL_RenderCopyF(m_Renderer, region.texture, &src, &dst);
        } else {
            const SDL_FPoint centre{b.centre.x + b.dst.x - dst.x, b.centre.y + b.dst.y - dst.y};
            SDL_RenderCopyExF(m_Renderer, region.texture, &src, &dst, -b.rotation, &centre,
                              static_cast<SDL_RendererFlip>(flip));
        }
        return;
    }
    int tw = 1, th = 1;
    SDL_QueryTexture(region.texture, nullptr, nullptr, &tw, &th);
    // Texture coordinates at the quad's left, right, top and bottom: a flip swaps the ends.
    const float left = (r.x + (b.flipX ? b.u1 : b.u0) * r.w) / tw,
                right = (r.x + (b.flipX ? b.u0 : b.u1) * r.w) / tw;
    const float top = (r.y + (b.flipY ? b.v1 : b.v0) * r.h) / th,
                bottom = (r.y + (b.flipY ? b.v0 : b.v1) * r.h) / th;
    const float rad = b.rotation * Mathf::Deg2Rad;
    const float cs = std::cos(rad), sn = std::sin(rad);
    const float cx = b.dst.x + b.centre.x, cy = b.dst.y + b.centre.y;
    const float xs[4] = {b.dst.x, b.dst.x + b.dst.w, b.dst.x + b.dst.w, b.dst.x};
    const float ys[4] = {b.dst.y, b.dst.y, b.dst.y + b.dst.h, b.dst.y + b.dst.h};
    const float us[4] = {left, right, right, left};
    const float vs[4] = {top, top, bottom, bottom};
    SDL_Vertex v[4];
    for (int i = 0; i < 4; ++i) {
        SDL_FPoint p{xs[i], ys[i]};
        if (b.rotation != 0.f) {
            const SDL_FPoint t = Turn(xs[i] - cx, ys[i] - cy, cs, sn);
            p = {cx + t.x, cy + t.y};
        }
        v[i] = {p, b.color, {us[i], vs[i]}};
    }
    static const int c_Quad[6] = {0, 1, 2, 2, 3, 0};
    SDL_SetTextureColorMod(region.texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(region.texture, 255);
    SDL_RenderGeometry(m_Renderer, region.texture, v, 4, c_Quad, 6);
}

void SdlDrawer::AddText(int _Command, const TextCommand& _Text) {
    if (!m_Text.HasFonts()) {
        // Boxes stand in for texts only when the fonts are missing; such frames are drawn whole.
        Piece p;
        p.command = _Command;
        p.boxes = &_Text;
        m_Pieces.push_back(std::move(p));
        m_Boxes = true;
        return;
    }
    TextQuad q;
    if (!m_Text.Prepare(_Text, q)) return;
    Blit b;
    b.dst = q.dst;
    b.rotation = q.rotation;
    b.centre = q.centre;
    b.color = {255, 255, 255, ToByte(q.alpha)};
    Add(_Command, q.region, b);
}

bool SdlDrawer::AddTurnedShape(int _Command, const SpriteCommand& _Sprite, int _Width, int _Height,
                               float _Radius) {
    int ow = 0, oh = 0;
    const bool wantFill = _Sprite.color.a > 0.f;
    const bool wantRing = _Sprite.outlineWidth > 0.f && _Sprite.outlineColor.a > 0.f;
    const AtlasRegion fill =
        wantFill ? m_Shapes.GetTurned(_Sprite.shape, _Width, _Height, _Radius, 0.f, _Sprite.rotation, ow, oh)
                 : AtlasRegion{};
    const AtlasRegion ring = wantRing ? m_Shapes.GetTurned(_Sprite.shape, _Width, _Height, _Radius,
                                                           _Sprite.outlineWidth, _Sprite.rotation, ow, oh)
                                      : AtlasRegion{};
    if ((wantFill && !fill) || (wantRing && !ring)) return false;
    // The centre moves when the turn is about another pivot.
    const Rect& r = _Sprite.rect;
    const Vec2 pivot{r.x + r.width * _Sprite.pivot.x, r.y + r.height * _Sprite.pivot.y};
    const Vec2 d = r.center() - pivot;
    const float rad = _Sprite.rotation * Mathf::Deg2Rad;
    const SDL_FPoint t = Turn(d.x, d.y, std::cos(rad), std::sin(rad));
    // The raster is in whole pixels of the unscaled shape; scale it by how the rect was rounded.
    const float sx = r.width / _Width, sy = r.height / _Height;
    Blit b;
    b.dst = {pivot.x + t.x - ow * sx * 0.5f, pivot.y + t.y - oh * sy * 0.5f, ow * sx, oh * sy};
    if (fill) {
        b.color = ToSdl(_Sprite.color);
        Add(_Command, fill, b);
    }
    if (ring) {
        b.color = ToSdl(_Sprite.outlineColor);
        Add(_Command, ring, b);
    }
    return true;
}

void SdlDrawer::AddSprite(int _Command, const SpriteCommand& _Sprite) {
    const int w = Px(_Sprite.rect.width), h = Px(_Sprite.rect.height);
    if (w <= 0 || h <= 0) return;
    if (_Sprite.shape == ShapeKind::SPRITE) {
        const AtlasRegion region = m_Sprites.Get(_Sprite.sprite, w, h, _Sprite.desaturate);
        // The placeholder keeps its loud colours whatever the tint: it must be seen.
        const bool placeholder = m_Sprites.IsPlaceholder(region);
        AddRaster(_Command, region, _Sprite,
                  placeholder ? Color::white().WithAlpha(_Sprite.color.a) : _Sprite.color);
        ++m_Stats.sprites;
        return;
    }
    const float radius = std::min({_Sprite.cornerRadius, w * 0.5f, h * 0.5f});
    // The software renderer turns textures without filtering: raster turned shapes turned.
    if (m_Software && _Sprite.rotation != 0.f && _Sprite.fill.method == FillMethod::NONE &&
        AddTurnedShape(_Command, _Sprite, w, h, radius)) {
        ++m_Stats.shapes;
        return;
    }
    if (_Sprite.color.a > 0.f)
        AddRaster(_Command, m_Shapes.Get(_Sprite.shape, w, h, radius, 0.f), _Sprite, _Sprite.color);
    if (_Sprite.outlineWidth > 0.f && _Sprite.outlineColor.a > 0.f)
        AddRaster(_Command, m_Shapes.Get(_Sprite.shape, w, h, radius, _Sprite.outlineWidth), _Sprite,
                  _Sprite.outlineColor);
    ++m_Stats.shapes;
}

void SdlDrawer::AddRaster(int _Command, const AtlasRegion& _Region, const SpriteCommand& _Sprite,
                          const Color& _Color) {
    if (!_Region) return;
    const Rect& r = _Sprite.rect;
    const SDL_Color c = ToSdl(_Color);
    const Fill& fill = _Sprite.fill;
    const float amount = Mathf::Clamp01(fill.amount);

    if (fill.method == FillMethod::RADIAL_360 && amount < 1.f) {
        const std::vector<Vec2> fan =
            ShapeRaster::RadialFan(r.width, r.height, amount, fill.origin, fill.clockwise);
        if (fan.size() < 3) return;
        int tw = 1, th = 1;
        SDL_QueryTexture(_Region.texture, nullptr, nullptr, &tw, &th);
        const SDL_Rect& src = _Region.rect;
        const float rad = _Sprite.rotation * Mathf::Deg2Rad;
        const float cs = std::cos(rad), sn = std::sin(rad);
        const Vec2 pivot{r.width * _Sprite.pivot.x, r.height * _Sprite.pivot.y};
        Piece p;
        p.command = _Command;
        p.region = _Region;
        p.fan.reserve(fan.size());
        std::vector<SDL_FPoint> points;
        points.reserve(fan.size());
        for (const Vec2& f : fan) {
            const SDL_FPoint turned = Turn(f.x - pivot.x, f.y - pivot.y, cs, sn);
            // SDL refuses the whole fan over a coordinate a rounding error outside 0..1.
            float u = Mathf::Clamp01(f.x / r.width), v = Mathf::Clamp01(f.y / r.height);
            if (_Sprite.flipX) u = 1.f - u;
            if (_Sprite.flipY) v = 1.f - v;
            const SDL_FPoint at{r.x + pivot.x + turned.x, r.y + pivot.y + turned.y};
            p.fan.push_back({at, c, {(src.x + u * src.w) / tw, (src.y + v * src.h) / th}});
            points.push_back(at);
        }
        if (!PixelBounds(points.data(), static_cast<int>(points.size()), _Sprite.clip, p.bounds)) return;
        m_Pieces.push_back(std::move(p));
        return;
    }

    // The visible part of the rect along x and y, as fractions.
    float x0 = 0.f, x1 = 1.f, y0 = 0.f, y1 = 1.f;
    if (fill.method == FillMethod::HORIZONTAL && amount < 1.f) {
        if (fill.origin == FillOrigin::RIGHT)
            x0 = 1.f - amount;
        else
            x1 = amount;
    } else if (fill.method == FillMethod::VERTICAL && amount < 1.f) {
        if (fill.origin == FillOrigin::TOP)
            y1 = amount;
        else
            y0 = 1.f - amount;
    }
    Blit b;
    b.dst = {r.x + r.width * x0, r.y + r.height * y0, r.width * (x1 - x0), r.height * (y1 - y0)};
    if (b.dst.w <= 0.f || b.dst.h <= 0.f) return;
    // A flipped raster shows its other end where the fill starts: the part of the raster that
    // lands in the visible part of the rect, mirrored by the flip.
    b.u0 = _Sprite.flipX ? 1.f - x1 : x0;
    b.u1 = _Sprite.flipX ? 1.f - x0 : x1;
    b.v0 = _Sprite.flipY ? 1.f - y1 : y0;
    b.v1 = _Sprite.flipY ? 1.f - y0 : y1;
    b.flipX = _Sprite.flipX;
    b.flipY = _Sprite.flipY;
    b.rotation = _Sprite.rotation;
    b.centre = {r.x + r.width * _Sprite.pivot.x - b.dst.x, r.y + r.height * _Sprite.pivot.y - b.dst.y};
    b.color = c;
    Add(_Command, _Region, b);
}
