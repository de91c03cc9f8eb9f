/*
 * Turns a currency gain into a line that flies across the overlay. OnEarnAnim makes and fills the
 * line, PlayBonusAnim works out both ends of the flight, and Fly moves it frame by frame until it
 * destroys it. No list of flights is kept: OnDisable clears whatever hangs under the container.
 */
#include "game/screens/BonusFeedbacksView.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "game/core/MainCamera.h"
#include "game/progression/CurrencyManager.h"

void BonusFeedbacksView::OnEarnAnim(const CurrencyEarnAnim& _Anim) {
    if (!IsVisible() || !_Anim.m_LineTemplate) return;
    CurrencyLine* line = Instantiate(*_Anim.m_LineTemplate, GetTransform());
    if (!line) return;
    line->SetIcon(_Anim.m_Icon);
    line->EnableCount(_Anim.m_EnableCount);
    if (_Anim.m_EnableCount) line->SetCount(_Anim.m_Amount);
    PlayBonusAnim(dynamic_cast<RectTransform*>(line->GetTransform()), _Anim.m_IsWorldPos, _Anim.m_FromPos,
                  _Anim.m_ToPos);
}

void BonusFeedbacksView::PlayBonusAnim(RectTransform* _Rect, bool _WorldPos, Vec3 _FromPos, Vec3 _ToPos) {
    RectTransform* container = m_BonusContainerTr.Get();
    if (!_Rect || !container) return;
    Vec3 from = _FromPos;
    // A world point is projected by the main camera; without a camera its x and y are used as they
    // stand. Depth is dropped either way.
    if (_WorldPos) {
        const MainCamera* main = MainCamera::Instance();
        const Camera* camera = main ? main->GetCamera() : nullptr;
        if (camera) from = camera->WorldToScreenPoint(_FromPos);
        from.z = 0.f;
    }
    _Rect->SetParent(container, false);
    _Rect->SetPosition(from);
    const std::array<Vec2, 4> corners = container->GetWorldCorners();
    // The corners run bottom-left, top-left, top-right, bottom-right.
    const Vec2 topRight = corners[2];
    // With the top-right corner at (1920, 1080), a share of (0.5, 0.9) gives (960, 972).
    const Vec3 to{_ToPos.x * topRight.x, _ToPos.y * topRight.y, 0.f};
    StartTask(Fly(_Rect, from, to));
}

void BonusFeedbacksView::OnDisable() {
    if (RectTransform* container = m_BonusContainerTr.Get())
        for (Transform* line : container->Children())
            Object::Destroy(line->GetGameObject());
}

TimedTask BonusFeedbacksView::Fly(Ref<RectTransform> _Rect, Vec3 _From, Vec3 _To) {
    float t = 0.f;
    while (true) {
        t += Time::unscaledDeltaTime() / m_Tuning.m_BonusDuration;
        // Looked up again after each wait, since OnDisable may have destroyed the line meanwhile.
        RectTransform* rect = _Rect.Get();
        if (!rect) co_return;
        if (t >= 1.f) {
            Object::Destroy(rect->GetGameObject());
            co_return;
        }
        const float move = std::clamp(m_Tuning.m_BonusMoveCurve.Evaluate(t), 0.f, 1.f);
        rect->SetPosition(_From + (_To - _From) * move);
        const float swell = std::clamp(m_Tuning.m_BonusScaleCurve.Evaluate(t), 0.f, 1.f);
        // With a factor of 1.4, a swell of 0.5 gives a scale of 1.2.
        const float scale = 1.f + (m_Tuning.m_BonusScaleFactor - 1.f) * swell;
        rect->SetLocalScale({scale, scale, scale});
        co_await NextFrame();
    }
}
