#include "engine/backend/sdl/TextRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/math/Mathf.h"

namespace {
constexpr std::size_t c_MaxOpenFonts = 48;

int ToByte(float _V) {
    return static_cast<int>(std::lround(Mathf::Clamp01(_V) * 255.f));
}

float AlignX(TextAlign _A) {
    return (static_cast<int>(_A) % 3) * 0.5f;
}
float AlignY(TextAlign _A) {
    return (static_cast<int>(_A) / 3) * 0.5f;
}

// Straight-alpha "over" of an ARGB8888 surface onto another, with the source's alpha scaled.
// SDL's own blend assumes an opaque destination and would darken the edges of glyphs composed
// onto a transparent texture.
void BlendOver(SDL_Surface* _Dst, SDL_Surface* _Src, int _X, int _Y, float _AlphaScale) {
    SDL_LockSurface(_Src);
    for (int sy = 0; sy < _Src->h; ++sy) {
        const int dy = _Y + sy;
        if (dy < 0 || dy >= _Dst->h) continue;
        const auto* srow =
            reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(_Src->pixels) + sy * _Src->pitch);
        auto* drow = reinterpret_cast<Uint32*>(static_cast<Uint8*>(_Dst->pixels) + dy * _Dst->pitch);
        for (int sx = 0; sx < _Src->w; ++sx) {
            const int dx = _X + sx;
            if (dx < 0 || dx >= _Dst->w) continue;
            const Uint32 s = srow[sx];
            const float sa = ((s >> 24) & 0xff) / 255.f * _AlphaScale;
            if (sa <= 0.f) continue;
            const Uint32 d = drow[dx];
            const float da = ((d >> 24) & 0xff) / 255.f;
            const float oa = sa + da * (1.f - sa);
            auto channel = [&](int _Shift) {
                const float sc = ((s >> _Shift) & 0xff), dc = ((d >> _Shift) & 0xff);
                return static_cast<Uint32>(std::lround((sc * sa + dc * da * (1.f - sa)) / oa)) & 0xff;
            };
            drow[dx] = (static_cast<Uint32>(std::lround(oa * 255.f)) << 24) | (channel(16) << 16) |
                       (channel(8) << 8) | channel(0);
        }
    }
    SDL_UnlockSurface(_Src);
}

// Words, spaces and line breaks of the runs, in order, each with its colour.
struct Token {
    enum Kind { WORD, SPACE, BREAK } kind;
    std::string text;
    Color color;
};

std::vector<Token> Tokenize(const std::vector<TextRun>& _Runs) {
    std::vector<Token> out;
    for (const TextRun& run : _Runs) {
        std::size_t i = 0;
        while (i < run.text.size()) {
            const char c = run.text[i];
            if (c == '\n') {
                out.push_back({Token::BREAK, {}, run.color});
                ++i;
            } else if (c == ' ') {
                out.push_back({Token::SPACE, " ", run.color});
                ++i;
            } else {
                const std::size_t end = run.text.find_first_of(" \n", i);
                const std::size_t stop = end == std::string::npos ? run.text.size() : end;
                out.push_back({Token::WORD, run.text.substr(i, stop - i), run.color});
                i = stop;
            }
        }
    }
    return out;
}
} // namespace

TextRenderer::TextRenderer(SDL_Renderer* _Renderer, TextureAtlas& _Atlas, std::string _RegularPath,
                           std::string _BoldPath)
    : m_Renderer(_Renderer), m_Atlas(_Atlas), m_RegularPath(std::move(_RegularPath)),
      m_BoldPath(std::move(_BoldPath)) {
    if (TTF_Init() != 0) {
        Log::Error(std::string("Text: SDL_ttf cannot start (") + TTF_GetError() +
                   "); text is drawn as boxes");
        return;
    }
    m_TtfStarted = true;
    TTF_Font* probe = TTF_OpenFont(m_RegularPath.c_str(), 16);
    if (!probe) {
        Log::Error("Text: font not found: " + m_RegularPath +
                   " (install the fonts-dejavu-core package); text is drawn as boxes");
        return;
    }
    TTF_CloseFont(probe);
    m_HasFonts = true;
    probe = TTF_OpenFont(m_BoldPath.c_str(), 16);
    if (!probe) {
        Log::Warning("Text: bold font not found: " + m_BoldPath + "; bold text uses the regular font");
        m_BoldPath = m_RegularPath;
    } else {
        TTF_CloseFont(probe);
    }
}

