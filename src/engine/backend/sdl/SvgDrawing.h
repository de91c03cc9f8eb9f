#pragma once
// SvgDrawing: an SVG sprite parsed once into a drawing (librsvg) and rasterised from that drawing
// at any size (cairo), so that the sizes a sprite is drawn at cost a raster each, never a parse.
//
// librsvg rather than a rasteriser of our own: it is Debian's well-kept SVG renderer, already on
// every desktop the game runs on, it keeps a parsed document to draw at any size (SDL_image's
// loader parses its file again at every size), and its drawing of strokes, joins and gradients
// is the reference the art is checked against. Only the SDL backend sees it; the browser build
// rasterises SVG in the browser behind the same sprite cache.
#include <SDL.h>

#include <memory>
#include <string>

class SvgDrawing final {
public:
    // Parses _Svg (a whole document) into a drawing; null with the reason in _Error when the text
    // is no SVG librsvg can draw. Nothing outside the text is ever loaded: it has no base folder.
    static std::unique_ptr<SvgDrawing> Parse(const std::string& _Svg, std::string& _Error);
    ~SvgDrawing();
    SvgDrawing(const SvgDrawing&) = delete;
    SvgDrawing& operator=(const SvgDrawing&) = delete;

    // The drawing fitted into _Width x _Height (its proportions kept, centred), as a surface of
    // exactly that size in straight (not premultiplied) alpha; null with the reason in _Error.
    SDL_Surface* Rasterize(int _Width, int _Height, std::string& _Error) const;

private:
    struct Handle;
    explicit SvgDrawing(std::unique_ptr<Handle> _Handle);
    std::unique_ptr<Handle> m_Handle;
};
