#include "engine/backend/sdl/SdlDrawer.h"

#include <algorithm>
#include <cmath>
#include <vector>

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
} // namespace

namespace {
bool IsSoftware(SDL_Renderer* _Renderer) {
    SDL_RendererInfo info;
    return SDL_GetRendererInfo(_Renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
}
} // namespace

// The software renderer gains nothing from shared pages (it has no draw calls to save) and
// loses much: it run-length encodes each texture, and a clipped blit out of a shared page walks
// every run of the row before the part it wants. There, every raster keeps a texture of its own.
SdlDrawer::SdlDrawer(SDL_Renderer* _Renderer, const std::string& _RegularFont, const std::string& _BoldFont)
    : m_Renderer(_Renderer),
      m_Atlas(_Renderer, TextureAtlas::c_PageSize, IsSoftware(_Renderer) ? 0 : TextureAtlas::c_MaxPages),
      m_Sprites(_Renderer, m_Atlas), m_Shapes(m_Atlas), m_Text(_Renderer, m_Atlas, _RegularFont, _BoldFont),
      m_Software(IsSoftware(_Renderer)) {}

void SdlDrawer::SetClip(const std::optional<Rect>& _Clip) {
    if (!_Clip) {
        if (m_Clipped) SDL_RenderSetClipRect(m_Renderer, nullptr);
        m_Clipped = false;
        return;
    }
    const int x0 = Px(_Clip->xMin()), y0 = Px(_Clip->yMin());
    const SDL_Rect r{x0, y0, std::max(Px(_Clip->xMax()) - x0, 0), std::max(Px(_Clip->yMax()) - y0, 0)};
    if (m_Clipped && r.x == m_Clip.x && r.y == m_Clip.y && r.w == m_Clip.w && r.h == m_Clip.h) return;
    SDL_RenderSetClipRect(m_Renderer, &r);
    m_Clip = r;
    m_Clipped = true;
}

void SdlDrawer::Draw(const DrawList& _List, const SDL_Rect& _Area) {
    ++m_Frame;
    m_Stats = {};
    m_Sprites.BeginFrame(m_Frame);
    m_Shapes.BeginFrame(m_Frame);
    m_Text.BeginFrame(m_Frame);

    SDL_RenderSetViewport(m_Renderer, nullptr);
    SDL_RenderSetClipRect(m_Renderer, nullptr);
    m_Clipped = false;
    SDL_SetRenderDrawBlendMode(m_Renderer, SDL_BLENDMODE_NONE);
    const SDL_Color bg = ToSdl(_List.GetBackground());
    int ow = 0, oh = 0;
    SDL_GetRendererOutputSize(m_Renderer, &ow, &oh);
    // Every pixel filled costs on a software rasteriser: fill the screen once, and only paint the
    // bars black when there are bars.
    const bool bars = _Area.x > 0 || _Area.y > 0 || _Area.w < ow || _Area.h < oh;
    SDL_SetRenderDrawColor(m_Renderer, bars ? 0 : bg.r, bars ? 0 : bg.g, bars ? 0 : bg.b, 255);
    SDL_RenderClear(m_Renderer);
    SDL_RenderSetViewport(m_Renderer, &_Area);
    if (bars) {
        SDL_SetRenderDrawColor(m_Renderer, bg.r, bg.g, bg.b, 255);
        SDL_RenderFillRect(m_Renderer, nullptr);
    }

    for (const DrawCommand& command : _List.Commands()) {
        if (const auto* s = std::get_if<SpriteCommand>(&command)) {
            SetClip(s->clip);
            DrawSprite(*s);
        } else if (const auto* t = std::get_if<TextCommand>(&command)) {
            SetClip(t->clip);
            DrawText(*t);
            ++m_Stats.texts;
        }
    }
    SDL_RenderSetClipRect(m_Renderer, nullptr);
    m_Clipped = false;
}

void SdlDrawer::Draw(const AtlasRegion& _Region, const Blit& _B) {
    if (!_Region || _B.dst.w <= 0.f || _B.dst.h <= 0.f) return;
    const SDL_Rect& r = _Region.rect;
    if (m_Software) {
        // Whole source pixels; the copy does the flip.
        const SDL_Rect src{r.x + Px(_B.u0 * r.w), r.y + Px(_B.v0 * r.h),
                           std::max(Px(_B.u1 * r.w) - Px(_B.u0 * r.w), 1),
                           std::max(Px(_B.v1 * r.h) - Px(_B.v0 * r.h), 1)};
        SDL_SetTextureColorMod(_Region.texture, _B.color.r, _B.color.g, _B.color.b);
        SDL_SetTextureAlphaMod(_Region.texture, _B.color.a);
        // Whole destination pixels between the rounded edges, as a rasteriser covers pixel
        // centres: this renderer truncates the corner and the size apart, which leaves a pixel
        // column or row bare between two rects that meet at a fraction of a pixel.
        const int x0 = Px(_B.dst.x), y0 = Px(_B.dst.y);
        const int w = Px(_B.dst.x + _B.dst.w) - x0, h = Px(_B.dst.y + _B.dst.h) - y0;
        if (w <= 0 || h <= 0) return;
        const SDL_FRect dst{static_cast<float>(x0), static_cast<float>(y0), static_cast<float>(w),
                            static_cast<float>(h)};
        const int flip = (_B.flipX ? SDL_FLIP_HORIZONTAL : 0) | (_B.flipY ? SDL_FLIP_VERTICAL : 0);
        if (_B.rotation == 0.f && flip == 0) {
            SDL_RenderCopyF(m_Renderer, _Region.texture, &src, &dst);
        } else {
            const SDL_FPoint centre{_B.centre.x + _B.dst.x - dst.x, _B.centre.y + _B.dst.y - dst.y};
            SDL_RenderCopyExF(m_Renderer, _Region.texture, &src, &dst, -_B.rotation, &centre,
                              static_cast<SDL_RendererFlip>(flip));
        }
        return;
    }
    int tw = 1, th = 1;
    SDL_QueryTexture(_Region.texture, nullptr, nullptr, &tw, &th);
    // Texture coordinates at the quad's left, right, top and bottom: a flip swaps the ends.
    const float left = (r.x + (_B.flipX ? _B.u1 : _B.u0) * r.w) / tw,
                right = (r.x + (_B.flipX ? _B.u0 : _B.u1) * r.w) / tw;
    const float top = (r.y + (_B.flipY ? _B.v1 : _B.v0) * r.h) / th,
                bottom = (r.y + (_B.flipY ? _B.v0 : _B.v1) * r.h) / th;
    const float rad = _B.rotation * Mathf::Deg2Rad;
    const float cs = std::cos(rad), sn = std::sin(rad);
    const float cx = _B.dst.x + _B.centre.x, cy = _B.dst.y + _B.centre.y;
    const float xs[4] = {_B.dst.x, _B.dst.x + _B.dst.w, _B.dst.x + _B.dst.w, _B.dst.x};
    const float ys[4] = {_B.dst.y, _B.dst.y, _B.dst.y + _B.dst.h, _B.dst.y + _B.dst.h};
    const float us[4] = {left, right, right, left};
    const float vs[4] = {top, top, bottom, bottom};
    SDL_Vertex v[4];
    for (int i = 0; i < 4; ++i) {
        SDL_FPoint p{xs[i], ys[i]};
        if (_B.rotation != 0.f) {
            const SDL_FPoint t = Turn(xs[i] - cx, ys[i] - cy, cs, sn);
            p = {cx + t.x, cy + t.y};
        }
        v[i] = {p, _B.color, {us[i], vs[i]}};
    }
    static const int c_Quad[6] = {0, 1, 2, 2, 3, 0};
    SDL_SetTextureColorMod(_Region.texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(_Region.texture, 255);
    SDL_RenderGeometry(m_Renderer, _Region.texture, v, 4, c_Quad, 6);
}

void SdlDrawer::DrawText(const TextCommand& _Command) {
    if (!m_Text.HasFonts()) {
        m_Text.DrawBoxes(_Command);
        return;
    }
    TextQuad q;
    if (!m_Text.Prepare(_Command, q)) return;
    Blit b;
    b.dst = q.dst;
    b.rotation = q.rotation;
    b.centre = q.centre;
    b.color = {255, 255, 255, ToByte(q.alpha)};
    Draw(q.region, b);
}

bool SdlDrawer::DrawTurnedShape(const SpriteCommand& _Command, int _Width, int _Height, float _Radius) {
    int ow = 0, oh = 0;
    const bool wantFill = _Command.color.a > 0.f;
    const bool wantRing = _Command.outlineWidth > 0.f && _Command.outlineColor.a > 0.f;
    const AtlasRegion fill = wantFill ? m_Shapes.GetTurned(_Command.shape, _Width, _Height, _Radius, 0.f,
                                                           _Command.rotation, ow, oh)
                                      : AtlasRegion{};
    const AtlasRegion ring = wantRing ? m_Shapes.GetTurned(_Command.shape, _Width, _Height, _Radius,
                                                           _Command.outlineWidth, _Command.rotation, ow, oh)
                                      : AtlasRegion{};
    if ((wantFill && !fill) || (wantRing && !ring)) return false;
    // The centre moves when the turn is about another pivot.
    const Rect& r = _Command.rect;
    const Vec2 pivot{r.x + r.width * _Command.pivot.x, r.y + r.height * _Command.pivot.y};
    const Vec2 d = r.center() - pivot;
    const float rad = _Command.rotation * Mathf::Deg2Rad;
    const SDL_FPoint t = Turn(d.x, d.y, std::cos(rad), std::sin(rad));
    // The raster is in whole pixels of the unscaled shape; scale it by how the rect was rounded.
    const float sx = r.width / _Width, sy = r.height / _Height;
    Blit b;
    b.dst = {pivot.x + t.x - ow * sx * 0.5f, pivot.y + t.y - oh * sy * 0.5f, ow * sx, oh * sy};
    if (fill) {
        b.color = ToSdl(_Command.color);
        Draw(fill, b);
    }
    if (ring) {
        b.color = ToSdl(_Command.outlineColor);
        Draw(ring, b);
    }
    return true;
}

void SdlDrawer::DrawSprite(const SpriteCommand& _Command) {
    const int w = Px(_Command.rect.width), h = Px(_Command.rect.height);
    if (w <= 0 || h <= 0) return;
    if (_Command.shape == ShapeKind::SPRITE) {
        const AtlasRegion region = m_Sprites.Get(_Command.sprite, w, h, _Command.desaturate);
        // The placeholder keeps its loud colours whatever the tint: it must be seen.
        const bool placeholder = m_Sprites.IsPlaceholder(region);
        DrawRaster(region, _Command,
                   placeholder ? Color::white().WithAlpha(_Command.color.a) : _Command.color);
        ++m_Stats.sprites;
        return;
    }
    const float radius = std::min({_Command.cornerRadius, w * 0.5f, h * 0.5f});
    // The software renderer turns textures without filtering: raster turned shapes turned.
    if (m_Software && _Command.rotation != 0.f && _Command.fill.method == FillMethod::NONE &&
        DrawTurnedShape(_Command, w, h, radius)) {
        ++m_Stats.shapes;
        return;
    }
    if (_Command.color.a > 0.f)
        DrawRaster(m_Shapes.Get(_Command.shape, w, h, radius, 0.f), _Command, _Command.color);
    if (_Command.outlineWidth > 0.f && _Command.outlineColor.a > 0.f)
        DrawRaster(m_Shapes.Get(_Command.shape, w, h, radius, _Command.outlineWidth), _Command,
                   _Command.outlineColor);
    ++m_Stats.shapes;
}

void SdlDrawer::DrawRaster(const AtlasRegion& _Region, const SpriteCommand& _Command, const Color& _Color) {
    if (!_Region) return;
    const Rect& r = _Command.rect;
    const SDL_Color c = ToSdl(_Color);
    const Fill& fill = _Command.fill;
    const float amount = Mathf::Clamp01(fill.amount);

    if (fill.method == FillMethod::RADIAL_360 && amount < 1.f) {
        const std::vector<Vec2> fan =
            ShapeRaster::RadialFan(r.width, r.height, amount, fill.origin, fill.clockwise);
        if (fan.size() < 3) return;
        int tw = 1, th = 1;
        SDL_QueryTexture(_Region.texture, nullptr, nullptr, &tw, &th);
        const SDL_Rect& src = _Region.rect;
        const float rad = _Command.rotation * Mathf::Deg2Rad;
        const float cs = std::cos(rad), sn = std::sin(rad);
        const Vec2 pivot{r.width * _Command.pivot.x, r.height * _Command.pivot.y};
        std::vector<SDL_Vertex> vertices;
        vertices.reserve(fan.size());
        for (const Vec2& p : fan) {
            const SDL_FPoint turned = Turn(p.x - pivot.x, p.y - pivot.y, cs, sn);
            // SDL refuses the whole fan over a coordinate a rounding error outside 0..1.
            float u = Mathf::Clamp01(p.x / r.width), v = Mathf::Clamp01(p.y / r.height);
            if (_Command.flipX) u = 1.f - u;
            if (_Command.flipY) v = 1.f - v;
            vertices.push_back({{r.x + pivot.x + turned.x, r.y + pivot.y + turned.y},
                                c,
                                {(src.x + u * src.w) / tw, (src.y + v * src.h) / th}});
        }
        std::vector<int> indices;
        for (int i = 1; i + 1 < static_cast<int>(vertices.size()); ++i)
            indices.insert(indices.end(), {0, i, i + 1});
        SDL_SetTextureColorMod(_Region.texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(_Region.texture, 255);
        SDL_RenderGeometry(m_Renderer, _Region.texture, vertices.data(), static_cast<int>(vertices.size()),
                           indices.data(), static_cast<int>(indices.size()));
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
    b.u0 = _Command.flipX ? 1.f - x1 : x0;
    b.u1 = _Command.flipX ? 1.f - x0 : x1;
    b.v0 = _Command.flipY ? 1.f - y1 : y0;
    b.v1 = _Command.flipY ? 1.f - y0 : y1;
    b.flipX = _Command.flipX;
    b.flipY = _Command.flipY;
    b.rotation = _Command.rotation;
    b.centre = {r.x + r.width * _Command.pivot.x - b.dst.x, r.y + r.height * _Command.pivot.y - b.dst.y};
    b.color = c;
    Draw(_Region, b);
}
