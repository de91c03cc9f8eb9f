/*
 * Finds font files through fontconfig, opens them through SDL_ttf on demand, and measures and
 * renders single lines with them. Open must succeed before text is measured or drawn. A line is
 * first split into runs by RunsOf, then FontFor gives each run an open font from the shared cache
 * m_Fonts. Characters the game's face lacks go through FindFallback, which loads the ranked list
 * of other faces once per weight and remembers its answer per character. A face number of 0 means
 * the game's face, and n means entry n - 1 of that weight's fallback list.
 */
#include "engine/backend/sdl/FontSet.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>

#include "engine/core/Log.h"

namespace {
// The font fontconfig matches best for a pattern, and its family.
FontSet::Face Match(const char* _Pattern, std::string& _Family) {
    FontSet::Face face;
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(_Pattern));
    if (!pattern) return face;
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    FcPatternDestroy(pattern);
    if (!match) return face;
    FcChar8* file = nullptr;
    FcChar8* family = nullptr;
    int index = 0;
    // The strings belong to the matched pattern, so they are copied before it is destroyed below.
    if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch && file) {
        face.path = reinterpret_cast<const char*>(file);
        if (FcPatternGetInteger(match, FC_INDEX, 0, &index) == FcResultMatch) face.index = index;
        if (FcPatternGetString(match, FC_FAMILY, 0, &family) == FcResultMatch && family)
            _Family = reinterpret_cast<const char*>(family);
    }
    FcPatternDestroy(match);
    return face;
}

bool IsAscii(std::string_view _Text) {
    return std::all_of(_Text.begin(), _Text.end(),
                       [](char _C) { return static_cast<unsigned char>(_C) < 0x80; });
}
} // namespace

void FontSet::FindGameFace(Face& _Regular, Face& _Bold, std::string& _Note) {
    std::string family, boldFamily;
    _Regular = Match("DejaVu Sans:weight=regular:slant=roman:width=normal", family);
    _Bold = Match("DejaVu Sans:weight=bold:slant=roman:width=normal", boldFamily);
    // fontconfig answers with its nearest font even when the family asked for is missing, so only
    // the family name of the match tells whether it is the right one.
    if (!_Regular.path.empty() && family != "DejaVu Sans")
        _Note = "DejaVu Sans, the game's face, is not installed (the fonts-dejavu-core package); text uses " +
                family + " instead";
}

FontSet::~FontSet() {
    Trim(0);
    // Each charset holds a reference taken by FcCharSetCopy in LoadFallbacks, given back here.
    for (auto& faces : m_FallbackFaces)
        for (Fallback& f : faces)
            FcCharSetDestroy(static_cast<FcCharSet*>(f.charset));
}

bool FontSet::Open(const Face& _Regular, const Face& _Bold, bool _Fallbacks, std::string& _Why) {
    // Opened only to see that the file works; the size 16 has no bearing on later text. Nothing is
    // stored until this succeeds, so a failed Open leaves the object as it was.
    TTF_Font* probe = TTF_OpenFontIndex(_Regular.path.c_str(), 16, _Regular.index);
    if (!probe) {
        _Why = TTF_GetError();
        return false;
    }
    TTF_CloseFont(probe);
    m_Faces[0] = _Regular;
    m_Faces[1] = _Bold;
    probe = _Bold.path.empty() ? nullptr : TTF_OpenFontIndex(_Bold.path.c_str(), 16, _Bold.index);
    if (!probe) {
        Log::Warning("Text: bold font not found: " + _Bold.path + "; bold text uses the regular font");
        m_Faces[1] = _Regular;
    } else {
        TTF_CloseFont(probe);
    }
    m_Fallbacks = _Fallbacks;
    return true;
}

TTF_Font* FontSet::Get(int _Size, bool _Bold, int _Outline) {
    return FontFor(ShapedRun{}, _Size, _Bold, _Outline);
}

TTF_Font* FontSet::FontFor(const ShapedRun& _Run, int _Size, bool _Bold, int _Outline) {
    // Outline, script and direction are settings of the open font itself, so they are part of the
    // key: sharing one font between two of them would change the other's text. A null script
    // becomes an empty string because std::string cannot be built from null.
    const Key key{_Run.face, _Size, _Bold, _Outline, _Run.script ? _Run.script : "", _Run.rightToLeft};
    if (auto it = m_Fonts.find(key); it != m_Fonts.end()) return it->second;
    const Face& face = _Run.face == 0 ? m_Faces[_Bold] : m_FallbackFaces[_Bold][_Run.face - 1].face;
    TTF_Font* f = TTF_OpenFontIndex(face.path.c_str(), _Size, face.index);
    // A failure is not cached, so the next call tries the file again.
    if (!f) return nullptr;
    if (_Outline > 0) TTF_SetFontOutline(f, _Outline);
    // The game's face in Latin keeps SDL_ttf's plain shaping, which everything was laid out with.
    if (_Run.script) TTF_SetFontScriptName(f, _Run.script);
    if (_Run.rightToLeft) TTF_SetFontDirection(f, TTF_DIRECTION_RTL);
    m_Fonts.emplace(key, f);
    return f;
}

