// Texts of the preparation screens at their longest, measured with the real font (an offscreen
// window installs it), at both phone sizes. The longest pseudonyms a player may type in every
// place the game shows one: the COMBAT tab's field, the match-making panel beside its level
// badge, the leaderboard row between its rank and its score. The cards of the UPGRADE tab at
// their highest levels: the collection's names, the deck row's levels and shards. Each is drawn
// whole, no smaller than a size that still reads, and clear of what stands next to it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/backend/sdl/SdlBackend.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Input.h"
#include "engine/render/TextMetrics.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/cards/CardData.h"
#include "game/cards/LeagueData.h"
#include "game/content/GameAssets.h"
#include "game/core/Constants.h"
#include "game/core/GameManager.h"
#include "game/core/PseudoPool.h"
#include "game/core/SaveManager.h"
#include "game/progression/PlayerManager.h"
#include "game/screens/CardSlotUI.h"
#include "game/screens/CardTierUI.h"
#include "game/screens/CardUI.h"
#include "game/screens/LeagueRankScrolling.h"
#include "game/screens/LeagueRankingUI.h"
#include "game/screens/LoadingView.h"
#include "game/screens/PanelButtonUI.h"
#include "game/screens/PanelUI_Combat.h"
#include "game/screens/PanelUI_League.h"
#include "game/screens/PanelUI_Upgrade.h"
#include "game/screens/PreparationView.h"
#include "tests/support/GameFixture.h"

namespace {

// Pixels per em below which a text no longer reads on a phone held at arm's length, at the
// 540 x 960 picture (scaled with the picture).
constexpr float c_LegiblePixels = 14.f;

struct Size {
    int width;
    int height;
};

class ScreenFitTest : public GameTest, public testing::WithParamInterface<Size> {
protected:
    void SetUp() override {
        GameTest::SetUp();
        SdlBackendOptions options;
        options.offscreen = true;
        options.fixedClock = true;
        options.size = Vec2i{GetParam().width, GetParam().height};
        options.fitSize = false;
        std::string error;
        ASSERT_TRUE(m_Backend.Open(options, error)) << error;
        MarkTutorialDone();
    }
    void TearDown() override {
        m_Backend.Close();
        GameTest::TearDown();
    }

    float Legible() const { return c_LegiblePixels * static_cast<float>(GetParam().height) / 960.f; }

    static void Tap(const Component* _Component) {
        Input::InjectClick(_Component->GetGameObject()->GetComponent<RectTransform>()->GetWorldCenter());
        Seconds(0.4f);
    }

    // Where the label's line starts and ends on screen, in pixels from the left, as drawn
    // (left, centred or right in its rect).
    struct Span {
        float left;
        float right;
    };
    static Span SpanOf(const Text& _Label) {
        const TextCommand drawn = _Label.BuildCommand(1.f);
        const float width =
            TextMetrics::Get().Measure(_Label.GetDisplayedText(), drawn.fontSize, drawn.bold).x;
        const int column = static_cast<int>(drawn.alignment) % 3;
        const float left = column == 0   ? drawn.rect.x
                           : column == 1 ? drawn.rect.x + (drawn.rect.width - width) * 0.5f
                                         : drawn.rect.xMax() - width;
        return {left, left + width};
    }
    static float RightOfText(const Text& _Label) { return SpanOf(_Label).right; }
    static float LeftOfText(const Text& _Label) { return SpanOf(_Label).left; }
    // A rect's left edge in the labels' pixels (top-left origin, as the labels are drawn).
    static float LeftOf(const RectTransform& _Rect) { return _Rect.GetWorldRect().x; }

