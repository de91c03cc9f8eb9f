#pragma once
// TutoStep_Upgrade: the second and last lesson, on the preparation screen once a card can be
// upgraded. It walks the player to the collection, the card, Upgrade, Close, back to COMBAT, and
// to the pseudonym field. The player only taps the framed areas; the lesson performs the real
// action itself. It never touches the match clock.
#include "engine/core/Object.h"
#include "engine/core/TimedTask.h"
#include "engine/math/Vec2.h"
#include "game/tutorial/TutoCharacterStance.h"
#include "game/tutorial/TutoStep.h"

class CardData;
class RectTransform;

// The lesson's designer values (Settings/Tutorial.json, "Upgrade").
struct TutoUpgradeTuning {
    std::string m_SaveKey = "Upgrade";
    // Where every hand starts, as shares of the screen's width and height.
    Vec2 m_HandFromPosPercent{0.5f, 0.45f};
    // Mask sizes, canvas units.
    Vec2 m_PanelButtonMaskSize{300.f, 180.f};
    // The lines are keys of the language tables (assets/Texts).
    TutoStep::TutoLine m_PanelUpgradeLine{"tutorial.collection", 1740.f, 330.f};
    Vec2 m_CardMaskSize{250.f, 330.f};
    TutoStep::TutoLine m_UpgradeLine{"tutorial.upgrade", 1740.f, 230.f};
    Vec2 m_UpgradeMaskSize{400.f, 150.f};
    TutoStep::TutoLine m_CloseLine{"tutorial.close", 1740.f, 230.f};
    Vec2 m_CloseMaskSize{340.f, 120.f};
    TutoStep::TutoLine m_NameLine{"tutorial.name", 940.f, 300.f};
    Vec2 m_NameMaskSize{760.f, 160.f};
};

class TutoStep_Upgrade final : public TutoStep {
public:
    enum class Phase : int {
        PanelUpgrade = 0,
        Card = 1,
        Upgrade = 2,
        Close = 3,
        PanelCombat = 4,
        Name = 5,
        End = 6
    };

    TutoUpgradeTuning m_Tuning;

    void SetCard(CardData* _Card) { m_Card = _Card; }
    CardData* GetCard() const { return m_Card; }
    Phase GetPhase() const { return m_Phase; }

    void Play() override;
    void ChangePhase(Phase _Phase);
    void OnMaskButton();
    void OnValidationButton();

protected:
    void End() override;
    void OnDestroy() override;

private:
    TimedTask WaitAndChangePhase(Phase _Phase);
    // A mask over _Target with the hand going to it from the start point; a tap on the mask is
    // the phase's action when _Button is on.
    void Frame(RectTransform* _Target, Vec2 _Size, bool _Button, bool _Hand);
    void Say(const TutoStep::TutoLine& _Line, TutoCharacterStance _Stance);
    void Unsubscribe();

    Phase m_Phase = Phase::PanelUpgrade;
    CardData* m_Card = nullptr;
    // A phase change is due next frame: taps meanwhile would repeat the last action.
    bool m_IsChangingPhase = false;
    bool m_IsListeningToView = false;
};
