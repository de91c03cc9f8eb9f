/*
 * Plays the opening of a chest won in a match. OnMatchEnded shows the view, the open button
 * fetches the rewards, and Play starts the filter's fade and Open side by side. Open runs the
 * chest's rise, the lid and the cards in that order, then shows the collect button. The timing is
 * unscaled, so a slowed or paused game does not hold it up. The tasks look their objects up again
 * after a wait, since these may be destroyed meanwhile.
 */
#include "game/screens/ChestOpeningView.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/ui/Image.h"
#include "game/core/GameManager.h"
#include "game/core/HandedIn.h"
#include "game/fx/GameAudio.h"

namespace {
// Clamped so that a curve which overshoots cannot carry a movement past its ends.
float Eased(const Curve& _Curve, float _T) {
    return std::clamp(_Curve.Evaluate(_T), 0.f, 1.f);
}

Vec2 Lerp(Vec2 _A, Vec2 _B, float _T) {
    return {Mathf::Lerp(_A.x, _B.x, _T), Mathf::Lerp(_A.y, _B.y, _T)};
}
} // namespace

void ChestOpeningView::Awake() {
    View::Awake();
    SetFilterAlpha(0.f);
    if (GameObject* collect = m_CollectContainer.Get()) collect->SetActive(false);
    HandedIn::Check(*this, m_Game);
}

void ChestOpeningView::OnMatchEnded(const MatchOutcome& _Outcome) {
    if (_Outcome.m_HasChest) Show();
}

float ChestOpeningView::StartOffset(int _Index, int _Count, float _CardXOffset) {
    // Centres the row on 0; the whole-number division finds the middle card, and an even count
    // shifts by half a step. With a spacing of 100, three cards start at -100, 0 and 100, and four
    // at -150, -50, 50 and 150.
    float x0 = -static_cast<float>(_Count / 2) * _CardXOffset;
    if (_Count % 2 == 0) x0 += _CardXOffset / 2.f;
    return x0 + static_cast<float>(_Index) * _CardXOffset;
}

void ChestOpeningView::SetFilterAlpha(float _Alpha) {
    if (Image* filter = m_DarkFilter.Get()) {
        Color color = filter->GetColor();
        color.a = _Alpha;
        filter->SetColor(color);
    }
}

void ChestOpeningView::OnOpenChestButton() {
    // Hidden first: the chest is opened once, however fast the taps come.
    if (GameObject* open = m_OpenContainer.Get()) open->SetActive(false);
    // With no card to reward the opening still plays, empty, and ends on Collect.
    if (GameManager* game = m_Game.Get()) Play(game->OnOpenChestButton());
}

void ChestOpeningView::OnCollectButton() {
    if (GameManager* game = m_Game.Get()) game->OnChestCollectButton();
}

void ChestOpeningView::Play(const std::vector<ChestCardReward>& _Rewards) {
    StartTask(FadeFilter());
    StartTask(Open(_Rewards));
}

TimedTask ChestOpeningView::FadeFilter() {
    SetFilterAlpha(0.f);
    const Vec2 range = m_Tuning.m_DarkFilterAlphaRange;
    float t = 0.f;
    while (true) {
        co_await NextFrame();
        t += Time::unscaledDeltaTime() / m_Tuning.m_DarkFilterAlphaDuration;
        // A frame can carry t past 1, so the loop leaves before drawing and the exact end value is
        // set after it. The chest and the lid finish the same way.
        if (t >= 1.f) break;
        SetFilterAlpha(Mathf::Lerp(range.x, range.y, t));
    }
    SetFilterAlpha(range.y);
}

