// The drag of board cards in the real match scene, driven by injected pointer events: what a
// release plays (an entity attached, the energy paid, the board refilled) or how the card comes
// back, what is lit while the card is held, and the card restriction of the tutorial.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/cards/CardBoardView.h"
#include "game/cards/CardData.h"
#include "game/cards/CardManager.h"
#include "game/combat/MainObject.h"
#include "game/core/GameManager.h"
#include "game/grid/GridEntity.h"
#include "game/grid/GridMatrix.h"
#include "game/grid/GridObjectPreview.h"
#include "game/grid/GridSlot.h"
#include "game/grid/InputManager.h"
#include "tests/game/grid/PlacementFixture.h"

namespace {
// One report of onPlayerCardPlayed. The entity is null for an attack spell, which leaves nothing
// on the grid.
struct Played {
    CardData* card;
    Vec2i coords;
    GridEntity* entity;
};

// Records what the match reports as played, so a test can tell a refused drop from one that went
// through. The counting helpers read the scene's own objects (scales, active flags) rather than
// InputManager's state, and so check what the player would see.
class InputTest : public PlacementTest {
protected:
    void StartMatch(const std::vector<std::string>& _Deck) {
        // The base call loads the game scene, so it comes first: the subscription has to be made
        // on the CardManager of the match about to be played.
        PlacementTest::StartMatch(_Deck);
        CardManager::Instance()->onPlayerCardPlayed.Subscribe(
            this, [this](CardData* _Card, Vec2i _Coords, GridEntity* _Entity) {
                m_Played.push_back({_Card, _Coords, _Entity});
            });
    }

    static InputManager* Input() { return InputManager::Instance(); }
    // Whether the HUD's board card at _Index shows its card (it is empty while held).
    static bool BoardCardShown(int _Index) {
        return CardBoardView::Instance()->GetCardBoardUI(_Index)->m_Container->activeSelf();
    }
    // Counts slots by scale, since a highlighted slot is larger than one and a slot at rest is
    // exactly one. Both grids are included, so a light left on the wrong side is counted too.
    static int LitSlotCount() {
        int lit = 0;
        for (GridMatrix* grid : {PlayerGrid(), EnemyGrid()})
            for (GridSlot* slot : grid->GetAllSlots())
                lit += slot->GetTransform()->GetLocalScale().x > 1.f ? 1 : 0;
        return lit;
    }
    // Looks at the player's grid only, where the turret with the zone is placed.
    static int SelectorCount() {
        int shown = 0;
        for (GridSlot* slot : PlayerGrid()->GetAllSlots())
            shown += slot->m_Selector->activeSelf() ? 1 : 0;
        return shown;
    }

