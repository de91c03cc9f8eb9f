#include "engine/platform/SvgFile.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <expat.h>
#include <string_view>
#include <vector>

#include "engine/platform/AssetProblems.h"
#include "engine/platform/RegularFile.h"

namespace fs = std::filesystem;

namespace {
// A length as SVG writes it ("256", "256px", "2in", "50mm"), in pixels at 96 per inch. None for
// what has no absolute size here (percentages, font-relative units) or does not parse.
std::optional<float> Length(const char* _Text) {
    char* end = nullptr;
    const double value = std::strtod(_Text, &end);
    if (end == _Text || !std::isfinite(value)) return std::nullopt;
    while (*end == ' ')
        ++end;
    const std::string unit(end);
    double scale = 0.0;
    if (unit.empty() || unit == "px")
        scale = 1.0;
    else if (unit == "pt")
        scale = 96.0 / 72.0;
    else if (unit == "pc")
        scale = 16.0;
    else if (unit == "mm")
        scale = 96.0 / 25.4;
    else if (unit == "cm")
        scale = 96.0 / 2.54;
    else if (unit == "in")
        scale = 96.0;
    else
        return std::nullopt;
    return static_cast<float>(std::min(value * scale, 1e30));
}

// The width and height of "min-x min-y width height" (commas or spaces between).
bool ViewBox(const char* _Text, float& _Width, float& _Height) {
    double v[4];
    const char* p = _Text;
    for (double& x : v) {
        while (*p == ' ' || *p == ',' || *p == '\t' || *p == '\n' || *p == '\r')
            ++p;
        char* end = nullptr;
        x = std::strtod(p, &end);
        if (end == p || !std::isfinite(x)) return false;
        p = end;
    }
    _Width = static_cast<float>(std::min(v[2], 1e30));
    _Height = static_cast<float>(std::min(v[3], 1e30));
    return true;
}

// What the game's art is made of: shapes, groups, gradients, style sheets, written without a
// namespace prefix. Every rasteriser the game is drawn with draws these alike (the desktop's
// librsvg, the browser's own); the rest is where they differ or cost: a <text> takes whatever
// fonts the machine has, an <image> is never loaded, a <filter> costs a raster of its own, and
// <use>, <clipPath>, <mask>, <pattern>, <symbol> and <foreignObject> were left out of the
// picture by the rasteriser the art was first drawn with. So a sprite holding one is named.
constexpr const char* c_Drawn[] = {
    "svg",  "g",    "path",  "rect",           "circle",         "ellipse", "line", "polyline", "polygon",
    "defs", "stop", "style", "linearGradient", "radialGradient", "title",   "desc", "metadata"};

bool IsDrawn(const char* _Name) {
    return std::any_of(std::begin(c_Drawn), std::end(c_Drawn),
                       [&](const char* _Drawn) { return std::strcmp(_Name, _Drawn) == 0; });
}

// Counts the numbers of a path's or a polygon's data ("M10-5.5.5e-2" holds four), one
// character at a time.
struct Numbers {
    std::size_t count = 0;
    bool inNumber = false, sawDot = false, sawExponent = false;
    char last = 0;
    // False when the character is no part of a number (a command letter, a separator).
    bool Feed(char _C) {
        const char before = last;
        last = _C;
        const bool digit = _C >= '0' && _C <= '9';
        const bool sign = _C == '-' || _C == '+';
        if (inNumber) {
            if (digit) return true;
            if (_C == '.' && !sawDot && !sawExponent) return sawDot = true;
            if ((_C == 'e' || _C == 'E') && !sawExponent) return sawExponent = true;
            if (sign && (before == 'e' || before == 'E')) return true;
            inNumber = false;
        }
        if (!digit && !sign && _C != '.') return false;
        ++count;
        inNumber = true;
        sawDot = _C == '.';
        sawExponent = false;
        return true;
    }
};

// The segments of a path's data: each command draws one for each group of its arguments.
std::size_t PathSegments(const char* _Data) {
    static constexpr const char* c_Commands = "MmLlHhVvCcSsQqTtAaZz";
    static constexpr int c_Arity[] = {2, 2, 2, 2, 1, 1, 1, 1, 6, 6, 4, 4, 4, 4, 2, 2, 7, 7, 0, 0};
    std::size_t segments = 0, before = 0;
    Numbers numbers;
    int arity = 0;
    auto close = [&] {
        if (arity > 0) segments += std::max<std::size_t>(1, (numbers.count - before) / arity);
    };
    for (const char* p = _Data; *p; ++p) {
        if (numbers.Feed(*p)) continue;
        const char* command = std::strchr(c_Commands, *p);
        if (!command) continue;
        close();
        arity = c_Arity[command - c_Commands];
        before = numbers.count;
        if (arity == 0) ++segments;
    }
    close();
    return segments;
}

std::size_t PointSegments(const char* _Points) {
    Numbers numbers;
    for (const char* p = _Points; *p; ++p)
        numbers.Feed(*p);
    return numbers.count / 2;
}

struct Parse {
    std::size_t segments = 0;
    bool sawRoot = false;
    std::string rootName;
    std::optional<float> width, height;
    bool hasViewBox = false;
    float viewWidth = 0.f, viewHeight = 0.f;
    std::vector<std::string> undrawn;
    int depth = 0;
    // The depth of the element whose content is not looked at (metadata, an editor's own data,
    // an element already named); 0 for none.
    int quietFrom = 0;
};

// An element below the root: an editor's own (sodipodi:namedview, inkscape:grid) and what the
// metadata holds draw nothing and are meant to; an SVG element the game's art does not use is
// noted.
void Look(Parse& _Parse, const XML_Char* _Name) {
    const char* colon = std::strchr(_Name, ':');
    const bool foreign = colon && std::strncmp(_Name, "svg:", 4) != 0;
    if (foreign || std::strcmp(_Name, "metadata") == 0) {
        _Parse.quietFrom = _Parse.depth;
        return;
    }
    if (IsDrawn(_Name)) return;
    if (std::find(_Parse.undrawn.begin(), _Parse.undrawn.end(), _Name) == _Parse.undrawn.end())
        _Parse.undrawn.emplace_back(_Name);
    _Parse.quietFrom = _Parse.depth;
}

void OnEnd(void* _Data, const XML_Char*) {
    auto* parse = static_cast<Parse*>(_Data);
    if (parse->quietFrom == parse->depth) parse->quietFrom = 0;
    --parse->depth;
}

void CountSegments(Parse& _Parse, std::string_view _Name, const XML_Char** _Attributes) {
    if (const auto colon = _Name.rfind(':'); colon != std::string_view::npos) _Name.remove_prefix(colon + 1);
    if (_Name == "path" || _Name == "polygon" || _Name == "polyline") {
        const char* attribute = _Name == "path" ? "d" : "points";
        for (const XML_Char** a = _Attributes; a[0] && a[1]; a += 2)
            if (std::strcmp(a[0], attribute) == 0)
                _Parse.segments += _Name == "path" ? PathSegments(a[1]) : PointSegments(a[1]);
    } else if (_Name == "rect") {
        bool rounded = false;
        for (const XML_Char** a = _Attributes; a[0] && a[1]; a += 2)
            rounded |= std::strcmp(a[0], "rx") == 0 || std::strcmp(a[0], "ry") == 0;
        _Parse.segments += rounded ? 8 : 4;
    } else if (_Name == "circle" || _Name == "ellipse") {
        _Parse.segments += 4;
    } else if (_Name == "line") {
        _Parse.segments += 1;
    }
}

void OnStart(void* _Data, const XML_Char* _Name, const XML_Char** _Attributes) {
    auto* parse = static_cast<Parse*>(_Data);
    ++parse->depth;
    CountSegments(*parse, _Name, _Attributes);
    if (parse->sawRoot) {
        if (parse->quietFrom == 0) Look(*parse, _Name);
        return;
    }
    parse->sawRoot = true;
    parse->rootName = _Name;
    // A namespace prefix ("svg:svg") still names an SVG root.
    if (const auto colon = parse->rootName.rfind(':'); colon != std::string::npos)
        parse->rootName.erase(0, colon + 1);
    for (const XML_Char** a = _Attributes; a[0] && a[1]; a += 2) {
        if (std::strcmp(a[0], "width") == 0)
            parse->width = Length(a[1]);
        else if (std::strcmp(a[0], "height") == 0)
            parse->height = Length(a[1]);
        else if (std::strcmp(a[0], "viewBox") == 0)
            parse->hasViewBox = ViewBox(a[1], parse->viewWidth, parse->viewHeight);
    }
}

std::string Number(float _Value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", static_cast<double>(_Value));
    return text;
}
} // namespace

