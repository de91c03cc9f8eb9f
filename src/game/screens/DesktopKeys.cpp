#include "game/screens/DesktopKeys.h"

#include "engine/platform/Input.h"
#include "engine/ui/Button.h"
#include "game/cards/CardManager.h"

void DesktopKeys::Update() {
    if (m_WasEditing || Input::IsTextInputActive()) return;
    if (Input::GetKeyDown(KeyCode::ESCAPE)) OnEscape();
    if (Input::GetKeyDown(KeyCode::RETURN)) OnReturn();
}

void DesktopKeys::LateUpdate() {
    m_WasEditing = Input::IsTextInputActive();
}

void DesktopKeys::OnEscape() {
    if (Button* button = Button::FindForKey(KeyCode::ESCAPE)) {
        button->Press();
        return;
    }
    // Choosing a slot has no button of its own to back out with yet; a tap backs out by leaving
    // the panel or opening another card.
    if (CardManager* cards = m_Cards.Get(); cards && cards->IsEquipingCard()) cards->CancelEquipCard();
}

void DesktopKeys::OnReturn() {
    if (Button* button = Button::FindForKey(KeyCode::RETURN)) button->Press();
}
