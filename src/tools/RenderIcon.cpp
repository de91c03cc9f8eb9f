// lb_render_icon SVG SIZE OUT.png: the game's icon rasterised at SIZE x SIZE pixels, the way the
// game draws its own art (SvgDrawing), for the PNG icons a desktop installs beside the SVG one.
// A raster that shows nothing is refused, so a broken icon stops the build instead of shipping.
#include <SDL.h>
#include <SDL_image.h>

#include <charconv>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "engine/backend/sdl/SvgDrawing.h"

namespace {
constexpr int c_MinSize = 8;
constexpr int c_MaxSize = 1024;

int Fail(const std::string& _Why) {
    std::fprintf(stderr, "lb_render_icon: %s\n", _Why.c_str());
    return 1;
}

// How many pixels of the raster are fully opaque.
long long OpaquePixels(SDL_Surface* _Surface) {
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(_Surface, SDL_PIXELFORMAT_RGBA32, 0);
    if (!rgba) return 0;
    long long opaque = 0;
    for (int y = 0; y < rgba->h; ++y) {
        const auto* row = static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch;
        for (int x = 0; x < rgba->w; ++x)
            if (row[4 * x + 3] == 255) ++opaque;
    }
    SDL_FreeSurface(rgba);
    return opaque;
}
} // namespace

int main(int argc, char** argv) {
    if (argc != 4) return Fail("usage: lb_render_icon SVG SIZE OUT.png");
    const std::string svg = argv[1];
    const std::string sizeText = argv[2];
    const std::filesystem::path out = argv[3];
    int size = 0;
    const auto [end, ec] = std::from_chars(sizeText.data(), sizeText.data() + sizeText.size(), size);
    if (ec != std::errc() || end != sizeText.data() + sizeText.size() || size < c_MinSize || size > c_MaxSize)
        return Fail("SIZE must be a whole number of pixels from " + std::to_string(c_MinSize) + " to " +
                    std::to_string(c_MaxSize) + ", not \"" + sizeText + "\"");

    std::ifstream file(svg, std::ios::binary);
    if (!file) return Fail("cannot read " + svg);
    std::stringstream text;
    text << file.rdbuf();
    std::string problem;
    const std::unique_ptr<SvgDrawing> drawing = SvgDrawing::Parse(text.str(), problem);
    SDL_Surface* raster = drawing ? drawing->Rasterize(size, size, problem) : nullptr;
    if (!raster) return Fail(svg + " is not an SVG drawing the game can draw (" + problem + ")");
    // The icon fills most of its square; a raster with under a quarter of it opaque lost its drawing.
    if (OpaquePixels(raster) * 4 < static_cast<long long>(size) * size) {
        SDL_FreeSurface(raster);
        return Fail(svg + " rasterised at " + sizeText + " px shows almost nothing");
    }
    std::error_code made;
    std::filesystem::create_directories(out.parent_path(), made);
    const int saved = IMG_SavePNG(raster, out.c_str());
    SDL_FreeSurface(raster);
    if (saved != 0) return Fail("cannot write " + out.string() + " (" + IMG_GetError() + ")");
    return 0;
}
