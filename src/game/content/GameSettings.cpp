#include "game/content/GameSettings.h"

#include <memory>
#include <optional>
#include <vector>

#include "engine/platform/AssetReader.h"
#include "game/content/GameAssets.h"
#include "game/core/TemplateKinds.h"

namespace {
// A template name of a kind; the default when the name is missing or wrong.
std::string ReadTemplate(const AssetReader& _Reader, const char* _Field, const std::string& _Kind,
                         const std::string& _Default) {
    const std::string name = _Reader.String(_Field, _Default);
    if (!_Reader.Has(_Field) || !TemplateKinds::CheckField(_Reader, _Field, _Kind, name)) return _Default;
    return name;
}

void Read(const AssetReader& _R, MatchSettings& _S) {
    _S.m_XSideLimit = _R.Positive("m_XSideLimit", _S.m_XSideLimit);
    _S.m_PseudosPool = _R.String("m_PseudosPool", _S.m_PseudosPool);
    if (_R.Has("m_PseudosPool") && !GameAssets::FindPseudoPool(_S.m_PseudosPool))
        _R.Fail("m_PseudosPool", "no pool \"" + _S.m_PseudosPool + "\" in " + GameAssets::c_PseudosFolder);
    _S.m_MainObjectBaseLife = _R.Positive("m_MainObjectBaseLife", _S.m_MainObjectBaseLife);
    _S.m_MainObjectLifeOffset = _R.Float("m_MainObjectLifeOffset", _S.m_MainObjectLifeOffset);
    _S.m_PlayerMainObjectTemplate =
        ReadTemplate(_R, "m_PlayerMainObjectTemplate", "MainObject", _S.m_PlayerMainObjectTemplate);
    _S.m_PlayerMainObjectPos = _R.Vector3("m_PlayerMainObjectPos", _S.m_PlayerMainObjectPos);
    _S.m_EnemyMainObjectTemplate =
        ReadTemplate(_R, "m_EnemyMainObjectTemplate", "MainObject", _S.m_EnemyMainObjectTemplate);
    _S.m_EnemyMainObjectPos = _R.Vector3("m_EnemyMainObjectPos", _S.m_EnemyMainObjectPos);
}

// The part of a base's tuning both sides share.
void ReadShared(const AssetReader& _R, MainObjectTuning& _T) {
    _T.m_HapticOnHit = _R.Bool("m_HapticOnHit", _T.m_HapticOnHit);
    _T.m_HitPulseDuration = _R.Positive("m_HitPulseDuration", _T.m_HitPulseDuration);
    _T.m_HitPulseFactor = _R.Float("m_HitPulseFactor", _T.m_HitPulseFactor);
    _T.m_HitPulseCurve = _R.FloatCurve("m_HitPulseCurve", _T.m_HitPulseCurve);
    _T.m_ShakeXAmplitude = _R.Range("m_ShakeXAmplitude", _T.m_ShakeXAmplitude);
    _T.m_ShakeYAmplitude = _R.Range("m_ShakeYAmplitude", _T.m_ShakeYAmplitude);
    _T.m_ShakeFrequency = _R.Range("m_ShakeFrequency", _T.m_ShakeFrequency);
    _T.m_CollapseDelay = _R.Positive("m_CollapseDelay", _T.m_CollapseDelay);
    _T.m_CollapseDuration = _R.Positive("m_CollapseDuration", _T.m_CollapseDuration);
    _T.m_CollapseOffset = _R.Float("m_CollapseOffset", _T.m_CollapseOffset);
    _T.m_CollapseCurve = _R.FloatCurve("m_CollapseCurve", _T.m_CollapseCurve);
}

void Read(const AssetReader& _R, const MainObjectTuning& _Shared, MainObjectSide& _S) {
    _S.m_Tuning = _Shared;
    _S.m_Tuning.m_HitOffset = _R.Float("m_HitOffset", _S.m_Tuning.m_HitOffset);
    _S.m_Life.m_LifeBarTemplate =
        ReadTemplate(_R, "m_LifeBarTemplate", "LifeBar", _S.m_Life.m_LifeBarTemplate.GetName());
    _S.m_Life.m_LifeBarOffset = _R.Vector3("m_LifeBarOffset", _S.m_Life.m_LifeBarOffset);
    _S.m_Sprite = _R.String("m_Sprite", _S.m_Sprite);
    GameAssets::CheckSprite(_R, "m_Sprite", _S.m_Sprite, true);
    _S.m_SpriteSize = _R.Vector2("m_SpriteSize", _S.m_SpriteSize);
    _S.m_ColliderSize = _R.Vector2("m_ColliderSize", _S.m_ColliderSize);
}

void Read(const AssetReader& _R, MainObjectSettings& _S) {
    MainObjectTuning shared;
    ReadShared(_R, shared);
    Read(_R.Object("Player"), shared, _S.m_Player);
    Read(_R.Object("Enemy"), shared, _S.m_Enemy);
}

void Read(const AssetReader& _R, VibrationTuning& _T) {
    _T.m_MinLightFrequency = _R.Float("m_MinLightFrequency", _T.m_MinLightFrequency);
    _T.m_MinMediumFrequency = _R.Float("m_MinMediumFrequency", _T.m_MinMediumFrequency);
    _T.m_MinHardFrequency = _R.Float("m_MinHardFrequency", _T.m_MinHardFrequency);
}

void Read(const AssetReader& _R, CameraSettings& _S) {
    _S.m_OrthographicSize = _R.Positive("m_OrthographicSize", _S.m_OrthographicSize);
    _S.m_BackgroundColor = _R.Colour("m_BackgroundColor", _S.m_BackgroundColor);
}

// One settings file: read on first use, with the number of problems found then.
template <class S> struct Cached {
    std::optional<S> value;
    int problems = 0;
};

struct Store {
    Cached<MatchSettings> match;
    Cached<MainObjectSettings> mainObject;
    Cached<VibrationTuning> vibration;
    Cached<CameraSettings> camera;
};

std::unique_ptr<Store>& Current() {
    static std::unique_ptr<Store> s_Store = std::make_unique<Store>();
    return s_Store;
}
// Stores dropped by Reload: what they handed out stays valid for the whole run.
std::vector<std::unique_ptr<Store>>& Retired() {
    static std::vector<std::unique_ptr<Store>> s_Retired;
    return s_Retired;
}

template <class S> const S& Get(Cached<S>& _Cached, const char* _Name) {
    if (_Cached.value) return *_Cached.value;
    _Cached.value.emplace();
    const AssetFile* file = GameAssets::Settings(_Name);
    if (!file) {
        _Cached.problems = 1; // the missing file, reported by GameAssets
        return *_Cached.value;
    }
    AssetReader reader(*file);
    if (file->json.is_object()) Read(reader, *_Cached.value);
    reader.ReportUnknownFields();
    _Cached.problems = static_cast<int>(reader.Errors().size());
    return *_Cached.value;
}
} // namespace

const MatchSettings& GameSettings::Match() {
    return Get(Current()->match, "Match");
}
const MainObjectSettings& GameSettings::MainObject() {
    return Get(Current()->mainObject, "MainObject");
}
const VibrationTuning& GameSettings::Vibration() {
    return Get(Current()->vibration, "Vibration");
}
const CameraSettings& GameSettings::Camera() {
    return Get(Current()->camera, "Camera");
}

int GameSettings::Validate() {
    Match();
    MainObject();
    Vibration();
    Camera();
    const Store& s = *Current();
    return s.match.problems + s.mainObject.problems + s.vibration.problems + s.camera.problems;
}

void GameSettings::Reload() {
    Retired().push_back(std::move(Current()));
    Current() = std::make_unique<Store>();
}
