/*
 * Turns text commands into quads of atlas texture, keeping rasters between frames. Prepare works
 * out what the rect can show, builds a key from what shapes the raster, and reuses a cached one or
 * has Render lay the text out, cut it, compose it on a canvas and add it to the atlas. Measure
 * shares Layout with Render, so measured and drawn text wrap by the same rules. BeginFrame sets
 * the frame number that stamps cache entries and drops those long unused, so it belongs before the
 * frame's Prepare calls. Without a font, measuring falls back to estimates, Prepare returns false,
 * and DrawBoxes can outline the text's place instead.
 */
#include "engine/backend/sdl/TextRenderer.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/backend/sdl/TextRuns.h"
#include "engine/core/Log.h"
#include "engine/math/Mathf.h"
#include "engine/ui/Utf8.h"

namespace {
constexpr std::size_t c_MaxOpenFonts = 48;
// One code point in three UTF-8 bytes; Ellipsise subtracts the byte length to find the text before
// it.
constexpr const char* c_Ellipsis = "\xE2\x80\xA6";

// Pixels a line may exceed its rect by before it is cut: a tenth of an em, two at least.
int WidthSlack(int _FontSize) {
    return std::max(2, static_cast<int>(std::lround(_FontSize * 0.1f)));
}

// The runs with at most _Characters code points in all; whether some were left out.
std::vector<TextRun> Shortened(const std::vector<TextRun>& _Runs, std::size_t _Characters, bool& _Short) {
    std::vector<TextRun> out;
    std::size_t left = _Characters;
    _Short = false;
    for (const TextRun& run : _Runs) {
        const std::size_t cut =
            Utf8::Offset(run.text, static_cast<int>(std::min<std::size_t>(left, INT_MAX)));
        out.push_back({run.text.substr(0, cut), run.color});
        if (cut < run.text.size()) {
            _Short = true;
            break;
        }
        // Reached only when the whole run fitted, so the unsigned budget cannot wrap below zero.
        left -= static_cast<std::size_t>(Utf8::Length(run.text));
    }
    return out;
}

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
            // Besides saving work, this keeps oa above zero for the division below.
            if (sa <= 0.f) continue;
            const Uint32 d = drow[dx];
            const float da = ((d >> 24) & 0xff) / 255.f;
            // Over an empty pixel the source colour survives whole: with sa 0.5 and da 0, oa is
            // 0.5 and a channel of 200 gives 200 * 0.5 / 0.5 = 200. Over an opaque 100 the same
            // source gives 150.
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

// Words, spaces and line breaks of the runs, in order, each with its colour. Where a line may
// break with no space (between CJK characters) a SOFT break of no width stands between two words.
struct Token {
    enum Kind { WORD, SPACE, BREAK, SOFT } kind;
    std::string text;
    Color color;
};

// Each space becomes a token of its own, and "5" and "/10" in two runs become two WORDs side by
// side, which Layout keeps together. Other whitespace, such as a tab, stays inside a word.
std::vector<Token> Tokenize(const std::vector<TextRun>& _Runs) {
    std::vector<Token> out;
    char32_t before = 0; // the character before, across runs; 0 after a space or a break
    for (const TextRun& run : _Runs) {
        std::size_t i = 0;
        while (i < run.text.size()) {
            const char c = run.text[i];
            if (c == '\n') {
                out.push_back({Token::BREAK, {}, run.color});
                ++i;
                before = 0;
            } else if (c == ' ') {
                out.push_back({Token::SPACE, " ", run.color});
                ++i;
                before = 0;
            } else {
                const std::size_t end = run.text.find_first_of(" \n", i);
                const std::size_t stop = end == std::string::npos ? run.text.size() : end;
                std::size_t from = i;
                for (std::size_t at = i; at < stop;) {
                    std::size_t length = 1;
                    const char32_t here = TextRuns::Decode(run.text, at, length);
                    if (before != 0 && TextRuns::CanBreakBetween(before, here)) {
                        // When the break falls where a run starts, nothing is collected yet, so
                        // only the SOFT token is added and no empty word.
                        if (at > from)
                            out.push_back({Token::WORD, run.text.substr(from, at - from), run.color});
                        out.push_back({Token::SOFT, {}, run.color});
                        from = at;
                    }
                    before = here;
                    at += length;
                }
                out.push_back({Token::WORD, run.text.substr(from, stop - from), run.color});
                i = stop;
            }
        }
    }
    return out;
}

// The byte offset where the code point before _Pos starts.
std::size_t PreviousCodePoint(const std::string& _Text, std::size_t _Pos) {
    // Bytes of the form 10xxxxxx continue a code point, so the walk goes back over them to a lead
    // byte: from the end of "aé" (offset 3) it passes offset 2 and stops at 1. Offset 0 stays 0.
    while (_Pos > 0 && (static_cast<unsigned char>(_Text[--_Pos]) & 0xC0) == 0x80) {
    }
    return _Pos;
}

// The byte offset after the first character of _Text and the marks that go with it.
std::size_t FirstCluster(const std::string& _Text) {
    std::size_t length = 1;
    TextRuns::Decode(_Text, 0, length);
    std::size_t at = length;
    while (at < _Text.size()) {
        const char32_t c = TextRuns::Decode(_Text, at, length);
        if (TextRuns::CanCutBefore(c)) break;
        at += length;
    }
    return std::min(at, _Text.size());
}
} // namespace

