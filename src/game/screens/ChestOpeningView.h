#pragma once
// ChestOpeningView: the chest of a won match. It waits closed with its Open button; once the
// shards are handed out it plays the opening on real time: a dark filter fades in while the chest
// moves up and grows, its lid swings open on its hinge, and one reward card per rewarded card pops up by the
// chest and flies to its place. Collect then leads back to the preparation screen. It shows itself when a
// match ends with a chest.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Template.h"
#include "engine/math/Curve.h"
#include "engine/math/Vec2.h"
#include "engine/math/Vec3.h"
#include "engine/ui/RectTransform.h"
#include "game/cards/ChestCardReward.h"
#include "game/core/View.h"
#include "game/screens/CardRewardUI.h"

class GameManager;
class Image;
struct MatchOutcome;

// The opening's designer values. Durations are seconds of real time, above 0; positions are
// canvas units of the 1080 x 1920 reference.
struct ChestOpeningTuning {
    Vec2 m_DarkFilterAlphaRange{0.f, 0.9f};
    float m_DarkFilterAlphaDuration = 0.4f;
    Vec2 m_ChestFromPos{0.f, -560.f};
    Vec2 m_ChestToPos{0.f, 330.f};
    float m_ChestPosDuration = 0.6f;
    float m_ChestPosScaleFactor = 1.4f;
    Curve m_ChestPosCurve = Curve::EaseInOut(0.f, 0.f, 1.f, 1.f);
    // The lid's height in the chest, closed and open: how far its hinge lifts as it opens.
    Vec2 m_ChestTopYRange{62.f, 76.f};
    // Degrees the lid turns open about its hinge, its back left corner (counter-clockwise).
    float m_ChestTopAngle = 34.f;
    float m_ChestTopYDuration = 0.3f;
    Curve m_ChestTopCurve{{{0.f, 0.f, 0.f, 3.f}, {0.7f, 1.1f, 0.f, 0.f}, {1.f, 1.f, 0.f, 0.f}}};
    // How many places the reward cards have: as many as the largest chest of the leagues gives.
    int m_CardSlotCount = 5;
    float m_CardXOffset = 200.f;
    float m_CardDelay = 0.25f;
    float m_CardRewardScaleDuration = 0.25f;
    Curve m_CardRewardScaleCurve{{{0.f, 0.f, 0.f, 3.f}, {0.7f, 1.12f, 0.f, 0.f}, {1.f, 1.f, 0.f, 0.f}}};
    float m_CardRewardStartDelay = 0.3f;
    float m_CardRewardDuration = 0.5f;
    Curve m_CardRewardCurve = Curve::EaseInOut(0.f, 0.f, 1.f, 1.f);
};

class ChestOpeningView final : public View<ChestOpeningView> {
public:
    ChestOpeningTuning m_Tuning;
    // Handed in by the scene's builder, required: what Open and Collect do. The builder subscribes
    // OnMatchEnded to the match end.
    Ref<GameManager> m_Game;
    Ref<Image> m_DarkFilter;
    Ref<GameObject> m_OpenContainer;
    Ref<GameObject> m_CollectContainer;
    Ref<RectTransform> m_ChestContainer;
    Ref<RectTransform> m_ChestTopPart;
    Template<CardRewardUI> m_CardRewardUITemplate{"CardRewardUI"};
    // The reward cards' places, one per reward in order.
    std::vector<Ref<RectTransform>> m_CardSlots;

    ChestOpeningView() { m_NeedsUpdate = false; }

    // Starts the filter's fade and the opening side by side.
    void Play(const std::vector<ChestCardReward>& _Rewards);
    void OnOpenChestButton();
    void OnCollectButton();

    // Where reward card _Index of _Count starts, across from the chest's centre: the row is
    // centred on the chest.
    static float StartOffset(int _Index, int _Count, float _CardXOffset);

    // The match end (GameManager::onMatchEnded): shown when it brings a chest.
    void OnMatchEnded(const MatchOutcome& _Outcome);

protected:
    // Filter clear, Collect hidden.
    void Awake() override;

private:
    void SetFilterAlpha(float _Alpha);
    TimedTask FadeFilter();
    TimedTask Open(std::vector<ChestCardReward> _Rewards);
    TimedTask MoveChest();
    TimedTask LiftLid();
    // The lid's centre (x, y) and turn (z, degrees) in the chest, _Open of the way open (past 1
    // while it springs), for a lid of _LidSize whose centre stands at _CentreX.
    Vec3 LidPose(float _Open, Vec2 _LidSize, float _CentreX) const;
    TimedTask ShowReward(ChestCardReward _Reward, Vec3 _From, Vec3 _To);
    // The place of reward _Index in the view's space; the last place for a reward past the
    // last (the chest's own place when there is none).
    Vec3 SlotPosition(int _Index) const;
};
