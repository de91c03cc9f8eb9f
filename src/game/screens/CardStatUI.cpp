/*
 * Init writes the name and icon, Refresh only the value, so a level change needs no new line.
 */
#include "game/screens/CardStatUI.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

void CardStatUI::Init(const std::string& _NameStr, const Sprite& _Icon) {
    if (Text* name = m_NameText.Get()) name->SetText(_NameStr);
    if (Image* icon = m_Icon.Get()) icon->SetSprite(_Icon);
}

void CardStatUI::Refresh(const std::string& _ValueStr) {
    if (Text* value = m_ValueText.Get()) value->SetText(_ValueStr);
}
