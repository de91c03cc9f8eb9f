// The match HUD as the content builds it: the board cards and their affordability, the next card,
// the energy gauge, the clock and the extra-time banner.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/platform/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "game/cards/CardBoardView.h"
#include "game/cards/CardData.h"
#include "game/cards/CardData_GridObject.h"
#include "game/cards/CardIcon.h"
#include "game/cards/CardManager.h"
#include "game/cards/EnergyManager.h"
#include "game/cards/TimerView.h"
#include "game/content/GameAssets.h"
#include "game/content/HudTemplates.h"
#include "game/content/MatchContext.h"
#include "game/core/GameManager.h"
#include "game/grid/InputManager.h"
#include "tests/support/GameFixture.h"

namespace {
// The HUD alone, in an empty scene, both views shown and settled.
class MatchHudTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        LoadEmptyScene();
        {
            // Alone: no match to follow, no input or energy, which the board says.
            LogCapture alone;
            MatchContext context;
            BuildMatchHud(context);
        }
        m_Board = CardBoardView::Instance();
        m_Timer = TimerView::Instance();
        ASSERT_TRUE(m_Board && m_Timer);
        m_Board->Show();
        m_Timer->Show();
        Seconds(0.5f);
    }

    // The board dealt from the first card assets.
    void DealBoard() {
        m_Board->InitCardBoard();
        for (int i = 0; i < Constants::c_BoardCardCount; ++i)
            m_Board->SetCard(i, Card(i));
        Frames(1);
    }
    static CardData* Card(int _Index) { return GameAssets::Cards().at(_Index); }

    static Vec2 CenterOf(const Component* _Widget) {
        Canvas::ForceUpdateCanvases();
        return static_cast<const RectTransform*>(_Widget->GetTransform())->GetWorldCenter();
    }
    std::vector<float> GaugeFills() const {
        std::vector<float> fills;
        for (int i = 0; i < m_Board->GetEnergyCellCount(); ++i)
            fills.push_back(m_Board->GetEnergyCell(i)->m_FillImage->GetFillAmount());
        return fills;
    }

    CardBoardView* m_Board = nullptr;
    TimerView* m_Timer = nullptr;
};
} // namespace

TEST_F(MatchHudTest, GaugeBuildsOneCellPerUnitUpToTheCap) {
    m_Board->InitEnergy(5, Constants::c_EnergyMaxAmount);
    EXPECT_EQ(m_Board->GetEnergyCellCount(), Constants::c_EnergyMaxAmount);
    EXPECT_EQ(m_Board->m_EnergyCountText->GetText(), "5");
    EXPECT_EQ(m_Board->m_EnergyMaxCountText->GetText(), "Max 10");
    EXPECT_EQ(GaugeFills(), (std::vector<float>{1, 1, 1, 1, 1, 0, 0, 0, 0, 0}));
}

