#include "game/tutorial/TutoMask.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/tutorial/TutoView.h"

void TutoMask::Awake() {
    EnableButton(m_ButtonEnabled);
}

void TutoMask::SetTarget(RectTransform* _Target) {
    if (!_Target) {
        m_HasTarget = false;
        return;
    }
    SetTarget(TutoPoint::Follow(_Target, false));
}

void TutoMask::SetTarget(TutoPoint _Target) {
    m_Target = _Target;
    m_HasTarget = true;
    Follow();
}

void TutoMask::EnableButton(bool _Enable) {
    m_ButtonEnabled = _Enable;
    for (const Ref<Image>& image : m_Images)
        if (Image* i = image.Get()) i->SetRaycastTarget(_Enable);
    if (Button* button = m_Button.Get()) {
        button->SetInteractable(_Enable);
        // A button that is off must not keep the tap from what lies beneath either.
        if (Image* graphic = button->GetGameObject()->GetComponent<Image>())
            graphic->SetRaycastTarget(_Enable);
    }
}

void TutoMask::OnButtonTap() {
    // Set by the overlay before the mask is shown; the overlay goes with the scene and its masks.
    if (TutoView* view = m_View.Get()) view->OnMaskButton();
}

RectTransform* TutoMask::GetRect() const {
    return GetGameObject()->GetComponent<RectTransform>();
}

void TutoMask::LateUpdate() {
    if (m_HasTarget) Follow();
}

void TutoMask::Follow() {
    const Vec3 centre = m_Target.Resolve();
    GetTransform()->SetPosition({centre.x, centre.y, 0.f});
}
