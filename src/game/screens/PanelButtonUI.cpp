/*
 * Switches one tab between its looks and passes selection changes on to its animation. SetLocked,
 * Unlock and Select record the new state and then go through SetLook, which changes the press
 * handling, background colour, icon and lock together. The badge is independent of this and has no
 * field behind it: IsNotifEnabled asks the badge object itself.
 */
#include "game/screens/PanelButtonUI.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TableText.h"
#include "engine/ui/Text.h"
#include "game/screens/PanelButtonUI_Selection.h"

void PanelButtonUI::SetLook(const Color& _Background, bool _Locked) {
    if (Button* button = m_Button.Get()) button->SetInteractable(!_Locked);
    if (Image* background = m_ButtonImage.Get()) background->SetColor(_Background);
    if (Image* icon = m_Icon.Get()) icon->GetGameObject()->SetActive(!_Locked);
    if (GameObject* lock = m_LockedContainer.Get()) lock->SetActive(_Locked);
}

void PanelButtonUI::SetLocked(TableText::Source _LockedText) {
    m_IsLocked = true;
    SetLook(m_ButtonLockedColor, true);
    TableText::Bind(m_LockedText.Get(), std::move(_LockedText));
}

void PanelButtonUI::Unlock() {
    m_IsLocked = false;
    SetLook(m_ButtonUnselectedColor, false);
}

void PanelButtonUI::Select(bool _Select) {
    // A repeated call stops here, so the animation does not start over on a tab already in the
    // requested state.
    if (_Select == m_IsSelected) return;
    m_IsSelected = _Select;
    SetLook(_Select ? m_ButtonSelectedColor : m_ButtonUnselectedColor, false);
    if (PanelButtonUI_Selection* selection = m_Selection.Get()) selection->Select(_Select);
}

void PanelButtonUI::EnableNotif(bool _Enable) {
    if (GameObject* badge = m_NotifContainer.Get()) badge->SetActive(_Enable);
}

bool PanelButtonUI::IsNotifEnabled() const {
    const GameObject* badge = m_NotifContainer.Get();
    return badge && badge->activeSelf();
}

Vec3 PanelButtonUI::GetButtonPos() const {
    const Image* background = m_ButtonImage.Get();
    // The background image's rect is preferred; without an image this object's own rect serves,
    // and without a rect the transform's position is returned.
    const RectTransform* rect = background ? background->GetGameObject()->GetComponent<RectTransform>()
                                           : GetGameObject()->GetComponent<RectTransform>();
    if (!rect) return GetTransform()->GetPosition();
    const Vec2 centre = rect->GetWorldCenter();
    return {centre.x, centre.y, 0.f};
}
