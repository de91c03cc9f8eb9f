#pragma once
// SvgFile: what an SVG sprite declares about itself, read without drawing it: that it is a whole
// XML document whose root is <svg>, and the size it declares (width and height, else its
// viewBox), in pixels at 96 per inch as the rasteriser counts them. The sprite cache takes the
// proportions from here rather than from a trial raster at the declared size, which for a file
// declaring 20000 x 20000 cost seconds and gigabytes; the asset check names bad files with it,
// and with the elements in it that the rasteriser leaves out of the picture.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

class SvgFile final {
public:
    // Sides beyond this are no sane sprite: they are named by the asset check and capped when drawn.
    static constexpr float c_MaxDeclaredSide = 4096.f;

    struct Info {
        bool ok = false;
        // Why the text is no usable SVG ("line 3, column 7: mismatched tag", "the root element is
        // <html>, not <svg>"), empty when ok.
        std::string error;
        // The declared size, when the file declares one.
        std::optional<float> width;
        std::optional<float> height;
        // The elements of the drawing that the rasteriser skips or draws without their effect
        // (<text>, <image>, <filter>, <use>, <clipPath>...), as written, each once, in the order
        // met; what lies inside one of them is not looked at again.
        std::vector<std::string> undrawn;

        bool HasSize() const { return width.has_value() && height.has_value(); }
    };

    static Info Inspect(const std::string& _Text);

    // The problem with a sprite's declared size, if any: none declared, zero, or beyond
    // c_MaxDeclaredSide. Empty when fine.
    static std::string SizeProblem(const Info& _Info);
    // The problem with what the sprite is made of, if any: elements that the game does not draw.
    // Empty when fine.
    static std::string ContentProblem(const Info& _Info);

    // Checks every *.svg in _Folder (the assets' Sprites): each that is not a regular file, cannot
    // be read, does not parse, is not an SVG, declares an unusable size or holds elements the game
    // does not draw is one asset problem naming the file. Returns how many files had a problem.
    static int CheckFolder(const std::filesystem::path& _Folder);
};