TextRenderer::~TextRenderer() {
    for (auto& [key, cached] : m_Textures)
        m_Atlas.Release(cached.region);
    for (auto& [key, font] : m_Fonts)
        TTF_CloseFont(font);
    if (m_TtfStarted) TTF_Quit();
}

TTF_Font* TextRenderer::Font(int _Size, bool _Bold, int _Outline) const {
    if (!m_HasFonts) return nullptr;
    const int size = std::clamp(_Size, 1, c_MaxFontSize);
    const auto key = std::make_tuple(size, _Bold, _Outline);
    if (auto it = m_Fonts.find(key); it != m_Fonts.end()) return it->second;
    TTF_Font* f = TTF_OpenFont((_Bold ? m_BoldPath : m_RegularPath).c_str(), size);
    if (!f) return nullptr;
    if (_Outline > 0) TTF_SetFontOutline(f, _Outline);
    m_Fonts.emplace(key, f);
    return f;
}

void TextRenderer::BeginFrame(long long _Frame) {
    m_Frame = _Frame;
    m_RenderedThisFrame = 0;
    if (_Frame % 30 == 0)
        for (auto it = m_Textures.begin(); it != m_Textures.end();) {
            if (m_Frame - it->second.lastUsed <= c_MaxUnusedFrames) {
                ++it;
                continue;
            }
            m_Atlas.Release(it->second.region);
            it = m_Textures.erase(it);
        }
    // Animated sizes open a font per size; reopening the few in use is cheap next to leaking.
    if (m_Fonts.size() > c_MaxOpenFonts) {
        for (auto& [key, font] : m_Fonts)
            TTF_CloseFont(font);
        m_Fonts.clear();
    }
}

std::vector<TextRenderer::Line> TextRenderer::Layout(const std::vector<TextRun>& _Runs, TTF_Font* _Font,
                                                     float _WrapWidth) const {
    auto width = [&](const std::string& _Text) {
        int w = 0, h = 0;
        if (!_Text.empty()) TTF_SizeUTF8(_Font, _Text.c_str(), &w, &h);
        return w;
    };
    const std::vector<Token> tokens = Tokenize(_Runs);
    std::vector<Line> lines(1);
    std::vector<Piece> pendingSpaces;
    int pendingWidth = 0;
    std::size_t i = 0;
    while (i < tokens.size()) {
        const Token& t = tokens[i];
        if (t.kind == Token::BREAK) {
            lines.emplace_back();
            pendingSpaces.clear();
            pendingWidth = 0;
            ++i;
            continue;
        }
        if (t.kind == Token::SPACE) {
            pendingSpaces.push_back({t.text, t.color, width(t.text)});
            pendingWidth += pendingSpaces.back().width;
            ++i;
            continue;
        }
        // Words of different colours with no space between them ("5/10") wrap as one.
        std::vector<Piece> group;
        int groupWidth = 0;
        while (i < tokens.size() && tokens[i].kind == Token::WORD) {
            group.push_back({tokens[i].text, tokens[i].color, width(tokens[i].text)});
            groupWidth += group.back().width;
            ++i;
        }
        Line* line = &lines.back();
        if (_WrapWidth > 0.f && !line->pieces.empty() &&
            line->width + pendingWidth + groupWidth > _WrapWidth) {
            lines.emplace_back();
            line = &lines.back();
        } else {
            for (Piece& p : pendingSpaces)
                line->pieces.push_back(std::move(p));
            line->width += pendingWidth;
        }
        pendingSpaces.clear();
        pendingWidth = 0;
        for (Piece& p : group)
            line->pieces.push_back(std::move(p));
        line->width += groupWidth;
    }
    // Trailing spaces the text ends with still count (a caret after a typed space must move).
    for (Piece& p : pendingSpaces) {
        lines.back().width += p.width;
        lines.back().pieces.push_back(std::move(p));
    }
    // Neighbouring pieces of one colour are drawn as one string, so kerning between them holds.
    for (Line& line : lines) {
        std::vector<Piece> merged;
        for (Piece& p : line.pieces) {
            if (!merged.empty() && merged.back().color == p.color)
                merged.back().text += p.text;
            else
                merged.push_back(std::move(p));
        }
        line.width = 0;
        for (Piece& p : merged) {
            p.width = width(p.text);
            line.width += p.width;
        }
        line.pieces = std::move(merged);
    }
    return lines;
}

