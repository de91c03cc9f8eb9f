/*
 * Runs a phase machine driven by the overlay's two events: a tap on a mask performs the real
 * screen action and moves on, and the validation button closes the last phase. ChangePhase clears
 * the overlay and rebuilds it for each phase, finding its target afresh through the helpers below.
 * Where the next target depends on a panel or popup that has just been opened, the change goes
 * through a one-frame task, and m_IsChangingPhase holds off taps until it lands. m_Card must be
 * set before the Card phase, which frames it and hands it to the CardManager.
 */
#include "game/tutorial/TutoStep_Upgrade.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Texts.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "game/cards/CardManager.h"
#include "game/screens/CardPopup.h"
#include "game/screens/CardUI.h"
#include "game/screens/PanelButtonUI.h"
#include "game/screens/PanelUI_Combat.h"
#include "game/screens/PanelUI_Upgrade.h"
#include "game/screens/PreparationView.h"
#include "game/tutorial/TutoView.h"

namespace {
// Null passes straight through, so the lookups below can hand on a missing object unchecked; Frame
// ignores a null target.
RectTransform* RectOf(const Component* _Component) {
    return _Component ? _Component->GetGameObject()->GetComponent<RectTransform>() : nullptr;
}

RectTransform* TabRect(const TutoContext& _Context, bool _Upgrade) {
    const PreparationView* screen = _Context.m_Preparation.Get();
    const PanelButtonUI* tab =
        screen ? (_Upgrade ? screen->m_UpgradeButton.Get() : screen->m_CombatButton.Get()) : nullptr;
    return tab ? RectOf(tab->m_Button.Get()) : nullptr;
}

RectTransform* CardRect(const TutoContext& _Context, const CardData* _Card) {
    const PreparationView* screen = _Context.m_Preparation.Get();
    const PanelUI_Upgrade* panel = screen ? screen->m_UpgradePanel.Get() : nullptr;
    return panel ? RectOf(panel->GetCardUI(_Card)) : nullptr;
}

// _Upgrade picks the popup's upgrade button, false its close button.
RectTransform* PopupButtonRect(const TutoContext& _Context, bool _Upgrade) {
    const CardPopup* popup = _Context.m_CardPopup.Get();
    if (!popup) return nullptr;
    return RectOf(_Upgrade ? popup->m_UpgradeButton.Get() : popup->m_CloseButton.Get());
}

InputField* PseudoField(const TutoContext& _Context) {
    const PreparationView* screen = _Context.m_Preparation.Get();
    const PanelUI_Combat* combat = screen ? screen->m_CombatPanel.Get() : nullptr;
    return combat ? combat->m_PseudoField.Get() : nullptr;
}
} // namespace

void TutoStep_Upgrade::Play() {
    TutoStep::Play();
    // The flag is set only once both handlers are attached, so a second Play does not subscribe
    // twice and Unsubscribe undoes exactly what was done here.
    if (TutoView* view = m_Context.m_View.Get(); view && !m_IsListeningToView) {
        view->onMaskButton.Subscribe(this, &TutoStep_Upgrade::OnMaskButton);
        view->onValidationButton.Subscribe(this, &TutoStep_Upgrade::OnValidationButton);
        m_IsListeningToView = true;
    }
    ChangePhase(Phase::PanelUpgrade);
}

// Without a target there is neither mask nor hand, but the phase still gets its text, since Say
// runs separately.
void TutoStep_Upgrade::Frame(RectTransform* _Target, Vec2 _Size, bool _Button, bool _Hand) {
    TutoView* view = m_Context.m_View.Get();
    if (!view || !_Target) return;
    view->RegisterMask(_Target, _Size, _Button);
    if (!_Hand) return;
    // The start point is a share of the screen, so it moves with a resized window.
    const TutoPoint from = TutoPoint::Share(m_Tuning.m_HandFromPosPercent);
    // The hand is created at the point resolved now, while Play receives the unresolved share of
    // the screen.
    TutoPoint start = from;
    if (TutoHandUI* hand = view->RegisterHand(start.Resolve()))
        hand->Play(from, TutoPoint::Follow(_Target, false), false);
}

void TutoStep_Upgrade::Say(const TutoStep::TutoLine& _Line, TutoCharacterStance _Stance) {
    if (TutoView* view = m_Context.m_View.Get()) {
        view->SetTutoText(Texts::Get(_Line.m_TextKey), _Line.m_YPos, _Line.m_YSize, _Stance);
        view->Show();
    }
}

