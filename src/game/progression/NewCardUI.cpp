/*
 * Puts a card's icon and name into the popup's content, escaping markup in the name.
 */
#include "game/progression/NewCardUI.h"

#include "engine/ui/Image.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"

void NewCardUI::Init(const std::string& _Name, const Sprite& _Icon) {
    if (Text* name = m_NameText.Get()) name->SetText(RichText::Escape(_Name));
    if (Image* icon = m_Icon.Get()) icon->SetSprite(_Icon);
}