float TextRenderer::LineHeight(float _FontSize, bool _Bold) const {
    TTF_Font* f = Font(static_cast<int>(std::lround(_FontSize)), _Bold, 0);
    if (!f) return EstimatedTextMetrics().LineHeight(_FontSize, _Bold);
    return static_cast<float>(TTF_FontLineSkip(f));
}

Vec2 TextRenderer::Measure(std::string_view _Utf8, float _FontSize, bool _Bold, float _WrapWidth) const {
    TTF_Font* f = Font(static_cast<int>(std::lround(_FontSize)), _Bold, 0);
    if (!f) return EstimatedTextMetrics().Measure(_Utf8, _FontSize, _Bold, _WrapWidth);
    const std::vector<Line> lines = Layout({TextRun{std::string(_Utf8), Color::white()}}, f, _WrapWidth);
    int widest = 0;
    for (const Line& l : lines)
        widest = std::max(widest, l.width);
    const int n = static_cast<int>(lines.size());
    return {static_cast<float>(widest),
            static_cast<float>((n - 1) * TTF_FontLineSkip(f) + TTF_FontHeight(f))};
}

bool TextRenderer::Render(const TextCommand& _Command, float _Alpha, Cached& _Out) {
    const int size = std::clamp(static_cast<int>(std::lround(_Command.fontSize)), 1, c_MaxFontSize);
    TTF_Font* font = Font(size, _Command.bold, 0);
    if (!font) return false;
    const int outline = std::max(0, static_cast<int>(std::lround(_Command.outlineWidth)));
    TTF_Font* outlineFont = outline > 0 ? Font(size, _Command.bold, outline) : nullptr;
    const std::vector<Line> lines = Layout(_Command.runs, font, _Command.wrap ? _Command.rect.width : 0.f);
    int widest = 0;
    for (const Line& l : lines)
        widest = std::max(widest, l.width);
    const int skip =
        std::max(1, static_cast<int>(std::lround(TTF_FontLineSkip(font) * _Command.lineSpacing)));
    const int n = static_cast<int>(lines.size());
    const int margin = outlineFont ? outline : 0;
    const int w = std::max(widest, 1) + 2 * margin;
    const int h = (n - 1) * skip + TTF_FontHeight(font) + 2 * margin;

    SDL_Surface* canvas = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!canvas) return false;
    SDL_FillRect(canvas, nullptr, 0);
    const float fx = AlignX(_Command.alignment);
    // Outlines of every line first, so no outline covers a neighbour's glyphs.
    for (int pass = outlineFont ? 0 : 1; pass < 2; ++pass) {
        for (int li = 0; li < n; ++li) {
            const Line& line = lines[li];
            int x = margin + static_cast<int>(std::lround((widest - line.width) * fx));
            const int y = margin + li * skip;
            for (const Piece& p : line.pieces) {
                const Color c = pass == 0 ? _Command.outlineColor : p.color;
                const SDL_Color sc{static_cast<Uint8>(ToByte(c.r)), static_cast<Uint8>(ToByte(c.g)),
                                   static_cast<Uint8>(ToByte(c.b)), 255};
                SDL_Surface* glyphs =
                    TTF_RenderUTF8_Blended(pass == 0 ? outlineFont : font, p.text.c_str(), sc);
                if (glyphs) {
                    const float alpha = _Alpha > 0.f ? c.a / _Alpha : 0.f;
                    BlendOver(canvas, glyphs, pass == 0 ? x - outline : x, pass == 0 ? y - outline : y,
                              std::min(alpha, 1.f));
                    SDL_FreeSurface(glyphs);
                }
                x += p.width;
            }
        }
    }
    const AtlasRegion region = m_Atlas.Add(canvas);
    SDL_FreeSurface(canvas);
    if (!region) return false;
    _Out = {region, w, h, margin, m_Frame};
    return true;
}