// Full cells up to the count, the next one part-way, the rest empty; at the cap nothing is partial.
TEST_F(MatchHudTest, GaugeShowsTheCountAndTheUnitOnItsWay) {
    struct Case {
        int energy;
        float progress;
        std::vector<float> fills;
    };
    const Case cases[] = {
        {3, 0.4f, {1, 1, 1, 0.4f, 0, 0, 0, 0, 0, 0}}, {0, 0.25f, {0.25f, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {9, 0.9f, {1, 1, 1, 1, 1, 1, 1, 1, 1, 0.9f}}, {10, 0.f, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
        {10, 0.6f, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
    };
    m_Board->InitEnergy(5, Constants::c_EnergyMaxAmount);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.energy) + " energy, progress " + std::to_string(c.progress));
        m_Board->RefreshEnergy(c.energy, c.progress);
        EXPECT_EQ(GaugeFills(), c.fills);
        EXPECT_EQ(m_Board->m_EnergyCountText->GetText(), std::to_string(c.energy));
    }
}

TEST_F(MatchHudTest, BoardCardShowsItsCardInColourWithItsCost) {
    DealBoard();
    for (int i = 0; i < Constants::c_BoardCardCount; ++i) {
        CardBoardUI* ui = m_Board->GetCardBoardUI(i);
        ASSERT_NE(ui, nullptr);
        EXPECT_EQ(ui->GetCardIndex(), i);
        EXPECT_EQ(ui->GetCardData(), Card(i));
        EXPECT_EQ(ui->m_Icon->GetSprite(), Card(i)->m_Icon);
        EXPECT_FALSE(ui->m_Icon->GetDesaturate());
        EXPECT_EQ(ui->m_Cost->GetText(), std::to_string(Card(i)->m_Cost));
    }
    EXPECT_EQ(m_Board->GetCardBoardUI(Constants::c_BoardCardCount), nullptr);
}

TEST_F(MatchHudTest, NextCardIsNeverGreyed) {
    DealBoard();
    for (int i = 0; i < Constants::c_BoardCardCount; ++i)
        m_Board->SetCardInteractable(i, false);
    m_Board->SetNextCard(Card(4));
    CardBoardPreviewUI* next = m_Board->m_NextCardUI.Get();
    EXPECT_EQ(next->m_Icon->GetSprite(), Card(4)->m_Icon);
    EXPECT_FALSE(next->m_Icon->GetDesaturate());
    EXPECT_EQ(next->m_Cost->GetText(), std::to_string(Card(4)->m_Cost));
}

// A card being dragged leaves an empty place in the row; the others do not move up.
TEST_F(MatchHudTest, DisabledCardKeepsItsPlaceInTheRow) {
    DealBoard();
    const Vec2 last = CenterOf(m_Board->GetCardBoardUI(3));
    m_Board->EnableCard(1, false);
    Frames(1);
    EXPECT_FALSE(m_Board->GetCardBoardUI(1)->m_Container->activeSelf());
    EXPECT_EQ(CenterOf(m_Board->GetCardBoardUI(3)), last);
    m_Board->SetCard(1, Card(5));
    m_Board->EnableCard(1, true);
    EXPECT_TRUE(m_Board->GetCardBoardUI(1)->m_Container->activeInHierarchy());
    EXPECT_EQ(m_Board->GetCardBoardUI(1)->m_Icon->GetSprite(), Card(5)->m_Icon);
}

// A card with grey art of its own shows that art; one without has its icon drawn in greys.
// Spent energy stays a moment as a paler fill, drains, and ends exactly on what is left; energy
// that comes in shows at once.
TEST_F(MatchHudTest, SpentEnergyDrainsDownToWhatIsLeft) {
    m_Board->InitEnergy(6, Constants::c_EnergyMaxAmount);
    Frames(1);
    const EnergyDrainTuning drain = m_Board->m_Tuning.m_EnergyDrain;
    const auto drainFills = [this] {
        std::vector<float> fills;
        for (int i = 0; i < m_Board->GetEnergyCellCount(); ++i)
            fills.push_back(m_Board->GetEnergyCell(i)->m_DrainImage->GetFillAmount());
        return fills;
    };
    m_Board->RefreshEnergy(2, 0.5f);
    EXPECT_EQ(GaugeFills(), (std::vector<float>{1, 1, 0.5f, 0, 0, 0, 0, 0, 0, 0}))
        << "the gauge itself drops at once";
    EXPECT_EQ(drainFills(), (std::vector<float>{1, 1, 1, 1, 1, 1, 0, 0, 0, 0}))
        << "what was spent still shows";

    Seconds(drain.m_Delay + drain.m_Duration * 0.5f);
    const float halfway = m_Board->GetEnergyCell(4)->GetDrainFill();
    EXPECT_GT(halfway, 0.f);
    EXPECT_LT(halfway, 1.f);

    Seconds(drain.m_Duration * 0.5f + 2.f / 60.f);
    EXPECT_EQ(drainFills(), GaugeFills()) << "the drain ends on the energy left";

    m_Board->RefreshEnergy(4, 0.2f);
    EXPECT_EQ(drainFills(), GaugeFills()) << "energy coming in is not drained";
}

// The card dealt after a play slides in from the next card's place and ends exactly at rest, while
// the place that takes the presses never moves: a press on a neighbour goes to the neighbour.
TEST_F(MatchHudTest, DealtCardSlidesInFromTheNextCardWhileItsPlaceStays) {
    DealBoard();
    CardBoardUI* card = m_Board->GetCardBoardUI(1);
    auto* look = static_cast<RectTransform*>(card->m_Container->GetTransform());
    const Vec2 rest = look->GetAnchoredPosition();
    const Vec2 place = CenterOf(card);
    const Vec2 next = CenterOf(m_Board->m_NextCardUI.Get());
    const Vec2 neighbour = CenterOf(m_Board->GetCardBoardUI(0));

    m_Board->DealCard(1, Card(5));
    EXPECT_EQ(card->GetCardData(), Card(5)) << "the card is there at once, only its look moves";
    EXPECT_LT((CenterOf(look) - next).Magnitude(), 1.f);
    EXPECT_LT(look->GetLocalScale().x, 1.f) << "it starts at the next card's size";
    Frames(3);
    EXPECT_EQ(CenterOf(card), place);
    const Graphic* hit = EventSystem::Raycast(neighbour);
    ASSERT_NE(hit, nullptr);
    EXPECT_TRUE(hit->GetTransform()->IsChildOf(m_Board->GetCardBoardUI(0)->GetTransform()))
        << "the sliding card took a press meant for its neighbour";

    Seconds(m_Board->m_Tuning.m_CardSlideIn.m_Duration + 2.f / 60.f);
    EXPECT_EQ(look->GetAnchoredPosition(), rest);
    EXPECT_EQ(look->GetLocalScale().x, 1.f);
}

// A card let go where it cannot be played shows again from where the finger left it and flies
// back to exactly its place.
TEST_F(MatchHudTest, ReturnedCardFliesBackToItsPlace) {
    DealBoard();
    CardBoardUI* card = m_Board->GetCardBoardUI(2);
    auto* look = static_cast<RectTransform*>(card->m_Container->GetTransform());
    const Vec2 rest = look->GetAnchoredPosition();
    const Vec2 place = CenterOf(card);
    m_Board->EnableCard(2, false);
    const Vec2 letGo = place + Vec2{-150.f, 400.f};

    m_Board->ReturnCard(2, letGo);
    EXPECT_TRUE(card->m_Container->activeInHierarchy());
    EXPECT_LT((CenterOf(look) - letGo).Magnitude(), 1.f);
    Frames(4);
    const float midway = (CenterOf(look) - place).Magnitude();
    EXPECT_GT(midway, 0.f);
    EXPECT_LT(midway, (letGo - place).Magnitude());

    Seconds(m_Board->m_Tuning.m_CardReturn.m_Duration + 2.f / 60.f);
    EXPECT_EQ(look->GetAnchoredPosition(), rest);
    EXPECT_EQ(CenterOf(look), place);
}

TEST(CardIconTest, GreyIconIsTheGreyArtOrTheIconDesaturated) {
    struct Case {
        const char* greyIcon;
        bool grey;
        const char* sprite;
        bool desaturate;
    };
    const Case cases[] = {
        {"cannon", false, "cannon", false},
        {"cannon", true, "cannon", true},
        {"cannon_grey", false, "cannon", false},
        {"cannon_grey", true, "cannon_grey", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.greyIcon) + (c.grey ? ", grey" : ", colour"));
        CardData card;
        card.m_Icon = Sprite("cannon");
        card.m_GreyIcon = Sprite(c.greyIcon);
        Image image;
        image.SetDesaturate(!c.desaturate);
        ShowCardIcon(image, card, c.grey);
        EXPECT_EQ(image.GetSprite().name, c.sprite);
        EXPECT_EQ(image.GetDesaturate(), c.desaturate);
    }
}

