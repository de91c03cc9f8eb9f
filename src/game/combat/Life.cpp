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
    RefreshLifeBar();
}

void Life::OnDestroy() {
    if (LifeBar* bar = m_LifeBar.Get()) Object::Destroy(bar->GetGameObject());
}

void Life::SetLevel(const std::string& _LevelStr) {
    CreateLifeBar();
    if (LifeBar* bar = m_LifeBar.Get()) bar->SetLevel(_LevelStr);
}

float Life::GetLifePercent() const {
    const float total = GetStat(Constants::c_StatTotalLife);
    return total > 0.f ? GetStat(Constants::c_StatLife) / total : 0.f;
}

bool Life::IsAlive() const {
    return GetStat(Constants::c_StatLife) > 0.f;
}

void Life::Heal(float _Amount) {
    ApplyStatModifier(Constants::c_StatLife, _Amount, ModifierType::OFFSET);
}

void Life::TakeDamage(float _Damage) {
    ApplyStatModifier(Constants::c_StatLife, -_Damage, ModifierType::OFFSET);
}

void Life::ApplyStatModifier(const std::string& _Key, float _Value, ModifierType _Modifier) {
    if (_Key == Constants::c_StatTotalLife) {
        const float oldLife = GetStat(Constants::c_StatLife);
        const float oldTotal = GetStat(Constants::c_StatTotalLife);
        m_StatBlock.ApplyStatModifier(_Key, _Value, _Modifier);
        const float newTotal = GetStat(Constants::c_StatTotalLife);
        if (newTotal != oldTotal)
            m_StatBlock.ApplyStatModifier(Constants::c_StatLife, newTotal - oldTotal, ModifierType::OFFSET,
                                          true, 0.f, newTotal);
        RefreshLifeBar();
        if (newTotal != oldTotal || GetStat(Constants::c_StatLife) != oldLife) onLifeChanged.Raise(this);
    } else if (_Key == Constants::c_StatLife) {
        const float oldLife = GetStat(Constants::c_StatLife);
        m_StatBlock.ApplyStatModifier(_Key, _Value, _Modifier, true, std::numeric_limits<float>::lowest(),
                                      GetStat(Constants::c_StatTotalLife));
        const float newLife = GetStat(Constants::c_StatLife);
        if (_Modifier != ModifierType::OVERRIDE && newLife - oldLife > 0.f && m_Tuning.m_HealFX.IsSet()) {
            if (Component* fx = Instantiate(m_Tuning.m_HealFX, GetTransform())) {
                fx->GetTransform()->SetLocalPosition(Vec3::zero());
                fx->GetTransform()->SetLocalRotation(0.f);
            }
        }
        RefreshLifeBar();
        if (newLife != oldLife) onLifeChanged.Raise(this);
    } else if (_Key == Constants::c_StatLifeRegen) {
        m_StatBlock.ApplyStatModifier(_Key, _Value, _Modifier);
    }
}

void Life::RefreshLifeBar() {
    if (LifeBar* bar = m_LifeBar.Get())
        bar->SetLife(GetStat(Constants::c_StatLife), GetStat(Constants::c_StatTotalLife));
}

void Life::Update() {
    if (!m_StatBlock.IsFeatureEnabled(Constants::c_FeatureHealAround)) return;
    const float now = Time::time();
    if (now - m_HealAroundTime > 1.f) {
        m_HealAroundTime = now;
        Heal(m_StatBlock.GetFeatureParam(Constants::c_FeatureHealAround, 0, FeatureParamFilter::MAX));
    }
}
