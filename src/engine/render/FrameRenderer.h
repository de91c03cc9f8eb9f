#pragma once
// FrameRenderer: builds a frame's DrawList. It clears the game area to Camera::main's background,
// runs the world pass (WorldRenderer, order 0), then every registered pass in order (equal
// orders in registration order). Screen-space layers register a pass, e.g. each Canvas in its
// OnEnable (order 100 + sorting order) and removes it in its OnDisable:
//
//     m_PassId = FrameRenderer::AddPass(100 + m_SortingOrder, [this](DrawList& _List) { Emit(_List); });
//     ...
//     FrameRenderer::RemovePass(m_PassId);
#include <functional>
#include <vector>

#include "engine/render/DrawList.h"

class FrameRenderer final {
public:
    using Pass = std::function<void(DrawList&)>;
    static constexpr int c_WorldOrder = 0;

    // Clears _List and fills it with the active scene's frame.
    static void Build(DrawList& _List);
    // Returns an id for RemovePass (never 0).
    static int AddPass(int _Order, Pass _Pass);
    static void RemovePass(int _Id);
    static int PassCount() { return static_cast<int>(s_Passes.size()); }

private:
    struct Entry {
        int id;
        int order;
        Pass pass;
    };
    static inline std::vector<Entry> s_Passes;
    static inline int s_NextId = 1;
};
