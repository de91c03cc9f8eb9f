/*
 * Turns canvases into draw commands. EmitCanvas refreshes a root canvas and sends a DrawVisitor
 * through its tree; the visitor emits the graphics of each node it is shown and mirrors the walk's
 * clip calls as pushes and pops on the list. Emit repeats this for the active canvases.
 */
#include "engine/ui/UiRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Input.h"
#include "engine/render/DrawList.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTraversal.h"

namespace {
class DrawVisitor final : public UiVisitor {
public:
    explicit DrawVisitor(DrawList& _List) : m_List(_List) {}
    void Visit(RectTransform& _Node, const UiNodeState& _State) override {
        // A fully faded node emits nothing, but the walk still goes on to its children.
        if (_State.group.alpha <= 0.f) return;
        for (const auto& c : _Node.GetGameObject()->Components())
            if (c->IsKind(Component::Kind::GRAPHIC) && c->IsActiveAndEnabled())
                static_cast<Graphic*>(c.get())->Emit(m_List, _State.group.alpha);
    }
    void BeginClip(const Rect& _Clip) override {
        // The walk's clip has a bottom-left origin, so it is flipped by the screen height for the
        // list.
        m_List.PushClip(DrawList::FlipY(_Clip, static_cast<float>(Screen::height())));
    }
    // The walk pairs each BeginClip with an EndClip, which keeps the list's clip stack balanced.
    void EndClip() override { m_List.PopClip(); }

private:
    DrawList& m_List;
};
} // namespace

void UiRenderer::EmitCanvas(Canvas& _Canvas, DrawList& _List) {
    // A canvas moved under another one is drawn as part of that one, not a second time here.
    if (!_Canvas.IsRootCanvas()) return;
    _Canvas.Refresh();
    RectTransform* root = _Canvas.GetRectTransform();
    if (!root) return;
    DrawVisitor visitor(_List);
    UiTraversal::Walk(*root, visitor);
}

void UiRenderer::Emit(DrawList& _List) {
    Canvas::ForEachActiveCanvas([&](Canvas* _Canvas) { EmitCanvas(*_Canvas, _List); });
}
