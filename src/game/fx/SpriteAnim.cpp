#include "game/fx/SpriteAnim.h"

#include "engine/core/Time.h"

void SpriteAnim::OnEnable() {
    m_LastTime = Time::time();
    m_FrameIndex = 0;
    ShowFrame();
}

void SpriteAnim::Update() {
    if (m_Settings.m_Sprites.empty()) return;
    if (Time::time() - m_LastTime <= m_Settings.m_FrameDuration) return;
    m_LastTime = Time::time();
    m_FrameIndex = (m_FrameIndex + 1) % static_cast<int>(m_Settings.m_Sprites.size());
    ShowFrame();
}

void SpriteAnim::ShowFrame() {
    if (m_Settings.m_Sprites.empty()) return;
    if (SpriteRenderer* renderer = m_SpriteRenderer.Get())
        renderer->SetSprite(m_Settings.m_Sprites[m_FrameIndex]);
}