SvgFile::Info SvgFile::Inspect(const std::string& _Text) {
    Info info;
    if (_Text.size() > c_MaxBytes) {
        info.error = "the file is " + std::to_string(_Text.size()) + " bytes, beyond the " +
                     std::to_string(c_MaxBytes) + " a sprite may have";
        return info;
    }
    Parse parse;
    XML_Parser parser = XML_ParserCreate(nullptr);
    if (!parser) {
        info.error = "out of memory";
        return info;
    }
    XML_SetUserData(parser, &parse);
    XML_SetElementHandler(parser, OnStart, OnEnd);
    // Fed in pieces: XML_Parse takes an int length.
    constexpr std::size_t c_Piece = 1 << 20;
    bool ok = true;
    for (std::size_t at = 0; ok;) {
        const std::size_t n = std::min(c_Piece, _Text.size() - at);
        const bool last = at + n == _Text.size();
        ok = XML_Parse(parser, _Text.data() + at, static_cast<int>(n), last) == XML_STATUS_OK;
        at += n;
        if (last) break;
    }
    if (!ok) {
        info.error = "line " + std::to_string(XML_GetCurrentLineNumber(parser)) + ", column " +
                     std::to_string(XML_GetCurrentColumnNumber(parser) + 1) + ": " +
                     XML_ErrorString(XML_GetErrorCode(parser));
        if (_Text.find_first_not_of(" \t\r\n") == std::string::npos) info.error = "the file is empty";
        XML_ParserFree(parser);
        return info;
    }
    XML_ParserFree(parser);
    if (parse.rootName != "svg") {
        info.error = "the root element is <" + parse.rootName + ">, not <svg>";
        return info;
    }
    info.ok = true;
    info.segments = parse.segments;
    info.width = parse.width;
    info.height = parse.height;
    info.undrawn = std::move(parse.undrawn);
    if (parse.hasViewBox) {
        if (!info.width) info.width = parse.viewWidth;
        if (!info.height) info.height = parse.viewHeight;
    }
    return info;
}

