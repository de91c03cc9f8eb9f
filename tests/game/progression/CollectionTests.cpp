// The collection through the game scene: what the deck slots show, unlocks by the start and by
// the player level, equipping and upgrading.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "game/cards/CardData.h"
#include "game/cards/CardManager.h"
#include "game/content/GameAssets.h"
#include "game/content/GameSettings.h"
#include "game/core/GameManager.h"
#include "game/core/SaveManager.h"
#include "game/progression/CurrencyManager.h"
#include "game/progression/InfoPopup.h"
#include "game/progression/NewCardUI.h"
#include "game/progression/PlayerManager.h"
#include "game/progression/PopupManager.h"
#include "tests/support/GameFixture.h"

namespace {
using Slots = std::vector<std::string>;

// Runs CardManager inside the loaded game scene and compares the deck as it is saved, as its slots
// show it and as a match deals it. A test first writes the save it wants, then opens the game,
// whose start does the unlocking and fills the slots, and then reads the results back through the
// helpers. Slot lists use an empty string for an empty slot, so saved and shown slots compare
// directly. Load order, meaning the order of GameAssets::Cards(), decides which card gets which
// free slot.
class CollectionTest : public GameTest {
protected:
    // The save must be prepared before this call, because loading the scene acts on it. The one
    // frame lets the match flow begin its initialisation, and popups are held until then.
    void OpenGame() {
        MarkTutorialDone();
        LoadGameScene();
        Frames(1);
    }
    static CardManager* Cards() { return CardManager::Instance(); }
    // Writes every deck slot, so a list shorter than the deck clears the rest: {a, b} leaves slot
    // 2 and those after it empty. Entries past the deck size are ignored.
    static void StoreSlots(const Slots& _Slots) {
        for (int i = 0; i < Constants::c_DeckCardCount; ++i)
            SaveManager::SetCardOnSlot(i, i < static_cast<int>(_Slots.size()) ? _Slots[i] : "");
    }
    // Returns the saved keys untouched, so a key that names no card, or one stored twice, comes
    // back as it was written.
    static Slots StoredSlots() {
        Slots slots;
        for (int i = 0; i < Constants::c_DeckCardCount; ++i)
            slots.push_back(SaveManager::GetCardOnSlot(i));
        return slots;
    }
    // A slot without a card gives an empty string. The result therefore differs from StoredSlots
    // where a saved key names no card or repeats an earlier one.
    static Slots ShownSlots() {
        Slots slots;
        for (CardData* card : Cards()->GetDeckSlotCards())
            slots.push_back(card ? card->m_Key : "");
        return slots;
    }
    // Unlike the slot lists this has no gaps: each entry is dereferenced, so the deck must hold no
    // null card.
    static std::vector<std::string> DeckKeys() {
        std::vector<std::string> keys;
        for (CardData* card : Cards()->GetPlayerDeck())
            keys.push_back(card->m_Key);
        return keys;
    }
    // Keeps the cards in load order, which the expected slot lists depend on. The test is a plain
    // function pointer, so the lambdas passed in cannot capture anything.
    static std::vector<CardData*> Where(bool (*_Test)(const CardData&)) {
        std::vector<CardData*> cards;
        for (CardData* card : GameAssets::Cards())
            if (_Test(*card)) cards.push_back(card);
        return cards;
    }
    static std::vector<CardData*> StartCards() {
        return Where([](const CardData& _C) { return _C.m_UnlockAtStart; });
    }
    static std::vector<CardData*> LevelCards() {
        return Where([](const CardData& _C) { return !_C.m_UnlockAtStart; });
    }
    // The name shown in the popup on screen.
    static std::string ShownCardName() {
        // Without popup content, or with content that is not a new card, the name is empty and a
        // comparison with a card's name fails instead of crashing.
        RectTransform* content = InfoPopup::Instance()->GetContent();
        NewCardUI* ui = content ? content->GetGameObject()->GetComponent<NewCardUI>() : nullptr;
        return ui ? RichText::DisplayedText(ui->m_NameText->GetText()) : "";
    }
};
} // namespace

