#pragma once
// Selectable: the shared part of Button, Toggle and InputField: an interactable flag (off here or
// in any canvas group above disables the widget), and a target graphic tinted for the normal,
// pressed and disabled states. Pressed means the pointer went down on the widget, is still held
// and is over it; sliding off shows the normal state again (and releasing there is no click).
#include <string>
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerHandler.h"

enum class SelectionState { NORMAL, PRESSED, DISABLED };

class Selectable : public Component, public PointerHandler {
public:
    // This widget's own flag.
    bool GetInteractable() const { return m_Interactable; }
    void SetInteractable(bool _Interactable);
    // The flag and every canvas group above agree.
    bool IsInteractable() const;

    // The graphic that shows the state; the first Graphic on the object unless set.
    Graphic* GetTargetGraphic() const { return m_TargetGraphic.Get(); }
    void SetTargetGraphic(Graphic* _Graphic);
    void SetColors(const Color& _Normal, const Color& _Pressed, const Color& _Disabled);
    const Color& GetNormalColor() const { return m_NormalColor; }
    const Color& GetPressedColor() const { return m_PressedColor; }
    const Color& GetDisabledColor() const { return m_DisabledColor; }

    SelectionState GetState() const;

    // What this control does, in a word that automation (the autoplay bot, tests) finds it by:
    // "play", "close". Not its label, which is the players' and changes with their language; not
    // its object's name, which is the hierarchy's, repeats across screens ("Label", "Button") and
    // changes with the layout. The id changes only when the control's meaning does. Empty unless
    // the screen's builder gives one; controls that mean the same share it (every popup's "close").
    const std::string& GetAutomationId() const { return m_AutomationId; }
    void SetAutomationId(std::string _Id) { m_AutomationId = std::move(_Id); }

    unsigned HandledPointerEvents() const override { return PointerEvent::DOWN | PointerEvent::UP; }
    void OnPointerDown(const PointerEventData& _Data) override;
    void OnPointerUp(const PointerEventData& _Data) override;

protected:
    void Awake() override;
    void OnDisable() override;
    void LateUpdate() override;
    // Writes the state's tint to the target graphic.
    void ApplyTint();

private:
    bool m_Interactable = true;
    bool m_IsPointerDown = false;
    Ref<Graphic> m_TargetGraphic;
    bool m_TargetChosen = false; // set explicitly, even to none
    Color m_NormalColor = Color::white();
    Color m_PressedColor{0.78f, 0.78f, 0.78f, 1.f};
    Color m_DisabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    std::string m_AutomationId;
};
