#include "engine/render/FrameRenderer.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/render/WorldRenderer.h"

void FrameRenderer::Build(DrawList& _List) {
    _List.Clear();
    if (const Camera* camera = Camera::main()) _List.SetBackground(camera->GetBackgroundColor());
    // A copy: a pass may add or remove passes (a canvas enabling another) without upsetting this loop.
    std::vector<Entry> passes = s_Passes;
    std::stable_sort(passes.begin(), passes.end(),
                     [](const Entry& _A, const Entry& _B) { return _A.order < _B.order; });
    bool worldDone = false;
    for (const Entry& e : passes) {
        if (!worldDone && e.order >= c_WorldOrder) {
            WorldRenderer::Emit(_List);
            worldDone = true;
        }
        e.pass(_List);
    }
    if (!worldDone) WorldRenderer::Emit(_List);
}

int FrameRenderer::AddPass(int _Order, Pass _Pass) {
    const int id = s_NextId++;
    s_Passes.push_back({id, _Order, std::move(_Pass)});
    return id;
}

void FrameRenderer::RemovePass(int _Id) {
    std::erase_if(s_Passes, [_Id](const Entry& _E) { return _E.id == _Id; });
}
