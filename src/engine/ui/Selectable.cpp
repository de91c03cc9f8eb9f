/*
 * Works out a control's state on demand and shows it as a tint on one graphic. The pointer
 * handlers only record whether a press is held; GetState combines that with the interactable flags
 * and the event system, and ApplyTint writes the matching colour. Canvas groups and the pointer's
 * position can change without a call here, so LateUpdate applies the tint again every frame.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"

void Selectable::SetInteractable(bool _Interactable) {
    m_Interactable = _Interactable;
    ApplyTint();
}

bool Selectable::IsInteractable() const {
    return m_Interactable && CanvasGroup::Resolve(GetTransform()).interactable;
}

void Selectable::SetTargetGraphic(Graphic* _Graphic) {
    // The old graphic would otherwise keep its last tint, as this control no longer writes to it.
    if (Graphic* old = m_TargetGraphic.Get(); old && old != _Graphic) old->SetTint(Color::white());
    m_TargetGraphic = _Graphic;
    // Set for null too, which stops ApplyTint from looking up a default.
    m_TargetChosen = true;
    ApplyTint();
}

void Selectable::SetColors(const Color& _Normal, const Color& _Pressed, const Color& _Disabled) {
    m_NormalColor = _Normal;
    m_PressedColor = _Pressed;
    m_DisabledColor = _Disabled;
    ApplyTint();
}

SelectionState Selectable::GetState() const {
    if (!IsInteractable()) return SelectionState::DISABLED;
    const EventSystem* events = EventSystem::GetCurrent();
    // Disabled has already won over a held press. A drag in progress also shows the normal state,
    // even over the control.
    if (m_IsPointerDown && events && events->IsPointerOver(GetTransform()) && !events->IsDragging())
        return SelectionState::PRESSED;
    return SelectionState::NORMAL;
}

void Selectable::OnPointerDown(const PointerEventData&) {
    m_IsPointerDown = true;
    ApplyTint();
}

void Selectable::OnPointerUp(const PointerEventData&) {
    m_IsPointerDown = false;
    ApplyTint();
}

void Selectable::Awake() {
    ApplyTint();
}

void Selectable::OnDisable() {
    // Forgets the press, so a control disabled while held does not come back pressed.
    m_IsPointerDown = false;
    ApplyTint();
}

void Selectable::LateUpdate() {
    ApplyTint();
}

void Selectable::ApplyTint() {
    // Builders may add the graphic after the widget; the default target is found when needed.
    if (!m_TargetChosen && !m_TargetGraphic) m_TargetGraphic = GetComponent<Graphic>();
    Graphic* g = m_TargetGraphic.Get();
    if (!g) return;
    switch (GetState()) {
    case SelectionState::NORMAL:
        g->SetTint(m_NormalColor);
        break;
    case SelectionState::PRESSED:
        g->SetTint(m_PressedColor);
        break;
    case SelectionState::DISABLED:
        g->SetTint(m_DisabledColor);
        break;
    }
}