// Closes all the fonts, not just the excess: with a limit of 64, the 65th leads to an empty cache.
// Pointers got from Get or FontFor are dead afterwards, so trim only between uses. The fallback
// lists and the per-character answers stay.
void FontSet::Trim(std::size_t _MaxOpen) {
    if (m_Fonts.size() <= _MaxOpen) return;
    for (auto& [key, font] : m_Fonts)
        TTF_CloseFont(font);
    m_Fonts.clear();
}

void FontSet::LoadFallbacks(bool _Bold) {
    // Set before the work, so a failed load is not repeated for every new character.
    m_FallbacksLoaded[_Bold] = true;
    FcPattern* pattern = FcNameParse(
        reinterpret_cast<const FcChar8*>(_Bold ? "sans-serif:weight=bold" : "sans-serif:weight=regular"));
    if (!pattern) return;
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    // Trimmed: a face that adds no character to those before it is left out.
    FcFontSet* sorted = FcFontSort(nullptr, pattern, FcTrue, nullptr, &result);
    FcPatternDestroy(pattern);
    if (!sorted) return;
    // Kept in fontconfig's order of preference, since FindFallback takes the first face that has
    // the character. The list must not be reordered once loaded: cached face numbers are positions
    // in it.
    for (int i = 0; i < sorted->nfont; ++i) {
        FcPattern* font = sorted->fonts[i];
        FcChar8* file = nullptr;
        FcCharSet* charset = nullptr;
        FcBool scalable = FcFalse;
        int index = 0;
        if (FcPatternGetString(font, FC_FILE, 0, &file) != FcResultMatch || !file) continue;
        if (FcPatternGetCharSet(font, FC_CHARSET, 0, &charset) != FcResultMatch || !charset) continue;
        // SDL_ttf draws outlines; bitmap faces come in a few sizes only.
        if (FcPatternGetBool(font, FC_SCALABLE, 0, &scalable) == FcResultMatch && !scalable) continue;
        FcPatternGetInteger(font, FC_INDEX, 0, &index);
        const std::string path = reinterpret_cast<const char*>(file);
        if (path == m_Faces[_Bold].path) continue;
        // The copy adds a reference, which keeps the charset alive after the sorted set is
        // destroyed.
        m_FallbackFaces[_Bold].push_back({Face{path, index}, FcCharSetCopy(charset)});
    }
    FcFontSetDestroy(sorted);
}

int FontSet::FindFallback(char32_t _C, bool _Bold) {
    if (!m_Fallbacks) return -1;
    if (auto it = m_FaceFor[_Bold].find(_C); it != m_FaceFor[_Bold].end()) return it->second;
    if (!m_FallbacksLoaded[_Bold]) LoadFallbacks(_Bold);
    int found = -1;
    const std::vector<Fallback>& faces = m_FallbackFaces[_Bold];
    for (std::size_t i = 0; i < faces.size(); ++i)
        if (FcCharSetHasChar(static_cast<FcCharSet*>(faces[i].charset), _C)) {
            found = static_cast<int>(i) + 1;
            break;
        }
    // Misses are remembered as well, so a character no font has is searched for and logged once
    // per weight.
    m_FaceFor[_Bold].emplace(_C, found);
    if (found < 0) Log::Debug("Text: no installed font has U+" + std::to_string(static_cast<unsigned>(_C)));
    return found;
}

std::vector<ShapedRun> FontSet::RunsOf(std::string_view _Line, int _Size, bool _Bold) {
    // DejaVu Sans has every printable ASCII character: the common case needs no look-up.
    if (IsAscii(_Line)) return {ShapedRun{0, _Line.size()}};
    TTF_Font* own = Get(_Size, _Bold, 0);
    TextRuns::Faces faces;
    faces.has = [&](int _Face, char32_t _C) {
        if (_Face == 0) return own && TTF_GlyphIsProvided32(own, _C) != 0;
        const std::vector<Fallback>& list = m_FallbackFaces[_Bold];
        // A fallback face is judged by its charset alone, without opening its file.
        return _Face <= static_cast<int>(list.size()) &&
               FcCharSetHasChar(static_cast<FcCharSet*>(list[_Face - 1].charset), _C);
    };
    faces.find = [&](char32_t _C) { return FindFallback(_C, _Bold); };
    return TextRuns::Split(_Line, faces);
}

