#include "game/content/GameSettings.h"

#include <functional>
#include <optional>

#include "engine/platform/AssetReader.h"
#include "game/combat/MainObject.h"
#include "game/content/GameAssets.h"
#include "game/core/PseudoPool.h"
#include "game/core/TemplateKinds.h"

namespace {
Vec2 ReadVec2(const AssetReader& _Reader, const char* _Field, Vec2 _Default) {
    if (!_Reader.Has(_Field)) {
        _Reader.Fail(_Field, "missing");
        return _Default;
    }
    const std::vector<float> v = _Reader.FloatList(_Field);
    if (v.size() != 2) {
        _Reader.Fail(_Field, "expected [x, y]");
        return _Default;
    }
    return {v[0], v[1]};
}

Vec3 ReadVec3(const AssetReader& _Reader, const char* _Field, Vec3 _Default) {
    if (!_Reader.Has(_Field)) {
        _Reader.Fail(_Field, "missing");
        return _Default;
    }
    const std::vector<float> v = _Reader.FloatList(_Field);
    if (v.size() != 3) {
        _Reader.Fail(_Field, "expected [x, y, z]");
        return _Default;
    }
    return {v[0], v[1], v[2]};
}

// A range (min, max) whose min is not above its max.
Vec2 ReadRange(const AssetReader& _Reader, const char* _Field, Vec2 _Default) {
    const Vec2 v = ReadVec2(_Reader, _Field, _Default);
    if (v.x > v.y) {
        _Reader.Fail(_Field, "min is above max");
        return _Default;
    }
    return v;
}

Curve ReadCurve(const AssetReader& _Reader, const char* _Field, const Curve& _Default) {
    if (!_Reader.Has(_Field)) {
        _Reader.Fail(_Field, "missing");
        return _Default;
    }
    std::string error;
    std::optional<Curve> curve = Curve::FromJson(_Reader.Json()[_Field], error);
    if (!curve) {
        _Reader.Fail(_Field, error);
        return _Default;
    }
    return *curve;
}

float ReadFloat(const AssetReader& _Reader, const char* _Field, float _Default) {
    if (!_Reader.Has(_Field)) {
        _Reader.Fail(_Field, "missing");
        return _Default;
    }
    const std::optional<float> v = _Reader.OptionalFloat(_Field);
    return v.value_or(_Default);
}

// A duration the animations divide by.
float ReadPositive(const AssetReader& _Reader, const char* _Field, float _Default) {
    const float v = ReadFloat(_Reader, _Field, _Default);
    if (v <= 0.f) {
        _Reader.Fail(_Field, "must be above 0");
        return _Default;
    }
    return v;
}

std::string ReadString(const AssetReader& _Reader, const char* _Field, const std::string& _Default) {
    if (!_Reader.Has(_Field)) {
        _Reader.Fail(_Field, "missing");
        return _Default;
    }
    return _Reader.OptionalString(_Field).value_or(_Default);
}

std::string ReadTemplate(const AssetReader& _Reader, const char* _Field, const std::string& _Kind,
                         const std::string& _Default) {
    const std::string name = ReadString(_Reader, _Field, _Default);
    const std::string problem = TemplateKinds::Check(_Kind, name);
    if (!problem.empty()) {
        _Reader.Fail(_Field, problem);
        return _Default;
    }
    return name;
}

std::string ReadSprite(const AssetReader& _Reader, const char* _Field) {
    const std::string name = ReadString(_Reader, _Field, "");
    if (!name.empty() && !GameAssets::SpriteExists(name))
        _Reader.Fail(_Field, "no sprite \"" + name + "\" in Sprites");
    return name;
}

// Runs _Read on the settings file, or leaves the defaults when it is missing. _Problems counts
// what was reported.
template <class S>
S Read(const char* _Name, const std::function<void(const AssetReader&, S&)>& _Read,
       int* _Problems = nullptr) {
    S settings;
    const AssetFile* file = GameAssets::Settings(_Name);
    if (!file) {
        if (_Problems) ++*_Problems;
        return settings;
    }
    AssetReader reader(*file);
    if (file->json.is_object()) _Read(reader, settings);
    if (_Problems) *_Problems += static_cast<int>(reader.Errors().size());
    return settings;
}

void ReadMatch(const AssetReader& _R, MatchSettings& _S) {
    _S.m_XSideLimit = ReadPositive(_R, "m_XSideLimit", _S.m_XSideLimit);
    _S.m_PseudosPool = ReadString(_R, "m_PseudosPool", _S.m_PseudosPool);
    if (!GameAssets::FindPseudoPool(_S.m_PseudosPool))
        _R.Fail("m_PseudosPool", "no pool \"" + _S.m_PseudosPool + "\" in " + GameAssets::c_PseudosFolder);
    _S.m_MainObjectBaseLife = ReadPositive(_R, "m_MainObjectBaseLife", _S.m_MainObjectBaseLife);
    _S.m_MainObjectLifeOffset = ReadFloat(_R, "m_MainObjectLifeOffset", _S.m_MainObjectLifeOffset);
    _S.m_PlayerMainObjectTemplate =
        ReadTemplate(_R, "m_PlayerMainObjectTemplate", "MainObject", _S.m_PlayerMainObjectTemplate);
    _S.m_PlayerMainObjectPos = ReadVec3(_R, "m_PlayerMainObjectPos", _S.m_PlayerMainObjectPos);
    _S.m_EnemyMainObjectTemplate =
        ReadTemplate(_R, "m_EnemyMainObjectTemplate", "MainObject", _S.m_EnemyMainObjectTemplate);
    _S.m_EnemyMainObjectPos = ReadVec3(_R, "m_EnemyMainObjectPos", _S.m_EnemyMainObjectPos);
}

void ReadSide(const AssetReader& _R, MainObjectSideSettings& _S) {
    _S.m_Sprite = ReadSprite(_R, "m_Sprite");
    _S.m_SpriteSize = ReadVec2(_R, "m_SpriteSize", _S.m_SpriteSize);
    _S.m_ColliderSize = ReadVec2(_R, "m_ColliderSize", _S.m_ColliderSize);
    _S.m_HitOffset = ReadFloat(_R, "m_HitOffset", _S.m_HitOffset);
    _S.m_LifeBarTemplate = ReadTemplate(_R, "m_LifeBarTemplate", "LifeBar", _S.m_LifeBarTemplate);
    _S.m_LifeBarOffset = ReadVec3(_R, "m_LifeBarOffset", _S.m_LifeBarOffset);
}

void ReadMainObject(const AssetReader& _R, MainObjectSettings& _S) {
    const std::optional<bool> haptic = _R.OptionalBool("m_HapticOnHit");
    if (!_R.Has("m_HapticOnHit")) _R.Fail("m_HapticOnHit", "missing");
    _S.m_HapticOnHit = haptic.value_or(_S.m_HapticOnHit);
    _S.m_HitPulseDuration = ReadPositive(_R, "m_HitPulseDuration", _S.m_HitPulseDuration);
    _S.m_HitPulseFactor = ReadFloat(_R, "m_HitPulseFactor", _S.m_HitPulseFactor);
    _S.m_HitPulseCurve = ReadCurve(_R, "m_HitPulseCurve", _S.m_HitPulseCurve);
    _S.m_ShakeXAmplitude = ReadRange(_R, "m_ShakeXAmplitude", _S.m_ShakeXAmplitude);
    _S.m_ShakeYAmplitude = ReadRange(_R, "m_ShakeYAmplitude", _S.m_ShakeYAmplitude);
    _S.m_ShakeFrequency = ReadRange(_R, "m_ShakeFrequency", _S.m_ShakeFrequency);
    _S.m_CollapseDelay = ReadPositive(_R, "m_CollapseDelay", _S.m_CollapseDelay);
    _S.m_CollapseDuration = ReadPositive(_R, "m_CollapseDuration", _S.m_CollapseDuration);
    _S.m_CollapseOffset = ReadFloat(_R, "m_CollapseOffset", _S.m_CollapseOffset);
    _S.m_CollapseCurve = ReadCurve(_R, "m_CollapseCurve", _S.m_CollapseCurve);
    ReadSide(_R.Object("Player"), _S.m_Player);
    ReadSide(_R.Object("Enemy"), _S.m_Enemy);
}

void ReadVibration(const AssetReader& _R, VibrationSettings& _S) {
    _S.m_MinLightFrequency = ReadFloat(_R, "m_MinLightFrequency", _S.m_MinLightFrequency);
    _S.m_MinMediumFrequency = ReadFloat(_R, "m_MinMediumFrequency", _S.m_MinMediumFrequency);
    _S.m_MinHardFrequency = ReadFloat(_R, "m_MinHardFrequency", _S.m_MinHardFrequency);
}

void ReadCamera(const AssetReader& _R, CameraSettings& _S) {
    _S.m_OrthographicSize = ReadPositive(_R, "m_OrthographicSize", _S.m_OrthographicSize);
    const std::string colour = ReadString(_R, "m_BackgroundColor", "");
    if (const std::optional<Color> c = Color::ParseHex(colour))
        _S.m_BackgroundColor = *c;
    else if (_R.Has("m_BackgroundColor"))
        _R.Fail("m_BackgroundColor", "expected a colour \"#RRGGBB\"");
}
} // namespace

MatchSettings GameSettings::Match() {
    return Read<MatchSettings>("Match", ReadMatch);
}
MainObjectSettings GameSettings::MainObject() {
    return Read<MainObjectSettings>("MainObject", ReadMainObject);
}
VibrationSettings GameSettings::Vibration() {
    return Read<VibrationSettings>("Vibration", ReadVibration);
}
CameraSettings GameSettings::Camera() {
    return Read<CameraSettings>("Camera", ReadCamera);
}

int GameSettings::Validate() {
    int problems = 0;
    Read<MatchSettings>("Match", ReadMatch, &problems);
    Read<MainObjectSettings>("MainObject", ReadMainObject, &problems);
    Read<VibrationSettings>("Vibration", ReadVibration, &problems);
    Read<CameraSettings>("Camera", ReadCamera, &problems);
    return problems;
}
