/*
 * Describes how Settings/Tutorial.json maps onto TutoSettings and which values each field accepts.
 * Small tables cover a text line, the two lessons, the hand and the tutor's pictures, and
 * TutoSettings::Fields nests them as sections of one table. Each table is a static inside its
 * function, built on the first call and then shared by reference, so an inner table is ready by
 * the time an outer one needs it.
 */
#include "game/content/TutoSettings.h"

#include "game/content/ContentFields.h"

namespace {
// Canvas units of the 1080 x 1920 reference screen: a text box or frame larger than twice the
// screen frames nothing in particular.
constexpr float c_ScreenExtent = 1920.f;
// Seconds: a minute of match before the last explanation is already past the lesson.
constexpr float c_MaxDelay = 60.f;
constexpr float c_MaxAnimSeconds = 10.f;

// Comes to 2 x 1920 = 3840 units, one limit shared by all the mask sizes of both lessons.
const SizeField c_Frame = SizeField::UpTo(2.f * c_ScreenExtent);

// Every text line of both lessons goes through this table, so a changed limit applies to them all.
// A y position of 960 passes and 2000 doesn't; a height of 0 is refused.
const AssetFields<TutoStep::TutoLine>& LineFields() {
    using T = TutoStep::TutoLine;
    static const AssetFields<T> s_Fields{
        Field("m_TextKey", &T::m_TextKey, TextField::NotEmpty()),
        Field("m_YPos", &T::m_YPos, NumberField::Within(0.f, c_ScreenExtent)),
        Field("m_YSize", &T::m_YSize, NumberField::Positive(c_ScreenExtent)),
    };
    return s_Fields;
}

const AssetFields<TutoDragAndDropTuning>& DragAndDropFields() {
    using T = TutoDragAndDropTuning;
    static const AssetFields<T> s_Fields{
        Section("m_IntroLine", &T::m_IntroLine, LineFields()),
        Section("m_DragAndDropLine", &T::m_DragAndDropLine, LineFields()),
        Field("m_DragAndDropGridMaskSize", &T::m_DragAndDropGridMaskSize, c_Frame),
        // The lesson finds its card on the board by this key, and its lines name that card.
        Field("m_DragAndDropCardKey", &T::m_DragAndDropCardKey, CardKeyField()),
        Section("m_LifeDepletionLine", &T::m_LifeDepletionLine, LineFields()),
        Field("m_LifeDepletionDelay", &T::m_LifeDepletionDelay, NumberField::Within(0.f, c_MaxDelay)),
        Field("m_LifeDepletionMaskSize", &T::m_LifeDepletionMaskSize, c_Frame),
    };
    return s_Fields;
}

// m_HandFromPosPercent is a fraction despite its name: halfway is 0.5, and 50 is out of range.
const AssetFields<TutoUpgradeTuning>& UpgradeFields() {
    using T = TutoUpgradeTuning;
    static const AssetFields<T> s_Fields{
        Field("m_SaveKey", &T::m_SaveKey, TextField::NotEmpty()),
        Field("m_HandFromPosPercent", &T::m_HandFromPosPercent, PairField::Within(0.f, 1.f)),
        Field("m_PanelButtonMaskSize", &T::m_PanelButtonMaskSize, c_Frame),
        Section("m_PanelUpgradeLine", &T::m_PanelUpgradeLine, LineFields()),
        Field("m_CardMaskSize", &T::m_CardMaskSize, c_Frame),
        Section("m_UpgradeLine", &T::m_UpgradeLine, LineFields()),
        Field("m_UpgradeMaskSize", &T::m_UpgradeMaskSize, c_Frame),
        Section("m_CloseLine", &T::m_CloseLine, LineFields()),
        Field("m_CloseMaskSize", &T::m_CloseMaskSize, c_Frame),
        Section("m_NameLine", &T::m_NameLine, LineFields()),
        Field("m_NameMaskSize", &T::m_NameMaskSize, c_Frame),
    };
    return s_Fields;
}

const AssetFields<TutoHandUITuning>& HandFields() {
    using T = TutoHandUITuning;
    static const AssetFields<T> s_Fields{
        Field("m_MoveDuration", &T::m_MoveDuration, NumberField::Positive(c_MaxAnimSeconds)),
        Field("m_TapDuration", &T::m_TapDuration, NumberField::Positive(c_MaxAnimSeconds)),
        Field("m_Curve", &T::m_Curve, CurveField()),
        Field("m_NormalSprite", &T::m_NormalSprite, SpriteField()),
        Field("m_HoldSprite", &T::m_HoldSprite, SpriteField()),
    };
    return s_Fields;
}

// The tutor's pictures, one per stance, in the order of m_CharacterSprites.
const AssetFields<TutoSettings>& TutorFields() {
    using T = TutoSettings;
    // The pictures live in one vector but have separate names in the file, so each field reaches
    // its element by index. The vector must already hold three sprites, as its default does, and
    // the order must stay explain, action, congrats.
    static const AssetFields<T> s_Fields{
        Field<T>(
            "m_ExplainSprite", [](auto& _S) -> auto& { return _S.m_CharacterSprites[0]; }, SpriteField()),
        Field<T>(
            "m_ActionSprite", [](auto& _S) -> auto& { return _S.m_CharacterSprites[1]; }, SpriteField()),
        Field<T>(
            "m_CongratsSprite", [](auto& _S) -> auto& { return _S.m_CharacterSprites[2]; }, SpriteField()),
    };
    return s_Fields;
}

// Hands back the settings object itself, so "Tutor" can be a section in the file without a
// matching member struct.
constexpr auto c_Self = [](auto& _V) -> auto& {
    return _V;
};
} // namespace

// The quoted names are the keys looked up in the file. Some differ from their members, such as
// "Hand" for m_Hand, so renaming one means changing the file too.
const AssetFields<TutoSettings>& TutoSettings::Fields() {
    using T = TutoSettings;
    static const AssetFields<T> s_Fields{
        Section("DragAndDrop", &T::m_DragAndDrop, DragAndDropFields()),
        Section("Upgrade", &T::m_Upgrade, UpgradeFields()),
        Section("Hand", &T::m_Hand, HandFields()),
        Section<T>("Tutor", c_Self, TutorFields()),
        Section("m_ViewFades", &T::m_ViewFades, ViewFields()),
    };
    return s_Fields;
}
