// The UPGRADE panel and the card popup in the real "Game" scene, driven by injected taps and keys:
// opening a card, equipping it into a slot, upgrading, the badge, and the pseudonym field.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/platform/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/cards/CardData.h"
#include "game/cards/CardManager.h"
#include "game/core/SaveManager.h"
#include "game/progression/PlayerManager.h"
#include "game/screens/CardPopup.h"
#include "game/screens/CardSlotUI.h"
#include "game/screens/CardStatUI.h"
#include "game/screens/CardTierUI.h"
#include "game/screens/CardUI.h"
#include "game/screens/PanelButtonUI.h"
#include "game/screens/PanelUI_Combat.h"
#include "game/screens/PanelUI_Upgrade.h"
#include "game/screens/PreparationView.h"
#include "tests/support/GameFixture.h"

namespace {
// Opens the game scene and taps its widgets as a player would, then checks that the view, the
// CardManager and the store agree. A test first writes the unlocks, shards or pseudonym it needs
// to the store, then calls Open, which loads the scene and finds the panel, manager and popup the
// helpers work on. Cards are reached by tapping their view, and the popup's buttons lead on to
// equipping or upgrading.
class CollectionScreenTest : public GameTest {
protected:
    // The scene is not loaded here, so that a test can fill the store before its first Open.
    void SetUp() override {
        GameTest::SetUp();
        MarkTutorialDone();
    }
    // The scene from the store as it stands, on the UPGRADE tab.
    void Open(bool _OnUpgrade = true) {
        LoadGameScene();
        Seconds(0.5f);
        // Looked up on each Open, since a second load builds the scene's objects anew.
        view = PreparationView::Instance();
        ASSERT_NE(view, nullptr);
        panel = view->m_UpgradePanel.Get();
        cards = CardManager::Instance();
        popup = CardPopup::Instance();
        ASSERT_TRUE(panel && cards && popup);
        if (_OnUpgrade) Tap(view->m_UpgradeButton.Get()->m_Button.Get());
    }
    static void Tap(const Component* _Component) {
        // The click lands on the screen position of the centre, so whatever lies on top there
        // takes it. The tests of the slot choice rely on this.
        Input::InjectClick(_Component->GetGameObject()->GetComponent<RectTransform>()->GetWorldCenter());
        Seconds(0.4f);
    }
    static void Key(KeyCode _Key) {
        // Down and up are given a frame each, so that the press is seen before its release.
        Input::InjectKey(_Key, true);
        Frames(1);
        Input::InjectKey(_Key, false);
        Frames(1);
    }
    CardData* Card(const char* _Key) const {
        CardData* card = cards->GetCard(_Key);
        // A failed ASSERT returns without a value and cannot be used in a function that returns
        // one, hence EXPECT.
        EXPECT_NE(card, nullptr) << _Key;
        return card;
    }
    // The card's view in the collection's tiers, tapped.
    void OpenCard(const char* _Key) {
        // This local view hides the fixture's member of the same name.
        CardUI* view = panel->GetCardUI(Card(_Key));
        ASSERT_NE(view, nullptr) << _Key;
        Tap(view);
        ASSERT_TRUE(popup->IsVisible());
        ASSERT_EQ(popup->GetCardData(), Card(_Key));
    }
    static bool Shown(const Ref<Button>& _Button) {
        // Asks the whole hierarchy: a button that is itself active under a hidden parent counts as
        // not shown.
        return _Button.Get()->GetGameObject()->activeInHierarchy();
    }
    bool Badge() const { return view->m_UpgradeButton.Get()->IsNotifEnabled(); }

