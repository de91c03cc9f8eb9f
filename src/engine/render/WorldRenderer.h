#pragma once
// WorldRenderer: the world's part of a frame. It takes the playing scene's enabled Renderers,
// orders them by sorting order (equal orders in creation order) and has each emit its commands
// through a WorldDraw, which maps world units to pixels through Camera::main and applies the
// pose of the nearest Animator above each renderer.
//
// Masks are done with clip rectangles: the union of the scene's SpriteMask rectangles (in whole
// pixels) is cut into disjoint rectangles, and so is its complement on the screen. A renderer
// visible inside (outside) the mask is emitted once per such rectangle it overlaps, clipped to
// it. The two sets tile the screen exactly, so inside and outside halves of a sprite meet
// without a gap or an overlap. Rects are enough because masks are axis-aligned.
#include <vector>

#include "engine/math/Rect.h"
#include "engine/render/DrawList.h"
#include "engine/render/SpriteMask.h"

class WorldRenderer final {
public:
    static void Emit(DrawList& _List);

    // The disjoint rectangles (top-left pixels) a renderer with _Interaction may draw in, given the
    // masks' pixel rectangles, on _Screen. NONE gives the screen itself.
    static std::vector<Rect> VisibleRegions(SpriteMaskInteraction _Interaction,
                                            const std::vector<Rect>& _Masks, const Rect& _Screen);
    // _From minus _Cut, as up to four disjoint rectangles.
    static void Subtract(const Rect& _From, const Rect& _Cut, std::vector<Rect>& _Out);
};