TEST_F(MatchHudTest, ClockShowsWhatTheMatchWrites) {
    m_Timer->SetTimer("02:30");
    m_Timer->SetTimerColor(Color::red());
    EXPECT_EQ(m_Timer->m_TimerText->GetText(), "02:30");
    EXPECT_EQ(m_Timer->m_TimerText->GetColor(), Color::red());
}

TEST_F(MatchHudTest, BadgeAndBannerWaitForTheExtraTime) {
    EXPECT_FALSE(m_Timer->m_EnergyBoostContainer->activeSelf());
    EXPECT_FALSE(m_Timer->m_ExtraTimeContainer->activeSelf());
    EXPECT_FALSE(m_Timer->m_ExtraTimeInnerContainer->GetGameObject()->activeSelf());
}

// The banner opens, lets its content slide through from the left to the right, and closes, in the
// time its settings give, even when the game is paused while it plays. The badge stays.
TEST_F(MatchHudTest, ExtraTimeBannerPlaysFullyWhilePaused) {
    const TimerViewTuning& s = m_Timer->m_Tuning;
    const float length = 2.f * s.m_ExtraTimeScaleDuration + 2.f * s.m_ExtraTimeInnerPosDuration +
                         s.m_ExtraTimeInnerStayDuration;
    GameObject* banner = m_Timer->m_ExtraTimeContainer.Get();
    RectTransform* content = m_Timer->m_ExtraTimeInnerContainer.Get();

    m_Timer->PlayExtraTime();
    EXPECT_TRUE(m_Timer->m_EnergyBoostContainer->activeSelf());
    EXPECT_TRUE(banner->activeSelf());
    EXPECT_LT(banner->GetTransform()->GetLocalScale().y, 0.1f);
    Frames(3);
    Time::SetTimeScale(0.f); // the tutorial pauses the game meanwhile

    float tallest = 0.f, leftmost = 0.f;
    bool centred = false;
    const float start = Time::unscaledTime() - 3.f / 60.f;
    while (banner->activeSelf() && Time::unscaledTime() - start < length + 1.f) {
        tallest = std::max(tallest, banner->GetTransform()->GetLocalScale().y);
        if (content->GetGameObject()->activeSelf()) {
            const float x = content->GetAnchoredPosition().x;
            leftmost = std::min(leftmost, x);
            centred = centred || x == 0.f;
            // The content only moves while the banner is fully open.
            EXPECT_EQ(banner->GetTransform()->GetLocalScale().y, 1.f);
        }
        Frames(1);
    }
    const float took = Time::unscaledTime() - start;
    EXPECT_FALSE(banner->activeSelf());
    EXPECT_FALSE(content->GetGameObject()->activeSelf());
    EXPECT_GE(took, length);
    EXPECT_LE(took, length + 6.f / 60.f);
    EXPECT_EQ(tallest, 1.f);
    EXPECT_LT(leftmost, -0.5f * s.m_ExtraTimeInnerPosOffset);
    EXPECT_EQ(content->GetAnchoredPosition().x, s.m_ExtraTimeInnerPosOffset);
    EXPECT_TRUE(centred);
    EXPECT_TRUE(m_Timer->m_EnergyBoostContainer->activeSelf());
}

