/*
 * Splits colour markup into runs of text with one colour each, and does the reverse job of
 * escaping plain text. Parsing gathers decoded characters in a pending string and keeps the open
 * colours on a stack; a valid tag flushes the pending text before it changes the stack. A markup
 * error ends tag handling but loses no text.
 */
#include "engine/ui/RichText.h"

#include <cctype>

namespace {
constexpr std::string_view c_Open = "<color=";
constexpr std::string_view c_Close = "</color>";
constexpr std::string_view c_CloseStart = "</color";

bool StartsWithNoCase(std::string_view _Text, std::size_t _Pos, std::string_view _Prefix) {
    // _Pos must not exceed the text's length, or the unsigned subtraction wraps. _Prefix must be
    // lower case, as only the text is folded.
    if (_Text.size() - _Pos < _Prefix.size()) return false;
    for (std::size_t i = 0; i < _Prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(_Text[_Pos + i])) != _Prefix[i]) return false;
    return true;
}

// Appends the character or entity at _Pos to _Out and returns where the next one starts.
std::size_t DecodeOne(std::string_view _Text, std::size_t _Pos, std::string& _Out) {
    if (_Text[_Pos] == '&') {
        if (_Text.compare(_Pos, 4, "&lt;") == 0) {
            _Out += '<';
            return _Pos + 4;
        }
        if (_Text.compare(_Pos, 5, "&amp;") == 0) {
            _Out += '&';
            return _Pos + 5;
        }
    }
    // An ampersand that starts neither entity is kept as an ordinary character.
    _Out += _Text[_Pos];
    return _Pos + 1;
}

class RunBuilder {
public:
    explicit RunBuilder(std::vector<TextRun>& _Runs) : m_Runs(_Runs) {}
    void Append(const std::string& _Text, const Color& _Color) {
        if (_Text.empty()) return;
        // Neighbouring runs of equal colour are merged, so a tag that repeats the current colour
        // does not split the text.
        if (!m_Runs.empty() && m_Runs.back().color == _Color)
            m_Runs.back().text += _Text;
        else
            m_Runs.push_back({_Text, _Color});
    }

private:
    std::vector<TextRun>& m_Runs;
};
} // namespace

std::vector<TextRun> RichText::Parse(std::string_view _Markup, const Color& _Base, std::string* _Error) {
    std::vector<TextRun> runs;
    RunBuilder builder(runs);
    std::vector<Color> stack{_Base};
    std::string pending;
    std::string error;
    std::size_t pos = 0;

    const auto flush = [&] {
        builder.Append(pending, stack.back());
        pending.clear();
    };

    while (pos < _Markup.size() && error.empty()) {
        if (_Markup[pos] != '<') {
            pos = DecodeOne(_Markup, pos, pending);
            continue;
        }
        if (StartsWithNoCase(_Markup, pos, c_Close)) {
            // The bottom entry is the base colour and is never popped, so flush can rely on
            // stack.back().
            if (stack.size() == 1) {
                error = "a </color> without an opening <color> tag";
                break;
            }
            flush();
            stack.pop_back();
            pos += c_Close.size();
            continue;
        }
        // Reached only when the complete closing tag did not match, so this order must stay.
        if (StartsWithNoCase(_Markup, pos, c_CloseStart)) {
            error = "a malformed </color> tag";
            break;
        }
        if (StartsWithNoCase(_Markup, pos, c_Open)) {
            const std::size_t end = _Markup.find('>', pos);
            const std::size_t nextOpen = _Markup.find('<', pos + 1);
            // Another '<' before the '>' means that the '>' belongs to a later tag. If there is no
            // other '<', nextOpen is npos, which is larger than any position.
            if (end == std::string_view::npos || nextOpen < end) {
                error = "an unclosed <color= tag (no '>')";
                break;
            }
            std::string_view value = _Markup.substr(pos + c_Open.size(), end - pos - c_Open.size());
            if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
                value = value.substr(1, value.size() - 2);
            std::optional<Color> color =
                value.starts_with('#') ? Color::ParseHex(value) : Color::FromName(value);
            if (!color) {
                error = "an unknown colour \"" + std::string(value) + "\"";
                break;
            }
            flush();
            // The base alpha fades tagged text too: 0.5 with an opaque tag colour gives 0.5. An
            // enclosing tag's alpha is not multiplied in.
            color->a *= _Base.a;
            stack.push_back(*color);
            pos = end + 1;
            continue;
        }
        // A '<' that starts no colour tag is plain text.
        pending += '<';
        ++pos;
    }

    if (!error.empty()) {
        // pos still points at the offending tag. From there tags stay visible, entities are still
        // decoded, and the text takes the colour open at that point.
        error += " at byte " + std::to_string(pos) + "; the rest is shown as written";
        while (pos < _Markup.size())
            pos = DecodeOne(_Markup, pos, pending);
    } else if (stack.size() > 1) {
        error = "a <color> tag never closed with </color>";
    }
    flush();
    // Written on success as well, so an older message in the caller's string is cleared.
    if (_Error) *_Error = error;
    return runs;
}

std::string RichText::Escape(std::string_view _Plain) {
    std::string out;
    out.reserve(_Plain.size());
    for (char c : _Plain) {
        // Escaping '&' too keeps the round trip exact: a literal "&lt;" becomes "&amp;lt;" and is
        // decoded back to "&lt;".
        if (c == '<')
            out += "&lt;";
        else if (c == '&')
            out += "&amp;";
        else
            out += c;
    }
    return out;
}

std::string RichText::DisplayedText(std::string_view _Markup) {
    std::string out;
    for (const TextRun& run : Parse(_Markup, Color::white()))
        out += run.text;
    return out;
}