    void ExpectWhole(const Text& _Label, const std::string& _Name, const char* _Where) const {
        EXPECT_EQ(_Label.GetDisplayedText(), _Name) << _Where;
        EXPECT_TRUE(_Label.Fits()) << _Where << ": " << _Name;
        EXPECT_GE(_Label.BuildCommand(1.f).fontSize, Legible()) << _Where << ": " << _Name;
    }
    // _Inner lies wholly inside _Outer (screen pixels).
    static bool Inside(const Rect& _Inner, const Rect& _Outer) {
        return _Inner.x >= _Outer.x && _Inner.y >= _Outer.y && _Inner.xMax() <= _Outer.xMax() &&
               _Inner.yMax() <= _Outer.yMax();
    }
    static Rect RectOf(const Component& _Component) {
        return _Component.GetGameObject()->GetComponent<RectTransform>()->GetWorldRect();
    }
    static Rect RectOf(const GameObject& _Object) {
        return _Object.GetComponent<RectTransform>()->GetWorldRect();
    }

    SdlBackend m_Backend;
};

// The widest capitals, accented letters (taller, and wider in some faces) and a digit; sixteen
// characters is the most the field takes.
const std::vector<std::string> c_LongestNames = {
    "WWWWWWWWWWWWWWWW",
    "Ééééééééééééééé1",
    "MMMMMMMMMMMMMMMM",
    "@@@@@@@@@@@@@@@@",
};

} // namespace

TEST_P(ScreenFitTest, TheLongestNamesFitEveryPlaceTheyAreShown) {
    for (const std::string& name : c_LongestNames) {
        SCOPED_TRACE(name);
        ASSERT_EQ(PseudoPool::Utf16Length(name), PlayerManager::c_PseudoMaxLength) << "the longest length";
        SaveManager::SetPlayerPseudo(name);
        LoadGameScene();
        Seconds(0.5f);
        PreparationView* view = PreparationView::Instance();
        ASSERT_NE(view, nullptr);

        // The COMBAT tab's field.
        const InputField* field = view->m_CombatPanel.Get()->m_PseudoField.Get();
        ASSERT_NE(field, nullptr);
        ExpectWhole(*field->GetTextComponent(), name, "COMBAT field");

        // The leaderboard: the player's row, its name clear of its score.
        Tap(view->m_LeagueButton.Get()->m_Button.Get());
        const LeagueRankScrolling* board = view->m_LeaguePanel.Get()->m_LeagueRankScrolling.Get();
        ASSERT_NE(board, nullptr);
        const LeagueRankingUI* row = board->GetPlayerRow();
        ASSERT_NE(row, nullptr);
        ExpectWhole(*row->m_PseudoText.Get(), name, "leaderboard row");
        EXPECT_LT(RightOfText(*row->m_PseudoText.Get()), LeftOfText(*row->m_ScoreText.Get()));
        for (const LeagueRankingUI* other : board->GetRows())
            if (other->GetGameObject()->activeSelf()) {
                EXPECT_TRUE(other->m_PseudoText.Get()->Fits()) << other->GetPseudo();
            }

        // The same row in the largest league, at its last rank with its highest score.
        const LeagueData* largest = GameAssets::Leagues().back();
        view->m_LeaguePanel.Get()->m_LeagueRankScrolling.Get()->ShowStatic(
            name, *largest, largest->m_MaxScore, largest->m_PlayerCount);
        Frames(1);
        row = board->GetPlayerRow();
        ASSERT_NE(row, nullptr);
        EXPECT_TRUE(row->m_RankingText.Get()->Fits()) << row->GetRankingText();
        EXPECT_TRUE(row->m_ScoreText.Get()->Fits()) << row->GetScoreText();
        ExpectWhole(*row->m_PseudoText.Get(), name, "leaderboard row, last rank");
        EXPECT_LT(RightOfText(*row->m_RankingText.Get()), LeftOfText(*row->m_PseudoText.Get()));
        EXPECT_LT(RightOfText(*row->m_PseudoText.Get()), LeftOfText(*row->m_ScoreText.Get()));

        // The match-making panel, once the player's details have slid in: the name stops short
        // of the level badge beside it.
        Tap(view->m_CombatButton.Get()->m_Button.Get());
        ASSERT_NE(GameManager::Instance(), nullptr);
        GameManager::Instance()->OnPlayButton();
        LoadingView* loading = LoadingView::Instance();
        ASSERT_NE(loading, nullptr);
        const LoadingView::UserContainer& user = loading->m_PlayerContainer;
        ASSERT_TRUE(FramesUntil(
            [&] {
                return user.m_InfoContainer.Get()->activeInHierarchy() &&
                       user.m_Container.Get()->GetAnchoredPosition().x ==
                           loading->m_Tuning.m_PlayerSlide.m_XPosRange.y;
            },
            600));
        const Text& pseudo = *user.m_PseudoText.Get();
        ExpectWhole(pseudo, name, "match-making panel");
        const auto* badge = user.m_LevelText.Get()
                                ->GetTransform()
                                ->GetParent()
                                ->GetGameObject()
                                ->GetComponent<RectTransform>();
        EXPECT_LT(RightOfText(pseudo), LeftOf(*badge));
    }
}

