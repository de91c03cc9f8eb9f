#pragma once
// RichText: the markup of UI labels. Only colour tags are markup:
//   <color=name>...</color>, <color=#RRGGBB>...</color>, <color=#RRGGBBAA>...</color>
// (the value may be in double quotes), nested as deep as needed. Any other '<' is a plain
// character, so "Life < 50%" needs no escaping. Two entities let any text through unchanged:
// "&lt;" shows '<' and "&amp;" shows '&'; Escape produces them, so text typed by the player can
// never open a tag.
//
// Broken markup (an unclosed or misspelt tag, an unknown colour, a stray </color>) never throws
// the text away: from the offending tag on, the rest is shown as written (entities still
// decoded), and the error says what went wrong so the label can log it once. A <color> left open
// at the end colours the rest, and is reported the same way.
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/render/DrawList.h"

class RichText final {
public:
    // Runs in order, each with its colour; adjacent text of one colour is one run, and no run is
    // empty. Untagged text takes _Base; a tag's colour replaces it, its alpha scaled by _Base's
    // so that fading a label fades its coloured words too. _Error (when given) gets a one-line
    // description of the first problem, or is cleared.
    static std::vector<TextRun> Parse(std::string_view _Markup, const Color& _Base,
                                      std::string* _Error = nullptr);
    // _Plain made safe to embed in markup: shown exactly as it is, tags and all.
    static std::string Escape(std::string_view _Plain);
    // What Parse shows, without the colours.
    static std::string DisplayedText(std::string_view _Markup);
};
