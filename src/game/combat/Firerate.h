#pragma once
// Firerate: the action period of a turret behaviour (a shot, a unit burst, a laser charge, an
// energy burst), shortened by the strongest fire-rate boost registered on it. Shows the boost
// effect while at least one booster is registered.
#include "engine/core/Component.h"
#include "engine/core/Template.h"
#include "game/combat/IStatModifier.h"

// A behaviour's period and the look of its boost.
struct FirerateTuning {
    float m_Firerate = 1.f;                // base period, game-time seconds
    Template<Component> m_FirerateBoostFX; // shown while boosted; unset for none
};

class Firerate final : public Component, public IStatModifier {
public:
    Firerate() { m_NeedsUpdate = false; }

    FirerateTuning m_Tuning;
    // Where the boost effect hangs: the turret's animated look, so that the effect punches,
    // fades and is gone with it when the turret dies. This object when unset.
    Ref<Transform> m_BoostFXParent;

    // The period now: boosts do not stack, the smallest multiplier applies. Behaviours read it
    // again at the start of each period, so a boost takes effect from the next one.
    float GetValue() const;

    // Keeps no stats (the period is a designer value), only the boosts, and shows the boost
    // effect from the first registration to the last unregistration.
    void RegisterFeature(const std::string& _Key, int _Identifier,
                         std::shared_ptr<std::vector<float>> _Params) override;
    void UnregisterFeature(const std::string& _Key, int _Identifier) override;

    bool IsBoosted() const;
    GameObject* GetBoostFXInstance() const { return m_FirerateBoostFXInstance.Get(); }

private:
    FeatureTable m_Features;
    Ref<GameObject> m_FirerateBoostFXInstance;
};
