#pragma once
// View<T>: the base of every screen, panel and popup. A view fades in and out through its canvas
// group on real time (so it also fades while the game is paused), and each view class has three
// static events: shown, hidden, and a fade finished. A view is hidden and its object inactive
// from its creation until its first Show.
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/TimedTask.h"
#include "engine/ui/CanvasGroup.h"
#include "game/core/SingletonMB.h"

// The designer values every view has: how long its fades take, in seconds of real time (above 0).
struct ViewTuning {
    float m_FadeInDuration = 0.3f;
    float m_FadeOutDuration = 0.3f;
};

template <class T> class View : public SingletonMB<T> {
public:
    // Raised by every Show and every Hide of a view of class T, also when the view was already in
    // that state (the popup queue waits for onHide whether or not a fade ran).
    static inline StaticEvent<> onShow;
    static inline StaticEvent<> onHide;
    // Raised when a fade of a view of class T reaches its end.
    static inline StaticEvent<> onTransitionFinished;

    ViewTuning m_ViewTuning;
    // Carries the view's opacity, its interactable flag and whether it catches pointer input.
    Ref<CanvasGroup> m_Group;

    // Hidden at once, no fade: transparent, deaf to input, object inactive.
    virtual void Init() {
        m_Visible = false;
        if (CanvasGroup* group = m_Group.Get()) {
            group->SetAlpha(0.f);
            SetCatchesInput(*group, false);
        }
        this->GetGameObject()->SetActive(false);
    }
    virtual void Show() {
        if (!m_Visible) StartTransition(true);
        onShow.Raise();
    }
    virtual void Hide() {
        if (m_Visible) StartTransition(false);
        onHide.Raise();
    }
    // Shown or fading in.
    bool IsVisible() const { return m_Visible; }

protected:
    // The creation step. Views that extend it call this first.
    void Awake() override { Init(); }

private:
    static void SetCatchesInput(CanvasGroup& _Group, bool _Catches) {
        _Group.SetInteractable(_Catches);
        _Group.SetBlocksRaycasts(_Catches);
    }

    void StartTransition(bool _Visible) {
        m_Visible = _Visible;
        if (_Visible) this->GetGameObject()->SetActive(true);
        // Input stops at once; a fade in gives it back on its first step, in this same call.
        if (CanvasGroup* group = m_Group.Get()) SetCatchesInput(*group, false);
        // A fade already running is left alone: every step reads m_Visible, so both fades head
        // the same way.
        this->StartTask(Fade(_Visible ? m_ViewTuning.m_FadeInDuration : m_ViewTuning.m_FadeOutDuration));
    }

    TimedTask Fade(float _Duration) {
        if (m_Visible)
            if (CanvasGroup* group = m_Group.Get()) SetCatchesInput(*group, true);
        float t = 0.f;
        while (t < 1.f) {
            t += Time::unscaledDeltaTime() / _Duration;
            if (CanvasGroup* group = m_Group.Get()) group->SetAlpha(m_Visible ? t : 1.f - t);
            co_await NextFrame();
        }
        if (CanvasGroup* group = m_Group.Get()) {
            group->SetAlpha(m_Visible ? 1.f : 0.f);
            if (!m_Visible) SetCatchesInput(*group, false);
        }
        onTransitionFinished.Raise();
        // Deactivating ends every task of the view, this one included, so it is the last step.
        if (!m_Visible) this->GetGameObject()->SetActive(false);
    }

    bool m_Visible = false;
};
