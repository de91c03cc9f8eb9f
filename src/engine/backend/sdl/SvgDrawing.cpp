/*
 * Turns SVG text into pixels in two steps: Parse has librsvg build a document handle once, and
 * Rasterize draws that handle through cairo into a fresh SDL surface of the asked size. The
 * surface's own memory is cairo's target, so no copy is made between them, and Unpremultiply then
 * converts the pixels in place. Failures come back as null with a reason in the caller's string.
 */
#include "engine/backend/sdl/SvgDrawing.h"

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <cstdint>

namespace {
// librsvg's reasons, freed.
std::string TakeError(GError* _Error, const char* _Otherwise) {
    if (!_Error) return _Otherwise;
    std::string text = _Error->message ? _Error->message : _Otherwise;
    g_error_free(_Error);
    return text;
}

// cairo keeps colours premultiplied by alpha; the atlas and the grey pass want them straight.
void Unpremultiply(SDL_Surface* _Surface) {
    for (int y = 0; y < _Surface->h; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(_Surface->pixels) +
                                                     static_cast<std::ptrdiff_t>(y) * _Surface->pitch);
        for (int x = 0; x < _Surface->w; ++x) {
            const std::uint32_t p = row[x];
            const std::uint32_t a = p >> 24;
            // Alpha 0 would divide by zero, and at 255 both forms are equal.
            if (a == 0 || a == 255) continue;
            auto channel = [&](int _Shift) {
                return ((((p >> _Shift) & 0xFFu) * 255u + a / 2) / a) << _Shift;
            };
            row[x] = (a << 24) | channel(16) | channel(8) | channel(0);
        }
    }
}
} // namespace

struct SvgDrawing::Handle {
    RsvgHandle* rsvg = nullptr;
    ~Handle() {
        if (rsvg) g_object_unref(rsvg);
    }
};

SvgDrawing::SvgDrawing(std::unique_ptr<Handle> _Handle) : m_Handle(std::move(_Handle)) {}
// Defined here because unique_ptr needs the complete Handle to delete it.
SvgDrawing::~SvgDrawing() = default;

std::unique_ptr<SvgDrawing> SvgDrawing::Parse(const std::string& _Svg, std::string& _Error) {
    GError* error = nullptr;
    auto handle = std::make_unique<Handle>();
    handle->rsvg =
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(_Svg.data()), _Svg.size(), &error);
    if (!handle->rsvg) {
        _Error = TakeError(error, "librsvg cannot read it");
        return nullptr;
    }
    if (error) g_error_free(error);
    // Lengths in inches or millimetres count 96 pixels an inch, as the sprite's declaration is read.
    rsvg_handle_set_dpi(handle->rsvg, 96.0);
    // The constructor is private, so make_unique could not call it.
    return std::unique_ptr<SvgDrawing>(new SvgDrawing(std::move(handle)));
}

SDL_Surface* SvgDrawing::Rasterize(int _Width, int _Height, std::string& _Error) const {
    if (_Width <= 0 || _Height <= 0) {
        _Error = "no pixels to draw into";
        return nullptr;
    }
    // ARGB8888 is a 32-bit word of A, R, G, B from the top byte down in the machine's own order,
    // which is cairo's ARGB32: cairo draws straight into the surface's pixels.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, _Width, _Height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) {
        _Error = SDL_GetError();
        return nullptr;
    }
    if (surface->pitch != cairo_format_stride_for_width(CAIRO_FORMAT_ARGB32, _Width)) {
        SDL_FreeSurface(surface);
        _Error = "the raster's rows do not suit cairo";
        return nullptr;
    }
    SDL_memset(surface->pixels, 0, static_cast<std::size_t>(surface->pitch) * _Height);
    cairo_surface_t* target = cairo_image_surface_create_for_data(
        static_cast<unsigned char*>(surface->pixels), CAIRO_FORMAT_ARGB32, _Width, _Height, surface->pitch);
    cairo_t* cr = cairo_create(target);
    const RsvgRectangle viewport{0.0, 0.0, static_cast<double>(_Width), static_cast<double>(_Height)};
    GError* error = nullptr;
    const bool drawn = rsvg_handle_render_document(m_Handle->rsvg, cr, &viewport, &error) != FALSE;
    const cairo_status_t status = cairo_status(cr);
    cairo_destroy(cr);
    // Drawing still pending in cairo must reach the pixels before Unpremultiply reads them. The
    // target goes before the surface is freed, since it only borrows that memory.
    cairo_surface_flush(target);
    cairo_surface_destroy(target);
    if (!drawn || status != CAIRO_STATUS_SUCCESS) {
        SDL_FreeSurface(surface);
        _Error =
            drawn ? std::string(cairo_status_to_string(status)) : TakeError(error, "librsvg cannot draw it");
        return nullptr;
    }
    if (error) g_error_free(error);
    Unpremultiply(surface);
    return surface;
}
