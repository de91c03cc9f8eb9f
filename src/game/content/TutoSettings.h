#pragma once
// TutoSettings: Settings/Tutorial.json, the designer values of the two lessons (their texts and
// text boxes, the framed areas, the lesson card, the pause after the drop, the upgrade lesson's
// key), of the pointing hand, of the tutor's pictures and of the overlay's fades. The placement
// lesson's key is the match's (Settings/Match.json, m_PlacementLessonSaveKey): the match's first
// phase and the lesson must agree on it.
#include <vector>

#include "engine/platform/AssetFields.h"
#include "engine/render/Sprite.h"
#include "game/core/View.h"
#include "game/tutorial/TutoHandUI.h"
#include "game/tutorial/TutoStep_DragAndDrop.h"
#include "game/tutorial/TutoStep_Upgrade.h"

struct TutoSettings {
    TutoDragAndDropTuning m_DragAndDrop;
    TutoUpgradeTuning m_Upgrade;
    TutoHandUITuning m_Hand;
    // The tutor, one picture per stance: EXPLAIN, ACTION, CONGRATS.
    std::vector<Sprite> m_CharacterSprites{Sprite("tuto_tutor_explain"), Sprite("tuto_tutor_action"),
                                           Sprite("tuto_tutor_congrats")};
    ViewTuning m_ViewFades{0.2f, 0.2f};

    static const AssetFields<TutoSettings>& Fields();
};