INSTANTIATE_TEST_SUITE_P(PhoneSizes, ScreenFitTest, testing::Values(Size{540, 960}, Size{1080, 1920}));

// Every card unlocked and at its last level but one, with nearly the shards of the next: the
// longest level and shard texts the cards can show.
TEST_P(ScreenFitTest, TheCardsOfTheUpgradeTabShowTheirTextsWholeAndTheirCostInside) {
    for (CardData* card : GameAssets::Cards()) {
        SaveManager::UnlockCard(card->m_Key);
        SaveManager::SetShardableLevel(card->m_Key, card->m_MaxLevel - 2);
        SaveManager::SetShardableShardCount(card->m_Key, 99);
    }
    for (int i = 0; i < Constants::c_DeckCardCount; ++i)
        SaveManager::SetCardOnSlot(i, GameAssets::Cards()[static_cast<std::size_t>(i)]->m_Key);
    LoadGameScene();
    Seconds(0.5f);
    PreparationView* view = PreparationView::Instance();
    ASSERT_NE(view, nullptr);
    Tap(view->m_UpgradeButton.Get()->m_Button.Get());
    const PanelUI_Upgrade* panel = view->m_UpgradePanel.Get();

    // The deck row: legible levels and shards, at least as large as on a phone they read.
    int shown = 0;
    for (int i = 0; i < panel->GetSlotCount(); ++i) {
        const CardUI* card = panel->GetSlotUI(i)->GetCardUI();
        if (!card) continue;
        ++shown;
        const std::string name = card->GetCardData()->DisplayName();
        ExpectWhole(*card->m_LevelText.Get(), card->m_LevelText.Get()->GetText(), name.c_str());
        ExpectWhole(*card->m_ShardText.Get(), card->m_ShardText.Get()->GetText(), name.c_str());
        EXPECT_TRUE(Inside(RectOf(*card->m_EnergyContainer.Get()), RectOf(*card))) << name;
    }
    EXPECT_EQ(shown, Constants::c_DeckCardCount);

    // The collection: every card by its name, the cost badge inside the card.
    for (const Ref<CardTierUI>& tier : panel->GetTiers())
        for (const Ref<CardUI>& ref : tier.Get()->GetCardUIs()) {
            const CardUI* card = ref.Get();
            const std::string name = card->GetCardData()->DisplayName();
            ASSERT_NE(card->m_NameText.Get(), nullptr);
            ExpectWhole(*card->m_NameText.Get(), name, "collection card");
            EXPECT_TRUE(card->m_LevelText.Get()->Fits()) << name;
            EXPECT_TRUE(card->m_ShardText.Get()->Fits()) << name;
            EXPECT_TRUE(Inside(RectOf(*card->m_EnergyContainer.Get()), RectOf(*card))) << name;
        }
}
