/*
 * Turns the Hud settings asset into one cached HudSettings that callers share by reference. Get
 * and Validate both go through Load, so whichever is called first does the reading and the other
 * reuses the result. The Read helpers take a field's current value as its fallback, and since Load
 * starts from a fresh HudSettings, that value is the component's own default.
 */
#include "game/content/HudSettings.h"

#include <optional>
#include <string>

#include "engine/platform/AssetReader.h"
#include "game/content/GameAssets.h"

namespace {
constexpr const char* c_FileName = "Hud";

float ReadPositive(const AssetReader& _R, const char* _Field, float _Default) {
    if (!_R.Has(_Field)) {
        _R.Fail(_Field, "missing");
        return _Default;
    }
    const std::optional<float> v = _R.OptionalFloat(_Field);
    if (!v) return _Default;
    // Zero is refused along with negatives: 0 or -0.2 is reported and gives the default, while
    // 0.01 passes.
    if (*v <= 0.f) {
        _R.Fail(_Field, "must be above 0");
        return _Default;
    }
    return *v;
}

// Unlike ReadPositive, this sets no range, so an offset or a factor may be zero or negative.
float ReadFloat(const AssetReader& _R, const char* _Field, float _Default) {
    if (!_R.Has(_Field)) {
        _R.Fail(_Field, "missing");
        return _Default;
    }
    return _R.OptionalFloat(_Field).value_or(_Default);
}

bool ReadBool(const AssetReader& _R, const char* _Field, bool _Default) {
    if (!_R.Has(_Field)) {
        _R.Fail(_Field, "missing");
        return _Default;
    }
    return _R.OptionalBool(_Field).value_or(_Default);
}

Curve ReadCurve(const AssetReader& _R, const char* _Field, const Curve& _Default) {
    if (!_R.Has(_Field)) {
        _R.Fail(_Field, "missing");
        return _Default;
    }
    std::string error;
    // The Has check has to come first, because indexing a const nlohmann object needs the key to
    // exist.
    std::optional<Curve> curve = Curve::FromJson(_R.Json()[_Field], error);
    if (!curve) {
        _R.Fail(_Field, error);
        return _Default;
    }
    return *curve;
}

void ReadView(const AssetReader& _R, ViewSettings& _S) {
    _S.m_FadeInDuration = ReadPositive(_R, "m_FadeInDuration", _S.m_FadeInDuration);
    _S.m_FadeOutDuration = ReadPositive(_R, "m_FadeOutDuration", _S.m_FadeOutDuration);
}

void ReadBanner(const AssetReader& _R, TimerView::Settings& _S) {
    _S.m_ExtraTimeScaleDuration = ReadPositive(_R, "m_ExtraTimeScaleDuration", _S.m_ExtraTimeScaleDuration);
    _S.m_ExtraTimeScaleCurve = ReadCurve(_R, "m_ExtraTimeScaleCurve", _S.m_ExtraTimeScaleCurve);
    _S.m_ExtraTimeInnerPosOffset = ReadFloat(_R, "m_ExtraTimeInnerPosOffset", _S.m_ExtraTimeInnerPosOffset);
    _S.m_ExtraTimeInnerPosDuration =
        ReadPositive(_R, "m_ExtraTimeInnerPosDuration", _S.m_ExtraTimeInnerPosDuration);
    _S.m_ExtraTimeInnerPosCurve = ReadCurve(_R, "m_ExtraTimeInnerPosCurve", _S.m_ExtraTimeInnerPosCurve);
    _S.m_ExtraTimeInnerStayDuration =
        ReadPositive(_R, "m_ExtraTimeInnerStayDuration", _S.m_ExtraTimeInnerStayDuration);
}

void ReadPulse(const AssetReader& _R, PulseAnimUI::Settings& _S) {
    _S.m_PlayOnEnable = ReadBool(_R, "m_PlayOnEnable", _S.m_PlayOnEnable);
    _S.m_Loop = ReadBool(_R, "m_Loop", _S.m_Loop);
    _S.m_ExeOnUpdate = ReadBool(_R, "m_ExeOnUpdate", _S.m_ExeOnUpdate);
    _S.m_ScaleFactor = ReadFloat(_R, "m_ScaleFactor", _S.m_ScaleFactor);
    _S.m_Duration = ReadPositive(_R, "m_Duration", _S.m_Duration);
    _S.m_Curve = ReadCurve(_R, "m_Curve", _S.m_Curve);
}

struct Cache {
    const AssetFile* file = nullptr;
    // Tells a cache never filled from one filled while the asset was absent; file is null in both
    // cases.
    bool read = false;
    HudSettings settings;
    int problems = 0;
};

const Cache& Load() {
    static Cache s_Cache;
    const AssetFile* file = GameAssets::Settings(c_FileName);
    if (s_Cache.read && s_Cache.file == file) return s_Cache;
    // Replaces the whole cache, so no value from an earlier file survives a reload. An absent file
    // counts as one problem and leaves every default in place.
    s_Cache = Cache{file, true, HudSettings{}, file ? 0 : 1};
    if (!file || !file->json.is_object()) return s_Cache;
    AssetReader reader(*file);
    const AssetReader timer = reader.Object("TimerView");
    // The fades and the banner fields sit side by side in the TimerView block, while the pulse has
    // its own object inside it.
    ReadView(timer, s_Cache.settings.m_TimerView);
    ReadBanner(timer, s_Cache.settings.m_TimerViewBanner);
    ReadPulse(timer.Object("m_EnergyBoostPulse"), s_Cache.settings.m_EnergyBoostPulse);
    ReadView(reader.Object("CardBoardView"), s_Cache.settings.m_CardBoardView);
    // Counted last, once every block has been read, so that failures in any of them are included.
    s_Cache.problems = static_cast<int>(reader.Errors().size());
    return s_Cache;
}
} // namespace

const HudSettings& HudSettings::Get() {
    return Load().settings;
}

int HudSettings::Validate() {
    return Load().problems;
}