TextRenderer::TextRenderer(SDL_Renderer* _Renderer, TextureAtlas& _Atlas, std::string _RegularPath,
                           std::string _BoldPath)
    : m_Renderer(_Renderer), m_Atlas(_Atlas) {
    if (TTF_Init() != 0) {
        Log::Error(std::string("Text: SDL_ttf cannot start (") + TTF_GetError() +
                   "); text is drawn as boxes");
        return;
    }
    m_TtfStarted = true;
    // Read before the path is moved away below. A given regular path switches the search for a
    // face off, and the bold path is then taken as given.
    const bool named = !_RegularPath.empty();
    FontSet::Face regular{std::move(_RegularPath)}, bold{std::move(_BoldPath)};
    if (!named) {
        std::string note;
        FontSet::FindGameFace(regular, bold, note);
        if (!note.empty()) Log::Warning("Text: " + note);
    }
    std::string why;
    // A failure here leaves m_HasFonts false but m_TtfStarted true, so the destructor still calls
    // TTF_Quit.
    if (regular.path.empty() || !m_Fonts.Open(regular, bold, !named, why)) {
        Log::Error(
            "Text: font not found: " + (regular.path.empty() ? std::string("DejaVu Sans") : regular.path) +
            " (install the fonts-dejavu-core package); text is drawn as boxes");
        return;
    }
    m_HasFonts = true;
}

TextRenderer::~TextRenderer() {
    for (auto& [key, cached] : m_Textures)
        m_Atlas.Release(cached.region);
    // SDL_ttf fonts have to be closed while the library is still running, so this precedes
    // TTF_Quit.
    m_Fonts.Trim(0);
    if (m_TtfStarted) TTF_Quit();
}

TTF_Font* TextRenderer::Font(int _Size, bool _Bold, int _Outline) const {
    // The null is what sends LineHeight and Measure to their estimates and makes Prepare and
    // Render give up.
    if (!m_HasFonts) return nullptr;
    // The same clamp is used in Width, BoundsOf, Render and Prepare, so measuring and drawing
    // agree on the size even for a zero or huge request.
    return m_Fonts.Get(std::clamp(_Size, 1, c_MaxFontSize), _Bold, _Outline);
}

int TextRenderer::Width(const std::string& _Text, int _Size, bool _Bold) const {
    return m_HasFonts ? m_Fonts.Width(_Text, std::clamp(_Size, 1, c_MaxFontSize), _Bold) : 0;
}

