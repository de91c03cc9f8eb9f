/*
 * Describes how TurretSettings is laid out in named sections, and which values each field accepts.
 * Each helper returns a table built once, on first use, and Fields() joins them into one list of
 * sections. A section that fills a single tuning struct uses a table typed on that struct; one
 * that spreads over two members uses a table typed on the whole TurretSettings, reached through
 * c_Self. Periods and durations must be above 0, while the waits and counts of the turrets may be
 * 0.
 */
#include "game/content/TurretSettings.h"

#include "game/content/ContentFields.h"

namespace {
// Shared by the Bullet and Unit sections: the same fields and limits, but each section fills its
// own member. A limit changed here changes for both.
const AssetFields<ProjectileTuning>& ProjectileFields() {
    using T = ProjectileTuning;
    static const AssetFields<T> s_Fields{
        Field("m_Speed", &T::m_Speed, NumberField::Positive()),
        Field("m_Timeout", &T::m_Timeout, NumberField::Positive()),
    };
    return s_Fields;
}

// A period the game waits for: 0 or less would fire every frame.
const AssetFields<FirerateTuning>& PeriodFields() {
    using T = FirerateTuning;
    // Used directly by Cannon and inlined into four other sections, so the field has the same name
    // and limit in all five.
    static const AssetFields<T> s_Fields{
        Field("m_Firerate", &T::m_Firerate, NumberField::Positive()),
    };
    return s_Fields;
}

const AssetFields<LaserEffectTuning>& BeamFields() {
    using T = LaserEffectTuning;
    static const AssetFields<T> s_Fields{
        Field("m_Duration", &T::m_Duration, NumberField::Positive()),
        Field("m_AlphaCurve", &T::m_AlphaCurve, CurveField()),
    };
    return s_Fields;
}

// Joins two members in one flat section: m_Firerate lands in m_TripleShotFirerate, and m_FireAngle
// goes through Path into m_TripleShot. The angle has no limit, so negative values pass too.
const AssetFields<TurretSettings>& TripleShotFields() {
    using T = TurretSettings;
    static const AssetFields<T> s_Fields{
        Inline(&T::m_TripleShotFirerate, PeriodFields()),
        Field("m_FireAngle", Path(&T::m_TripleShot, &TripleShotTuning::m_FireAngle), NumberField::Any()),
    };
    return s_Fields;
}

// A count of 0 is accepted, and so is a delay of 0. The offset may have either sign.
const AssetFields<TurretSettings>& BarracksFields() {
    using T = TurretSettings;
    static const AssetFields<T> s_Fields{
        Inline(&T::m_BarracksFirerate, PeriodFields()),
        Field("m_GenUnitCount", Path(&T::m_Barracks, &GenerateUnitsTuning::m_GenUnitCount),
              IntField::AtLeast(0)),
        Field("m_GenUnitXOffset", Path(&T::m_Barracks, &GenerateUnitsTuning::m_GenUnitXOffset),
              NumberField::Any()),
        Field("m_GenUnitDelay", Path(&T::m_Barracks, &GenerateUnitsTuning::m_GenUnitDelay),
              NumberField::AtLeast(0.f)),
    };
    return s_Fields;
}

// Unlike the period, m_HitDelay may be 0. The order of the sprites carries meaning, so the list
// can't be sorted or shuffled.
const AssetFields<TurretSettings>& LaserFields() {
    using T = TurretSettings;
    static const AssetFields<T> s_Fields{
        Inline(&T::m_LaserFirerate, PeriodFields()),
        Field("m_HitDelay", Path(&T::m_Laser, &FireLaserTuning::m_HitDelay), NumberField::AtLeast(0.f)),
        // The charge goes from an empty picture to a full one.
        Field("m_LoadingSprites", Path(&T::m_Laser, &FireLaserTuning::m_LoadingSprites),
              SpriteListField(2, "from empty to full")),
    };
    return s_Fields;
}

// The factor has no upper limit: 0, 0.5 and 2 all pass, and only negative values are refused.
const AssetFields<MirrorWallTuning>& MirrorWallFields() {
    using T = MirrorWallTuning;
    static const AssetFields<T> s_Fields{
        Field("m_DamageFactor", &T::m_DamageFactor, NumberField::AtLeast(0.f)),
    };
    return s_Fields;
}

// The period is inlined from m_GeneratorFirerate and the other two fields go into m_Generator.
// Both of those accept 0, the period does not.
const AssetFields<TurretSettings>& GeneratorFields() {
    using T = TurretSettings;
    static const AssetFields<T> s_Fields{
        Inline(&T::m_GeneratorFirerate, PeriodFields()),
        Field("m_GenCount", Path(&T::m_Generator, &GenerateEnergyTuning::m_GenCount), IntField::AtLeast(0)),
        Field("m_EnergyDelay", Path(&T::m_Generator, &GenerateEnergyTuning::m_EnergyDelay),
              NumberField::AtLeast(0.f)),
    };
    return s_Fields;
}

const AssetFields<BonusEffectTuning>& EnergyEffectFields() {
    using T = BonusEffectTuning;
    static const AssetFields<T> s_Fields{
        Field("m_Offset", &T::m_Offset, NumberField::Any()),
        Field("m_Duration", &T::m_Duration, NumberField::Positive()),
        Field("m_Curve", &T::m_Curve, CurveField()),
    };
    return s_Fields;
}

// Any multiplier above 0 passes, including those below 1 such as 0.5; the table doesn't demand
// that the value be an increase.
const AssetFields<FirerateBoostAroundTuning>& BoosterFields() {
    using T = FirerateBoostAroundTuning;
    static const AssetFields<T> s_Fields{
        Field("m_FirerateMultiplier", &T::m_FirerateMultiplier, NumberField::Positive()),
    };
    return s_Fields;
}

const AssetFields<SelfDestroyTuning>& EffectFields() {
    using T = SelfDestroyTuning;
    static const AssetFields<T> s_Fields{
        Field("m_Delay", &T::m_Delay, NumberField::Positive()),
    };
    return s_Fields;
}

// Each field is checked alone and no rule ties one to another. The share is a fraction of 1, not a
// time in seconds, and the squash limit stops short of 1.
const AssetFields<TurretLandTuning>& LandFields() {
    using T = TurretLandTuning;
    static const AssetFields<T> s_Fields{
        Field("m_Duration", &T::m_Duration, NumberField::Positive()),
        Field("m_DropHeight", &T::m_DropHeight, NumberField::Within(0.f, 10.f)),
        Field("m_FallShare", &T::m_FallShare, NumberField::Within(0.f, 1.f)),
        Field("m_Squash", &T::m_Squash, NumberField::Within(0.f, 0.9f)),
    };
    return s_Fields;
}

// Serves both the player's and the enemy's ring, which keep separate values. Nothing orders the
// two scales: 0.5 to 2 and 2 to 0.5 both pass, so a ring may grow or shrink. The delay may be 0
// here, while the one in EffectFields must be above 0.
const AssetFields<LandRingTuning>& RingFields() {
    using T = LandRingTuning;
    static const AssetFields<T> s_Fields{
        Field("m_Delay", &T::m_Delay, NumberField::Within(0.f, 10.f)),
        Field("m_Duration", &T::m_Duration, NumberField::Positive()),
        Field("m_FromScale", &T::m_FromScale, NumberField::Within(0.f, 5.f)),
        Field("m_ToScale", &T::m_ToScale, NumberField::Within(0.f, 5.f)),
        Field("m_Alpha", &T::m_Alpha, NumberField::Within(0.f, 1.f)),
        Field("m_Color", &T::m_Color, ColourField()),
    };
    return s_Fields;
}

// Hands back the object it is given, so a section can write into TurretSettings itself instead of
// one member. Taking auto& keeps constness, so it serves for reading from a const object as well
// as for writing.
constexpr auto c_Self = [](auto& _V) -> auto& {
    return _V;
};
} // namespace

