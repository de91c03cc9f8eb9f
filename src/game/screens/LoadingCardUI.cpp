/*
 * Puts a card's icon, level and name into one row, skipping missing parts; the level arrives as
 * finished text.
 */
#include "game/screens/LoadingCardUI.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

void LoadingCardUI::Init(const Sprite& _Icon, const std::string& _LevelStr, const std::string& _Name) {
    if (Image* icon = m_Icon.Get()) icon->SetSprite(_Icon);
    if (Text* level = m_LevelText.Get()) level->SetText(_LevelStr);
    if (Text* name = m_NameText.Get()) name->SetText(_Name);
}
