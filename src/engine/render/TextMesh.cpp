#include "engine/render/TextMesh.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/render/TextMetrics.h"
#include "engine/render/WorldDraw.h"

void TextMesh::Emit(WorldDraw& _Draw) const {
    if (m_Text.empty()) return;
    const WorldPose pose = _Draw.Pose(*GetTransform());
    const float fontPx = m_CharacterSize * std::fabs(pose.scale.y) * _Draw.PixelsPerUnit();
    if (!(fontPx >= 1.f)) return;
    TextCommand c;
    c.runs.push_back({m_Text, pose.Apply(m_Color)});
    c.fontSize = fontPx;
    c.bold = m_Bold;
    c.alignment = m_Anchor;
    c.rotation = pose.rotation;
    c.outlineWidth = m_OutlineWidth * fontPx;
    c.outlineColor = pose.Apply(m_OutlineColor);
    // The box only has to hold the text roughly: the alignment pins the text to the anchor
    // edge, so a measure that differs a little from the real font moves nothing.
    const Vec2 size = TextMetrics::Get().Measure(m_Text, fontPx, m_Bold) + Vec2(2.f, 2.f);
    const Vec2 at = _Draw.ToPixels(pose.position);
    const int a = static_cast<int>(m_Anchor);
    const float fx = (a % 3) * 0.5f, fy = (a / 3) * 0.5f; // 0 left/top, 0.5 centre, 1 right/bottom
    c.rect = {at.x - size.x * fx, at.y - size.y * fy, size.x, size.y};
    c.pivot = {fx, fy};
    _Draw.AddText(std::move(c));
}
