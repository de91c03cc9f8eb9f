#pragma once
// Life: the life of everything that can be destroyed in a match (turrets and bases). Keeps the
// total and current life as stats, owns the life bar above its object, takes the heal-around
// ticks of healers registered on it, and shows a heal effect when its life rises.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Template.h"
#include "engine/math/Vec3.h"
#include "game/combat/ILife.h"
#include "game/combat/IStatModifier.h"
#include "game/combat/LifeBar.h"
#include "game/core/Constants.h"

// How a Life shows itself: its bar and where, and the effect of a rise.
struct LifeTuning {
    Template<LifeBar> m_LifeBarTemplate;
    Vec3 m_LifeBarOffset;         // the bar's position relative to the object
    Template<Component> m_HealFX; // unset for none
};

class Life final : public Component, public ILife, public IStatModifier {
public:
    // Raised after every change of "Life" or "TotalLife", with the Life that changed.
    Event<Life*> onLifeChanged;

    LifeTuning m_Tuning;

    // Creates the bar if there is none yet; callers pass the level plus one.
    void SetLevel(const std::string& _LevelStr);
    // Life over total life: 1 at full life. 0 while there is no total yet.
    float GetLifePercent() const;

    bool IsAlive() const override;
    void Heal(float _Amount) override;
    void TakeDamage(float _Damage) override;

    // "TotalLife" moves "Life" by the same difference (never below 0); "Life" is capped at the
    // total but may go below 0; "LifeRegen" is stored; other keys are ignored. Of the features
    // only "HealAround" is honoured, read with MAX.
    void ApplyStatModifier(const std::string& _Key, float _Value, ModifierType _Modifier) override;
    const StatBlock* GetStatBlock() const override { return &m_StatBlock; }

    LifeBar* GetLifeBar() const { return m_LifeBar.Get(); }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void CreateLifeBar();
    void RefreshLifeBar();
    // The rules of "TotalLife" and "Life" (see ApplyStatModifier); every hit and heal is one.
    void ApplyTotalLife(float _Value, ModifierType _Modifier);
    void ApplyLife(float _Value, ModifierType _Modifier);

    Ref<LifeBar> m_LifeBar;
    float m_HealAroundTime = 0.f;
    StatBlock m_StatBlock{{Constants::c_StatTotalLife, Constants::c_StatLife, Constants::c_StatLifeRegen},
                          {Constants::c_FeatureHealAround}};
    const StatBlock::Slot m_TotalLifeSlot = m_StatBlock.Resolve(Constants::c_StatTotalLife);
    const StatBlock::Slot m_LifeSlot = m_StatBlock.Resolve(Constants::c_StatLife);
    const StatBlock::Slot m_LifeRegenSlot = m_StatBlock.Resolve(Constants::c_StatLifeRegen);
};