TimedTask ChestOpeningView::MoveChest() {
    const Ref<RectTransform> chest = m_ChestContainer;
    // Capturing by reference works across the waits because the locals live in the coroutine's own
    // frame.
    const auto place = [&](Vec2 _Position, float _Scale) {
        if (RectTransform* rect = chest.Get()) {
            rect->SetAnchoredPosition(_Position);
            rect->SetLocalScale({_Scale, _Scale, _Scale});
        }
    };
    place(m_Tuning.m_ChestFromPos, 1.f);
    GameAudio::PlayUi(GameSounds::c_ChestRise);
    float t = 0.f;
    while (true) {
        co_await NextFrame();
        t += Time::unscaledDeltaTime() / m_Tuning.m_ChestPosDuration;
        if (t >= 1.f) break;
        const float a = Eased(m_Tuning.m_ChestPosCurve, t);
        // With a scale factor of 1.5, an eased value of 0.4 gives a scale of 1.2.
        place(Lerp(m_Tuning.m_ChestFromPos, m_Tuning.m_ChestToPos, a),
              1.f + a * (m_Tuning.m_ChestPosScaleFactor - 1.f));
    }
    place(m_Tuning.m_ChestToPos, m_Tuning.m_ChestPosScaleFactor);
}

// Returns the lid's centre in x and y and its angle in degrees in z, which LiftLid takes apart.
Vec3 ChestOpeningView::LidPose(float _Open, Vec2 _LidSize, float _CentreX) const {
    // The lid turns about its back left corner, which lifts from the closed height to the open
    // one: its centre goes round the hinge as it turns. The curve may overshoot: the lid springs.
    const Vec2 range = m_Tuning.m_ChestTopYRange;
    const float degrees = m_Tuning.m_ChestTopAngle * _Open;
    const float radians = degrees * Mathf::Deg2Rad;
    const Vec2 toCentre{_LidSize.x * 0.5f, _LidSize.y * 0.5f};
    // At _Open 0 nothing is turned and the half sizes cancel out, so the centre lies at (_CentreX,
    // range.x).
    const Vec2 hinge{_CentreX - toCentre.x, Mathf::LerpUnclamped(range.x, range.y, _Open) - toCentre.y};
    // The standard rotation of the vector from hinge to centre: for a lid of 200 by 80 it is (100,
    // 40), and a turn of 90 degrees makes it (-40, 100).
    const Vec2 turned{toCentre.x * std::cos(radians) - toCentre.y * std::sin(radians),
                      toCentre.x * std::sin(radians) + toCentre.y * std::cos(radians)};
    return {hinge.x + turned.x, hinge.y + turned.y, degrees};
}

TimedTask ChestOpeningView::LiftLid() {
    const Ref<RectTransform> lid = m_ChestTopPart;
    const RectTransform* start = lid.Get();
    // Read once, before the first move. The lid's own x changes as it turns, so reading it each
    // frame would make the hinge drift.
    const Vec2 size = start ? start->GetSize() : Vec2::zero();
    const float centreX = start ? start->GetLocalPosition().x : 0.f;
    const auto place = [&](float _Open) {
        if (RectTransform* rect = lid.Get()) {
            const Vec3 pose = LidPose(_Open, size, centreX);
            rect->SetLocalPosition({pose.x, pose.y, 0.f});
            rect->SetLocalRotation(pose.z);
        }
    };
    place(0.f);
    GameAudio::PlayUi(GameSounds::c_ChestOpen);
    float t = 0.f;
    while (true) {
        co_await NextFrame();
        t += Time::unscaledDeltaTime() / m_Tuning.m_ChestTopYDuration;
        if (t >= 1.f) break;
        place(m_Tuning.m_ChestTopCurve.Evaluate(t));
    }
    place(1.f);
}

Vec3 ChestOpeningView::SlotPosition(int _Index) const {
    const Transform* view = GetTransform();
    // An index beyond the slots takes the last one, and an unset slot falls back to the nearest
    // set one before it: with three slots, index 4 starts the search at 2. If none is set, the
    // chest's place is used. Results are in the view's space, because the cards are its children.
    for (int i = std::min(_Index, static_cast<int>(m_CardSlots.size()) - 1); i >= 0; --i)
        if (const RectTransform* slot = m_CardSlots[static_cast<std::size_t>(i)].Get())
            return view->InverseTransformPoint(slot->GetPosition());
    const RectTransform* chest = m_ChestContainer.Get();
    return chest ? view->InverseTransformPoint(chest->GetPosition()) : Vec3::zero();
}

