#pragma once
// FrameRenderer: builds a frame's DrawList from the playing scene. It clears the game area to
// Camera::main's background, runs the world pass (WorldRenderer, order 0), then every pass the
// scene has registered, in order (equal orders in registration order). Passes belong to a scene
// and go with it. Screen-space layers register one, e.g. each Canvas when it is enabled (order
// 100 + sorting order) and remove it when it is disabled:
//
//     m_PassId = FrameRenderer::AddPass(_Scene, 100 + m_SortingOrder, [this](DrawList& _List) { ... });
//     ...
//     FrameRenderer::RemovePass(_Scene, m_PassId);
#include <functional>
#include <vector>

#include "engine/render/DrawList.h"

class Scene;

class FrameRenderer final {
public:
    using Pass = std::function<void(DrawList&)>;
    static constexpr int c_WorldOrder = 0;

    // Clears _List and fills it with the playing scene's frame (nothing without one).
    static void Build(DrawList& _List);
    // Returns an id for RemovePass (never 0).
    static int AddPass(Scene& _Scene, int _Order, Pass _Pass);
    static void RemovePass(Scene& _Scene, int _Id);
    static int PassCount(Scene& _Scene);

private:
    struct Entry {
        int id;
        int order;
        Pass pass;
    };
    struct Passes {
        std::vector<Entry> entries;
        std::vector<Entry> running; // the copy a frame walks, kept to reuse its memory
        int nextId = 1;
    };
};
