#include "engine/render/Renderer.h"

#include "engine/core/Scene.h"

void Renderer::Enlist(Scene& _Scene) {
    _Scene.Live<Renderer>().push_back(this);
}

void Renderer::Delist(Scene& _Scene) {
    std::erase(_Scene.Live<Renderer>(), this);
}
