#pragma once
// DesktopKeys: the keys a desktop player expects. Esc presses the button bound to it that a tap
// would reach: the top popup's Close (or its one answer), the pause button in a match, Resume on
// the pause; with none, it backs out of choosing a deck slot for a card. Enter presses the top
// popup's main button. Nothing a key does is something a tap could not do at that moment (see
// Button::FindForKey); while a text field is being edited the keys are the field's.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

class CardManager;

class DesktopKeys final : public Component {
public:
    // Handed by the scene builder: the collection whose slot choice Esc backs out of.
    Ref<CardManager> m_Cards;

protected:
    void Update() override;
    void LateUpdate() override;

private:
    void OnEscape();
    void OnReturn();

    // A field was being edited when last frame ended: this frame's Enter is the one that ends
    // the edit, not one for a button.
    bool m_WasEditing = false;
};