std::string SvgFile::SizeProblem(const Info& _Info) {
    if (!_Info.HasSize()) return "declares no size (width and height, or a viewBox)";
    const std::string size = Number(*_Info.width) + " x " + Number(*_Info.height);
    if (*_Info.width <= 0.f || *_Info.height <= 0.f)
        return "declares a size of " + size + ", which draws nothing";
    if (*_Info.width > c_MaxDeclaredSide || *_Info.height > c_MaxDeclaredSide)
        return "declares a size of " + size + ", beyond " + Number(c_MaxDeclaredSide) + " x " +
               Number(c_MaxDeclaredSide);
    return {};
}

std::string SvgFile::ContentProblem(const Info& _Info) {
    if (_Info.undrawn.empty()) return {};
    std::string names;
    for (std::size_t i = 0; i < _Info.undrawn.size(); ++i) {
        if (i > 0) names += i + 1 == _Info.undrawn.size() ? " and " : ", ";
        names += "<" + _Info.undrawn[i] + ">";
    }
    return "uses " + names + ", which the game does not draw";
}

std::string SvgFile::CostProblem(const Info& _Info) {
    if (_Info.segments <= c_MaxSegments) return {};
    return "draws " + std::to_string(_Info.segments) + " path segments, beyond the " +
           std::to_string(c_MaxSegments) + " a sprite may have";
}

int SvgFile::CheckFolder(const fs::path& _Folder, const DrawCheck& _Draw) {
    std::error_code ec;
    if (!fs::is_directory(_Folder, ec)) {
        AssetProblems::Report(_Folder.string() + ": no such folder");
        return 1;
    }
    std::vector<fs::path> files;
    for (fs::directory_iterator it(_Folder, ec), end; !ec && it != end; it.increment(ec))
        if (it->path().extension() == ".svg") files.push_back(it->path());
    std::sort(files.begin(), files.end());

    int bad = 0;
    for (const fs::path& path : files) {
        const RegularFile::Result file = RegularFile::Read(path);
        std::string problem;
        if (file.status != RegularFile::Status::OK) {
            problem = file.status == RegularFile::Status::NOT_REGULAR ? file.error
                                                                      : "cannot be read (" + file.error + ")";
        } else {
            const Info info = Inspect(file.text);
            if (!info.ok) {
                problem = "is not a usable SVG: " + info.error;
            } else {
                const std::string size = SizeProblem(info), content = ContentProblem(info);
                problem = size.empty() || content.empty() ? size + content : size + "; " + content;
            }
            if (problem.empty()) problem = CostProblem(info);
            if (problem.empty() && _Draw) problem = _Draw(file.text, info);
        }
        if (problem.empty()) continue;
        AssetProblems::Report(path.string() + ": " + problem);
        ++bad;
    }
    return bad;
}