namespace {
// The HUD in the running game scene, driven by the match's managers.
class MatchHudInGameTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        // A player past the tutorial, so that no lesson holds the match.
        MarkTutorialDone();
        LoadGameScene();
        ASSERT_TRUE(PlayFromPreparation());
    }
};
} // namespace

TEST_F(MatchHudInGameTest, BoardShowsTheDealtCardsWithTheEnergyIcon) {
    const CardManager* cards = CardManager::Instance();
    const CardBoardView* board = CardBoardView::Instance();
    EXPECT_TRUE(board->IsVisible());
    for (int i = 0; i < Constants::c_BoardCardCount; ++i) {
        SCOPED_TRACE(i);
        const CardBoardUI* ui = board->GetCardBoardUI(i);
        ASSERT_NE(ui, nullptr);
        EXPECT_EQ(ui->GetCardData(), cards->GetPlayerBoard()[i]);
        EXPECT_EQ(ui->m_CostIcon->GetSprite(), EnergyManager::Instance()->GetEnergyIcon());
    }
    EXPECT_EQ(board->m_NextCardUI->m_Icon->GetSprite(), cards->GetNextPlayerCard()->m_Icon);
}

// Every frame the gauge shows the player's energy and the unit on its way.
TEST_F(MatchHudInGameTest, GaugeFollowsThePlayersEnergy) {
    const EnergyManager* energy = EnergyManager::Instance();
    const CardBoardView* board = CardBoardView::Instance();
    ASSERT_EQ(board->GetEnergyCellCount(), Constants::c_EnergyMaxAmount);
    for (int frame = 0; frame < 120; ++frame) {
        Frames(1);
        const int count = energy->GetPlayerEnergy();
        ASSERT_EQ(board->m_EnergyCountText->GetText(), std::to_string(count));
        ASSERT_FLOAT_EQ(board->GetEnergyCell(count)->m_FillImage->GetFillAmount(),
                        energy->GetPlayerEnergyFill());
        ASSERT_FLOAT_EQ(board->GetEnergyCell(count - 1)->m_FillImage->GetFillAmount(), 1.f);
    }
    EXPECT_GT(energy->GetPlayerEnergy(), Constants::c_EnergyStartAmount);
}

