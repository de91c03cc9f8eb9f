// Esc and Enter on each screen of the real "Game" scene, pressed as a keyboard would: what each
// does there is what a tap on that screen could do, and nothing else.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/Engine.h"
#include "engine/platform/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "game/cards/CardData.h"
#include "game/cards/CardManager.h"
#include "game/combat/MainObject.h"
#include "game/content/ControlIds.h"
#include "game/content/GameContent.h"
#include "game/core/FSMManager.h"
#include "game/core/FocusPause.h"
#include "game/core/GameManager.h"
#include "game/screens/CardPopup.h"
#include "game/screens/PauseView.h"
#include "game/screens/SettingsPopup.h"
#include "tests/support/GameFixture.h"

namespace {
// The helpers are static, so the captureless lambdas in the tests below can call them without
// holding on to the test object.
class DesktopKeysTest : public GameTest {
protected:
    // Returns the first selectable whose automation id matches, or null when none is found. The
    // fallen-base check below relies on that null to tell that the pause button is gone.
    static Selectable* Control(const std::string& _Id) {
        for (Selectable* control : FindObjectsOfType<Selectable>())
            if (control->GetAutomationId() == _Id) return control;
        return nullptr;
    }
    // Reads the component without a check, so the control has to be on the screen already. The
    // half second after the click leaves time for the event and for what it opens.
    static void Tap(const Component* _Component) {
        Input::InjectClick(_Component->GetGameObject()->GetComponent<RectTransform>()->GetWorldCenter());
        Seconds(0.5f);
    }
    // The key is held for a frame of its own before the release, so that a frame runs with it
    // down. Without that frame, press and release would arrive together.
    static void PressKey(KeyCode _Key) {
        Input::InjectKey(_Key, true);
        Frames(1);
        Input::InjectKey(_Key, false);
        Seconds(0.5f);
    }
};

// Looked up on each call instead of being kept, because the table test loads the scene again for
// each row.
CardManager* Cards() {
    return CardManager::Instance();
}
// A card of the deck, with the shards of its next level.
CardData* UpgradableCard() {
    // Needs at least one card in the deck. The shard count is set to exactly the goal, the least
    // that pays for a level.
    CardData* card = Cards()->GetUnlockedCards().front();
    card->SetShardCount(card->GetShardGoal());
    return card;
}
// A card the player owns that is not in the deck.
CardData* CardOutOfTheDeck() {
    // Unlocking gives the card to the player without putting it in a deck slot, which is what
    // leads to the choice of a slot.
    CardData* card = Cards()->GetLockedCards().front();
    card->Unlock();
    return card;
}
GamePhase Phase() {
    return FSMManager::Instance()->CurrentPhase();
}
// Asks both the pause state and its screen, so a match stopped with no pause screen does not count
// as paused.
bool Paused() {
    return FocusPause::Instance()->IsPaused() && PauseView::Instance()->IsVisible();
}
// Covers the settings, the card popup and the choice of a slot. The pause screen is not part of
// it; Paused() answers for that.
bool NothingOpen() {
    return !SettingsPopup::Instance()->IsVisible() && !CardPopup::Instance()->IsVisible() &&
           !Cards()->IsEquipingCard();
}
} // namespace

