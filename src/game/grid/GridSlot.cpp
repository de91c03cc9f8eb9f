/*
 * Keeps a slot's look and its occupant. Awake has to read the renderer's colour before the first
 * Highlight, which goes back to that colour when switched off.
 */
#include "game/grid/GridSlot.h"

#include "engine/core/GameObject.h"
#include "game/grid/GridEntity.h"

namespace {
constexpr float c_HighlightScale = 1.15f;
}

void GridSlot::Awake() {
    if (SpriteRenderer* renderer = GetComponent<SpriteRenderer>()) {
        m_Renderer = renderer;
        m_BaseColor = renderer->GetColor();
    }
    EnableSelector(false);
}

void GridSlot::Highlight(bool _Highlight) {
    GetTransform()->SetLocalScale(Vec3::one() * (_Highlight ? c_HighlightScale : 1.f));
    if (SpriteRenderer* renderer = m_Renderer.Get())
        renderer->SetColor(_Highlight ? m_Tuning.m_HighlightColor : m_BaseColor);
}

void GridSlot::EnableSelector(bool _Enable) {
    if (GameObject* selector = m_Selector.Get()) selector->SetActive(_Enable);
}

void GridSlot::SetBusy(bool _IsBusy, GridEntity* _Entity) {
    m_IsBusy = _IsBusy;
    // A freed slot drops its entity even if the caller passes one, so GetEntity gives none.
    m_Entity = _IsBusy ? _Entity : nullptr;
}

GridEntity* GridSlot::GetEntity() const {
    return m_Entity.Get();
}
