/*
 * Builds a frame by walking a sorted copy of the passes the scene holds, with the world slotted in
 * among them. A pass added or removed during the walk changes only the scene's own list, so it
 * counts from the next Build on.
 */
#include "engine/render/FrameRenderer.h"

#include <algorithm>

#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/render/WorldRenderer.h"

void FrameRenderer::Build(DrawList& _List) {
    _List.Clear();
    Scene* scene = SceneManager::GetActiveScene();
    if (!scene) return;
    if (const Camera* camera = Camera::main()) _List.SetBackground(camera->GetBackgroundColor());
    // A copy: a pass may add or remove passes (a canvas enabling another) without upsetting this loop.
    Passes& passes = scene->State<Passes>();
    std::vector<Entry> running;
    running.swap(passes.running);
    running = passes.entries;
    std::stable_sort(running.begin(), running.end(),
                     [](const Entry& _A, const Entry& _B) { return _A.order < _B.order; });
    bool worldDone = false;
    for (const Entry& e : running) {
        // Passes with a negative order run before the world: with orders -5, 0 and 100 the world
        // is emitted after -5 and before 0.
        if (!worldDone && e.order >= c_WorldOrder) {
            WorldRenderer::Emit(_List);
            worldDone = true;
        }
        e.pass(_List);
    }
    if (!worldDone) WorldRenderer::Emit(_List);
    // Destroys the copied callbacks and their captures, but keeps the capacity, which the swap
    // hands back for the next frame.
    running.clear();
    passes.running.swap(running);
}

int FrameRenderer::AddPass(Scene& _Scene, int _Order, Pass _Pass) {
    Passes& passes = _Scene.State<Passes>();
    const int id = passes.nextId++;
    passes.entries.push_back({id, _Order, std::move(_Pass)});
    return id;
}

void FrameRenderer::RemovePass(Scene& _Scene, int _Id) {
    std::erase_if(_Scene.State<Passes>().entries, [_Id](const Entry& _E) { return _E.id == _Id; });
}

int FrameRenderer::PassCount(Scene& _Scene) {
    return static_cast<int>(_Scene.State<Passes>().entries.size());
}