TEST_F(DesktopKeysTest, EscAndEnterOnEachScreen) {
    // Written by a row's setUp and read by the same row's after, which is why those lambdas
    // capture by reference.
    CardData* card = nullptr;
    int level = 0;
    struct Case {
        const char* screen;
        KeyCode key;
        std::function<void()> setUp;
        std::function<bool()> after;
    };
    const auto openSettings = [] { Tap(Control(ControlIds::c_Settings)); };
    // The level is noted before the key is pressed. From level 0, Esc must leave 0 and Enter must
    // give 1.
    const auto openUpgradable = [&] {
        card = UpgradableCard();
        level = card->GetLevel();
        Cards()->OnCardButton(card);
    };
    const auto openOutside = [&] {
        card = CardOutOfTheDeck();
        Cards()->OnCardButton(card);
    };
    // Goes straight to the choice of a slot, without the card popup that the row before it starts
    // from.
    const auto chooseSlot = [&] { Cards()->OnCardEquipButton(CardOutOfTheDeck()); };
    // A failed ASSERT inside a lambda leaves only the lambda; the loop has to ask for the failure
    // itself.
    const auto play = [] { ASSERT_TRUE(PlayFromPreparation()); };
    const auto pause = [&] {
        play();
        Tap(Control(ControlIds::c_Pause));
        ASSERT_TRUE(Paused());
    };
    const auto editName = [] {
        Tap(Control(ControlIds::c_PseudonymField));
        ASSERT_TRUE(Input::IsTextInputActive());
    };
    // Where after repeats what setUp left, as for Enter while choosing a slot, the row holds that
    // the key does nothing there.
    const Case cases[] = {
        {"preparation", KeyCode::ESCAPE, [] {},
         [] { return NothingOpen() && Phase() == GamePhase::PREPARATION; }},
        {"preparation", KeyCode::RETURN, [] {},
         [] { return NothingOpen() && Phase() == GamePhase::PREPARATION; }},
        {"settings", KeyCode::ESCAPE, openSettings, [] { return NothingOpen(); }},
        {"settings", KeyCode::RETURN, openSettings, [] { return NothingOpen(); }},
        {"card popup, card that can level up", KeyCode::ESCAPE, openUpgradable,
         [&] { return NothingOpen() && card->GetLevel() == level; }},
        {"card popup, card that can level up", KeyCode::RETURN, openUpgradable,
         [&] { return card->GetLevel() == level + 1; }},
        {"card popup, card out of the deck", KeyCode::RETURN, openOutside,
         [] { return Cards()->IsEquipingCard(); }},
        {"choosing a slot", KeyCode::ESCAPE, chooseSlot, [] { return NothingOpen(); }},
        {"choosing a slot", KeyCode::RETURN, chooseSlot, [] { return Cards()->IsEquipingCard(); }},
        {"match", KeyCode::ESCAPE, play, [] { return Paused(); }},
        {"match", KeyCode::RETURN, play, [] { return !Paused() && Phase() == GamePhase::GAME; }},
        {"paused match", KeyCode::ESCAPE, pause, [] { return !Paused() && Phase() == GamePhase::GAME; }},
        {"paused match", KeyCode::RETURN, pause, [] { return !Paused() && Phase() == GamePhase::GAME; }},
        // The field's Enter ends the edit and presses nothing; Esc is the field's too.
        {"editing the name", KeyCode::RETURN, editName,
         [] { return !Input::IsTextInputActive() && Phase() == GamePhase::PREPARATION; }},
        {"editing the name", KeyCode::ESCAPE, editName,
         [] { return Input::IsTextInputActive() && NothingOpen(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.screen) + (c.key == KeyCode::ESCAPE ? ", Esc" : ", Enter"));
        // Each row starts anew, so a card unlocked or levelled by one cannot decide the next.
        // Content and the tutorial mark come before the load, for the scene to open on the
        // preparation screen.
        Engine::ResetForTests();
        RegisterGameContent();
        MarkTutorialDone();
        LoadGameScene();
        Seconds(0.5f);
        c.setUp();
        // Stops when a setUp failed: the key would be pressed on the wrong screen and the result
        // would mean nothing.
        if (HasFatalFailure()) return;
        PressKey(c.key);
        EXPECT_TRUE(c.after());
    }
}

TEST_F(DesktopKeysTest, AKeyDoesNothingATapCouldNotDo) {
    MarkTutorialDone();
    LoadGameScene();
    Seconds(0.5f);
    // The settings over the card popup: Esc closes the settings only, the top popup.
    Cards()->OnCardButton(UpgradableCard());
    Seconds(0.5f);
    SettingsPopup::Instance()->Show();
    Seconds(0.5f);
    // Enter is the telling key here: on the card popup alone it buys a level, as the table above
    // shows. A level still at 0 means the settings took the key.
    PressKey(KeyCode::RETURN);
    EXPECT_FALSE(SettingsPopup::Instance()->IsVisible());
    EXPECT_EQ(Cards()->GetUnlockedCards().front()->GetLevel(), 0) << "the popup under it took the key";
    EXPECT_TRUE(CardPopup::Instance()->IsVisible());

    // A match whose enemy base has fallen has no pause button left: Esc does not pause it.
    SettingsPopup::Instance()->Hide();
    CardPopup::Instance()->Hide();
    Seconds(0.5f);
    ASSERT_TRUE(PlayFromPreparation());
    GameManager::Instance()->GetEnemyMainObject()->TakeDamage(1e9f);
    Frames(1);
    EXPECT_FALSE(Control(ControlIds::c_Pause)) << "the button shows after the match was decided";
    PressKey(KeyCode::ESCAPE);
    // Asks the pause state alone. !Paused() would also hold if the match were stopped and only the
    // pause screen missing.
    EXPECT_FALSE(FocusPause::Instance()->IsPaused());
}
