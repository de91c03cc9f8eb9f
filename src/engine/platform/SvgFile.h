#pragma once
// SvgFile: what an SVG sprite declares about itself, read without drawing it: that it is a whole
// XML document whose root is <svg>, and the size it declares (width and height, else its
// viewBox), in pixels at 96 per inch as the rasteriser counts them. The sprite cache takes the
// proportions from here rather than from a trial raster at the declared size, which for a file
// declaring 20000 x 20000 cost seconds and gigabytes; the asset check names bad files with it,
// and with the elements in it that the game's art does not use.
#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class SvgFile final {
public:
    // Sides beyond this are no sane sprite: they are named by the asset check and capped when drawn.
    static constexpr float c_MaxDeclaredSide = 4096.f;
    // The most path segments a sprite may draw. A raster's cost follows the segments, whatever
    // its size, and each size a sprite is drawn at is a raster of the whole drawing: the shipped
    // art has a few dozen a sprite; this many cost about 13 ms a raster, and a drawing of ten
    // million took minutes for one screen.
    static constexpr std::size_t c_MaxSegments = 20000;
    // The largest sprite file, in bytes: a bigger one is not even parsed (the largest shipped
    // sprite is under 10 KB).
    static constexpr std::size_t c_MaxBytes = 1 << 20;

    struct Info {
        bool ok = false;
        // Why the text is no usable SVG ("line 3, column 7: mismatched tag", "the root element is
        // <html>, not <svg>"), empty when ok.
        std::string error;
        // The declared size, when the file declares one.
        std::optional<float> width;
        std::optional<float> height;
        // The elements of the drawing that the game's art does not use, because rasterisers draw
        // them differently or at a cost (<text>, <image>, <filter>, <use>, <clipPath>...), as
        // written, each once, in the order met; what lies inside one of them is not looked at again.
        std::vector<std::string> undrawn;
        // The drawing's path segments: each of a path's lines, curves and arcs, a polygon's
        // points, four for a rectangle, a circle or an ellipse (eight for a rounded rectangle).
        std::size_t segments = 0;

        bool HasSize() const { return width.has_value() && height.has_value(); }
    };

    static Info Inspect(const std::string& _Text);

    // The problem with a sprite's declared size, if any: none declared, zero, or beyond
    // c_MaxDeclaredSide. Empty when fine.
    static std::string SizeProblem(const Info& _Info);
    // The problem with what the sprite is made of, if any: elements that the game does not draw.
    // Empty when fine.
    static std::string ContentProblem(const Info& _Info);

    // The problem with a sprite's drawing, if any: more than c_MaxSegments. Empty when fine.
    static std::string CostProblem(const Info& _Info);

    // Draws a sprite that passed every other check once (the asset check rasterises it at its
    // declared size); the problem if that fails, empty when it drew.
    using DrawCheck = std::function<std::string(const std::string& _Svg, const Info& _Info)>;

    // Checks every *.svg in _Folder (the assets' Sprites): each that is not a regular file, cannot
    // be read, does not parse, is not an SVG, declares an unusable size, holds elements the game
    // does not draw, draws too much or (with _Draw) cannot be drawn is one asset problem naming
    // the file. Returns how many files had a problem.
    static int CheckFolder(const std::filesystem::path& _Folder, const DrawCheck& _Draw = {});
};
