#pragma once
// FontSet: the faces text is drawn with. The game's face is DejaVu Sans (regular and bold), found
// through fontconfig wherever the system keeps it; a character it has no glyph for is drawn by
// the first face fontconfig ranks after it that has one (the Noto CJK faces for Chinese and
// Japanese, and so on), looked up the first time such a character is drawn, so text in Latin
// never pays for it. Each run of a line (TextRuns) is shaped by SDL_ttf's HarfBuzz for its own
// script and direction: Arabic joins and runs right to left, Devanagari's vowel signs reorder.
//
// Text that the game's face draws whole, in Latin and the common marks, goes through the very
// calls it always did, so it comes out the same to the pixel.
#include <SDL.h>
#include <SDL_ttf.h>

#include <map>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "engine/backend/sdl/TextRuns.h"

class FontSet final {
public:
    // A font file, and the face in it for a collection (.ttc).
    struct Face {
        std::string path;
        int index = 0;
    };
    // What fontconfig gives for DejaVu Sans, regular and bold: empty paths when it has no font at
    // all. Another family when DejaVu Sans is not installed, with _Note saying so.
    static void FindGameFace(Face& _Regular, Face& _Bold, std::string& _Note);

    FontSet() = default;
    ~FontSet();
    FontSet(const FontSet&) = delete;
    FontSet& operator=(const FontSet&) = delete;

    // Takes the game's face; false, with why, when its regular face does not open. A bold face
    // that does not open is the regular one, with a warning. _Fallbacks: look for faces for the
    // characters it lacks.
    bool Open(const Face& _Regular, const Face& _Bold, bool _Fallbacks, std::string& _Why);

    // The game's face at a size (its metrics are the text's), with an outline of _Outline pixels.
    TTF_Font* Get(int _Size, bool _Bold, int _Outline);
    // Width in pixels of one line.
    int Width(std::string_view _Line, int _Size, bool _Bold);
    // How many code points from the start of the line fit in _Width pixels.
    int Fit(std::string_view _Line, int _Size, bool _Bold, int _Width);

    // One line rendered: a surface per run, placed left to right on the line's baseline, relative
    // to where the game's face would put the line's top-left corner. The caller frees them.
    struct Glyphs {
        SDL_Surface* surface = nullptr;
        int x = 0;
        int y = 0;
    };
    std::vector<Glyphs> Render(std::string_view _Line, int _Size, bool _Bold, int _Outline, SDL_Color _Color);

    // Closes every open font once more than _MaxOpen are (animated sizes open one per size).
    void Trim(std::size_t _MaxOpen);

private:
    struct Fallback {
        Face face;
        void* charset = nullptr; // FcCharSet
    };
    using Key = std::tuple<int, int, bool, int, std::string, bool>; // face, size, bold, outline, script, rtl

    TTF_Font* FontFor(const ShapedRun& _Run, int _Size, bool _Bold, int _Outline);
    std::vector<ShapedRun> RunsOf(std::string_view _Line, int _Size, bool _Bold);
    static bool Plain(const std::vector<ShapedRun>& _Runs);
    void LoadFallbacks(bool _Bold);
    int FindFallback(char32_t _C, bool _Bold);

    Face m_Faces[2]; // regular, bold
    bool m_Fallbacks = false;
    bool m_FallbacksLoaded[2] = {false, false};
    std::vector<Fallback> m_FallbackFaces[2];
    std::unordered_map<char32_t, int> m_FaceFor[2];
    std::map<Key, TTF_Font*> m_Fonts;
};