TEST_F(CollectionTest, AFirstLaunchUnlocksAndEquipsTheStartCardsInLoadOrderWithoutAPopup) {
    const std::vector<CardData*> start = StartCards();
    ASSERT_GE(start.size(), 1u);
    // With more start cards than slots, the resize below would cut the expected list and hide that
    // some cards found no slot.
    ASSERT_LE(start.size(), static_cast<std::size_t>(Constants::c_DeckCardCount));
    for (const CardData* card : LevelCards())
        ASSERT_GT(card->m_UnlockLevel, 0)
            << card->m_Key << ": the test wants level 0 to unlock only start cards";
    // Taken before the launch, since the unlocks that must be saved happen inside OpenGame.
    const int saves = Prefs().SaveCount();
    OpenGame();
    Slots expected;
    for (CardData* card : start) {
        EXPECT_TRUE(card->IsUnlocked()) << card->m_Key;
        expected.push_back(card->m_Key);
    }
    // Pads with empty strings up to the deck size, to match the free slots StoredSlots returns.
    expected.resize(Constants::c_DeckCardCount);
    EXPECT_EQ(StoredSlots(), expected);
    EXPECT_FALSE(PopupManager::Instance()->IsDisplayingPopup());
    EXPECT_GT(Prefs().SaveCount(), saves);
    EXPECT_EQ(Cards()->GetUnlockedCards().size(), start.size());
    EXPECT_EQ(Cards()->GetLockedCards().size(), GameAssets::Cards().size() - start.size());
    // Both lists are sorted by m_Order, independently of the load order used for the slots. Cards
    // with equal orders pass in either sequence.
    for (const auto* tier : {&Cards()->GetUnlockedCards(), &Cards()->GetLockedCards()})
        EXPECT_TRUE(std::is_sorted(tier->begin(), tier->end(), [](const CardData* _A, const CardData* _B) {
            return _A->m_Order < _B->m_Order;
        }));
}

