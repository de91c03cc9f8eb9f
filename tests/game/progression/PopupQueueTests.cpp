// The popup queue through the game scene: held until the match flow starts, one at a time, in
// order, with its signals.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "engine/platform/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "game/content/GameSettings.h"
#include "game/core/SaveManager.h"
#include "game/progression/InfoPopup.h"
#include "game/progression/NewLeagueUI.h"
#include "game/progression/PopupManager.h"
#include "tests/support/GameFixture.h"

namespace {
using Signal = std::tuple<PopupType, bool, bool>;

// Drives the popup queue in the loaded game scene and records its display signals as type,
// displayed and last. Popups registered before the first frame are held; after it, one shows at
// once if none is up, and otherwise waits for OK on those ahead of it. The tests compare the
// recorded order with the expected one and read the content from the single InfoPopup.
class PopupQueueTest : public GameTest {
protected:
    // The subscription is made before any frame runs, so the signal of the first popup released is
    // recorded too.
    void SetUp() override {
        GameTest::SetUp();
        MarkTutorialDone();
        LoadGameScene();
        Popups()->onPopupDisplay.Subscribe(this, [this](PopupType _Type, bool _Displayed, bool _IsLast) {
            m_Signals.emplace_back(_Type, _Displayed, _IsLast);
        });
    }
    static PopupManager* Popups() { return PopupManager::Instance(); }
    static InfoPopup* Info() { return InfoPopup::Instance(); }
    static std::string Shown(const Ref<Text>& _Text) { return RichText::DisplayedText(_Text->GetText()); }
    // Content that was replaced still counts here until it is destroyed.
    static int ContentCount() { return Info()->m_Container->GetChildCount(); }
    std::vector<Signal> m_Signals;
};
} // namespace

TEST_F(PopupQueueTest, PopupsWaitForTheStartThenShowOneAtATimeInOrder) {
    Popups()->RegisterNewCardPopup("New Card", "Laser", Sprite("card_laser"));
    Popups()->RegisterNewLeaguePopup("Silver", Sprite("league_silver"));
    EXPECT_FALSE(Popups()->IsDisplayingPopup());
    EXPECT_FALSE(Info()->IsVisible());
    EXPECT_TRUE(m_Signals.empty());

    // The first frame starts the flow and releases the queue, but only its head: the league popup
    // sends no signal yet.
    Frames(1);
    EXPECT_EQ(m_Signals, (std::vector<Signal>{{PopupType::NEW_CARD, true, false}}));
    EXPECT_TRUE(Info()->IsVisible());
    EXPECT_TRUE(Info()->m_HeaderContainer->activeSelf());
    EXPECT_EQ(Shown(Info()->m_HeaderText), "New Card");

    Info()->OnOkButton();
    // The next popup is announced before the closed one reports its end, so a listener sees
    // NEW_LEAGUE displayed and then NEW_CARD gone. The last flag stays false because another popup
    // has taken the place.
    EXPECT_EQ(m_Signals, (std::vector<Signal>{{PopupType::NEW_CARD, true, false},
                                              {PopupType::NEW_LEAGUE, true, false},
                                              {PopupType::NEW_CARD, false, false}}));
    EXPECT_FALSE(Info()->m_HeaderContainer->activeSelf());
    NewLeagueUI* league = Info()->GetContent()->GetGameObject()->GetComponent<NewLeagueUI>();
    ASSERT_NE(league, nullptr);
    EXPECT_EQ(Shown(league->m_NameText), "You've Reached the Silver League!");
    Frames(1); // the content replaced goes at the end of the frame
    EXPECT_EQ(ContentCount(), 1);

    Info()->OnOkButton();
    // With nothing left in the queue, the closing signal carries the last flag.
    EXPECT_EQ(m_Signals.back(), (Signal{PopupType::NEW_LEAGUE, false, true}));
    EXPECT_EQ(m_Signals.size(), 4u);
    EXPECT_FALSE(Popups()->IsDisplayingPopup());
    Seconds(1.f);
    EXPECT_FALSE(Info()->GetGameObject()->activeSelf());

    // Once idle, a new one shows at once.
    Popups()->RegisterNewCardPopup("New Card", "Meteor", Sprite("card_meteor"));
    // No frame is run between registering and this check: an idle queue shows the popup within the
    // call.
    EXPECT_TRUE(Popups()->IsDisplayingPopup());
    EXPECT_EQ(m_Signals.back(), (Signal{PopupType::NEW_CARD, true, false}));
}

TEST_F(PopupQueueTest, ANameIsShownAsWrittenNeverAsMarkup) {
    Frames(1);
    const std::string name = "<color=red>Ruby</color> & co";
    Popups()->RegisterNewLeaguePopup(name, Sprite("league_gold"));
    NewLeagueUI* league = Info()->GetContent()->GetGameObject()->GetComponent<NewLeagueUI>();
    ASSERT_NE(league, nullptr);
    // The tags and the ampersand must come through the markup parser as plain characters, so the
    // comparison is with the displayed text and not the raw string.
    EXPECT_EQ(Shown(league->m_NameText), "You've Reached the " + name + " League!");
}

TEST_F(PopupQueueTest, APopupRegisteredWhileOneShowsWaitsItsTurn) {
    Frames(1);
    Popups()->RegisterNewCardPopup("New Card", "A", Sprite("card_laser"));
    Popups()->RegisterNewCardPopup("New Card", "B", Sprite("card_laser"));
    Info()->OnOkButton();
    Popups()->RegisterNewCardPopup("New Card", "C", Sprite("card_laser"));
    Info()->OnOkButton();
    Info()->OnOkButton();
    // A shows; the first OK shows B, then closes A; C joins while B is up; the second OK shows C,
    // then closes B; the third closes C, the only one flagged last.
    const std::vector<Signal> expected{
        {PopupType::NEW_CARD, true, false},  {PopupType::NEW_CARD, true, false},
        {PopupType::NEW_CARD, false, false}, {PopupType::NEW_CARD, true, false},
        {PopupType::NEW_CARD, false, false}, {PopupType::NEW_CARD, false, true},
    };
    EXPECT_EQ(m_Signals, expected);
    EXPECT_FALSE(Popups()->IsDisplayingPopup());
}

TEST_F(PopupQueueTest, ThePlayerClosesThePopupWithItsOkButton) {
    Popups()->RegisterNewLeaguePopup("Gold", Sprite("league_gold"));
    Frames(1);
    Seconds(0.5f); // faded in
    Button* ok = Info()->GetGameObject()->GetComponentInChildren<Button>();
    ASSERT_NE(ok, nullptr);
    // The layout is brought up to date first, so that the centre read below is where the button
    // really stands.
    Canvas::ForceUpdateCanvases();
    const Vec2 at = static_cast<RectTransform*>(ok->GetGameObject()->GetTransform())->GetWorldCenter();
    Input::InjectPointerDown(at);
    // Press and release get a frame each, as a real tap would.
    Frames(1);
    Input::InjectPointerUp(at);
    Frames(1);
    EXPECT_EQ(m_Signals.back(), (Signal{PopupType::NEW_LEAGUE, false, true}));
    EXPECT_FALSE(Info()->IsVisible());
}
