/*
 * Draws the active scene's world through the main camera and does the rectangle arithmetic behind
 * mask clipping. Emit gathers the masks as pixel rectangles, gives them to a WorldDraw and lets
 * the renderers add their commands in drawing order. WorldDraw calls back into VisibleRegions once
 * a sprite needs its mask regions, and that builds them by repeated Subtract.
 */
#include "engine/render/WorldRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Scene.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/WorldDraw.h"

namespace {
bool HasArea(const Rect& _R) {
    return _R.width > 0.f && _R.height > 0.f;
}
} // namespace

// Appends to _Out and keeps what is there, so callers can gather several results; a cut that
// covers _From adds nothing. The strips above and below take the full width and the side ones just
// the rows between, which keeps them disjoint. Cutting the square 4..6 out of 0..10 leaves two
// strips of 10 x 4 and two of 4 x 2.
void WorldRenderer::Subtract(const Rect& _From, const Rect& _Cut, std::vector<Rect>& _Out) {
    if (!HasArea(_From)) return;
    if (!_From.Overlaps(_Cut)) {
        _Out.push_back(_From);
        return;
    }
    const float top = std::max(_From.yMin(), _Cut.yMin());
    const float bottom = std::min(_From.yMax(), _Cut.yMax());
    if (_Cut.yMin() > _From.yMin())
        _Out.push_back(Rect::MinMaxRect(_From.xMin(), _From.yMin(), _From.xMax(), top));
    if (_Cut.yMax() < _From.yMax())
        _Out.push_back(Rect::MinMaxRect(_From.xMin(), bottom, _From.xMax(), _From.yMax()));
    if (_Cut.xMin() > _From.xMin()) _Out.push_back(Rect::MinMaxRect(_From.xMin(), top, _Cut.xMin(), bottom));
    if (_Cut.xMax() < _From.xMax()) _Out.push_back(Rect::MinMaxRect(_Cut.xMax(), top, _From.xMax(), bottom));
}

std::vector<Rect> WorldRenderer::VisibleRegions(SpriteMaskInteraction _Interaction,
                                                const std::vector<Rect>& _Masks, const Rect& _Screen) {
    std::vector<Rect> out;
    if (_Interaction == SpriteMaskInteraction::NONE) {
        if (HasArea(_Screen)) out.push_back(_Screen);
        return out;
    }
    if (_Interaction == SpriteMaskInteraction::VISIBLE_OUTSIDE_MASK) {
        // Starts from the whole screen, and each mask cuts the pieces left by those before it, so
        // overlapping masks need no special care. Without masks the whole screen stays, whereas
        // the inside case below then yields nothing.
        if (HasArea(_Screen)) out.push_back(_Screen);
        for (const Rect& mask : _Masks) {
            std::vector<Rect> next;
            for (const Rect& r : out)
                Subtract(r, mask, next);
            out.swap(next);
        }
        return out;
    }
    // Inside: each mask adds the part of it no earlier mask covered, so pieces never overlap
    // (an overlap would draw a translucent sprite twice there).
    for (const Rect& mask : _Masks) {
        std::vector<Rect> pieces;
        const Rect onScreen = DrawList::Intersect(mask, _Screen);
        if (HasArea(onScreen)) pieces.push_back(onScreen);
        // Masks spanning x 0..10 and 5..15 on the same rows give 0..10 and 10..15. This mask's
        // pieces join out after the loop, so it is compared with earlier masks alone.
        for (const Rect& earlier : out) {
            std::vector<Rect> next;
            for (const Rect& p : pieces)
                Subtract(p, earlier, next);
            pieces.swap(next);
        }
        out.insert(out.end(), pieces.begin(), pieces.end());
    }
    return out;
}

void WorldRenderer::Emit(DrawList& _List) {
    Scene* scene = SceneManager::GetActiveScene();
    const Camera* camera = Camera::main();
    if (!scene || !camera) return;
    const float height = static_cast<float>(Screen::height());
    const Rect screen{0.f, 0.f, static_cast<float>(Screen::width()), height};

    std::vector<Rect> masks;
    for (const SpriteMask* m : scene->Live<SpriteMask>()) {
        if (m->IsDestroyed()) continue;
        const Rect w = m->WorldRect();
        // World y grows upward, so yMax is the top edge; once flipped through height, a holds the
        // smaller pixel y as MinMaxRect expects.
        const Vec3 a = camera->WorldToScreenPoint({w.xMin(), w.yMax(), 0.f});
        const Vec3 b = camera->WorldToScreenPoint({w.xMax(), w.yMin(), 0.f});
        // Whole pixels, so the inside and outside regions tile the screen exactly.
        const Rect px = Rect::MinMaxRect(std::round(a.x), std::round(height - a.y), std::round(b.x),
                                         std::round(height - b.y));
        // Rounding can leave a thin mask with no width: 10.1 to 10.4 becomes 10 to 10.
        if (HasArea(px)) masks.push_back(px);
    }

    // Emit runs no game code, so the list holds still while it is walked.
    const std::vector<Renderer*>& renderers = Renderer::InDrawingOrder(*scene);
    WorldDraw draw(_List, *camera, screen, std::move(masks));
    for (const Renderer* r : renderers)
        if (!r->IsDestroyed()) r->Emit(draw);
}