// Saves the game did not write the way it writes them: a start card unlocked on a later launch (one
// newly marked for the start, a lost unlock flag), slots naming no card, a card in two slots.
TEST_F(CollectionTest, UnexpectedSavesNeverCostTheDeckItsCards) {
    const std::vector<CardData*> start = StartCards();
    const std::vector<CardData*> others = LevelCards();
    ASSERT_GE(start.size(), 2u);
    ASSERT_GE(others.size(), 5u);
    const std::string s0 = start[0]->m_Key, s1 = start[1]->m_Key;
    const std::string a = others[0]->m_Key, b = others[1]->m_Key, c = others[2]->m_Key, d = others[3]->m_Key,
                      e = others[4]->m_Key;
    // One launch: stored is written before it and may be shorter than the deck, while shown and
    // storedAfter are compared at full length after it.
    struct Case {
        const char* what;
        Slots stored;
        // Cards whose unlock flag is gone; every other card is unlocked.
        std::vector<std::string> locked;
        Slots shown;
        Slots storedAfter;
    };
    // In the last case slot 1 names no card and slot 2 repeats a, so both show empty. Unlocking s0
    // takes slot 1, the first of them, and overwrites the bad key there; the repeated key in slot
    // 2 stays in the save though it is not shown.
    const std::vector<Case> cases{
        {"a start card unlocked later goes to the first free slot",
         {a, b, "", c},
         {s0},
         {a, b, s0, c, "", ""},
         {a, b, s0, c, "", ""}},
        {"and nowhere when all six are full",
         {a, b, c, d, s1, e},
         {s0},
         {a, b, c, d, s1, e},
         {a, b, c, d, s1, e}},
        {"two start cards unlocked later fill the free slots in load order",
         {"", a, "", b},
         {s0, s1},
         {s0, a, s1, b, "", ""},
         {s0, a, s1, b, "", ""}},
        {"a slot naming no card shows empty",
         {a, "NoSuchCard", b},
         {},
         {a, "", b, "", "", ""},
         {a, "NoSuchCard", b, "", "", ""}},
        {"a card stored twice shows in its first slot only",
         {a, b, a, c},
         {},
         {a, b, "", c, "", ""},
         {a, b, a, c, "", ""}},
        {"a start card unlocked later keeps the slot it holds",
         {"", a, s0},
         {s0},
         {"", a, s0, "", "", ""},
         {"", a, s0, "", "", ""}},
        {"an unlock takes a slot that shows empty",
         {a, "NoSuchCard", a},
         {s0},
         {a, s0, "", "", "", ""},
         {a, s0, a, "", "", ""}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        // Clears the unlocks and slots left by the previous case, so it has to come before this
        // case's own are written.
        Prefs().DeleteAll();
        for (CardData* card : GameAssets::Cards())
            if (std::find(k.locked.begin(), k.locked.end(), card->m_Key) == k.locked.end()) card->Unlock();
        StoreSlots(k.stored);
        OpenGame();
        EXPECT_EQ(ShownSlots(), k.shown);
        EXPECT_EQ(StoredSlots(), k.storedAfter);
        // Holds for a full deck too: the start card is unlocked even when no slot is free for it.
        for (const std::string& key : k.locked)
            EXPECT_TRUE(Cards()->GetCard(key)->IsUnlocked()) << key;
        // A start card is no news: no popup.
        EXPECT_FALSE(PopupManager::Instance()->IsDisplayingPopup());
        // The match deals the cards the slots show, each once.
        GameManager::Instance()->OnPlayButton();
        Frames(1);
        Slots deck = k.shown;
        // The deck keeps slot order without the gaps, so slots showing a, empty, b deal a, b.
        std::erase(deck, "");
        EXPECT_EQ(DeckKeys(), deck);
    }
}

TEST_F(CollectionTest, XPReachingLevelTwoUnlocksItsCardsAndAnnouncesThemAtTheNextLoad) {
    OpenGame();
    // With the shipped goals of 100 + 40 a level, 250 XP: the goals of levels 0 and 1, and 10 more.
    const PlayerManagerTuning& goals = GameSettings::Progression().m_Player;
    // The sum crosses two goals in a single earning, so the level must rise twice and only the 10
    // XP left over may stay in the balance.
    const int xp = PlayerManager::LevelGoal(goals, 0) + PlayerManager::LevelGoal(goals, 1) + 10;
    CurrencyManager::Instance()->EarnCurrency(GameCurrencyType::XP, xp, false, false);
    ASSERT_EQ(SaveManager::GetPlayerLevel(), 2);
    EXPECT_EQ(CurrencyManager::Instance()->GetCurrency(GameCurrencyType::XP), 10);
    // The match is built at the level reached.
    GameManager::Instance()->OnPlayButton();
    Frames(1);
    EXPECT_EQ(GameManager::Instance()->GetPlayerLevel(), 2);

    std::vector<CardData*> unlocked;
    // Cards of level 1 count as well as those of level 2, because both levels were passed since
    // the last load.
    for (CardData* card : LevelCards())
        if (card->m_UnlockLevel <= 2) unlocked.push_back(card);
    ASSERT_FALSE(unlocked.empty()) << "no card unlocks by level 2";
    // Nothing unlocks during the scene the level was reached in.
    for (CardData* card : unlocked)
        EXPECT_FALSE(card->IsUnlocked()) << card->m_Key;

    // The second load reads the saved level and does the unlocking that the first scene left
    // undone.
    LoadGameScene();
    PopupManager* popups = PopupManager::Instance();
    // Held until the match flow starts its initialisation.
    EXPECT_FALSE(popups->IsDisplayingPopup());
    Frames(1);

    // The popups come one at a time in load order. OnOkButton closes the current one and brings up
    // the next, so each pass must end with it.
    for (std::size_t i = 0; i < unlocked.size(); ++i) {
        SCOPED_TRACE(unlocked[i]->m_Key);
        EXPECT_TRUE(unlocked[i]->IsUnlocked());
        ASSERT_TRUE(popups->IsDisplayingPopup());
        EXPECT_EQ(ShownCardName(), unlocked[i]->DisplayName());
        EXPECT_EQ(RichText::DisplayedText(InfoPopup::Instance()->m_HeaderText->GetText()), "New Card");
        InfoPopup::Instance()->OnOkButton();
    }
    EXPECT_FALSE(popups->IsDisplayingPopup());
    // The first ones in load order took the free slots behind the start cards.
    Slots expected;
    for (CardData* card : StartCards())
        expected.push_back(card->m_Key);
    // Unlocked cards beyond the last free slot are left out of the deck, although they were
    // announced above.
    for (CardData* card : unlocked)
        if (expected.size() < static_cast<std::size_t>(Constants::c_DeckCardCount))
            expected.push_back(card->m_Key);
    expected.resize(Constants::c_DeckCardCount);
    EXPECT_EQ(StoredSlots(), expected);
}

TEST_F(CollectionTest, EquippingMovesTheCardAndUpgradingSpendsItsShards) {
    OpenGame();
    CardManager* cards = Cards();
    const std::vector<CardData*> start = StartCards();
    ASSERT_GE(start.size(), 2u);
    // Unlocked only after the scene has opened, so the start has not given it a slot.
    CardData* outside = LevelCards().front();
    outside->Unlock();
    int choices = 0;
    // Counts both the opening and the closing of a slot choice.
    cards->onEquipChoiceChanged.Subscribe(this, [&choices](bool) { ++choices; });

    // A card already in the deck is not offered a slot.
    cards->OnCardEquipButton(start[0]);
    EXPECT_FALSE(cards->IsEquipingCard());
    // A card out of the deck replaces what the chosen slot held.
    cards->OnCardEquipButton(outside);
    EXPECT_TRUE(cards->IsEquipingCard());
    const int saves = Prefs().SaveCount();
    // Slot 1 holds start[1] here, since a fresh save equips the start cards in load order.
    cards->OnCardSlotEquipButton(1);
    EXPECT_EQ(SaveManager::GetCardOnSlot(1), outside->m_Key);
    EXPECT_FALSE(cards->IsCardEquiped(start[1]));
    EXPECT_TRUE(cards->IsCardEquiped(outside));
    EXPECT_FALSE(cards->IsEquipingCard());
    // The whole exchange is written with a single save.
    EXPECT_EQ(Prefs().SaveCount(), saves + 1);
    // One signal for opening the choice and one for the slot picked; the refused start[0] raised
    // none.
    EXPECT_EQ(choices, 2);

    // Tapping a card ends a slot choice.
    cards->OnCardEquipButton(start[1]);
    cards->OnCardButton(start[0]);
    EXPECT_FALSE(cards->IsEquipingCard());
    // With no choice pending, picking a slot must leave its card in place.
    cards->OnCardSlotEquipButton(0);
    EXPECT_EQ(SaveManager::GetCardOnSlot(0), start[0]->m_Key);

    // The badge follows the shards.
    EXPECT_FALSE(cards->IsAnyCardUpgradable());
    CardData* card = start[0];
    const int goal = card->GetShardGoal();
    // Three shards above the goal show that an upgrade takes exactly the goal and keeps the rest.
    card->SetShardCount(goal + 3);
    EXPECT_TRUE(cards->IsAnyCardUpgradable());
    EXPECT_EQ(cards->GetFirstUpgradableCard(), card);
    cards->OnCardUpgradeButton(card);
    EXPECT_EQ(card->GetLevel(), 1);
    EXPECT_EQ(card->GetShardCount(), 3);
    // The next goal could be within the 3 shards left, so the badge is compared with the card's
    // own answer rather than with false.
    EXPECT_EQ(cards->IsAnyCardUpgradable(), card->IsUpgradable());
}
