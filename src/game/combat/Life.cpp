/*
 * Keeps current and total life in a StatBlock and sends their changes through ApplyTotalLife and
 * ApplyLife, which bound the value, redraw the bar and raise onLifeChanged if something differs.
 * Heals, damage, card stats and the heal-around tick all end in these two. The bar is made on
 * waking or at the first SetLevel, whichever comes first.
 */
#include "game/combat/Life.h"

#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/core/Constants.h"

void Life::Awake() {
    CreateLifeBar();
}

void Life::CreateLifeBar() {
    if (m_LifeBar || !m_Tuning.m_LifeBarTemplate.IsSet()) return;
    LifeBar* bar = Instantiate(m_Tuning.m_LifeBarTemplate, GetTransform());
    if (!bar) return;
    bar->GetTransform()->SetLocalPosition(m_Tuning.m_LifeBarOffset);
    bar->GetTransform()->SetLocalRotation(0.f);
    m_LifeBar = bar;
    // Stats may have been applied before the bar existed, so it is given the current values at
    // once.
    RefreshLifeBar();
}

void Life::OnDestroy() {
    // This component can be destroyed while its object lives on, as in a base's collapse, so the
    // bar has to be removed explicitly.
    if (LifeBar* bar = m_LifeBar.Get()) Object::Destroy(bar->GetGameObject());
}

void Life::SetLevel(const std::string& _LevelStr) {
    CreateLifeBar();
    if (LifeBar* bar = m_LifeBar.Get()) bar->SetLevel(_LevelStr);
}

float Life::GetLifePercent() const {
    const float total = m_StatBlock.GetStat(m_TotalLifeSlot);
    // Not clamped: a life of -10 out of 50 gives -0.2.
    return total > 0.f ? m_StatBlock.GetStat(m_LifeSlot) / total : 0.f;
}

bool Life::IsAlive() const {
    return m_StatBlock.GetStat(m_LifeSlot) > 0.f;
}

void Life::Heal(float _Amount) {
    ApplyLife(_Amount, ModifierType::OFFSET);
}

void Life::TakeDamage(float _Damage) {
    ApplyLife(-_Damage, ModifierType::OFFSET);
}

void Life::ApplyStatModifier(const std::string& _Key, float _Value, ModifierType _Modifier) {
    if (_Key == Constants::c_StatTotalLife)
        ApplyTotalLife(_Value, _Modifier);
    else if (_Key == Constants::c_StatLife)
        ApplyLife(_Value, _Modifier);
    else if (_Key == Constants::c_StatLifeRegen)
        m_StatBlock.ApplyStatModifier(m_LifeRegenSlot, _Value, _Modifier);
}

void Life::ApplyTotalLife(float _Value, ModifierType _Modifier) {
    const float oldLife = m_StatBlock.GetStat(m_LifeSlot);
    const float oldTotal = m_StatBlock.GetStat(m_TotalLifeSlot);
    m_StatBlock.ApplyStatModifier(m_TotalLifeSlot, _Value, _Modifier);
    const float newTotal = m_StatBlock.GetStat(m_TotalLifeSlot);
    // The difference is carried over as an offset, so damage already taken is kept: 30 of 50 with
    // the total raised to 80 becomes 60 of 80. With the total lowered to 10, 30 - 40 would be -10
    // and is held at 0.
    if (newTotal != oldTotal)
        m_StatBlock.ApplyStatModifier(m_LifeSlot, newTotal - oldTotal, ModifierType::OFFSET, true, 0.f,
                                      newTotal);
    RefreshLifeBar();
    if (newTotal != oldTotal || m_StatBlock.GetStat(m_LifeSlot) != oldLife) onLifeChanged.Raise(this);
}

void Life::ApplyLife(float _Value, ModifierType _Modifier) {
    const float oldLife = m_StatBlock.GetStat(m_LifeSlot);
    // The lower bound is left open so that overkill counts: 5 life hit for 10 goes to -5, and a
    // heal of 3 then gives -2, which is still not alive.
    m_StatBlock.ApplyStatModifier(m_LifeSlot, _Value, _Modifier, true, std::numeric_limits<float>::lowest(),
                                  m_StatBlock.GetStat(m_TotalLifeSlot));
    const float newLife = m_StatBlock.GetStat(m_LifeSlot);
    // The rise is measured after the cap, so a heal at full life shows no effect. An OVERRIDE sets
    // the value outright and is not shown as a heal.
    if (_Modifier != ModifierType::OVERRIDE && newLife - oldLife > 0.f && m_Tuning.m_HealFX.IsSet()) {
        if (Component* fx = Instantiate(m_Tuning.m_HealFX, GetTransform())) {
            fx->GetTransform()->SetLocalPosition(Vec3::zero());
            fx->GetTransform()->SetLocalRotation(0.f);
        }
    }
    RefreshLifeBar();
    if (newLife != oldLife) onLifeChanged.Raise(this);
}

void Life::RefreshLifeBar() {
    if (LifeBar* bar = m_LifeBar.Get())
        bar->SetLife(m_StatBlock.GetStat(m_LifeSlot), m_StatBlock.GetStat(m_TotalLifeSlot));
}

void Life::Update() {
    if (!m_StatBlock.IsFeatureEnabled(Constants::c_FeatureHealAround)) return;
    const float now = Time::time();
    // The time moves only when a tick is taken, not when a healer registers, so the first tick can
    // come at once if the last one is over a second old.
    if (now - m_HealAroundTime > 1.f) {
        m_HealAroundTime = now;
        Heal(m_StatBlock.GetFeatureParam(Constants::c_FeatureHealAround, 0, FeatureParamFilter::MAX));
    }
}