const AssetFields<TurretSettings>& TurretSettings::Fields() {
    using T = TurretSettings;
    // The section name keeps equal field names apart: m_Firerate under "Cannon" fills m_Cannon,
    // and under "Laser" it fills m_LaserFirerate. Sections using c_Self spell out the type T,
    // because a generic lambda doesn't carry it as a member pointer does.
    static const AssetFields<T> s_Fields{
        Section("Bullet", &T::m_Bullet, ProjectileFields()),
        Section("Unit", &T::m_Unit, ProjectileFields()),
        Section("LaserBeam", &T::m_LaserBeam, BeamFields()),
        Section("Cannon", &T::m_Cannon, PeriodFields()),
        Section<T>("TripleShot", c_Self, TripleShotFields()),
        Section<T>("Barracks", c_Self, BarracksFields()),
        Section<T>("Laser", c_Self, LaserFields()),
        Section("MirrorWall", &T::m_MirrorWall, MirrorWallFields()),
        Section<T>("EnergyGenerator", c_Self, GeneratorFields()),
        Section("EnergyEffect", &T::m_EnergyEffect, EnergyEffectFields()),
        Section("FirerateBoostTurrer", &T::m_Booster, BoosterFields()),
        Section("Effect", &T::m_Effect, EffectFields()),
        Section("Land", &T::m_Land, LandFields()),
        Section("PlayerLandRing", &T::m_PlayerLandRing, RingFields()),
        Section("EnemyLandRing", &T::m_EnemyLandRing, RingFields()),
    };
    return s_Fields;
}