TEST_F(MatchHudInGameTest, ClockShowsTheMatchClock) {
    Seconds(0.5f);
    EXPECT_EQ(TimerView::Instance()->m_TimerText->GetText(), GameManager::Instance()->GetTimerText());
    EXPECT_EQ(TimerView::Instance()->m_TimerText->GetText(), "02:59");
}

// An affordable card looks active and a press picks it up (its place in the row empties until it
// is given back); an unaffordable one is greyed and the same press does nothing.
TEST_F(MatchHudInGameTest, OnlyAffordableCardsLookActiveAndCanBePickedUp) {
    CardManager* cards = CardManager::Instance();
    EnergyManager* energy = EnergyManager::Instance();
    InputManager* input = InputManager::Instance();
    int index = 0;
    while (index < Constants::c_BoardCardCount &&
           !dynamic_cast<CardData_GridObject*>(cards->GetPlayerBoard()[index]))
        ++index;
    ASSERT_LT(index, Constants::c_BoardCardCount) << "a turret card on the first board";
    CardBoardUI* ui = CardBoardView::Instance()->GetCardBoardUI(index);
    Canvas::ForceUpdateCanvases();
    const Vec2 at = static_cast<RectTransform*>(ui->GetTransform())->GetWorldCenter();

    for (bool affordable : {false, true}) {
        SCOPED_TRACE(affordable ? "affordable" : "unaffordable");
        energy->SpendPlayerEnergy(Constants::c_EnergyMaxAmount);
        if (affordable) energy->EarnPlayerEnergy(Constants::c_EnergyMaxAmount);
        EXPECT_EQ(ui->m_Background->GetSprite(), affordable ? ui->m_ActiveSprite : ui->m_InactiveSprite);
        EXPECT_EQ(ui->m_Icon->GetDesaturate(), !affordable);

        Input::InjectPointerDown(at);
        Frames(1);
        EXPECT_EQ(input->IsHoldingCard(), affordable);
        EXPECT_EQ(ui->m_Container->activeSelf(), !affordable);
        if (affordable) {
            EXPECT_EQ(input->GetHoldingCardIndex(), index);
        }
        // Let go over the board's own panel: no slot there, the card comes back.
        Input::InjectPointerUp(at);
        Frames(2);
        EXPECT_FALSE(input->IsHoldingCard());
        EXPECT_TRUE(ui->m_Container->activeSelf());
        EXPECT_EQ(ui->GetCardData(), cards->GetPlayerBoard()[index]);
    }
}
