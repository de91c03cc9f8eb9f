#pragma once
// PanelButtonUI: one tab of the preparation screen's bar. It is selected, unselected or locked
// (it then shows a lock and a short text instead of its icon, and ignores presses), and it can
// carry a notification badge.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/math/Vec3.h"
#include "engine/ui/TableText.h"

class Button;
class GameObject;
class Image;
class PanelButtonUI_Selection;
class Text;

class PanelButtonUI final : public Component {
public:
    Ref<Button> m_Button;
    Ref<Image> m_ButtonImage;
    Ref<Image> m_Icon;
    Ref<GameObject> m_LockedContainer;
    Ref<Text> m_LockedText;
    Color m_ButtonSelectedColor = Color::white();
    Color m_ButtonUnselectedColor = Color::white();
    Color m_ButtonLockedColor = Color::white();
    Ref<GameObject> m_NotifContainer;
    Ref<PanelButtonUI_Selection> m_Selection;

    PanelButtonUI() { m_NeedsUpdate = false; }

    void SetLocked(TableText::Source _LockedText);
    void Unlock();
    void Select(bool _Select);
    bool IsLocked() const { return m_IsLocked; }
    bool IsSelected() const { return m_IsSelected; }
    void EnableNotif(bool _Enable);
    bool IsNotifEnabled() const;
    // The centre of the button's rect in screen pixels.
    Vec3 GetButtonPos() const;

private:
    void SetLook(const Color& _Background, bool _Locked);

    bool m_IsSelected = false;
    bool m_IsLocked = false;
};
