#pragma once
// Renderer: the base of everything drawn in the world (sprites, text meshes, particles, and
// whatever the game adds). The scene keeps a list of its renderers that are enabled on active
// objects; each frame the world renderer draws them by ascending sorting order, equal orders in
// creation order, each appending its commands through Emit. A new drawable derives from this and
// touches nothing else in the engine.
#include <cstddef>
#include <vector>

#include "engine/core/Component.h"

class WorldDraw;

class Renderer : public Component {
public:
    int GetSortingOrder() const { return m_SortingOrder; }
    void SetSortingOrder(int _Order) { m_SortingOrder = _Order; }

    // Appends what this renderer shows this frame. Called once per frame, in drawing order, while
    // the renderer is enabled on an active object; _Draw gives the camera's mapping to pixels and
    // the pose an animator above gives the look (see WorldDraw).
    virtual void Emit(WorldDraw& _Draw) const = 0;

    // The scene's enlisted renderers sorted into drawing order, in place: by sorting order, equal
    // orders in creation order. Nothing is allocated in a steady frame.
    static const std::vector<Renderer*>& InDrawingOrder(Scene& _Scene);

protected:
    Renderer() { m_NeedsUpdate = false; }

private:
    // The list's order is free (drawing sorts it), so a renderer leaves it by taking the last
    // one's place: hit effects come and go by the dozen each second among hundreds of sprites.
    void Enlist(Scene& _Scene) final;
    void Delist(Scene& _Scene) final;

    int m_SortingOrder = 0;
    std::size_t m_LiveIndex = 0; // where it stands in the scene's list while enlisted
};
