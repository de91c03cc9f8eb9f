/*
 * Fills and empties the parts of the one shared popup, passing over a part whose reference is
 * empty.
 */
#include "game/progression/InfoPopup.h"

#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"

void InfoPopup::ClearContent() {
    if (GameObject* content = m_ContentObject.Get()) Object::Destroy(content);
    // Cleared here so that GetContent gives null even when SetContent then fails.
    m_ContentObject = nullptr;
    m_ContentTr = nullptr;
}

void InfoPopup::EnableHeader(bool _Enable) {
    if (GameObject* header = m_HeaderContainer.Get()) header->SetActive(_Enable);
}

void InfoPopup::SetHeaderText(const std::string& _Header) {
    if (Text* header = m_HeaderText.Get()) header->SetText(RichText::Escape(_Header));
}

void InfoPopup::OnOkButton() {
    Hide();
}
