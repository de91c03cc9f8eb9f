/*
 * Drives the clock's text and colour, the energy-boost badge and the extra-time banner.
 * PlayExtraTime shows the badge and starts one coroutine, which opens the banner, waits while its
 * content slides in, stays and slides out, then closes it. The animation steps by unscaled time.
 * Object references are fetched and tested again at each use, since an object may go between two
 * frames.
 */
#include "game/cards/TimerView.h"

#include <algorithm>

#include "engine/core/Time.h"

namespace {
// The banner never closes to nothing: a sliver keeps its rect valid for the layout.
constexpr float c_ClosedHeight = 0.01f;

// The curve's value, kept within 0..1 even where the designer's curve overshoots.
float Eased(const Curve& _Curve, float _T) {
    // The default scale curve has a key of 1.08 at 0.7; clamped, the banner stops at full height
    // instead of swelling past it.
    return std::clamp(_Curve.Evaluate(_T), 0.f, 1.f);
}
} // namespace

void TimerView::Awake() {
    View<TimerView>::Awake();
    if (GameObject* badge = m_EnergyBoostContainer.Get()) badge->SetActive(false);
    if (GameObject* banner = m_ExtraTimeContainer.Get()) banner->SetActive(false);
    if (RectTransform* inner = m_ExtraTimeInnerContainer.Get()) inner->GetGameObject()->SetActive(false);
}

void TimerView::SetTimer(const std::string& _Text) {
    if (Text* text = m_TimerText.Get()) text->SetText(_Text);
}

void TimerView::SetTimerColor(const Color& _Color) {
    if (Text* text = m_TimerText.Get()) text->SetColor(_Color);
}

void TimerView::PlayExtraTime() {
    if (GameObject* badge = m_EnergyBoostContainer.Get()) badge->SetActive(true);
    StartTask(ExtraTimeBanner());
}

void TimerView::SetBannerHeight(float _ScaleY) {
    if (GameObject* banner = m_ExtraTimeContainer.Get())
        banner->GetTransform()->SetLocalScale({1.f, _ScaleY, 0.f});
}

TimedTask TimerView::ExtraTimeBanner() {
    SetBannerHeight(c_ClosedHeight);
    if (GameObject* banner = m_ExtraTimeContainer.Get()) banner->SetActive(true);
    float t = 0.f;
    do {
        t += Time::unscaledDeltaTime() / m_Tuning.m_ExtraTimeScaleDuration;
        // Maps the eased value onto 0.01 .. 1: 0.5 gives 0.01 + 0.99 * 0.5 = 0.505.
        SetBannerHeight(c_ClosedHeight + (1.f - c_ClosedHeight) * Eased(m_Tuning.m_ExtraTimeScaleCurve, t));
        co_await NextFrame();
    } while (t < 1.f);

    // Full height exactly, whatever value the curve gave on the last frame.
    SetBannerHeight(1.f);
    co_await SlideContent();

    t = 0.f;
    do {
        t += Time::unscaledDeltaTime() / m_Tuning.m_ExtraTimeScaleDuration;
        // The same curve, now taken off the full height: an eased 0.25 gives 1 - 0.99 * 0.25 =
        // 0.7525.
        SetBannerHeight(1.f - (1.f - c_ClosedHeight) * Eased(m_Tuning.m_ExtraTimeScaleCurve, t));
        co_await NextFrame();
    } while (t < 1.f);
    SetBannerHeight(c_ClosedHeight);
    if (GameObject* banner = m_ExtraTimeContainer.Get()) banner->SetActive(false);
}

TimedTask TimerView::SlideContent() {
    if (RectTransform* inner = m_ExtraTimeInnerContainer.Get()) inner->GetGameObject()->SetActive(true);
    const float offset = m_Tuning.m_ExtraTimeInnerPosOffset;
    // With an offset of 1100 the content goes from x = -1100 to 0, and after its stay from 0 to
    // 1100.
    co_await MoveContent({-offset, 0.f}, {0.f, 0.f});
    co_await WaitForSecondsRealtime(m_Tuning.m_ExtraTimeInnerStayDuration);
    co_await MoveContent({0.f, 0.f}, {offset, 0.f});
    if (RectTransform* inner = m_ExtraTimeInnerContainer.Get()) inner->GetGameObject()->SetActive(false);
}

TimedTask TimerView::MoveContent(Vec2 _From, Vec2 _To) {
    if (RectTransform* inner = m_ExtraTimeInnerContainer.Get()) inner->SetAnchoredPosition(_From);
    float t = 0.f;
    while (t < 1.f) {
        t += Time::unscaledDeltaTime() / m_Tuning.m_ExtraTimeInnerPosDuration;
        const float c = Eased(m_Tuning.m_ExtraTimeInnerPosCurve, t);
        if (RectTransform* inner = m_ExtraTimeInnerContainer.Get())
            inner->SetAnchoredPosition(_From + (_To - _From) * c);
        co_await NextFrame();
    }
    // The last step may overshoot t = 1, so the end position is set outright.
    if (RectTransform* inner = m_ExtraTimeInnerContainer.Get()) inner->SetAnchoredPosition(_To);
}