// The rewards are taken by value, since the task goes on after Play has returned and a reference
// could outlive its vector.
TimedTask ChestOpeningView::Open(std::vector<ChestCardReward> _Rewards) {
    co_await MoveChest();
    co_await LiftLid();
    const int count = static_cast<int>(_Rewards.size());
    for (int i = 0; i < count; ++i) {
        // Read after the rise, so that the cards come out where the chest now stands.
        const RectTransform* chest = m_ChestContainer.Get();
        Vec3 from = chest ? GetTransform()->InverseTransformPoint(chest->GetPosition()) : Vec3::zero();
        from.x += StartOffset(i, count, m_Tuning.m_CardXOffset);
        const TaskHandle card =
            StartTask(ShowReward(_Rewards[static_cast<std::size_t>(i)], from, SlotPosition(i)));
        // Cards overlap: each next one starts after m_CardDelay without waiting for the one
        // before. Only the last is awaited; the others started earlier and run for the same
        // durations.
        if (i + 1 < count)
            co_await WaitForSecondsRealtime(m_Tuning.m_CardDelay);
        else
            co_await card;
    }
    if (GameObject* collect = m_CollectContainer.Get()) collect->SetActive(true);
}

// The card grows at _From, rests for a moment, then flies to _To.
TimedTask ChestOpeningView::ShowReward(ChestCardReward _Reward, Vec3 _From, Vec3 _To) {
    CardRewardUI* created = Instantiate(m_CardRewardUITemplate, GetTransform());
    if (!created) co_return;
    created->Init(_Reward.m_CardData, _Reward.m_Amount);
    // Held as a Ref because the card may be destroyed during a wait; the task ends quietly when it
    // finds it gone.
    const Ref<CardRewardUI> card = created;
    const auto transform = [&card]() -> Transform* {
        const CardRewardUI* ui = card.Get();
        return ui ? ui->GetTransform() : nullptr;
    };
    created->GetTransform()->SetLocalPosition(_From);
    created->GetTransform()->SetLocalScale({0.01f, 0.01f, 0.01f});

    float t = 0.f;
    while (true) {
        co_await NextFrame();
        Transform* tr = transform();
        if (!tr) co_return;
        t += Time::unscaledDeltaTime() / m_Tuning.m_CardRewardScaleDuration;
        // Growth runs from the starting 0.01 to 1, so an eased value of 0.5 gives 0.505.
        const float scale = t >= 1.f ? 1.f : 0.01f + 0.99f * Eased(m_Tuning.m_CardRewardScaleCurve, t);
        tr->SetLocalScale({scale, scale, scale});
        if (t >= 1.f) break;
    }

    co_await WaitForSecondsRealtime(m_Tuning.m_CardRewardStartDelay);
    if (!card.Get()) co_return;
    GameAudio::PlayUi(GameSounds::c_CardFlyIn);
    t = 0.f;
    while (true) {
        co_await NextFrame();
        Transform* tr = transform();
        if (!tr) co_return;
        t += Time::unscaledDeltaTime() / m_Tuning.m_CardRewardDuration;
        if (t >= 1.f) {
            tr->SetLocalPosition(_To);
            // In its place the card's shard bar shows all the chest added.
            if (CardRewardUI* ui = card.Get()) ui->ShowArrived(1.f);
            GameAudio::PlayUi(GameSounds::c_ShardFill);
            break;
        }
        // One eased value drives both the position and the shard count, which keeps them in step.
        const float way = Eased(m_Tuning.m_CardRewardCurve, t);
        tr->SetLocalPosition(_From + (_To - _From) * way);
        // The shards count up into the bar as the card comes.
        if (CardRewardUI* ui = card.Get()) ui->ShowArrived(way);
    }
}
