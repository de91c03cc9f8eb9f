#pragma once
// UiRenderer: draws canvases into the frame's DrawList.
//
// For the backend: nothing to call. Every enabled root Canvas registers itself as a FrameRenderer
// pass (order Canvas::c_PassOrderBase + its sort order, so above the world), and that pass calls
// EmitCanvas. FrameRenderer::Build therefore contains the UI. Emit(DrawList&) draws all canvases
// without the world, for tests and tools.
//
// A canvas is drawn in hierarchy order (see UiTraversal): each graphic with the alpha its canvas
// groups leave, RectMasks as pushed clip rects around their children.
class Canvas;
class DrawList;

class UiRenderer final {
public:
    static void EmitCanvas(Canvas& _Canvas, DrawList& _List);
    static void Emit(DrawList& _List);
};
