#pragma once
// PreparationView: the screen between matches. The tab bar at the bottom switches between the
// UPGRADE (collection and deck), COMBAT (pseudonym, PLAY, settings) and LEAGUE panels; the screen
// opens on COMBAT. Tabs can be hidden, locked with a short text and carry a badge.
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/ui/TableText.h"
#include "game/core/View.h"

class PanelButtonUI;
class PanelUI;
class PanelUI_Combat;
class PanelUI_League;
class PanelUI_Upgrade;

class PreparationView final : public View<PreparationView> {
public:
    enum class Panel : int { UPGRADE = 0, COMBAT = 1, LEAGUE = 2 };

    // Raised after every panel change, also to the panel already shown.
    Event<Panel> onPanelChanged;

    Ref<PanelButtonUI> m_UpgradeButton;
    Ref<PanelButtonUI> m_CombatButton;
    Ref<PanelButtonUI> m_LeagueButton;
    Ref<PanelUI_Upgrade> m_UpgradePanel;
    Ref<PanelUI_Combat> m_CombatPanel;
    Ref<PanelUI_League> m_LeaguePanel;

    Panel GetCurrentPanel() const { return m_CurrentPanel; }
    void OnUpgradeButton() { ChangePanel(Panel::UPGRADE); }
    void OnCombatButton() { ChangePanel(Panel::COMBAT); }
    void OnLeagueButton() { ChangePanel(Panel::LEAGUE); }

    void EnableUpgradeButton(bool _Enable);
    void EnableLeagueButton(bool _Enable);
    void LockUpgradeButton(TableText::Source _LockedText);
    void LockCombatButton(TableText::Source _LockedText);
    void LockLeagueButton(TableText::Source _LockedText);
    void UnlockUpgradeButton();
    void UnlockCombatButton();
    void UnlockLeagueButton();
    void EnableUpgradeNotif(bool _Enable);
    void EnableLeagueNotif(bool _Enable);

protected:
    void Start() override;

private:
    void ChangePanel(Panel _SelectedPanel);

    Panel m_CurrentPanel = Panel::COMBAT;
};
