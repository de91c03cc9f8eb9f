#pragma once
// WorldRenderer: the world's part of a frame. It collects every active SpriteRenderer, TextMesh
// and ParticleEffect of the active scene, orders them by sorting order (equal orders in creation
// order), applies the pose of the nearest Animator above each renderer, converts world units to
// pixels through Camera::main and appends the commands to the DrawList.
//
// Masks are done with clip rectangles: the union of the scene's SpriteMask rectangles (in whole
// pixels) is cut into disjoint rectangles, and so is its complement on the screen. A renderer
// visible inside (outside) the mask is emitted once per such rectangle it overlaps, clipped to
// it. The two sets tile the screen exactly, so inside and outside halves of a sprite meet
// without a gap or an overlap. Rects are enough because masks are axis-aligned.
#include <vector>

#include "engine/math/Rect.h"
#include "engine/render/DrawList.h"
#include "engine/render/SpriteRenderer.h"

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
