/*
 * Moves on by at most one sprite per frame, so a long frame slows the loop rather than skipping
 * sprites.
 */
#include "game/fx/SpriteAnim.h"

#include "engine/core/Time.h"

void SpriteAnim::OnEnable() {
    m_LastTime = Time::time();
    m_FrameIndex = 0;
    ShowFrame();
}

void SpriteAnim::Update() {
    if (m_Tuning.m_Sprites.empty()) return;
    if (Time::time() - m_LastTime <= m_Tuning.m_FrameDuration) return;
    m_LastTime = Time::time();
    // With three sprites, index 2 wraps to 0.
    m_FrameIndex = (m_FrameIndex + 1) % static_cast<int>(m_Tuning.m_Sprites.size());
    ShowFrame();
}

void SpriteAnim::ShowFrame() {
    if (m_Tuning.m_Sprites.empty()) return;
    if (SpriteRenderer* renderer = m_SpriteRenderer.Get())
        renderer->SetSprite(m_Tuning.m_Sprites[m_FrameIndex]);
}
