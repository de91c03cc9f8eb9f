// The preparation screen in the real "Game" scene, driven by injected pointer events through the
// event system: tabs and their animation, locks and badges, PLAY, the settings popup.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/platform/Input.h"
#include "engine/platform/Platform.h"
#include "engine/platform/RecordingAudio.h"
#include "engine/platform/Texts.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/cards/CardData.h"
#include "game/cards/CardManager.h"
#include "game/cards/LeagueData.h"
#include "game/core/FSMManager.h"
#include "game/core/SaveManager.h"
#include "game/progression/CurrencyManager.h"
#include "game/progression/LeagueManager.h"
#include "game/progression/PlayerManager.h"
#include "game/screens/CardTierUI.h"
#include "game/screens/CardUI.h"
#include "game/screens/LeagueRankScrolling.h"
#include "game/screens/LeagueRankingUI.h"
#include "game/screens/PanelButtonUI.h"
#include "game/screens/PanelButtonUI_Selection.h"
#include "game/screens/PanelUI_Combat.h"
#include "game/screens/PanelUI_League.h"
#include "game/screens/PanelUI_Upgrade.h"
#include "game/screens/PlayerHeaderView.h"
#include "game/screens/PreparationView.h"
#include "game/screens/SettingsPopup.h"
#include "tests/support/GameFixture.h"

namespace {
using Panel = PreparationView::Panel;

// Each test starts on the settled preparation screen, with the panel changes raised from then on
// collected in order. Expected sizes and colours are read from the live objects' own tuning, so a
// change of tuning does not break the tests.
class PreparationScreenTest : public GameTest {
protected:
    // The order matters: the tutorial mark is read by the scene as it opens, and the view exists
    // only once the scene is loaded. Subscribing last keeps whatever the opening raised out of the
    // list. A failed ASSERT here keeps the test body from running with a null view.
    void SetUp() override {
        GameTest::SetUp();
        // The tutorial is behind the player: the scene opens on the preparation screen.
        MarkTutorialDone();
        LoadGameScene();
        Seconds(0.5f);
        view = PreparationView::Instance();
        ASSERT_NE(view, nullptr);
        view->onPanelChanged.Subscribe(view, [this](Panel _Panel) { raised.push_back(_Panel); });
    }

    // The component's object must carry a RectTransform; the result is in the world coordinates
    // that the injected pointer events take.
    static Vec2 CentreOf(const Component* _Component) {
        return _Component->GetGameObject()->GetComponent<RectTransform>()->GetWorldCenter();
    }
    // A click where a player would tap, then frames for the event system and the animation.
    static void Tap(const Component* _Component) {
        Input::InjectClick(CentreOf(_Component));
        Seconds(0.5f);
    }
    // Measures the button's image, the part that grows and shrinks, and not the tab's own object.
    static float Width(const PanelButtonUI* _Tab) {
        return _Tab->m_ButtonImage.Get()->GetGameObject()->GetComponent<RectTransform>()->GetSize().x;
    }
    // The container that all the shares are taken from. It is read anew on each call, so a resized
    // bar is followed.
    static float BarWidth(const PanelButtonUI* _Tab) {
        return _Tab->m_Selection.Get()->m_ButtonContainerTr.Get()->GetSize().x;
    }
    // The width the selection gives a tab: its share of the bar, less the gap.
    static float ExpectedWidth(const PanelButtonUI* _Tab, bool _Selected) {
        // For instance, in a bar 700 wide, a share of 0.4 with a gap of 10 gives 700 * 0.4 - 10 =
        // 270.
        const PanelButtonUI_Selection* s = _Tab->m_Selection.Get();
        const float share = _Selected ? s->m_Tuning.m_SelectionWidthPercent : s->GetDefaultWidthPercent();
        return BarWidth(_Tab) * share - s->m_Tuning.m_ButtonSpacing;
    }
    // The combat panel's button whose object has this name ("Play", "Settings").
    Button* CombatButton(const char* _Name) const {
        // Names are compared exactly and the first match wins. Null means no such button, so
        // callers assert on it before they tap.
        for (Button* button : view->m_CombatPanel.Get()->GetGameObject()->GetComponentsInChildren<Button>())
            if (button->GetGameObject()->GetName() == _Name) return button;
        return nullptr;
    }
    // LEAGUE leaves the switch for the last return, so there is a value to return on each path.
    PanelButtonUI* Tab(Panel _Panel) const {
        switch (_Panel) {
        case Panel::UPGRADE:
            return view->m_UpgradeButton.Get();
        case Panel::COMBAT:
            return view->m_CombatButton.Get();
        case Panel::LEAGUE:
            break;
        }
        return view->m_LeagueButton.Get();
    }
    bool PanelShown(Panel _Panel) const {
        // The three panels are of different types, and the conditional needs one common pointer
        // type; hence the casts.
        const Component* panel =
            _Panel == Panel::UPGRADE  ? static_cast<Component*>(view->m_UpgradePanel.Get())
            : _Panel == Panel::COMBAT ? static_cast<Component*>(view->m_CombatPanel.Get())
                                      : static_cast<Component*>(view->m_LeaguePanel.Get());
        // Takes the parents into account: a panel left active under a hidden screen does not count
        // as shown.
        return panel->GetGameObject()->activeInHierarchy();
    }

