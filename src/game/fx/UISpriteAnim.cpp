#include "game/fx/UISpriteAnim.h"

void UISpriteAnim::OnEnable() {
    if (m_Tuning.m_PlayOnEnable) Play();
}

void UISpriteAnim::Play() {
    StartTask(Frames());
}

void UISpriteAnim::Stop() {
    StopAllTasks();
}

TimedTask UISpriteAnim::Frames() {
    const int count = static_cast<int>(m_Tuning.m_Frames.size());
    // Nothing to show: a looping sequence of no frames would otherwise show a frame that is not
    // there.
    if (count == 0) co_return;
    const float frameTime = m_Tuning.m_Duration / static_cast<float>(count);
    int i = 0;
    while (true) {
        if (i >= count) {
            if (!m_Tuning.m_Loop) co_return;
            i = 0;
        }
        if (Image* image = m_Image.Get()) image->SetSprite(m_Tuning.m_Frames[i]);
        co_await WaitForSecondsRealtime(frameTime);
        ++i;
    }
}