bool FontSet::Plain(const std::vector<ShapedRun>& _Runs) {
    return _Runs.size() == 1 && _Runs[0].face == 0 && !_Runs[0].script && !_Runs[0].rightToLeft;
}

// Adds up the runs, each measured as a whole so that its shaping counts. Outlines are left out,
// and a run whose font does not open adds nothing.
int FontSet::Width(std::string_view _Line, int _Size, bool _Bold) {
    if (_Line.empty()) return 0;
    const std::vector<ShapedRun> runs = RunsOf(_Line, _Size, _Bold);
    int total = 0;
    for (const ShapedRun& run : runs) {
        TTF_Font* f = FontFor(run, _Size, _Bold, 0);
        int w = 0, h = 0;
        // A view need not end in a zero byte, which SDL_ttf needs, hence the copy.
        if (f) TTF_SizeUTF8(f, std::string(_Line.substr(run.begin, run.end - run.begin)).c_str(), &w, &h);
        total += w;
    }
    return total;
}

int FontSet::Fit(std::string_view _Line, int _Size, bool _Bold, int _Width) {
    if (_Width <= 0 || _Line.empty()) return 0;
    const std::vector<ShapedRun> runs = RunsOf(_Line, _Size, _Bold);
    if (Plain(runs)) {
        int extent = 0, count = 0;
        TTF_Font* f = Get(_Size, _Bold, 0);
        if (!f || TTF_MeasureUTF8(f, std::string(_Line).c_str(), _Width, &extent, &count) != 0) return 0;
        return count;
    }
    // The longest start of the line that fits, found by halving: shaping makes a start's width
    // no sum of its characters' widths.
    std::vector<std::size_t> starts; // byte offset after each code point
    for (std::size_t i = 0; i < _Line.size();) {
        std::size_t length = 1;
        TextRuns::Decode(_Line, i, length);
        i += length;
        starts.push_back(i);
    }
    int lo = 0, hi = static_cast<int>(starts.size());
    while (lo < hi) {
        // Rounded up, because lo = mid must make progress: with lo 3 and hi 4, rounding down would
        // try 3 for ever. The first lo code points are known to fit throughout, starting from
        // none.
        const int mid = (lo + hi + 1) / 2;
        if (Width(_Line.substr(0, starts[static_cast<std::size_t>(mid) - 1]), _Size, _Bold) <= _Width)
            lo = mid;
        else
            hi = mid - 1;
    }
    return lo;
}

std::vector<FontSet::Glyphs> FontSet::Render(std::string_view _Line, int _Size, bool _Bold, int _Outline,
                                             SDL_Color _Color) {
    std::vector<Glyphs> out;
    if (_Line.empty()) return out;
    const std::vector<ShapedRun> runs = RunsOf(_Line, _Size, _Bold);
    if (Plain(runs)) {
        TTF_Font* f = Get(_Size, _Bold, _Outline);
        if (SDL_Surface* s = f ? TTF_RenderUTF8_Blended(f, std::string(_Line).c_str(), _Color) : nullptr)
            out.push_back({s, 0, 0});
        return out;
    }
    // Each run on the game's face's baseline; advances come from the faces without outline, so
    // the outline pass lines up with the glyphs.
    TTF_Font* own = Get(_Size, _Bold, 0);
    const int ascent = own ? TTF_FontAscent(own) : 0;
    int x = 0;
    for (const ShapedRun& run : runs) {
        TTF_Font* f = FontFor(run, _Size, _Bold, 0);
        TTF_Font* drawn = _Outline > 0 ? FontFor(run, _Size, _Bold, _Outline) : f;
        // Skipped without moving x, just as Width counts nothing for a run without a font.
        if (!f || !drawn) continue;
        const std::string text(_Line.substr(run.begin, run.end - run.begin));
        int w = 0, h = 0;
        TTF_SizeUTF8(f, text.c_str(), &w, &h);
        if (SDL_Surface* s = TTF_RenderUTF8_Blended(drawn, text.c_str(), _Color))
            out.push_back({s, x, ascent - TTF_FontAscent(f)});
        // Moves on even when rendering failed, so the later runs keep their places.
        x += w;
    }
    return out;
}
