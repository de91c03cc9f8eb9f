#include "game/content/TurretSettings.h"

#include <string>

#include "engine/platform/AssetReader.h"
#include "game/content/GameAssets.h"

namespace {
void ReadProjectile(const AssetReader& _R, ProjectileTuning& _T) {
    _T.m_Speed = _R.Positive("m_Speed", _T.m_Speed);
    _T.m_Timeout = _R.Positive("m_Timeout", _T.m_Timeout);
}

// A period the game waits for: 0 or less would fire every frame.
void ReadPeriod(const AssetReader& _R, FirerateTuning& _T) {
    _T.m_Firerate = _R.Positive("m_Firerate", _T.m_Firerate);
}

void ReadLaser(const AssetReader& _R, FireLaserTuning& _T) {
    _T.m_HitDelay = _R.FloatAtLeast("m_HitDelay", 0.f, _T.m_HitDelay);
    if (!_R.Has("m_LoadingSprites")) {
        _R.Fail("m_LoadingSprites", "missing");
        return;
    }
    const std::vector<std::string> names = _R.StringList("m_LoadingSprites");
    // The charge goes from an empty picture to a full one.
    if (names.size() < 2) {
        _R.Fail("m_LoadingSprites", "needs at least two sprites, from empty to full");
        return;
    }
    std::vector<Sprite> sprites;
    bool ok = true;
    for (std::size_t i = 0; i < names.size(); ++i) {
        ok = GameAssets::CheckSprite(_R, "m_LoadingSprites[" + std::to_string(i) + "]", names[i], true) && ok;
        sprites.emplace_back(names[i]);
    }
    if (ok) _T.m_LoadingSprites = std::move(sprites);
}
} // namespace

void Read(const AssetReader& _R, TurretSettings& _S) {
    ReadProjectile(_R.Object("Bullet"), _S.m_Bullet);
    ReadProjectile(_R.Object("Unit"), _S.m_Unit);
    const AssetReader beam = _R.Object("LaserBeam");
    _S.m_LaserBeam.m_Duration = beam.Positive("m_Duration", _S.m_LaserBeam.m_Duration);
    _S.m_LaserBeam.m_AlphaCurve = beam.FloatCurve("m_AlphaCurve", _S.m_LaserBeam.m_AlphaCurve);

    ReadPeriod(_R.Object("Cannon"), _S.m_Cannon);

    const AssetReader triple = _R.Object("TripleShot");
    ReadPeriod(triple, _S.m_TripleShotFirerate);
    _S.m_TripleShot.m_FireAngle = triple.Float("m_FireAngle", _S.m_TripleShot.m_FireAngle);

    const AssetReader barracks = _R.Object("Barracks");
    ReadPeriod(barracks, _S.m_BarracksFirerate);
    _S.m_Barracks.m_GenUnitCount = barracks.IntAtLeast("m_GenUnitCount", 0, _S.m_Barracks.m_GenUnitCount);
    _S.m_Barracks.m_GenUnitXOffset = barracks.Float("m_GenUnitXOffset", _S.m_Barracks.m_GenUnitXOffset);
    _S.m_Barracks.m_GenUnitDelay = barracks.FloatAtLeast("m_GenUnitDelay", 0.f, _S.m_Barracks.m_GenUnitDelay);

    const AssetReader laser = _R.Object("Laser");
    ReadPeriod(laser, _S.m_LaserFirerate);
    ReadLaser(laser, _S.m_Laser);

    _S.m_MirrorWall.m_DamageFactor =
        _R.Object("MirrorWall").FloatAtLeast("m_DamageFactor", 0.f, _S.m_MirrorWall.m_DamageFactor);

    const AssetReader generator = _R.Object("EnergyGenerator");
    ReadPeriod(generator, _S.m_GeneratorFirerate);
    _S.m_Generator.m_GenCount = generator.IntAtLeast("m_GenCount", 0, _S.m_Generator.m_GenCount);
    _S.m_Generator.m_EnergyDelay = generator.FloatAtLeast("m_EnergyDelay", 0.f, _S.m_Generator.m_EnergyDelay);
    const AssetReader icon = _R.Object("EnergyEffect");
    _S.m_EnergyEffect.m_Offset = icon.Float("m_Offset", _S.m_EnergyEffect.m_Offset);
    _S.m_EnergyEffect.m_Duration = icon.Positive("m_Duration", _S.m_EnergyEffect.m_Duration);
    _S.m_EnergyEffect.m_Curve = icon.FloatCurve("m_Curve", _S.m_EnergyEffect.m_Curve);

    _S.m_Booster.m_FirerateMultiplier =
        _R.Object("FirerateBoostTurrer").Positive("m_FirerateMultiplier", _S.m_Booster.m_FirerateMultiplier);

    _S.m_Effect.m_Delay = _R.Object("Effect").Positive("m_Delay", _S.m_Effect.m_Delay);
}