void TutoStep_Upgrade::ChangePhase(Phase _Phase) {
    // Taps count again from here on: this is where a delayed change arrives.
    m_IsChangingPhase = false;
    TutoView* view = m_Context.m_View.Get();
    if (view) {
        view->ClearMasks();
        view->ClearHands();
        if (_Phase != Phase::End) {
            view->EnableInputFilter(true);
            view->EnableMaskContainer(true);
            // Name is the one phase whose mask has no button, so it needs the validation button;
            // the other phases advance by a tap on their mask.
            view->EnableValidationButton(_Phase == Phase::Name);
        }
    }
    const TutoUpgradeTuning& t = m_Tuning;
    switch (_Phase) {
    case Phase::PanelUpgrade:
        Frame(TabRect(m_Context, true), t.m_PanelButtonMaskSize, true, true);
        Say(t.m_PanelUpgradeLine, TutoCharacterStance::CONGRATS);
        break;
    case Phase::Card:
        Frame(CardRect(m_Context, m_Card), t.m_CardMaskSize, true, true);
        // Keeps the previous phase's line on purpose of continuity: only the character's stance
        // changes, as PanelCombat does with the close line.
        Say(t.m_PanelUpgradeLine, TutoCharacterStance::ACTION);
        break;
    case Phase::Upgrade:
        Frame(PopupButtonRect(m_Context, true), t.m_UpgradeMaskSize, true, true);
        Say(t.m_UpgradeLine, TutoCharacterStance::ACTION);
        break;
    case Phase::Close:
        Frame(PopupButtonRect(m_Context, false), t.m_CloseMaskSize, true, true);
        Say(t.m_CloseLine, TutoCharacterStance::CONGRATS);
        break;
    case Phase::PanelCombat:
        Frame(TabRect(m_Context, false), t.m_PanelButtonMaskSize, true, true);
        Say(t.m_CloseLine, TutoCharacterStance::EXPLAIN);
        break;
    case Phase::Name:
        Frame(RectOf(PseudoField(m_Context)), t.m_NameMaskSize, false, false);
        Say(t.m_NameLine, TutoCharacterStance::EXPLAIN);
        break;
    case Phase::End:
        if (view) view->Hide();
        // Stored before End so that GetPhase already answers End while the lesson shuts down.
        m_Phase = _Phase;
        End();
        return;
    }
    m_Phase = _Phase;
}

void TutoStep_Upgrade::OnMaskButton() {
    if (m_IsChangingPhase) return;
    PreparationView* screen = m_Context.m_Preparation.Get();
    CardManager* cards = m_Context.m_Cards.Get();
    switch (m_Phase) {
    case Phase::PanelUpgrade:
        if (screen) screen->OnUpgradeButton();
        // Set before the task starts, because ChangePhase clears it; the other order could leave
        // it stuck on if the task ever finished at once.
        m_IsChangingPhase = true;
        StartTask(WaitAndChangePhase(Phase::Card));
        break;
    case Phase::Card:
        if (cards) cards->OnCardButton(m_Card);
        m_IsChangingPhase = true;
        StartTask(WaitAndChangePhase(Phase::Upgrade));
        break;
    case Phase::Upgrade:
        // A card no longer upgradable levels nothing up; the lesson goes on all the same.
        if (cards) cards->OnCardUpgradeButton(m_Card);
        // No wait is needed: the close button sits on the same popup as the upgrade button just
        // framed.
        ChangePhase(Phase::Close);
        break;
    case Phase::Close:
        if (CardPopup* popup = m_Context.m_CardPopup.Get()) popup->OnCloseButton();
        ChangePhase(Phase::PanelCombat);
        break;
    case Phase::PanelCombat:
        if (screen) screen->OnCombatButton();
        m_IsChangingPhase = true;
        StartTask(WaitAndChangePhase(Phase::Name));
        break;
    case Phase::Name:
    case Phase::End:
        break;
    }
}

// _Phase is passed by value, so the coroutine keeps its own copy across the wait.
TimedTask TutoStep_Upgrade::WaitAndChangePhase(Phase _Phase) {
    // The panel or popup just opened takes its place before the next frame reads it.
    co_await NextFrame();
    ChangePhase(_Phase);
}

void TutoStep_Upgrade::OnValidationButton() {
    if (m_Phase != Phase::Name) return;
    if (InputField* field = PseudoField(m_Context)) {
        field->ActivateInputField();
    }
    ChangePhase(Phase::End);
}

void TutoStep_Upgrade::End() {
    TutoStep::End();
    // On the normal path this runs inside onValidationButton's Raise, so the handler removes
    // itself while the event is being raised.
    Unsubscribe();
}

// Covers a lesson destroyed midway; after a normal End the flag is already off and nothing
// happens.
void TutoStep_Upgrade::OnDestroy() {
    Unsubscribe();
}

void TutoStep_Upgrade::Unsubscribe() {
    if (!m_IsListeningToView) return;
    m_IsListeningToView = false;
    if (TutoView* view = m_Context.m_View.Get()) {
        view->onMaskButton.Unsubscribe(this, &TutoStep_Upgrade::OnMaskButton);
        view->onValidationButton.Unsubscribe(this, &TutoStep_Upgrade::OnValidationButton);
    }
}