void TextRenderer::BeginFrame(long long _Frame) {
    m_Frame = _Frame;
    m_RenderedThisFrame = 0;
    // The cache is swept on frame numbers divisible by 30, so an entry may outlive
    // c_MaxUnusedFrames until the next such frame. A released region may be given to other
    // content, so a quad from an earlier frame should not be kept for drawing.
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
    m_Fonts.Trim(c_MaxOpenFonts);
}

// Greedy wrapping: words that touch form a group, and a group goes on the current line if it fits
// there with the spaces before it, or else opens a new one. A _WrapWidth of zero or less breaks at
// newlines only. The result has at least one line, even for empty text.
std::vector<TextRenderer::Line> TextRenderer::Layout(const std::vector<TextRun>& _Runs, int _Size, bool _Bold,
                                                     float _WrapWidth) const {
    auto width = [&](const std::string& _Text) { return Width(_Text, _Size, _Bold); };
    const std::vector<Token> tokens = Tokenize(_Runs);
    std::vector<Line> lines(1);
    std::vector<Piece> pendingSpaces;
    int pendingWidth = 0;
    // A word wider than a whole line is cut where the line is full (before a character, never
    // before a mark), so a name with no spaces still wraps.
    const int wrap = static_cast<int>(std::floor(_WrapWidth));
    // Each turn either places some text or opens an empty line, and an empty line takes at least
    // one cluster, so the loop ends however narrow the wrap is. The line is looked up anew each
    // turn because emplace_back may move the vector's elements.
    auto placeCut = [&](Piece _Piece) {
        while (!_Piece.text.empty()) {
            Line& line = lines.back();
            const int room = wrap - line.width;
            const int w = width(_Piece.text);
            if (w <= room) {
                _Piece.width = w;
                line.width += w;
                line.pieces.push_back(std::move(_Piece));
                return;
            }
            const int fit =
                room > 0 ? m_Fonts.Fit(_Piece.text, std::clamp(_Size, 1, c_MaxFontSize), _Bold, room) : 0;
            std::size_t cut = Utf8::Offset(_Piece.text, fit);
            // The fit counts code points and may land between a letter and its mark, so the cut
            // moves back to a place where cutting is allowed. Reaching 0 means nothing fits here.
            while (cut > 0) {
                std::size_t length = 1;
                if (TextRuns::CanCutBefore(TextRuns::Decode(_Piece.text, cut, length))) break;
                cut = PreviousCodePoint(_Piece.text, cut);
            }
            if (cut == 0) {
                if (!line.pieces.empty()) {
                    lines.emplace_back();
                    continue;
                }
                cut = FirstCluster(_Piece.text); // a line holds one character at least
            }
            Piece head{_Piece.text.substr(0, cut), _Piece.color, 0};
            head.width = width(head.text);
            line.width += head.width;
            line.pieces.push_back(std::move(head));
            _Piece.text.erase(0, cut);
            if (!_Piece.text.empty()) lines.emplace_back();
        }
    };
    std::size_t i = 0;
    while (i < tokens.size()) {
        const Token& t = tokens[i];
        if (t.kind == Token::BREAK) {
            lines.emplace_back();
            // Spaces just before a newline are dropped and do not widen the line.
            pendingSpaces.clear();
            pendingWidth = 0;
            ++i;
            continue;
        }
        if (t.kind == Token::SPACE) {
            // Spaces wait until the next word shows whether they stand inside a line or at a wrap,
            // where they vanish.
            pendingSpaces.push_back({t.text, t.color, width(t.text)});
            pendingWidth += pendingSpaces.back().width;
            ++i;
            continue;
        }
        // It adds nothing itself, but it ends the group of words gathered below, which gives the
        // line a place to wrap.
        if (t.kind == Token::SOFT) {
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
        // With a wrap of 100, a line of 60, a space of 5 and a word of 35 fill it exactly and
        // stay; a word of 40 makes 105 and moves down without the space. A line with no pieces is
        // never left behind, so an oversized first word does not put a blank line above itself.
        if (_WrapWidth > 0.f && !line->pieces.empty() &&
            line->width + pendingWidth + groupWidth > _WrapWidth) {
            lines.emplace_back();
            // The vector may have reallocated, so the old pointer is no longer valid.
            line = &lines.back();
        } else {
            for (Piece& p : pendingSpaces)
                line->pieces.push_back(std::move(p));
            line->width += pendingWidth;
        }
        pendingSpaces.clear();
        pendingWidth = 0;
        // placeCut adds to the line widths itself and may add lines, so the code after this block,
        // with its old line pointer, has to be skipped. A wrap below one pixel floors to 0 and
        // leaves the group uncut.
        if (_WrapWidth > 0.f && groupWidth > _WrapWidth && wrap > 0) {
            for (Piece& p : group)
                placeCut(std::move(p));
            continue;
        }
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
            // Measured again because kerning can make the joined string differ from the sum of its
            // parts. The width may therefore end slightly off the one tested for wrapping, which
            // is one use for the slack in BoundsOf.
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

// The first lines count a line skip each and the last its font height: three lines with skip 20
// and height 18 measure 2 * 20 + 18 = 58. Render uses the same sum, with line spacing and outline
// margins added. The colour given to the run has no effect on the size.
Vec2 TextRenderer::Measure(std::string_view _Utf8, float _FontSize, bool _Bold, float _WrapWidth) const {
    TTF_Font* f = Font(static_cast<int>(std::lround(_FontSize)), _Bold, 0);
    if (!f) return EstimatedTextMetrics().Measure(_Utf8, _FontSize, _Bold, _WrapWidth);
    const std::vector<Line> lines = Layout({TextRun{std::string(_Utf8), Color::white()}},
                                           static_cast<int>(std::lround(_FontSize)), _Bold, _WrapWidth);
    int widest = 0;
    for (const Line& l : lines)
        widest = std::max(widest, l.width);
    const int n = static_cast<int>(lines.size());
    return {static_cast<float>(widest),
            static_cast<float>((n - 1) * TTF_FontLineSkip(f) + TTF_FontHeight(f))};
}

// Gives the most a raster for this command may hold: the line width in pixels, the number of
// lines, and the characters worth laying out. Prepare shortens the text by it, Render cuts to it,
// and the cache compares it, so all three must use the same result.
TextRenderer::Bounds TextRenderer::BoundsOf(const TextCommand& _Command, TTF_Font* _Font, int _Margin) const {
    const int size = std::clamp(static_cast<int>(std::lround(_Command.fontSize)), 1, c_MaxFontSize);
    const int room = c_MaxSide - 2 * _Margin;
    const int height = TTF_FontHeight(_Font);
    const int skip =
        std::max(1, static_cast<int>(std::lround(TTF_FontLineSkip(_Font) * _Command.lineSpacing)));
    Bounds b;
    // The rect is capped as a float first, since converting a float too large for int is
    // undefined. A rect 200 wide at size 40 allows 204 pixels.
    b.width = std::clamp(static_cast<int>(std::min(_Command.rect.width, static_cast<float>(c_MaxSide))) +
                             WidthSlack(size),
                         1, std::max(1, room));
    // A line more when a quarter of it at most would stand out of the rect; one line always.
    const float below =
        std::min(_Command.rect.height, static_cast<float>(c_MaxSide)) + 0.25f * height - height;
    // With font height 20 and skip 24, a rect 60 high gives below = 60 + 5 - 20 = 45 and so 2
    // lines. At 63 it is 48, and a third line is allowed that stands out by 5 pixels, a quarter of
    // its height.
    b.lines = 1 + std::max(0, static_cast<int>(std::floor(below / static_cast<float>(skip))));
    // The canvas with its margins must also stay within c_MaxSide, whatever the rect asks for.
    b.lines = std::min(b.lines, 1 + std::max(0, (room - height) / skip));
    // Twice a pixel a character, for the spaces a wrap swallows at the ends of lines.
    b.characters = 2 * static_cast<std::size_t>(b.lines) * static_cast<std::size_t>(b.width) + 16;
    return b;
}

// Keeps whole pieces while they fit beside the ellipsis, cuts the first that does not, and drops
// the rest. The ellipsis joins the last kept piece and so takes its colour.
void TextRenderer::Ellipsise(Line& _Line, int _Size, bool _Bold, int _Width) const {
    auto width = [&](const std::string& _Text) { return Width(_Text, _Size, _Bold); };
    const int room = std::max(0, _Width - width(c_Ellipsis));
    std::vector<Piece> kept;
    int used = 0;
    for (Piece& p : _Line.pieces) {
        if (used + p.width <= room) {
            used += p.width;
            kept.push_back(std::move(p));
            continue;
        }
        const int count = room - used <= 0
                              ? 0
                              : m_Fonts.Fit(p.text, std::clamp(_Size, 1, c_MaxFontSize), _Bold, room - used);
        p.text.resize(Utf8::Offset(p.text, count));
        kept.push_back(std::move(p));
        break;
    }
    // Happens only for a line with no pieces, such as a blank last line after a cut; it then holds
    // the ellipsis alone.
    if (kept.empty())
        kept.push_back({std::string(), _Line.pieces.empty() ? Color::white() : _Line.pieces[0].color});
    Piece& last = kept.back();
    // No space before the ellipsis: "Reach level…", not "Reach level …".
    while (!last.text.empty() && last.text.back() == ' ')
        last.text.pop_back();
    last.text += c_Ellipsis;
    // Kerning against the ellipsis may add a pixel or two: a character less until it fits.
    const std::size_t mark = std::char_traits<char>::length(c_Ellipsis);
    for (;;) {
        _Line.width = 0;
        for (Piece& p : kept) {
            p.width = width(p.text);
            _Line.width += p.width;
        }
        const std::string_view body(last.text.data(), last.text.size() - mark);
        // An empty body ends the loop even if the line is still too wide, so a very narrow rect
        // still shows the ellipsis.
        if (_Line.width <= _Width || body.empty()) break;
        // Removes the last code point before the mark: "abc…" becomes "ab…". The offsets come from
        // body, a view into the string, and are taken before erase changes it.
        const std::size_t from = Utf8::Offset(body, Utf8::Length(body) - 1);
        last.text.erase(from, body.size() - from);
    }
    _Line.pieces = std::move(kept);
}

// Builds the raster in canvas coordinates, with no knowledge of where the rect stands; Prepare
// places it. On failure it returns false and leaves _Out as it was.
bool TextRenderer::Render(const TextCommand& _Command, const std::vector<TextRun>& _Runs, bool _Shortened,
                          const Bounds& _Bounds, float _Alpha, Cached& _Out) {
    const int size = std::clamp(static_cast<int>(std::lround(_Command.fontSize)), 1, c_MaxFontSize);
    TTF_Font* font = Font(size, _Command.bold, 0);
    if (!font) return false;
    const int outline = std::max(0, static_cast<int>(std::lround(_Command.outlineWidth)));
    TTF_Font* outlineFont = outline > 0 ? Font(size, _Command.bold, outline) : nullptr;
    std::vector<Line> lines = Layout(_Runs, size, _Command.bold, _Command.wrap ? _Command.rect.width : 0.f);
    // Taken before anything is cut, because Prepare later compares these natural sizes with other
    // bounds to see whether an uncut raster will do.
    int naturalWidth = 0;
    for (const Line& l : lines)
        naturalWidth = std::max(naturalWidth, l.width);
    const int naturalLines = static_cast<int>(lines.size());
    bool cut = _Shortened;
    if (naturalLines > _Bounds.lines) {
        lines.resize(static_cast<std::size_t>(_Bounds.lines));
        cut = true;
    }
    // When lines or characters were left out, the last line gets an ellipsis even if it fits, to
    // show that the text goes on.
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (lines[i].width > _Bounds.width || (cut && i + 1 == lines.size())) {
            Ellipsise(lines[i], size, _Command.bold, _Bounds.width);
            cut = true;
        }
    int widest = 0;
    for (const Line& l : lines)
        widest = std::max(widest, l.width);
    const int skip =
        std::max(1, static_cast<int>(std::lround(TTF_FontLineSkip(font) * _Command.lineSpacing)));
    const int n = static_cast<int>(lines.size());
    // Follows the font rather than the requested width: if the outline font could not be had, no
    // outline is drawn and no room is kept for it.
    const int margin = outlineFont ? outline : 0;
    // Empty text still gets one pixel of width, so the canvas has an area.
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
            // Lines are aligned against the widest one, not the rect: with widest 100, a centred
            // line of 60 starts 20 pixels in.
            int x = margin + static_cast<int>(std::lround((widest - line.width) * fx));
            const int y = margin + li * skip;
            for (const Piece& p : line.pieces) {
                const Color c = pass == 0 ? _Command.outlineColor : p.color;
                const SDL_Color sc{static_cast<Uint8>(ToByte(c.r)), static_cast<Uint8>(ToByte(c.g)),
                                   static_cast<Uint8>(ToByte(c.b)), 255};
                // Alpha is stored relative to the strongest run, which Prepare hands to the quad.
                // A run at 0.4 under a strongest 0.8 is drawn at 0.5. The outline is not part of
                // that maximum and may come out above 1, hence the min below.
                const float alpha = _Alpha > 0.f ? c.a / _Alpha : 0.f;
                for (const FontSet::Glyphs& g :
                     m_Fonts.Render(p.text, size, _Command.bold, pass == 0 ? outline : 0, sc)) {
                    // An outlined glyph reaches the outline's width further left and up than the
                    // plain one, so it is moved back by that much to sit around it.
                    BlendOver(canvas, g.surface, x + g.x - (pass == 0 ? outline : 0),
                              y + g.y - (pass == 0 ? outline : 0), std::min(alpha, 1.f));
                    // The surfaces handed back by m_Fonts.Render are owned here and freed one by
                    // one after blending.
                    SDL_FreeSurface(g.surface);
                }
                // Both passes advance by the plain width from Layout, not by the outlined glyphs'
                // width, so outline and fill stay aligned along the line.
                x += p.width;
            }
        }
    }
    const AtlasRegion region = m_Atlas.Add(canvas);
    SDL_FreeSurface(canvas);
    if (!region) return false;
    _Out = {region, w, h, margin, m_Frame, naturalWidth, naturalLines, cut, _Bounds};
    return true;
}

// Draws one unfilled rectangle of the text's estimated size, aligned in the rect as the text would
// be. The command must have at least one run, as the first one gives the colour.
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
    // Written as a negated test so that a NaN width or height is turned away too.
    if (!m_HasFonts || _Command.runs.empty() || !(_Command.rect.width > 0.f) || !(_Command.rect.height > 0.f))
        return false;
    // The strongest alpha is applied when drawing, so a text fading as a whole keeps its raster.
    float alpha = 0.f;
    for (const TextRun& r : _Command.runs)
        alpha = std::max(alpha, Mathf::Clamp01(r.color.a));
    // From here on alpha is above zero, so the key and Render can divide by it.
    if (alpha <= 0.f) return false;

    const int size = std::clamp(static_cast<int>(std::lround(_Command.fontSize)), 1, c_MaxFontSize);
    TTF_Font* font = Font(size, _Command.bold, 0);
    if (!font) return false;
    const int outline = std::max(0, static_cast<int>(std::lround(_Command.outlineWidth)));
    const Bounds bounds = BoundsOf(_Command, font, outline);
    // Text beyond what the bounds could show is never laid out, nor even copied into the key.
    std::size_t bytes = 0;
    for (const TextRun& r : _Command.runs)
        bytes += r.text.size();
    bool shortened = false;
    std::vector<TextRun> shortRuns;
    // Bytes are never fewer than code points, so a text within the limit in bytes needs no
    // counting. One beyond it may still fit: 500 two-byte letters are 1000 bytes but 500
    // characters, and then the original runs are used.
    if (bytes > bounds.characters) shortRuns = Shortened(_Command.runs, bounds.characters, shortened);
    const std::vector<TextRun>& runs = shortened ? shortRuns : _Command.runs;

    // The key holds what shapes the pixels. Position, rotation, rect height and overall alpha are
    // left out, so moving, turning or fading a text finds the same raster.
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
        // Relative like the alpha in Render: 0.4 under a strongest 0.8 is stored as 128, and stays
        // so while both fade together.
        add(ToByte(_C.a / alpha));
    };
    add(static_cast<int>(std::lround(_Command.fontSize)));
    add(_Command.bold);
    // Without wrapping the rect's width does not shape the lines, so -1 stands for any width; a
    // cut that depends on it is caught by the bounds check below.
    add(_Command.wrap ? static_cast<int>(std::lround(_Command.rect.width)) : -1);
    // Only the column matters inside the raster; the row of the alignment is applied when the quad
    // is placed.
    add(static_cast<int>(_Command.alignment) % 3);
    add(static_cast<int>(std::lround(_Command.lineSpacing * 100.f)));
    add(static_cast<int>(std::lround(_Command.outlineWidth)));
    // From 0.5 the width rounds to at least one pixel. Below that no outline is drawn, and its
    // colour must not split the cache.
    if (_Command.outlineWidth >= 0.5f) addColor(_Command.outlineColor);
    add(shortened);
    for (const TextRun& r : runs) {
        addColor(r.color);
        // The length marks where a run's text ends, so digits and commas inside the text cannot be
        // mistaken for other fields of the key.
        add(static_cast<int>(r.text.size()));
        key += r.text;
    }

    // A raster serves other bounds that hold the whole text; a cut one only its own.
    auto serves = [&bounds](const Cached& _C) {
        return _C.cut ? _C.bounds == bounds
                      : _C.naturalWidth <= bounds.width && _C.naturalLines <= bounds.lines;
    };
    Cached* cached = nullptr;
    auto it = m_Textures.find(key);
    if (it != m_Textures.end() && serves(it->second)) {
        cached = &it->second;
        cached->lastUsed = m_Frame;
    } else {
        Cached fresh;
        if (!Render(_Command, runs, shortened, bounds, alpha, fresh)) return false;
        ++m_RenderedThisFrame;
        ++m_RenderedCount;
        // Same key but other bounds: the new raster replaces the old, so a key holds one raster at
        // a time. The old region is released only after Render succeeded, so a failure leaves the
        // entry intact.
        if (it != m_Textures.end()) {
            m_Atlas.Release(it->second.region);
            it->second = fresh;
            cached = &it->second;
        } else {
            cached = &m_Textures.emplace(std::move(key), fresh).first->second;
        }
    }

    const Rect& r = _Command.rect;
    // The text without its outline margin is what gets aligned, so an outline does not shift it. A
    // raster 104 wide with margin 2, centred in a rect of 200, starts at (200 - 100) * 0.5 - 2 =
    // 48 from the rect's left.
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
    // The pivot is a fraction of the rect, but the centre is counted from the quad's corner: a
    // rect at 10 with width 200 and pivot 0.5, and a quad at 60, give 10 + 100 - 60 = 50. It uses
    // the rounded x and y, so the pivot stays in its place on screen.
    _Quad.centre = {r.x + r.width * _Command.pivot.x - x, r.y + r.height * _Command.pivot.y - y};
    _Quad.rotation = _Command.rotation;
    _Quad.alpha = alpha;
    return true;
}
