/*
 * Switches the screen between its three panels and passes hide, lock and badge requests to the tab
 * buttons. Start and the tab handlers all go through ChangePanel, which stores the choice, updates
 * tabs and panels, and raises the event last, so listeners find the new panel in place.
 */
#include "game/screens/PreparationView.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "game/screens/PanelButtonUI.h"
#include "game/screens/PanelUI_Combat.h"
#include "game/screens/PanelUI_League.h"
#include "game/screens/PanelUI_Upgrade.h"

namespace {
// Acts on the component's whole object and skips a null one, so a screen without some tab or panel
// still works.
void SetObjectActive(Component* _Component, bool _Active) {
    if (_Component) _Component->GetGameObject()->SetActive(_Active);
}
} // namespace

void PreparationView::Start() {
    // The stored panel is already COMBAT, but this call is still needed to switch the other panels
    // off and tell the listeners.
    ChangePanel(Panel::COMBAT);
}

void PreparationView::ChangePanel(Panel _SelectedPanel) {
    m_CurrentPanel = _SelectedPanel;
    struct Tab {
        PanelButtonUI* button;
        Component* panel;
        Panel id;
    };
    const Tab tabs[]{{m_UpgradeButton.Get(), m_UpgradePanel.Get(), Panel::UPGRADE},
                     {m_CombatButton.Get(), m_CombatPanel.Get(), Panel::COMBAT},
                     {m_LeagueButton.Get(), m_LeaguePanel.Get(), Panel::LEAGUE}};
    // With LEAGUE selected, the UPGRADE and COMBAT panels go inactive and the LEAGUE panel active.
    // A locked button is passed over, neither selected nor deselected.
    for (const Tab& tab : tabs) {
        if (tab.button && !tab.button->IsLocked()) tab.button->Select(tab.id == _SelectedPanel);
        // A locked tab's panel still shows when code selects it.
        SetObjectActive(tab.panel, tab.id == _SelectedPanel);
    }
    onPanelChanged.Raise(_SelectedPanel);
}

void PreparationView::EnableUpgradeButton(bool _Enable) {
    // Hides the tab button only; the panel and the current selection stay as they are.
    SetObjectActive(m_UpgradeButton.Get(), _Enable);
}
void PreparationView::EnableLeagueButton(bool _Enable) {
    SetObjectActive(m_LeagueButton.Get(), _Enable);
}
void PreparationView::LockUpgradeButton(TableText::Source _LockedText) {
    if (PanelButtonUI* button = m_UpgradeButton.Get()) button->SetLocked(std::move(_LockedText));
}
void PreparationView::LockCombatButton(TableText::Source _LockedText) {
    if (PanelButtonUI* button = m_CombatButton.Get()) button->SetLocked(std::move(_LockedText));
}
void PreparationView::LockLeagueButton(TableText::Source _LockedText) {
    if (PanelButtonUI* button = m_LeagueButton.Get()) button->SetLocked(std::move(_LockedText));
}
void PreparationView::UnlockUpgradeButton() {
    if (PanelButtonUI* button = m_UpgradeButton.Get()) button->Unlock();
}
void PreparationView::UnlockCombatButton() {
    if (PanelButtonUI* button = m_CombatButton.Get()) button->Unlock();
}
void PreparationView::UnlockLeagueButton() {
    if (PanelButtonUI* button = m_LeagueButton.Get()) button->Unlock();
}
void PreparationView::EnableUpgradeNotif(bool _Enable) {
    // No lock check here, unlike in ChangePanel: the badge request reaches a locked tab too.
    if (PanelButtonUI* button = m_UpgradeButton.Get()) button->EnableNotif(_Enable);
}
void PreparationView::EnableLeagueNotif(bool _Enable) {
    if (PanelButtonUI* button = m_LeagueButton.Get()) button->EnableNotif(_Enable);
}