    PreparationView* view = nullptr;
    // The panels announced by the view, oldest first. Tests clear it to look at a single tap.
    std::vector<Panel> raised;
};

TEST_F(PreparationScreenTest, OpensOnCombatWithTheHeaderShown) {
    EXPECT_TRUE(view->IsVisible());
    ASSERT_NE(PlayerHeaderView::Instance(), nullptr);
    EXPECT_TRUE(PlayerHeaderView::Instance()->IsVisible());
    EXPECT_EQ(view->GetCurrentPanel(), Panel::COMBAT);
    EXPECT_TRUE(PanelShown(Panel::COMBAT));
    EXPECT_FALSE(PanelShown(Panel::UPGRADE));
    EXPECT_FALSE(PanelShown(Panel::LEAGUE));
    EXPECT_TRUE(Tab(Panel::COMBAT)->IsSelected());
    // Half a unit of tolerance, as the width comes out of an animation and a layout in floats. The
    // animation has had the half second of SetUp to end.
    EXPECT_NEAR(Width(Tab(Panel::COMBAT)), ExpectedWidth(Tab(Panel::COMBAT), true), 0.5f);
    EXPECT_NEAR(Width(Tab(Panel::UPGRADE)), ExpectedWidth(Tab(Panel::UPGRADE), false), 0.5f);
}

TEST_F(PreparationScreenTest, TheBackgroundStaysOpaqueWhileTheScreenFadesIn) {
    // As after Collect: the screen comes back over the empty battlefield.
    view->Hide();
    // Lets the hiding finish, so that the fade in starts from a hidden screen.
    Seconds(0.5f);
    view->Show();
    // Few enough frames to stop in the middle of the fade, which is the only time the two alphas
    // can differ.
    Frames(3);
    const Transform* background = view->GetTransform()->Find("Background");
    ASSERT_NE(background, nullptr);
    const float screenAlpha = CanvasGroup::Resolve(view->m_CombatPanel.Get()->GetTransform()).alpha;
    // Both bounds are needed: with the screen at 0 or already at 1, an opaque background would say
    // nothing about the fade.
    ASSERT_GT(screenAlpha, 0.f);
    ASSERT_LT(screenAlpha, 1.f) << "the screen is still fading in";
    EXPECT_FLOAT_EQ(CanvasGroup::Resolve(background).alpha, 1.f) << "the battlefield would show through";
}

// A level gained has its moment: the badge pops large and settles back exactly. Gained while the
// header is hidden (at a match's end), the pop waits and plays as the header comes back.
TEST_F(PreparationScreenTest, ALevelGainedPopsTheBadgeWhenTheHeaderShows) {
    PlayerHeaderView* header = PlayerHeaderView::Instance();
    // The transform that the pop scales, taken from the effect itself so that the test watches the
    // right object.
    const Transform* badge = header->m_LevelUpPop.Get()->m_TargetTr.Get();
    const PlayerHeaderViewTuning tuning = header->m_Tuning;
    // Earns the whole goal of the current level, enough for one level. The goal is asked for on
    // each call, as the second pass starts a level higher.
    const auto gainALevel = [] {
        CurrencyManager::Instance()->EarnCurrency(GameCurrencyType::XP,
                                                  PlayerManager::Instance()->GetLevelGoal(), false, false);
    };
    // Both passes run in one scene, so the second also shows that a badge that has already popped
    // can pop again.
    for (const bool hidden : {false, true}) {
        SCOPED_TRACE(hidden ? "header hidden" : "header shown");
        if (hidden) {
            header->Hide();
            Seconds(0.5f);
        }
        const int level = SaveManager::GetPlayerLevel();
        gainALevel();
        ASSERT_EQ(SaveManager::GetPlayerLevel(), level + 1);
        if (hidden) {
            // Time goes by with the header hidden. The pop must not be used up meanwhile, only
            // start after Show().
            Seconds(0.5f);
            header->Show();
        }
        Frames(1);
        // More than half of the pop must be there one frame in. With a scale of 1.4 the badge has
        // to be above 1 + 0.5 * 0.4 = 1.2.
        EXPECT_GT(badge->GetLocalScale().x, 1.f + 0.5f * (tuning.m_LevelUpScale - 1.f)) << "the badge pops";
        // The settling time and two frames at 60 per second, so that rounding to whole frames
        // cannot end the wait early.
        Seconds(tuning.m_LevelUpSettle.m_Duration + 2.f / 60.f);
        // Compared exactly and not nearly: a scale left at 1.001 is a failure.
        EXPECT_EQ(badge->GetLocalScale().x, 1.f) << "and settles exactly at rest";
    }
}

TEST_F(PreparationScreenTest, TappingATabShowsItsPanelAndGrowsItsTab) {
    // COMBAT comes last because it is open at the start; in this order each tap changes the panel.
    for (Panel target : {Panel::UPGRADE, Panel::LEAGUE, Panel::COMBAT}) {
        SCOPED_TRACE(static_cast<int>(target));
        // Leaves only this tap's events, so the comparison below also catches a panel announced
        // twice.
        raised.clear();
        Tap(Tab(target)->m_Button.Get());
        EXPECT_EQ(view->GetCurrentPanel(), target);
        EXPECT_EQ(raised, std::vector<Panel>{target});
        // All three are looked at after each tap: the tab left behind must shrink and its panel
        // must hide, not just the new one appear.
        for (Panel other : {Panel::UPGRADE, Panel::COMBAT, Panel::LEAGUE}) {
            EXPECT_EQ(PanelShown(other), other == target);
            EXPECT_EQ(Tab(other)->IsSelected(), other == target);
            EXPECT_NEAR(Width(Tab(other)), ExpectedWidth(Tab(other), other == target), 0.5f);
        }
    }
}

TEST_F(PreparationScreenTest, TappingTheSelectedTabRaisesAgainAndLeavesTheAnimationAlone) {
    PanelButtonUI* combat = Tab(Panel::COMBAT);
    const float width = Width(combat);
    // Not Tap(): its half second would let a restarted animation run to its end and look
    // untouched. Two frames are enough for the click and still show a restart.
    Input::InjectClick(CentreOf(combat->m_Button.Get()));
    Frames(2);
    // A tap on the open tab is announced like any other; only the animation is spared.
    EXPECT_EQ(raised, std::vector<Panel>{Panel::COMBAT});
    // A restarted animation would start from its unselected state.
    EXPECT_FLOAT_EQ(Width(combat), width);
    // The share is checked as well as the width, since it is the animation's own value, before the
    // bar and the gap come in.
    EXPECT_FLOAT_EQ(combat->m_Selection.Get()->GetCurrentWidthPercent(),
                    combat->m_Selection.Get()->m_Tuning.m_SelectionWidthPercent);
}

TEST_F(PreparationScreenTest, TabsFollowTheBarWhenItIsResized) {
    RectTransform* bar = Tab(Panel::COMBAT)->m_Selection.Get()->m_ButtonContainerTr.Get();
    // No tab is tapped here. ExpectedWidth() reads the bar again, so the tabs must have taken
    // their shares of the 700 by themselves.
    bar->SetSizeWithCurrentAnchors(RectTransform::Axis::HORIZONTAL, 700.f);
    Frames(2);
    for (Panel panel : {Panel::UPGRADE, Panel::COMBAT, Panel::LEAGUE})
        EXPECT_NEAR(Width(Tab(panel)), ExpectedWidth(Tab(panel), panel == Panel::COMBAT), 0.5f);
}

// The player picks another language with the preparation screen open: every label says it at
// once, the open tab, the pseudonym, the numbers and what is shown or hidden stay as they were,
// and going back gives the very same screen.
TEST_F(PreparationScreenTest, AChangeOfLanguageRewritesTheLabelsAndNothingElse) {
    // A name no translation holds, set before the change so that its survival can be checked
    // afterwards.
    PlayerManager::Instance()->OnPseudoEdited("Nova");
    Tap(Tab(Panel::UPGRADE)->m_Button.Get());
    ASSERT_EQ(view->GetCurrentPanel(), Panel::UPGRADE);
    // One label at one moment: what it says, and whether it is on the screen.
    struct Shown {
        const Text* text;
        std::string words;
        bool active;
    };
    // Takes hidden labels too, and walks the same two roots in the same order each time. Two
    // snapshots can thus be compared index by index, as long as no label was added or removed.
    const auto snapshot = [this] {
        std::vector<Shown> shown;
        // The header is an object of its own beside the view, so it is walked separately.
        for (const GameObject* root : {view->GetGameObject(), PlayerHeaderView::Instance()->GetGameObject()})
            for (const Text* text : root->GetComponentsInChildren<Text>(true))
                shown.push_back({text, text->GetText(), text->GetGameObject()->activeInHierarchy()});
        return shown;
    };
    const auto label = [](const PanelButtonUI* _Tab) {
        return _Tab->GetGameObject()->GetComponentInChildren<Text>()->GetText();
    };
    // The reference for both later snapshots, taken with UPGRADE open.
    const std::vector<Shown> english = snapshot();
    const CardData* cannon = CardManager::Instance()->GetCard("Cannon");
    ASSERT_NE(cannon, nullptr);
    const CardUI* card = view->m_UpgradePanel.Get()->GetCardUI(cannon);
    ASSERT_NE(card, nullptr);
    // Levels count from 0 in the data and from 1 on the card: level 0 reads "Stufe 1".
    const int level = cannon->GetLevel() + 1;
    const std::string shards = card->m_ShardText.Get()->GetText();

    ASSERT_TRUE(Texts::SetLanguage("de"));
    Frames(2);
    EXPECT_EQ(view->GetCurrentPanel(), Panel::UPGRADE) << "the open tab stays open";
    EXPECT_EQ(label(Tab(Panel::UPGRADE)), "SAMMLUNG");
    EXPECT_EQ(label(Tab(Panel::COMBAT)), "KAMPF");
    EXPECT_EQ(label(Tab(Panel::LEAGUE)), "LIGA");
    const std::vector<Ref<CardTierUI>>& tiers = view->m_UpgradePanel.Get()->GetTiers();
    // Fatal, because the next line reads the first tier.
    ASSERT_FALSE(tiers.empty());
    EXPECT_EQ(tiers[0].Get()->m_HeaderText.Get()->GetText(), "Freigeschaltete Karten");
    EXPECT_EQ(card->m_LevelText.Get()->GetText(), "Stufe " + std::to_string(level)) << "the same level";
    EXPECT_EQ(card->m_NameText.Get()->GetText(), "Kanone");
    EXPECT_EQ(card->m_ShardText.Get()->GetText(), shards) << "a count is not a word";
    const std::vector<Shown> german = snapshot();
    // Must hold before the loop, which uses one index for both lists. The words are left out of
    // that loop, since they are meant to differ; only being shown or hidden must match.
    ASSERT_EQ(german.size(), english.size()) << "no label came or went";
    for (std::size_t i = 0; i < german.size(); ++i)
        EXPECT_EQ(german[i].active, english[i].active) << english[i].words;

    // A panel hidden during the change speaks the new language when it shows.
    Tap(Tab(Panel::COMBAT)->m_Button.Get());
    // The combat panel was hidden when the language changed, so its words show whether hidden
    // labels were rewritten too.
    PanelUI_Combat* home = view->m_CombatPanel.Get();
    EXPECT_EQ(home->m_PseudoField.Get()->GetText(), "Nova");
    EXPECT_EQ(CombatButton("Play")->GetGameObject()->GetComponentInChildren<Text>()->GetText(), "SPIELEN");

    // Back to the tab of the first snapshot; with COMBAT open the labels shown would differ for a
    // reason that has nothing to do with the language.
    Tap(Tab(Panel::UPGRADE)->m_Button.Get());
    ASSERT_TRUE(Texts::SetLanguage("en"));
    Frames(2);
    const std::vector<Shown> back = snapshot();
    ASSERT_EQ(back.size(), english.size());
    // Now the words must match as well, which also catches a label that stayed in German.
    for (std::size_t i = 0; i < back.size(); ++i) {
        EXPECT_EQ(back[i].words, english[i].words);
        EXPECT_EQ(back[i].active, english[i].active) << english[i].words;
    }
}

TEST_F(PreparationScreenTest, ALockedTabKeepsItsLookAndIgnoresTaps) {
    PanelButtonUI* league = Tab(Panel::LEAGUE);
    // The lock is given a function that returns the words, not the words themselves.
    view->LockLeagueButton([] { return std::string("Coming soon"); });
    // Kept to be compared again after other tabs have changed, when the tabs are painted anew.
    const Color locked = league->m_ButtonImage.Get()->GetColor();
    EXPECT_EQ(locked, league->m_ButtonLockedColor);
    EXPECT_FALSE(league->m_Icon.Get()->GetGameObject()->activeSelf());
    EXPECT_TRUE(league->m_LockedContainer.Get()->activeSelf());

    Tap(league->m_Button.Get());
    EXPECT_EQ(view->GetCurrentPanel(), Panel::COMBAT);
    // The open panel alone would not show a tap that was announced and then dropped; the empty
    // list does.
    EXPECT_TRUE(raised.empty());

    // Choosing another tab gives the tabs their selected or unselected look. The locked one must
    // keep its own colour through that.
    Tap(Tab(Panel::UPGRADE)->m_Button.Get());
    EXPECT_EQ(league->m_ButtonImage.Get()->GetColor(), locked);
    EXPECT_TRUE(league->IsLocked());

    // Code may still open the locked tab's panel; the tab stays locked.
    view->OnLeagueButton();
    EXPECT_TRUE(PanelShown(Panel::LEAGUE));
    EXPECT_EQ(league->m_ButtonImage.Get()->GetColor(), locked);

    // Unlocked while its panel is on screen: the unselected tint, icon back, lock gone.
    view->UnlockLeagueButton();
    // The tab takes the unselected tint although its panel is the one shown: unlocking does not
    // select it, a tap does.
    EXPECT_EQ(league->m_ButtonImage.Get()->GetColor(), league->m_ButtonUnselectedColor);
    EXPECT_TRUE(league->m_Icon.Get()->GetGameObject()->activeSelf());
    EXPECT_FALSE(league->m_LockedContainer.Get()->activeSelf());
    Tap(league->m_Button.Get());
    EXPECT_EQ(view->GetCurrentPanel(), Panel::LEAGUE);
}

TEST_F(PreparationScreenTest, BadgesAndHiddenTabs) {
    // The badge is switched through the view and read from the tab, so the way between the two is
    // tested too.
    view->EnableUpgradeNotif(true);
    EXPECT_TRUE(Tab(Panel::UPGRADE)->IsNotifEnabled());
    view->EnableUpgradeNotif(false);
    EXPECT_FALSE(Tab(Panel::UPGRADE)->IsNotifEnabled());
    // Unlike a lock, this takes the tab's whole object away.
    view->EnableLeagueButton(false);
    EXPECT_FALSE(Tab(Panel::LEAGUE)->GetGameObject()->activeSelf());
}

TEST_F(PreparationScreenTest, TheLeaguePanelShowsThePlayersLeague) {
    Tap(Tab(Panel::LEAGUE)->m_Button.Get());
    const PanelUI_League* league = view->m_LeaguePanel.Get();
    const LeagueData* current = LeagueManager::Instance()->GetCurrentLeague();
    ASSERT_NE(current, nullptr);
    EXPECT_TRUE(league->IsInitialized());
    EXPECT_FALSE(league->m_EmptyContainer.Get()->activeInHierarchy());
    EXPECT_TRUE(league->m_LeagueContainer.Get()->activeInHierarchy());
    EXPECT_EQ(league->m_LeagueName.Get()->GetText(), current->DisplayName());
    // Its board was set up on the scene's first frame, before the screen's first layout: it has
    // the rows its well holds all the same, every one but the player's place shown.
    const LeagueRankScrolling* board = league->m_LeagueRankScrolling.Get();
    const float row = board->m_Tuning.m_ItemHeight;
    const float height = board->m_Content.Get()->GetSize().y;
    // Guards the row count below: a well of no height would ask for ceil(0) + 1 = 1 row, and a
    // board that never saw its layout could pass.
    ASSERT_GT(height, 2.f * row);
    // The rows that fill the well, a partial one included, and one more. A well of 950 with rows
    // of 100 needs ceil(9.5) + 1 = 11.
    EXPECT_EQ(board->GetRowCount(), static_cast<int>(std::ceil(height / row)) + 1);
    int shown = 0;
    for (const LeagueRankingUI* ui : board->GetRows())
        shown += ui->GetGameObject()->activeSelf() ? 1 : 0;
    // Whole rows only, less the one that may be the player's hidden place: in the same well, 9 - 1
    // = 8 at least.
    EXPECT_GE(shown, static_cast<int>(height / row) - 1);
}

TEST_F(PreparationScreenTest, PlayStartsTheMatchAndHidesTheScreen) {
    std::vector<GamePhase> phases;
    // Each change is told with the old phase and the new one; the new ones alone give the order of
    // phases.
    FSMManager::onGamePhaseChanged.Subscribe(
        view, [&phases](GamePhase, GamePhase _New) { phases.push_back(_New); });
    Button* play = CombatButton("Play");
    ASSERT_NE(play, nullptr);
    Tap(play);
    // Fatal, since the first entry is read next. Tap() has already played half a second, so the
    // phase change must have come within it.
    ASSERT_FALSE(phases.empty());
    EXPECT_EQ(phases[0], GamePhase::LOADING);
    EXPECT_FALSE(view->IsVisible());
    // The match-making screen plays first.
    ASSERT_TRUE(FramesUntil([&phases] { return phases.size() >= 2; }, 30 * 60));
    EXPECT_EQ(phases[1], GamePhase::GAME);
    EXPECT_FALSE(PlayerHeaderView::Instance()->IsVisible());
    // Time for the hiding to end: the view already says it is not visible, and by now its object
    // must be switched off as well.
    Seconds(0.5f);
    EXPECT_FALSE(view->GetGameObject()->activeSelf());
}

TEST_F(PreparationScreenTest, VibrationIsWrittenOnlyOnceThePopupWasShown) {
    SettingsPopup* popup = SettingsPopup::Instance();
    ASSERT_NE(popup, nullptr);
    Toggle* toggle = popup->m_VibrationToggle.Get();
    // The value before any change. The test works with it and its opposite, so it does not depend
    // on which one is the default.
    const bool stored = SaveManager::IsVibrationEnabled();
    EXPECT_EQ(toggle->IsOn(), stored);

    // Before the popup was ever shown a change is not kept.
    toggle->SetIsOn(!stored);
    // Looks for the key and not its value: nothing at all may have been written yet.
    EXPECT_FALSE(Prefs().HasKey(SaveManager::c_VibrationEnabledKey));
    // Put back without telling the listeners, so the toggle agrees with the stored value again
    // before the taps below and no change is reported.
    toggle->SetIsOnWithoutNotify(stored);

    Button* settings = CombatButton("Settings");
    ASSERT_NE(settings, nullptr);
    Tap(settings);
    ASSERT_TRUE(popup->IsVisible());

    // Tapped twice, so that both turning away from the stored value and turning back to it are
    // seen to be written.
    Tap(toggle);
    EXPECT_EQ(toggle->IsOn(), !stored);
    EXPECT_EQ(SaveManager::IsVibrationEnabled(), !stored);
    Tap(toggle);
    EXPECT_EQ(SaveManager::IsVibrationEnabled(), stored);

    // The close button has no member to reach it by here, so it is looked up by its object's name.
    Button* close = nullptr;
    for (Button* button : popup->GetGameObject()->GetComponentsInChildren<Button>())
        if (button->GetGameObject()->GetName() == "Close") close = button;
    ASSERT_NE(close, nullptr);
    Tap(close);
    EXPECT_FALSE(popup->IsVisible());
    EXPECT_FALSE(popup->GetGameObject()->activeSelf());
}
// Follows one drag through its three moments, down, move and up: the volume must change at the
// first two, and the save must come only with the third.
TEST_F(PreparationScreenTest, AVolumeSliderIsHeardAsItMovesAndSavedWhenItLetsGo) {
    SettingsPopup* popup = SettingsPopup::Instance();
    ASSERT_NE(popup, nullptr);
    Slider* music = popup->m_MusicSlider.Get();
    Slider* effects = popup->m_EffectsSlider.Get();
    ASSERT_NE(music, nullptr);
    ASSERT_NE(effects, nullptr);
    EXPECT_FLOAT_EQ(music->GetValue(), 100.f); // a fresh install hears everything
    EXPECT_EQ(popup->m_MusicValueText.Get()->GetText(), "100");

    Button* settings = CombatButton("Settings");
    ASSERT_NE(settings, nullptr);
    Tap(settings);
    ASSERT_TRUE(popup->IsVisible());
    // The cast is to a reference, so it throws if the sound in use is not the recording one,
    // instead of giving a null to check.
    auto& audio = dynamic_cast<RecordingAudio&>(Platform::Sound());

    // Held down at the middle of the music's track, then dragged to its left end and past it.
    const Rect track = static_cast<RectTransform*>(music->GetTransform())->GetWorldRect();
    // Half of the track stands for 50 on a slider that goes up to 100.
    const Vec2 middle{track.x + track.width / 2.f, track.y + track.height / 2.f};
    // Later counts are compared with this one, since setting up the test may have saved already.
    const int saves = Prefs().SaveCount();
    Input::InjectPointerDown(middle);
    Frames(2);
    EXPECT_EQ(SaveManager::GetMusicVolume(), 50);
    // The bus does not get the plain fraction: 50 gives 0.25, which is 0.5 * 0.5, while 100 gives
    // 1 and 0 gives 0.
    EXPECT_FLOAT_EQ(audio.BusVolume(AudioBus::MUSIC), 0.25f);
    EXPECT_EQ(popup->m_MusicValueText.Get()->GetText(), "50");
    // A whole track to the left of the middle is half a track past the end. On a track from 100 to
    // 300 the pointer goes from 200 to 0, and the value must stop at the lowest.
    Input::InjectPointerMove(middle - Vec2{track.width, 0.f});
    Frames(2);
    // The new volume can already be read from SaveManager, though the count below shows that no
    // save has been made.
    EXPECT_EQ(SaveManager::GetMusicVolume(), 0);
    EXPECT_FLOAT_EQ(audio.BusVolume(AudioBus::MUSIC), 0.f);
    EXPECT_EQ(Prefs().SaveCount(), saves) << "saved before the slider let go";
    Input::InjectPointerUp(middle - Vec2{track.width, 0.f});
    Frames(2);
    // One save for the whole drag, however many values it passed through.
    EXPECT_EQ(Prefs().SaveCount(), saves + 1);
    // The -1 tells a missing key from a stored 0, which is the value expected here.
    EXPECT_EQ(Prefs().GetInt(SaveManager::c_MusicVolumeKey, -1), 0);
    // The other buses are the effects slider's, untouched.
    EXPECT_FLOAT_EQ(audio.BusVolume(AudioBus::EFFECTS), 1.f);
    // Letting go of one slider must not write the other's key, not even with its default.
    EXPECT_FALSE(Prefs().HasKey(SaveManager::c_EffectsVolumeKey));

    Tap(effects); // its middle
    EXPECT_EQ(SaveManager::GetEffectsVolume(), 50);
    // One slider sets two buses, effects and interface, by the same rule as the music: 50 gives
    // 0.25.
    EXPECT_FLOAT_EQ(audio.BusVolume(AudioBus::EFFECTS), 0.25f);
    EXPECT_FLOAT_EQ(audio.BusVolume(AudioBus::INTERFACE), 0.25f);
    // A plain tap is a press and a release, so it adds one save of its own.
    EXPECT_EQ(Prefs().SaveCount(), saves + 2);
}

} // namespace