    PreparationView* view = nullptr;
    PanelUI_Upgrade* panel = nullptr;
    CardManager* cards = nullptr;
    CardPopup* popup = nullptr;
};

TEST_F(CollectionScreenTest, TheDeckSlotsAndTiersShowTheCollection) {
    Open();
    ASSERT_EQ(panel->GetSlotCount(), Constants::c_DeckCardCount);
    for (int i = 0; i < Constants::c_DeckCardCount; ++i) {
        EXPECT_EQ(panel->GetSlotUI(i)->GetCardData(), cards->GetDeckSlotCard(i)) << i;
        // An empty slot has neither card nor card view, and a filled one has both.
        EXPECT_EQ(panel->GetSlotUI(i)->GetCardUI() != nullptr, cards->GetDeckSlotCard(i) != nullptr) << i;
        EXPECT_FALSE(panel->GetSlotUI(i)->IsEquipButtonShown());
    }
    // The order is fixed: the unlocked tier comes first, the locked one second.
    ASSERT_EQ(panel->GetTiers().size(), 2u);
    const CardTierUI* unlocked = panel->GetTiers()[0].Get();
    const CardTierUI* locked = panel->GetTiers()[1].Get();
    EXPECT_EQ(unlocked->m_HeaderText.Get()->GetText(), "Unlocked Cards");
    EXPECT_EQ(locked->m_HeaderText.Get()->GetText(), "Locked Cards");
    ASSERT_EQ(unlocked->GetCardUIs().size(), cards->GetUnlockedCards().size());
    ASSERT_EQ(locked->GetCardUIs().size(), cards->GetLockedCards().size());

    // A locked card says from which level it comes; an unlocked one shows its level and shards.
    for (const Ref<CardUI>& ref : locked->GetCardUIs()) {
        const CardUI* card = ref.Get();
        const CardData* data = card->GetCardData();
        // Levels are stored from 0 and shown from 1, so an unlock level of 2 reads "Reach level
        // 3".
        EXPECT_EQ(card->m_UnlockText.Get()->GetText(),
                  "Reach level " + std::to_string(data->m_UnlockLevel + 1));
        EXPECT_TRUE(card->m_LockedContainer.Get()->activeSelf());
        EXPECT_FALSE(card->m_UnlockedContainer.Get()->activeSelf());
        EXPECT_FALSE(card->m_EnergyContainer.Get()->activeSelf());
        // A locked card uses the grey icon, where an unlocked one has the normal one.
        EXPECT_EQ(card->m_Icon.Get()->GetSprite(), data->m_GreyIcon);
    }
    for (const Ref<CardUI>& ref : unlocked->GetCardUIs()) {
        const CardUI* card = ref.Get();
        const CardData* data = card->GetCardData();
        EXPECT_EQ(card->m_LevelText.Get()->GetText(), "Level " + std::to_string(data->GetLevel() + 1));
        EXPECT_EQ(card->m_ShardText.Get()->GetText(),
                  std::to_string(data->GetShardCount()) + "/" + std::to_string(data->GetShardGoal()));
        EXPECT_EQ(card->m_EnergyText.Get()->GetText(), std::to_string(data->m_Cost));
        EXPECT_EQ(card->m_Icon.Get()->GetSprite(), data->m_Icon);
    }
}

TEST_F(CollectionScreenTest, ACardOpensWithItsDisplayedStats) {
    Open();
    OpenCard("Cannon");
    const CardData* cannon = Card("Cannon");
    EXPECT_EQ(popup->m_NameText.Get()->GetText(), cannon->DisplayName());
    EXPECT_EQ(popup->m_LevelText.Get()->GetText(), "Lvl " + std::to_string(cannon->GetLevel() + 1));
    std::size_t line = 0;
    for (std::size_t i = 0; i < cannon->m_Stats.size(); ++i) {
        if (!cannon->m_Stats[i].m_IsDisplayed) continue;
        ASSERT_LT(line, popup->GetStatUIs().size());
        const CardStatUI* stat = popup->GetStatUIs()[line++].Get();
        EXPECT_EQ(stat->m_NameText.Get()->GetText(), cannon->m_Stats[i].DisplayName());
        // The value is asked for by the index in m_Stats, not by the line.
        EXPECT_EQ(stat->m_ValueText.Get()->GetText(), cannon->GetDisplayStat(static_cast<int>(i)));
    }
    // The popup must not hold more lines than there are displayed stats.
    EXPECT_EQ(line, popup->GetStatUIs().size());
    // In the deck already: nothing to equip.
    EXPECT_FALSE(Shown(popup->m_EquipButton));

    // Another card replaces the lines of the first.
    Tap(popup->m_CloseButton.Get());
    EXPECT_FALSE(popup->IsVisible());
    OpenCard("Meteor");
    EXPECT_EQ(popup->m_NameText.Get()->GetText(), Card("Meteor")->DisplayName());
    // Lets the lines of the first card be destroyed; the container's child count below would still
    // include them.
    Frames(1);
    int lines = 0;
    for (const CardStat& stat : Card("Meteor")->m_Stats)
        lines += stat.m_IsDisplayed ? 1 : 0;
    EXPECT_EQ(static_cast<int>(popup->GetStatUIs().size()), lines);
    EXPECT_EQ(static_cast<int>(popup->m_StatContainer.Get()->GetChildCount()), lines);
}

TEST_F(CollectionScreenTest, EquippingACardIntoSlot2ReplacesTheCardThere) {
    // An unlocked card that is not in the deck.
    SaveManager::UnlockCard("Barracks");
    // Opened only after the unlock is stored, so the collection comes up with the card in it.
    Open();
    // Slot 2 has to hold a card at the start, or the test would fill an empty slot and replace
    // nothing.
    const CardData* replaced = cards->GetDeckSlotCard(2);
    ASSERT_NE(replaced, nullptr);
    ASSERT_FALSE(cards->IsCardEquiped(Card("Barracks")));

    OpenCard("Barracks");
    ASSERT_TRUE(Shown(popup->m_EquipButton));
    // Equip only closes the popup and starts the choice of a slot; the deck changes when a slot is
    // tapped.
    Tap(popup->m_EquipButton.Get());
    EXPECT_FALSE(popup->IsVisible());
    for (int i = 0; i < Constants::c_DeckCardCount; ++i)
        EXPECT_TRUE(panel->GetSlotUI(i)->IsEquipButtonShown()) << i;

    Tap(panel->GetSlotUI(2)->m_EquipButton.Get());
    // The result is checked in the store, in the manager and in the slot's view, since each could
    // be left behind by the others.
    EXPECT_EQ(SaveManager::GetCardOnSlot(2), "Barracks");
    EXPECT_FALSE(cards->IsCardEquiped(replaced));
    EXPECT_EQ(panel->GetSlotUI(2)->GetCardUI()->GetCardData(), Card("Barracks"));
    for (int i = 0; i < Constants::c_DeckCardCount; ++i)
        EXPECT_FALSE(panel->GetSlotUI(i)->IsEquipButtonShown()) << i;

    // Opened again, the card is in the deck: no Equip any more.
    OpenCard("Barracks");
    EXPECT_FALSE(Shown(popup->m_EquipButton));
}

// While the player chooses a slot, the card being equipped is shown and named over the
// collection, which no press reaches; Cancel ends the choice with the deck and its store as they
// were.
TEST_F(CollectionScreenTest, ChoosingASlotShowsTheCardAndCancelLeavesTheDeckAsItWas) {
    SaveManager::UnlockCard("Barracks");
    SaveManager::UnlockCard("Repair");
    Open();
    // A copy, not a reference, so the later comparison sees any change to the manager's slots. The
    // stored keys are copied as well because the store could change on its own.
    const CardManager::DeckSlots before = cards->GetDeckSlotCards();
    std::vector<std::string> stored;
    for (int i = 0; i < Constants::c_DeckCardCount; ++i)
        stored.push_back(SaveManager::GetCardOnSlot(i));
    EXPECT_FALSE(panel->IsEquipChoiceShown());

    OpenCard("Barracks");
    Tap(popup->m_EquipButton.Get());
    ASSERT_TRUE(cards->IsEquipingCard());
    EXPECT_TRUE(panel->IsEquipChoiceShown());
    ASSERT_NE(panel->GetEquipCardUI(), nullptr);
    EXPECT_EQ(panel->GetEquipCardUI()->GetCardData(), Card("Barracks"));
    EXPECT_NE(panel->m_EquipTitleText.Get()->GetText().find(Card("Barracks")->DisplayName()),
              std::string::npos);

    // Neither the collection under the choice nor the card shown opens a popup.
    Tap(panel->GetCardUI(Card("Meteor")));
    Tap(panel->GetEquipCardUI());
    EXPECT_FALSE(popup->IsVisible());
    // The blocked taps must not end the choice either.
    EXPECT_TRUE(cards->IsEquipingCard());

    Tap(panel->m_CancelEquipButton.Get());
    EXPECT_FALSE(cards->IsEquipingCard());
    EXPECT_FALSE(panel->IsEquipChoiceShown());
    EXPECT_EQ(cards->GetDeckSlotCards(), before);
    for (int i = 0; i < Constants::c_DeckCardCount; ++i) {
        EXPECT_EQ(SaveManager::GetCardOnSlot(i), stored[static_cast<std::size_t>(i)]) << i;
        EXPECT_FALSE(panel->GetSlotUI(i)->IsEquipButtonShown()) << i;
    }
    EXPECT_FALSE(cards->IsCardEquiped(Card("Barracks")));

    // A second choice shows the card it is for, in the same view.
    const CardUI* shown = panel->GetEquipCardUI();
    OpenCard("Repair");
    ASSERT_TRUE(Shown(popup->m_EquipButton));
    Tap(popup->m_EquipButton.Get());
    EXPECT_EQ(panel->GetEquipCardUI(), shown);
    EXPECT_EQ(panel->GetEquipCardUI()->GetCardData(), Card("Repair"));
}

TEST_F(CollectionScreenTest, LeavingThePanelWhileChoosingASlotEndsTheChoice) {
    SaveManager::UnlockCard("Barracks");
    Open();
    OpenCard("Barracks");
    Tap(popup->m_EquipButton.Get());
    ASSERT_TRUE(cards->IsEquipingCard());
    // Changing tab must cancel the choice just as the Cancel button does.
    Tap(view->m_CombatButton.Get()->m_Button.Get());
    EXPECT_FALSE(cards->IsEquipingCard());
    // Back on the panel, the slots must not still offer the equip buttons of the abandoned choice.
    Tap(view->m_UpgradeButton.Get()->m_Button.Get());
    for (int i = 0; i < Constants::c_DeckCardCount; ++i)
        EXPECT_FALSE(panel->GetSlotUI(i)->IsEquipButtonShown()) << i;
    EXPECT_FALSE(cards->IsCardEquiped(Card("Barracks")));
}

TEST_F(CollectionScreenTest, UpgradingACardWithItsShardsLevelsItUpAndClearsTheBadge) {
    // The first launch unlocks the start cards; the second finds the Cannon's shards.
    Open(false);
    CardData* cannon = Card("Cannon");
    const int goal = cannon->GetShardGoal();
    // One shard over the goal tells a subtraction from a reset: goal + 1 - goal leaves 1, where a
    // reset would leave 0.
    cannon->SetShardCount(goal + 1);
    Open(false);
    // Fetched again from the CardManager that the second Open found.
    cannon = Card("Cannon");
    EXPECT_TRUE(Badge());
    Tap(view->m_UpgradeButton.Get()->m_Button.Get());

    OpenCard("Cannon");
    ASSERT_TRUE(Shown(popup->m_UpgradeButton));
    EXPECT_EQ(popup->m_ShardText.Get()->GetText(), std::to_string(goal + 1) + "/" + std::to_string(goal));
    Tap(popup->m_UpgradeButton.Get());

    // Level 1 is the second level, shown as 2 in both the popup and the collection.
    EXPECT_EQ(cannon->GetLevel(), 1);
    EXPECT_EQ(cannon->GetShardCount(), 1);
    EXPECT_FALSE(Badge());
    EXPECT_TRUE(popup->IsVisible());
    EXPECT_EQ(popup->m_LevelText.Get()->GetText(), "Lvl 2");
    // The popup stays open and refreshes in place: the 1 shard left does not pay for another
    // upgrade, so the button goes.
    EXPECT_FALSE(Shown(popup->m_UpgradeButton));
    EXPECT_EQ(panel->GetCardUI(cannon)->m_LevelText.Get()->GetText(), "Level 2");
    EXPECT_EQ(panel->GetCardUI(cannon)->m_ShardText.Get()->GetText(),
              "1/" + std::to_string(cannon->GetShardGoal()));
}

TEST_F(CollectionScreenTest, ACardAtItsLastLevelShowsNoShardBarNorUpgrade) {
    Open(false);
    CardData* cannon = Card("Cannon");
    // Guards the subtraction below, which would give level -1 for a maximum of 0.
    ASSERT_GT(cannon->m_MaxLevel, 0);
    // m_MaxLevel is a number of levels while the level counts from 0, so with a maximum of 3 the
    // last level is 2.
    cannon->SetLevel(cannon->m_MaxLevel - 1);
    // The card has shards, so a count of zero cannot be what hides the button.
    cannon->SetShardCount(50);
    Open();
    OpenCard("Cannon");
    EXPECT_FALSE(popup->m_ShardContainer.Get()->activeSelf());
    EXPECT_FALSE(Shown(popup->m_UpgradeButton));
    // The collection's view still shows the shards.
    EXPECT_TRUE(panel->GetCardUI(cannon)->m_ShardText.Get()->GetGameObject()->activeInHierarchy());
}

TEST_F(CollectionScreenTest, ThePseudonymIsEditedInItsFieldAndAnEmptyEditKeepsTheOldOne) {
    // Stored before the scene opens, so the field starts from this name and not from a generated
    // one.
    Prefs().SetString(SaveManager::c_PlayerPseudoKey, "Nova");
    Open(false);
    InputField* field = view->m_CombatPanel.Get()->m_PseudoField.Get();
    ASSERT_EQ(field->GetText(), "Nova");
    int changes = 0;
    PlayerManager::Instance()->onPseudoChanged.Subscribe(field, [&changes] { ++changes; });

    // Typed markup is the player's text: stored and shown as typed.
    Tap(field);
    ASSERT_TRUE(field->IsFocused());
    // The text is added after the existing name, which gives "Nova<b>Ace" and not a replacement.
    Input::InjectText("<b>Ace");
    Frames(1);
    // Typing alone stores nothing; the pseudonym is saved when Return ends the edit.
    EXPECT_EQ(*SaveManager::GetPlayerPseudo(), "Nova");
    Key(KeyCode::RETURN);
    EXPECT_EQ(*SaveManager::GetPlayerPseudo(), "Nova<b>Ace");
    EXPECT_EQ(changes, 1);
    // The tag must show as characters and not turn the rest bold.
    EXPECT_EQ(field->GetTextComponent()->GetDisplayedText(), "Nova<b>Ace");

    Tap(field);
    // "Nova<b>Ace" has 10 characters; the 2 extra presses meet an empty field and must do no harm.
    for (int i = 0; i < 12; ++i)
        Key(KeyCode::BACKSPACE);
    ASSERT_EQ(field->GetText(), "");
    // Ended by a press elsewhere.
    Tap(view->m_CombatButton.Get()->m_Button.Get());
    EXPECT_FALSE(field->IsFocused());
    EXPECT_EQ(*SaveManager::GetPlayerPseudo(), "Nova<b>Ace");
    EXPECT_EQ(field->GetText(), "Nova<b>Ace");
    // Still 1: an empty edit puts the saved name back without announcing a change.
    EXPECT_EQ(changes, 1);
}
} // namespace
