#include "game/content/TutoSettings.h"

#include <string>

#include "engine/platform/AssetReader.h"
#include "game/content/GameAssets.h"
#include "game/core/AssetLimits.h"

namespace {
// Canvas units of the 1080 x 1920 reference screen: a text box or frame larger than twice the
// screen frames nothing in particular.
constexpr float c_ScreenExtent = 1920.f;
// Seconds: a minute of match before the last explanation is already past the lesson.
constexpr float c_MaxDelay = 60.f;
constexpr float c_MaxAnimSeconds = 10.f;

void ReadLine(const AssetReader& _R, const char* _Field, TutoStep::TutoLine& _Line) {
    const AssetReader line = _R.Object(_Field);
    const std::string text = line.String("m_Text", _Line.m_Text);
    if (text.empty())
        line.Fail("m_Text", "must not be empty");
    else
        _Line.m_Text = text;
    _Line.m_YPos = AssetLimits::FloatWithin(line, "m_YPos", 0.f, c_ScreenExtent, _Line.m_YPos);
    _Line.m_YSize = AssetLimits::PositiveUpTo(line, "m_YSize", c_ScreenExtent, _Line.m_YSize);
}

Vec2 ReadSize(const AssetReader& _R, const char* _Field, Vec2 _Default) {
    return AssetLimits::SizeUpTo(_R, _Field, 2.f * c_ScreenExtent, _Default);
}

void ReadSprite(const AssetReader& _R, const char* _Field, Sprite& _Sprite) {
    const std::string name = _R.String(_Field, _Sprite.name);
    if (_R.Has(_Field) && GameAssets::CheckSprite(_R, _Field, name, true)) _Sprite.name = name;
}

void Read(const AssetReader& _R, TutoDragAndDropTuning& _T) {
    ReadLine(_R, "m_IntroLine", _T.m_IntroLine);
    ReadLine(_R, "m_DragAndDropLine", _T.m_DragAndDropLine);
    _T.m_DragAndDropGridMaskSize = ReadSize(_R, "m_DragAndDropGridMaskSize", _T.m_DragAndDropGridMaskSize);
    const std::string key = _R.String("m_DragAndDropCardKey", _T.m_DragAndDropCardKey);
    // The lesson finds its card on the board by this key, and its lines name that card: a key
    // of no card would point the tutor at whatever card is there. A card left out for its own
    // problem has been named already, and so has a folder without any card.
    if (key.empty())
        _R.Fail("m_DragAndDropCardKey", "must not be empty");
    else if (!GameAssets::FindCard(key) && GameAssets::HasCardFiles() && !GameAssets::HasCardFile(key))
        _R.Fail("m_DragAndDropCardKey", "no card has the key \"" + key + "\"");
    else
        _T.m_DragAndDropCardKey = key;
    ReadLine(_R, "m_LifeDepletionLine", _T.m_LifeDepletionLine);
    _T.m_LifeDepletionDelay =
        AssetLimits::FloatWithin(_R, "m_LifeDepletionDelay", 0.f, c_MaxDelay, _T.m_LifeDepletionDelay);
    _T.m_LifeDepletionMaskSize = ReadSize(_R, "m_LifeDepletionMaskSize", _T.m_LifeDepletionMaskSize);
}

void Read(const AssetReader& _R, TutoUpgradeTuning& _T) {
    const std::string key = _R.String("m_SaveKey", _T.m_SaveKey);
    if (key.empty())
        _R.Fail("m_SaveKey", "must not be empty");
    else
        _T.m_SaveKey = key;
    const Vec2 from = _R.Vector2("m_HandFromPosPercent", _T.m_HandFromPosPercent);
    if (from.x < 0.f || from.x > 1.f || from.y < 0.f || from.y > 1.f)
        _R.Fail("m_HandFromPosPercent", "must lie within 0..1 on both axes");
    else
        _T.m_HandFromPosPercent = from;
    _T.m_PanelButtonMaskSize = ReadSize(_R, "m_PanelButtonMaskSize", _T.m_PanelButtonMaskSize);
    ReadLine(_R, "m_PanelUpgradeLine", _T.m_PanelUpgradeLine);
    _T.m_CardMaskSize = ReadSize(_R, "m_CardMaskSize", _T.m_CardMaskSize);
    ReadLine(_R, "m_UpgradeLine", _T.m_UpgradeLine);
    _T.m_UpgradeMaskSize = ReadSize(_R, "m_UpgradeMaskSize", _T.m_UpgradeMaskSize);
    ReadLine(_R, "m_CloseLine", _T.m_CloseLine);
    _T.m_CloseMaskSize = ReadSize(_R, "m_CloseMaskSize", _T.m_CloseMaskSize);
    ReadLine(_R, "m_NameLine", _T.m_NameLine);
    _T.m_NameMaskSize = ReadSize(_R, "m_NameMaskSize", _T.m_NameMaskSize);
}

void Read(const AssetReader& _R, TutoHandUITuning& _T) {
    _T.m_MoveDuration = AssetLimits::PositiveUpTo(_R, "m_MoveDuration", c_MaxAnimSeconds, _T.m_MoveDuration);
    _T.m_TapDuration = AssetLimits::PositiveUpTo(_R, "m_TapDuration", c_MaxAnimSeconds, _T.m_TapDuration);
    _T.m_Curve = _R.FloatCurve("m_Curve", _T.m_Curve);
    ReadSprite(_R, "m_NormalSprite", _T.m_NormalSprite);
    ReadSprite(_R, "m_HoldSprite", _T.m_HoldSprite);
}
} // namespace

void TutoSettings::Read(const AssetReader& _R, TutoSettings& _S) {
    ::Read(_R.Object("DragAndDrop"), _S.m_DragAndDrop);
    ::Read(_R.Object("Upgrade"), _S.m_Upgrade);
    ::Read(_R.Object("Hand"), _S.m_Hand);
    const AssetReader tutor = _R.Object("Tutor");
    const char* stances[] = {"m_ExplainSprite", "m_ActionSprite", "m_CongratsSprite"};
    for (std::size_t i = 0; i < _S.m_CharacterSprites.size(); ++i)
        ReadSprite(tutor, stances[i], _S.m_CharacterSprites[i]);
    const AssetReader fades = _R.Object("m_ViewFades");
    _S.m_ViewFades.m_FadeInDuration = fades.Positive("m_FadeInDuration", _S.m_ViewFades.m_FadeInDuration);
    _S.m_ViewFades.m_FadeOutDuration = fades.Positive("m_FadeOutDuration", _S.m_ViewFades.m_FadeOutDuration);
}
