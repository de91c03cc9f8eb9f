#include "game/screens/PlayerHeaderView.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

void PlayerHeaderView::SetLevel(const std::string& _LevelStr) {
    if (Text* level = m_LevelText.Get()) level->SetText(_LevelStr);
}

void PlayerHeaderView::SetProgress(float _FillAmount, const std::string& _ProgressStr) {
    if (Image* fill = m_Fill.Get()) fill->SetFillAmount(_FillAmount);
    if (Text* progress = m_ProgressText.Get()) progress->SetText(_ProgressStr);
}
