#pragma once
// AutoplayHooks: everything the autoplay bot reads of the game, in one place. The bot never
// reaches into a manager itself, so a change in how the game's managers are reached is made here
// once. The reads are of two kinds, marked so below:
//   SEEN       what the screen shows a player: the screen on top, the cards in hand and whether
//              they are lit, the bases' life and the clock, the grids and what stands on them,
//              the card under the finger and where it would go down, the tutor's overlay and its
//              frames, the popups and panels, the progress figures.
//   TEST HOOK  what a player knows without reading it off the screen, and a bot must be told:
//              where a card can stand and what a spell's area covers (a player learns it by
//              playing), which lesson and phase is playing (for the bot's trace and its name).
// Every read answers none (nullptr, nullopt, false, 0) when the game does not show it.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Rect.h"
#include "engine/math/Vec2.h"
#include "game/core/GamePhase.h"

class Button;
class CardData;
class CardManager;
class Component;
class GridMatrix;
class GridSlot;

class AutoplayHooks final {
public:
    // SEEN: the game's phase, as its screen shows it (the preparation screen, the match-making,
    // the match, the end); none in a scene without the game.
    static std::optional<GamePhase> Phase();
    // SEEN: the screen on top, named for the line a stuck bot gives up with.
    static std::string ScreenOnTop();

    // SEEN: the end screen's and the preparation screen's figures.
    struct Progress {
        int xp = 0;
        int level = 0; // from 0
        int leaguePoints = 0;
    };
    static Progress ReadProgress();
    static std::string LeagueName();

    // SEEN: the match's bases and clock.
    static float BaseLife(bool _Player);
    static float BaseLifePercent(bool _Player);
    static bool ClockRanOut();
    static bool IsExtraTime();
    // The clock stands still (a lesson holds the match).
    static bool IsClockStopped();

    // SEEN: the hand of cards. Whether the board is up at all, a card and whether it is lit
    // (playable now), and the widget that shows it.
    static bool BoardShows();
    static CardData* BoardCard(int _Index);
    static bool IsBoardCardLit(int _Index);
    static Component* BoardCardWidget(int _Index);

    // SEEN: the grids, what stands on a slot, and where a slot is on the screen.
    static GridMatrix* Grid(bool _Player);
    static const CardData* CardStandingOn(const GridSlot* _Slot);
    static std::optional<Vec2> ScreenPointOf(const GridSlot* _Slot);
    // SEEN: a card held under the finger, and the slot its preview shows it would go down on.
    static bool HoldsCard();
    static GridSlot* SlotUnderHeldCard();

    // TEST HOOK: what a card's kind lets it do on the grid.
    enum class CardKind { SPELL, GRID_OBJECT, OTHER };
    static CardKind KindOf(const CardData* _Card);
    // A spell whose area lands on the grid (the others act elsewhere, on a base).
    static bool HasGridArea(const CardData* _Spell);
    // The slots the spell hits when aimed at _Centre.
    static void SpellArea(const CardData* _Spell, GridSlot* _Centre, std::vector<GridSlot*>& _Slots);
    // Whether the card's object would stand on _Slot, and the slots it would then cover; false
    // for a card that places none.
    static bool PlacesAnObject(const CardData* _Card);
    static bool Fits(const CardData* _Card, GridSlot* _Slot, std::vector<GridSlot*>& _Covered);

    // SEEN: the tutor's overlay, the card its hand points at, and its framed areas in order.
    static bool TutorShows();
    static std::optional<int> CardTheTutorPointsAt();
    struct TutorFrame {
        Rect area;   // screen pixels
        Vec2 centre; // screen pixels
        // What a tap on the frame reaches, when the frame catches taps itself; none when taps go
        // through it to what lies beneath (the lesson's card).
        const Component* button = nullptr;
    };
    static std::vector<TutorFrame> TutorFrames();
    // TEST HOOK: the lesson playing and its phase ("the placement lesson's Intro phase").
    static std::string LessonNow();
    // TEST HOOK: the opponent profile the match is played against (a player meets its style, not
    // its name); empty when the opponent has none.
    static std::string OpponentProfile();
    // TEST HOOK: the upgrade lesson is in its last phase, which ends on the pseudonym field.
    static bool InUpgradeLessonNamePhase();

    // SEEN: between matches.
    static bool PreparationShows();
    static bool PopupShows();
    static bool CardPopupShows();
    static const CardData* CardInPopup();
    static bool UpgradePanelShows();
    static bool CombatPanelShows();
    // The widget that shows a card on the upgrade panel, and a deck slot's Equip button.
    static Component* CardOnUpgradePanel(const CardData* _Card);
    static Button* DeckSlotEquip(int _Slot);
    // SEEN on the upgrade panel: whether the player's cards are known at all, the cards
    // unlocked, those in the deck, those that can be upgraded, and whether the deck's slots offer
    // their Equip buttons.
    static bool DeckShows();
    static std::vector<CardData*> UnlockedCards();
    static bool IsEquipped(const CardData* _Card);
    static bool AnyCardUpgradable();
    static CardData* FirstUpgradableCard();
    static bool DeckSlotsOfferEquip();

    // SEEN: the cards each side plays, as they land. Follow() hears them from the card manager of
    // the scene that plays now (a reload builds a new one: it subscribes again).
    class CardPlays final {
    public:
        using Heard = std::function<void(bool _ByPlayer, const CardData* _Card)>;
        explicit CardPlays(Heard _Heard) : m_Heard(std::move(_Heard)) {}
        ~CardPlays();
        CardPlays(const CardPlays&) = delete;
        CardPlays& operator=(const CardPlays&) = delete;
        void Follow();

    private:
        void Drop();
        Heard m_Heard;
        Ref<CardManager> m_Cards;
    };
};