    // In the order played, and kept from one StartMatch to the next: a test that runs several
    // matches and checks the count must clear it.
    std::vector<Played> m_Played;
};

// The tests find a card's place with BoardIndexOf and do not rely on this order.
const std::vector<std::string> c_Deck{"Cannon", "Wall", "Meteor", "Repair"};

// Each drop from a fresh match: the card, where the pointer lets go, and whether it plays.
TEST_F(InputTest, ADropPlaysOnlyWhereTheCardCanGo) {
    struct Case {
        const char* name;
        const char* card;
        // A function and not a point, because the table is built before StartMatch loads the scene
        // with the slots and the camera.
        std::function<Vec2()> where;
        // Run before the drag (something already on the grid).
        std::function<void()> before;
        bool plays;
        // Compared only when the card plays.
        Vec2i coords;
    };
    const std::vector<Case> cases{
        {"free slot",
         "Cannon",
         [] {
             return ScreenOf(PlayerSlot({1, 1}));
         },
         {},
         true,
         {1, 1}},
        {"busy slot",
         "Cannon",
         [] {
             return ScreenOf(PlayerSlot({1, 1}));
         },
         [] {
             PlaceTurret(false, {1, 1}, 100.f);
         },
         false,
         {}},
        {"shape off the grid",
         "Wall",
         [] {
             // Column 3 is the last one. The Wall is two blocks wide with its main block on the
             // left, so its right block finds no slot.
             return ScreenOf(PlayerSlot({3, 0}));
         },
         {},
         false,
         {}},
        {"a grid object on the enemy's grid",
         "Cannon",
         [] {
             return ScreenOf(EnemySlot({1, 1}));
         },
         {},
         false,
         {}},
        {"a spell on its own side's grid",
         "Meteor",
         [] {
             return ScreenOf(PlayerSlot({1, 1}));
         },
         {},
         false,
         {}},
        {"a spell on the enemy's grid",
         "Meteor",
         [] {
             return ScreenOf(EnemySlot({2, 1}));
         },
         {},
         true,
         {2, 1}},
        {"off the board",
         "Cannon",
         [] {
             return ScreenOf(Vec3{0.f, -9.5f, 0.f});
         },
         {},
         false,
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_Played.clear();
        StartMatch(c_Deck);
        if (c.before) c.before();
        const int index = BoardIndexOf(c.card);
        // Must stop the test here: BoardCard would turn -1 into a huge array index.
        ASSERT_GE(index, 0);
        CardData* card = BoardCard(index);
        // Read before the drag, since playing a card brings this one onto the board and moves the
        // queue on.
        CardData* next = CardManager::Instance()->GetNextPlayerCard();
        const int energy = PlayerEnergy();
        // Counted after the case's own preparation, so the turret already standing on the busy
        // slot is part of the number to keep.
        const std::size_t entities = FindObjectsOfType<GridEntity>().size();

        Hold(index);
        EXPECT_FALSE(BoardCardShown(index));
        MoveTo(c.where());
        Release(c.where());

        // These four hold for both outcomes: the drag is over, its preview and lights are gone,
        // and the place on the board shows a card again, either the one that came back or its
        // replacement.
        EXPECT_FALSE(Input()->IsHoldingCard());
        EXPECT_TRUE(FindObjectsOfType<GridObjectPreview>().empty());
        EXPECT_EQ(LitSlotCount(), 0);
        EXPECT_TRUE(BoardCardShown(index));
        if (!c.plays) {
            EXPECT_TRUE(m_Played.empty());
            // StartMatch hands out the maximum energy, so a refusal in this table is due to the
            // place and not to the price.
            EXPECT_EQ(PlayerEnergy(), energy);
            EXPECT_EQ(BoardCard(index), card) << "the card comes back";
            EXPECT_EQ(FindObjectsOfType<GridEntity>().size(), entities);
            continue;
        }
        ASSERT_EQ(m_Played.size(), 1u);
        EXPECT_EQ(m_Played[0].card, card);
        EXPECT_EQ(m_Played[0].coords, c.coords);
        EXPECT_EQ(PlayerEnergy(), energy - card->m_Cost);
        EXPECT_EQ(BoardCard(index), next) << "the next card takes the played one's place";
        if (card->m_Type == CardType::SPELL_ATTACK) {
            EXPECT_EQ(m_Played[0].entity, nullptr);
        } else {
            ASSERT_NE(m_Played[0].entity, nullptr);
            EXPECT_EQ(PlayerSlot(c.coords)->GetEntity(), m_Played[0].entity);
            EXPECT_EQ(m_Played[0].entity->GetCardData(), card);
            EXPECT_EQ(m_Played[0].entity->GetTransform()->GetPosition(),
                      PlayerSlot(c.coords)->GetTransform()->GetPosition());
        }
    }
}

TEST_F(InputTest, AHeldCardFollowsThePointerAndLightsItsWholeFootprintOnlyWhenItFits) {
    StartMatch(c_Deck);
    Hold(BoardIndexOf("Wall"));
    ASSERT_TRUE(Input()->IsHoldingCard());
    GridObjectPreview* preview = Input()->GetHoldingPreview();
    ASSERT_NE(preview, nullptr);

    // The main block is under the pointer at (1, 2) and the right block falls on (2, 2).
    // GetElligibleSlot gives the target alone, GetElligibleSlots the whole footprint.
    MoveTo(ScreenOf(PlayerSlot({1, 2})));
    EXPECT_EQ(Input()->GetElligibleSlot(), PlayerSlot({1, 2}));
    EXPECT_EQ(Input()->GetElligibleSlots(), (std::vector<GridSlot*>{PlayerSlot({1, 2}), PlayerSlot({2, 2})}));
    EXPECT_EQ(LitSlotCount(), 2);
    const Vec3 at = preview->GetTransform()->GetPosition();
    EXPECT_NEAR(at.x, PlayerSlot({1, 2})->GetTransform()->GetPosition().x, 0.05f);
    EXPECT_NEAR(at.z, 0.f, 1e-4f) << "on the board's plane";

    // The right edge: the slot under the pointer lights, the card cannot go there.
    MoveTo(ScreenOf(PlayerSlot({3, 2})));
    // The two getters part here: there is no slot to drop on, yet the list keeps the one that took
    // the main block. It is the same partial result as the attach test of a wide shape in the last
    // column.
    EXPECT_EQ(Input()->GetElligibleSlot(), nullptr);
    EXPECT_EQ(Input()->GetElligibleSlots(), std::vector<GridSlot*>{PlayerSlot({3, 2})});
    EXPECT_EQ(LitSlotCount(), 1);

    // Between the grids nothing answers; the preview still follows.
    MoveTo(ScreenOf(Vec3{-3.f, -7.5f, 0.f}));
    EXPECT_EQ(LitSlotCount(), 0);
    EXPECT_NEAR(preview->GetTransform()->GetPosition().y, -7.5f, 0.05f);
}

TEST_F(InputTest, AnAroundZoneShowsTheSelectorsOfTheSlotsAroundTheTarget) {
    struct Case {
        Vec2i target;
        int selectors;
    };
    // The target's neighbours, diagonals included, that lie inside the grid: a corner has 3, an
    // inner slot 8, and a slot on the right edge 5.
    for (const Case& c : {Case{{0, 0}, 3}, Case{{1, 1}, 8}, Case{{3, 1}, 5}}) {
        SCOPED_TRACE(testing::Message() << c.target.x << "," << c.target.y);
        StartMatch({"HealTurret", "Cannon", "Wall", "Meteor"});
        Hold(BoardIndexOf("HealTurret"));
        MoveTo(ScreenOf(PlayerSlot(c.target)));
        EXPECT_EQ(SelectorCount(), c.selectors);
        // The target itself is not part of the zone; counting it would give one more in each case.
        EXPECT_FALSE(PlayerSlot(c.target)->m_Selector->activeSelf());
        Release(ScreenOf(PlayerSlot(c.target)));
        EXPECT_EQ(SelectorCount(), 0);
        EXPECT_EQ(LitSlotCount(), 0);
    }
}

// Hold calls InputManager directly, so the refusal has to come from there and not from the card's
// view. The restriction is on a place on the board, not on a card.
TEST_F(InputTest, WhileRestrictedOnlyThatBoardCardCanBePickedUp) {
    StartMatch(c_Deck);
    const int allowed = BoardIndexOf("Cannon");
    const int other = BoardIndexOf("Wall");
    Input()->SetCardRestriction(true, allowed);
    Hold(other);
    EXPECT_FALSE(Input()->IsHoldingCard());
    Drag(other, ScreenOf(PlayerSlot({0, 0})));
    EXPECT_TRUE(m_Played.empty());

    Drag(allowed, ScreenOf(PlayerSlot({0, 0})));
    EXPECT_EQ(m_Played.size(), 1u);

    Input()->SetCardRestriction(false, 0);
    // Wall is looked up again because the board was refilled after the Cannon. It goes to (1, 2)
    // and (2, 2), clear of the Cannon now standing on (0, 0).
    Drag(BoardIndexOf("Wall"), ScreenOf(PlayerSlot({1, 2})));
    EXPECT_EQ(m_Played.size(), 2u);
}

// Once a base has fallen nothing more is played: a held card goes back, and the board's cards,
// which keep their last state, no longer answer.
TEST_F(InputTest, AMatchDecidedDuringADragGivesTheCardBackAndTakesNoMorePresses) {
    StartMatch(c_Deck);
    const int index = BoardIndexOf("Cannon");
    Hold(index);
    MoveTo(ScreenOf(PlayerSlot({1, 1})));
    // Shows that the card would have played if let go here, so the empty result further down is
    // due to the end of the match.
    ASSERT_NE(Input()->GetElligibleSlot(), nullptr);
    GameManager::Instance()->GetEnemyMainObject()->TakeDamage(1e9f);
    // The card goes back during this frame, while the pointer is still down; it does not wait for
    // the release.
    Frames(1);
    EXPECT_FALSE(Input()->IsHoldingCard());
    EXPECT_TRUE(BoardCardShown(index));
    Release(ScreenOf(PlayerSlot({1, 1})));
    EXPECT_TRUE(m_Played.empty());
    EXPECT_FALSE(PlayerSlot({1, 1})->IsBusy());

    // A new press after the end, on another card, must play nothing either.
    Hold(BoardIndexOf("Repair"));
    Release(ScreenOf(PlayerSlot({1, 1})));
    EXPECT_TRUE(m_Played.empty());
}
} // namespace
