/*
 * Keeps each enlisted renderer's m_LiveIndex equal to its slot in the scene's list, so that one
 * can leave without a search; sorting the list in place therefore has to renumber it.
 */
#include "engine/render/Renderer.h"

#include <algorithm>

#include "engine/core/Scene.h"

void Renderer::Enlist(Scene& _Scene) {
    std::vector<Renderer*>& live = _Scene.Live<Renderer>();
    m_LiveIndex = live.size();
    live.push_back(this);
}

void Renderer::Delist(Scene& _Scene) {
    std::vector<Renderer*>& live = _Scene.Live<Renderer>();
    // Only a list reordered behind the renderers' backs would need the search.
    if (m_LiveIndex >= live.size() || live[m_LiveIndex] != this) {
        const auto it = std::find(live.begin(), live.end(), this);
        if (it == live.end()) return;
        m_LiveIndex = static_cast<std::size_t>(it - live.begin());
    }
    Renderer* last = live.back();
    // If this renderer is itself the last, both writes change nothing and pop_back removes it.
    live[m_LiveIndex] = last;
    last->m_LiveIndex = m_LiveIndex;
    live.pop_back();
}

const std::vector<Renderer*>& Renderer::InDrawingOrder(Scene& _Scene) {
    std::vector<Renderer*>& live = _Scene.Live<Renderer>();
    std::sort(live.begin(), live.end(), [](const Renderer* _A, const Renderer* _B) {
        if (_A->GetSortingOrder() != _B->GetSortingOrder())
            return _A->GetSortingOrder() < _B->GetSortingOrder();
        // The tie-break is needed: std::sort is not stable, and Delist's swaps shuffle the list.
        return _A->GetInstanceID() < _B->GetInstanceID(); // creation order
    });
    for (std::size_t i = 0; i < live.size(); ++i)
        live[i]->m_LiveIndex = i;
    return live;
}
