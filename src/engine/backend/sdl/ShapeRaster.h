#pragma once
// ShapeRaster: the plain maths behind the backend's shapes, kept free of SDL so tests can check
// it: antialiased coverage of rounded rectangles and ellipses (white pixels whose alpha is the
// share of the pixel inside the shape), and the polygon a radial fill shows.
#include <cstdint>
#include <vector>

#include "engine/math/Vec2.h"
#include "engine/render/DrawList.h"

class ShapeRaster final {
public:
    // Distance in pixels from a point to the shape's edge (negative inside), for a shape of
    // _Width x _Height with the point relative to its centre. RECTANGLE and SPRITE act as a
    // rounded rectangle with _Radius 0.
    static float SignedDistance(ShapeKind _Shape, float _Width, float _Height, float _Radius, Vec2 _Point);
    // Coverage of the pixel whose centre is _Point (relative to the shape's centre): 1 well
    // inside, 0 well outside, a ramp one pixel wide across the edge. With _Ring > 0 only the band
    // of that width inside the edge is covered (an outline).
    static float Coverage(ShapeKind _Shape, float _Width, float _Height, float _Radius, float _Ring,
                          Vec2 _Point);
    // RGBA8 pixels, rows top to bottom, of a _Width x _Height raster.
    static std::vector<std::uint8_t> Rasterize(ShapeKind _Shape, int _Width, int _Height, float _Radius,
                                               float _Ring);
    // The shape of _Width x _Height turned by _Degrees (counter-clockwise on screen) about its
    // centre, into a raster of _OutWidth x _OutHeight centred on it: edges stay antialiased
    // where turning a raster would resample them.
    static std::vector<std::uint8_t> RasterizeTurned(ShapeKind _Shape, float _Width, float _Height,
                                                     float _Radius, float _Ring, float _Degrees,
                                                     int _OutWidth, int _OutHeight);

    // The fan of a radial fill over a _Width x _Height rect (y down): the centre first, then
    // points on the rect's edge along the sweep (through every corner it passes). Empty when
    // _Amount <= 0; the whole rect's outline when _Amount >= 1.
    static std::vector<Vec2> RadialFan(float _Width, float _Height, float _Amount, FillOrigin _Origin,
                                       bool _Clockwise);
};
