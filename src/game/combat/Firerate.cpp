/*
 * Works out a behaviour's current period from its base value and the boosts registered on it, and
 * keeps one effect object for all of them. Features under another key are ignored.
 */
#include "game/combat/Firerate.h"

#include "game/core/Constants.h"

float Firerate::GetValue() const {
    // With a base of 2 s and multipliers 0.5 and 0.8, the smaller one applies and the period is 1
    // s.
    const std::optional<float> boost = GameSystem::FindFeatureParam(
        m_Features, Constants::c_FeatureFirerateBoostAround, 0, FeatureParamFilter::MIN);
    return boost ? m_Tuning.m_Firerate * *boost : m_Tuning.m_Firerate;
}

bool Firerate::IsBoosted() const {
    return GameSystem::IsFeatureEnabled(m_Features, Constants::c_FeatureFirerateBoostAround);
}

void Firerate::RegisterFeature(const std::string& _Key, int _Identifier,
                               std::shared_ptr<std::vector<float>> _Params) {
    if (_Key != Constants::c_FeatureFirerateBoostAround) return;
    // Asked before the registration below, so that only the first booster creates the effect.
    if (m_Tuning.m_FirerateBoostFX.IsSet() && !IsBoosted() && !m_FirerateBoostFXInstance) {
        Transform* parent = m_BoostFXParent ? m_BoostFXParent.Get() : GetTransform();
        if (Component* fx = Instantiate(m_Tuning.m_FirerateBoostFX, parent))
            m_FirerateBoostFXInstance = fx->GetGameObject();
    }
    GameSystem::RegisterFeature(m_Features, _Key, _Identifier, std::move(_Params));
}

void Firerate::UnregisterFeature(const std::string& _Key, int _Identifier) {
    if (_Key != Constants::c_FeatureFirerateBoostAround) return;
    GameSystem::UnregisterFeature(m_Features, _Key, _Identifier);
    // Asked after the removal, so the effect stays while another booster remains.
    if (m_FirerateBoostFXInstance && !IsBoosted()) {
        Object::Destroy(m_FirerateBoostFXInstance.Get());
        m_FirerateBoostFXInstance.Reset();
    }
}
