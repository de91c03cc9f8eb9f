/*
 * Collects a frame's draw commands, dropping those that could show nothing. Both command types
 * pass through ResolveClip, which stores the final clip in the command, so later pushes and pops
 * do not affect it. The convenience overloads build a command and hand it to the same checks.
 */
#include "engine/render/DrawList.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace {
bool HasArea(const Rect& _Rect) {
    return _Rect.width > 0.f && _Rect.height > 0.f;
}
} // namespace

void DrawList::Clear() {
    m_Commands.clear();
    m_ClipStack.clear();
    m_Background = Color::black();
}

Rect DrawList::Intersect(const Rect& _A, const Rect& _B) {
    const float x0 = std::max(_A.xMin(), _B.xMin());
    const float y0 = std::max(_A.yMin(), _B.yMin());
    const float x1 = std::min(_A.xMax(), _B.xMax());
    const float y1 = std::min(_A.yMax(), _B.yMax());
    // Rects that merely touch count as apart: spans 0 to 10 and 10 to 20 give x1 equal to x0.
    if (x1 <= x0 || y1 <= y0) return {_A.x, _A.y, 0.f, 0.f};
    return Rect::MinMaxRect(x0, y0, x1, y1);
}

bool DrawList::ResolveClip(std::optional<Rect>& _Clip) const {
    // The top of the stack is enough, as PushClip has already intersected it with those below.
    if (!m_ClipStack.empty()) _Clip = _Clip ? Intersect(*_Clip, m_ClipStack.back()) : m_ClipStack.back();
    return !_Clip || HasArea(*_Clip);
}

void DrawList::AddSprite(SpriteCommand _Command) {
    // A plain shape with a transparent fill is still kept if its outline shows; a sprite's outline
    // does not count.
    const bool outlined =
        _Command.shape != ShapeKind::SPRITE && _Command.outlineWidth > 0.f && _Command.outlineColor.a > 0.f;
    if (!HasArea(_Command.rect) || (_Command.color.a <= 0.f && !outlined)) return;
    if (_Command.fill.method != FillMethod::NONE && _Command.fill.amount <= 0.f) return;
    if (_Command.shape == ShapeKind::SPRITE && _Command.sprite.empty()) return;
    if (!ResolveClip(_Command.clip)) return;
    m_Commands.emplace_back(std::move(_Command));
}

void DrawList::AddShape(ShapeKind _Shape, const Rect& _Rect, const Color& _Color, float _CornerRadius) {
    SpriteCommand c;
    c.shape = _Shape;
    c.rect = _Rect;
    c.color = _Color;
    c.cornerRadius = _CornerRadius;
    AddSprite(std::move(c));
}

void DrawList::AddText(TextCommand _Command) {
    if (!HasArea(_Command.rect) || _Command.fontSize <= 0.f) return;
    // Empty runs go first, so an opaque colour on a run without text cannot make the command count
    // as visible.
    std::erase_if(_Command.runs, [](const TextRun& _Run) { return _Run.text.empty(); });
    const bool visible = std::any_of(_Command.runs.begin(), _Command.runs.end(),
                                     [](const TextRun& _Run) { return _Run.color.a > 0.f; });
    if (!visible) return;
    if (!ResolveClip(_Command.clip)) return;
    m_Commands.emplace_back(std::move(_Command));
}

void DrawList::AddText(std::string _Utf8, const Rect& _Rect, float _FontSize, const Color& _Color,
                       TextAlign _Alignment) {
    TextCommand c;
    c.runs.push_back({std::move(_Utf8), _Color});
    c.rect = _Rect;
    c.fontSize = _FontSize;
    c.alignment = _Alignment;
    AddText(std::move(c));
}

void DrawList::PushClip(const Rect& _Rect) {
    // Pushing x 0 to 100 and then 50 to 150 stores 50 to 100; popping brings back 0 to 100 with
    // nothing to recompute.
    m_ClipStack.push_back(m_ClipStack.empty() ? _Rect : Intersect(_Rect, m_ClipStack.back()));
}

void DrawList::PopClip() {
    if (m_ClipStack.empty()) {
        Log::Warning("DrawList: PopClip without a matching PushClip");
        return;
    }
    m_ClipStack.pop_back();
}

std::optional<Rect> DrawList::CurrentClip() const {
    if (m_ClipStack.empty()) return std::nullopt;
    return m_ClipStack.back();
}