void TextRenderer::DrawBoxes(const TextCommand& _Command) {
    std::string all;
    for (const TextRun& r : _Command.runs)
        all += r.text;
    const Vec2 size = EstimatedTextMetrics().Measure(all, _Command.fontSize, _Command.bold,
                                                     _Command.wrap ? _Command.rect.width : 0.f);
    const Rect& r = _Command.rect;
    const SDL_FRect box{r.x + (r.width - size.x) * AlignX(_Command.alignment),
                        r.y + (r.height - size.y) * AlignY(_Command.alignment), size.x, size.y};
    const Color& c = _Command.runs.front().color;
    SDL_SetRenderDrawBlendMode(m_Renderer, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(m_Renderer, static_cast<Uint8>(ToByte(c.r)), static_cast<Uint8>(ToByte(c.g)),
                           static_cast<Uint8>(ToByte(c.b)), static_cast<Uint8>(ToByte(c.a)));
    SDL_RenderDrawRectF(m_Renderer, &box);
}

bool TextRenderer::Prepare(const TextCommand& _Command, TextQuad& _Quad) {
    if (!m_HasFonts || _Command.runs.empty() || !(_Command.rect.width > 0.f) || !(_Command.rect.height > 0.f))
        return false;
    // The strongest alpha is applied when drawing, so a text fading as a whole keeps its raster.
    float alpha = 0.f;
    for (const TextRun& r : _Command.runs)
        alpha = std::max(alpha, Mathf::Clamp01(r.color.a));
    if (alpha <= 0.f) return false;

    std::string key;
    key.reserve(64);
    auto add = [&key](int _V) {
        key += std::to_string(_V);
        key += ',';
    };
    auto addColor = [&](const Color& _C) {
        add(ToByte(_C.r));
        add(ToByte(_C.g));
        add(ToByte(_C.b));
        add(ToByte(_C.a / alpha));
    };
    add(static_cast<int>(std::lround(_Command.fontSize)));
    add(_Command.bold);
    add(_Command.wrap ? static_cast<int>(std::lround(_Command.rect.width)) : -1);
    add(static_cast<int>(_Command.alignment) % 3);
    add(static_cast<int>(std::lround(_Command.lineSpacing * 100.f)));
    add(static_cast<int>(std::lround(_Command.outlineWidth)));
    if (_Command.outlineWidth >= 0.5f) addColor(_Command.outlineColor);
    for (const TextRun& r : _Command.runs) {
        addColor(r.color);
        add(static_cast<int>(r.text.size()));
        key += r.text;
    }

    Cached* cached = nullptr;
    if (auto it = m_Textures.find(key); it != m_Textures.end()) {
        cached = &it->second;
        cached->lastUsed = m_Frame;
    } else {
        Cached fresh;
        if (!Render(_Command, alpha, fresh)) return false;
        ++m_RenderedThisFrame;
        ++m_RenderedCount;
        cached = &m_Textures.emplace(std::move(key), fresh).first->second;
    }

    const Rect& r = _Command.rect;
    const float cw = static_cast<float>(cached->width - 2 * cached->margin);
    const float ch = static_cast<float>(cached->height - 2 * cached->margin);
    float x = r.x + (r.width - cw) * AlignX(_Command.alignment) - cached->margin;
    float y = r.y + (r.height - ch) * AlignY(_Command.alignment) - cached->margin;
    if (_Command.rotation == 0.f) {
        // Whole pixels keep glyphs exactly as the rasteriser hinted them.
        x = std::round(x);
        y = std::round(y);
    }
    _Quad.region = cached->region;
    _Quad.dst = {x, y, static_cast<float>(cached->width), static_cast<float>(cached->height)};
    _Quad.centre = {r.x + r.width * _Command.pivot.x - x, r.y + r.height * _Command.pivot.y - y};
    _Quad.rotation = _Command.rotation;
    _Quad.alpha = alpha;
    return true;
}
