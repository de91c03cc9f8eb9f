// The grid model: generation and links, slot reading, slot state, and the attach test of shaped
// entities.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/render/SpriteRenderer.h"
#include "game/grid/GridBlock.h"
#include "game/grid/GridEntity.h"
#include "game/grid/GridMatrix.h"
#include "game/grid/GridSlot.h"
#include "tests/support/GameFixture.h"

namespace {
// Adds nothing to GridEntity, so the attach and detach results checked below come from the base
// class alone.
class TestEntity final : public GridEntity {};

// Cells of a shape, relative to the main block at (0, 0): x to the right, y downwards (rows).
using Shape = std::vector<Vec2i>;

// Builds grids and entities by hand in an empty scene, without the game's cards or managers. SetUp
// must run before MakeGrid, which names the slot template registered there. Grids and entities
// share one cell convention, with rows counted downwards, so a shape's cells can be added to a
// target's coordinates to tell which slots it should cover.
class GridTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        // A slot as the game's are made: its own tinted renderer and a selector child.
        TemplateLibrary::Register("GridTest_Slot", [] {
            GameObject* root = GameObject::Create("Slot");
            GridSlot* slot = root->AddComponent<GridSlot>();
            // A colour other than white, so that a highlight which went back to a default instead
            // of the slot's own colour would fail the test.
            root->AddComponent<SpriteRenderer>()->SetColor(Color(0.3f, 0.4f, 0.6f, 1.f));
            // The selector is not hidden here: SelectorIsHiddenAtCreationAndShownOnRequest expects
            // the slot to be hiding it by the time the grid is generated.
            slot->m_Selector = GameObject::Create("Selector", root->GetTransform());
            return slot;
        });
        LoadEmptyScene();
    }

    // A grid of _Size slots of _SlotSize, centred on the origin.
    static GridMatrix* MakeGrid(Vec2i _Size, Vec2 _SlotSize = {1.f, 1.f}) {
        GameObject* go = GameObject::Create("TestGrid");
        GridMatrix* grid = go->AddComponent<GridMatrix>();
        // Size, spacing, template and container are set before Generate(), which builds the slots
        // from them; a value changed afterwards would not be in the grid the caller gets.
        grid->m_Tuning.m_Size = _Size;
        grid->m_Tuning.m_SlotSize = _SlotSize;
        grid->m_Tuning.m_SlotTemplate = Template<GridSlot>("GridTest_Slot");
        grid->m_SlotContainer = GameObject::Create("Slots", go->GetTransform());
        grid->Generate();
        return grid;
    }

    // An entity whose blocks sit one unit apart, linked to their neighbours in the shape.
    static TestEntity* MakeEntity(const Shape& _Shape) {
        // The shape must hold at least one cell, and its first one becomes the main block.
        // blocks[i] stays paired with _Shape[i] throughout, which is what lets the links be found
        // by cell.
        GameObject* root = GameObject::Create("Entity");
        TestEntity* entity = root->AddComponent<TestEntity>();
        std::vector<GridBlock*> blocks;
        for (Vec2i cell : _Shape) {
            GameObject* go = GameObject::Create("Block", root->GetTransform());
            // Rows count downwards while world y goes up, hence the minus sign: cell (1, 1) is
            // placed at (1, -1, 0).
            go->GetTransform()->SetLocalPosition(
                {static_cast<float>(cell.x), -static_cast<float>(cell.y), 0.f});
            blocks.push_back(go->AddComponent<GridBlock>());
        }
        // Gives null for a cell the shape does not hold, so the blocks on its outline end up with
        // no link on that side.
        auto at = [&](Vec2i _Cell) -> GridBlock* {
            for (std::size_t i = 0; i < _Shape.size(); ++i)
                if (_Shape[i] == _Cell) return blocks[i];
            return nullptr;
        };
        // A second pass, because a block may link to one that comes later in the shape. In c_Ell
        // the block at (0, 1) gets (0, 0) as its top and (1, 1) as its right; its left and bottom
        // stay null.
        for (std::size_t i = 0; i < _Shape.size(); ++i) {
            const Vec2i c = _Shape[i];
            blocks[i]->m_TopBlock = at({c.x, c.y - 1});
            blocks[i]->m_BottomBlock = at({c.x, c.y + 1});
            blocks[i]->m_LeftBlock = at({c.x - 1, c.y});
            blocks[i]->m_RightBlock = at({c.x + 1, c.y});
        }
        entity->m_MainBlock = blocks.front();
        return entity;
    }

    // Keeps the order of the slots, so comparing the result checks the visiting order as well as
    // the set.
    static std::vector<Vec2i> Coords(const std::vector<GridSlot*>& _Slots) {
        std::vector<Vec2i> coords;
        for (const GridSlot* s : _Slots)
            coords.push_back(s->GetCoords());
        return coords;
    }
};

// In each shape the main block comes first, as MakeEntity requires.
const Shape c_Single{{0, 0}};
const Shape c_Tall{{0, 0}, {0, 1}};                   // a block below the main block
const Shape c_Wide{{0, 0}, {1, 0}};                   // a block right of the main block
const Shape c_Square{{0, 0}, {1, 0}, {0, 1}, {1, 1}}; // a ring of four
const Shape c_Ell{{0, 0}, {0, 1}, {1, 1}};            // main block at the top of an L
} // namespace

// Column by column means that y changes fastest. With three columns and two rows of unit slots, x
// runs from -(3 - 1) / 2 = -1 to 1, and y from (2 - 1) / 2 = 0.5 down to -0.5, so row 0 is the top
// one.
TEST_F(GridTest, SlotsAreCentredOnTheContainerColumnByColumn) {
    GridMatrix* grid = MakeGrid({3, 2});
    const std::vector<GridSlot*>& slots = grid->GetAllSlots();
    ASSERT_EQ(slots.size(), 6u);
    EXPECT_EQ(Coords(slots), (std::vector<Vec2i>{{0, 0}, {0, 1}, {1, 0}, {1, 1}, {2, 0}, {2, 1}}));
    struct Case {
        Vec2i coords;
        Vec3 local;
    };
    for (const Case& c : {Case{{0, 0}, {-1.f, 0.5f, 0.f}}, Case{{2, 1}, {1.f, -0.5f, 0.f}},
                          Case{{1, 0}, {0.f, 0.5f, 0.f}}, Case{{0, 1}, {-1.f, -0.5f, 0.f}}}) {
        SCOPED_TRACE(std::to_string(c.coords.x) + "," + std::to_string(c.coords.y));
        GridSlot* slot = grid->GetSlot(c.coords);
        ASSERT_NE(slot, nullptr);
        EXPECT_EQ(slot->GetCoords(), c.coords);
        EXPECT_EQ(slot->GetTransform()->GetLocalPosition(), c.local);
        EXPECT_EQ(slot->GetTransform()->GetParent(), grid->m_SlotContainer->GetTransform());
    }
}

// The first slot is half the span between the outer centres away from the middle: (4 - 1) * 2 / 2
// = 3 to the left and (3 - 1) * 1.5 / 2 = 1.5 up. The opposite corner mirrors it.
TEST_F(GridTest, SlotSizeSpacesTheSlotsEdgeToEdge) {
    GridMatrix* grid = MakeGrid({4, 3}, {2.f, 1.5f});
    EXPECT_EQ(grid->GetSlot({0, 0})->GetTransform()->GetLocalPosition(), Vec3(-3.f, 1.5f, 0.f));
    EXPECT_EQ(grid->GetSlot({3, 2})->GetTransform()->GetLocalPosition(), Vec3(3.f, -1.5f, 0.f));
}

TEST_F(GridTest, EverySlotIsLinkedToItsNeighboursAndNoneAtTheEdges) {
    GridMatrix* grid = MakeGrid({3, 2});
    for (int x = 0; x < 3; ++x) {
        for (int y = 0; y < 2; ++y) {
            SCOPED_TRACE(std::to_string(x) + "," + std::to_string(y));
            GridSlot* s = grid->GetSlot({x, y});
            // The neighbour is looked up only when it lies inside the grid; GetSlot would
            // otherwise log a warning for each edge. Top is y - 1, since row 0 is the highest.
            EXPECT_EQ(s->m_LeftLink, x > 0 ? grid->GetSlot({x - 1, y}) : nullptr);
            EXPECT_EQ(s->m_RightLink, x < 2 ? grid->GetSlot({x + 1, y}) : nullptr);
            EXPECT_EQ(s->m_TopLink, y > 0 ? grid->GetSlot({x, y - 1}) : nullptr);
            EXPECT_EQ(s->m_BottomLink, y < 1 ? grid->GetSlot({x, y + 1}) : nullptr);
        }
    }
}

TEST_F(GridTest, RowsReadLeftToRightAndColumnsTopToBottom) {
    GridMatrix* grid = MakeGrid({3, 2});
    EXPECT_EQ(Coords(grid->GetRowSlots(1)), (std::vector<Vec2i>{{0, 1}, {1, 1}, {2, 1}}));
    EXPECT_EQ(Coords(grid->GetColumnSlots(2)), (std::vector<Vec2i>{{2, 0}, {2, 1}}));
}

TEST_F(GridTest, CoordinatesOutsideTheGridGiveNoneWithAWarning) {
    GridMatrix* grid = MakeGrid({3, 2});
    // (3, 0) and (0, 2) are the first coordinates past a 3 by 2 grid, the ones an off-by-one bound
    // would let through.
    for (Vec2i outside : {Vec2i{-1, 0}, Vec2i{3, 0}, Vec2i{0, 2}, Vec2i{0, -1}, Vec2i{7, 9}}) {
        SCOPED_TRACE(std::to_string(outside.x) + "," + std::to_string(outside.y));
        // A new capture for each coordinate, so the count of one belongs to this lookup alone.
        LogCapture log;
        EXPECT_EQ(grid->GetSlot(outside), nullptr);
        EXPECT_EQ(log.Count(LogLevel::WARNING, "outside the grid"), 1);
    }
    LogCapture log;
    EXPECT_TRUE(grid->GetRowSlots(2).empty());
    EXPECT_TRUE(grid->GetRowSlots(-1).empty());
    EXPECT_TRUE(grid->GetColumnSlots(3).empty());
    EXPECT_EQ(log.Count(LogLevel::WARNING, "outside the grid"), 3);
}

// Switching on twice catches two mistakes that once would hide: scaling the current scale again
// (1.15 * 1.15 = 1.3225), and saving the highlight colour as the one to go back to.
TEST_F(GridTest, HighlightScalesAndTintsAndTwiceOnOnceOffIsBackToRest) {
    GridMatrix* grid = MakeGrid({1, 1});
    GridSlot* slot = grid->GetSlot({0, 0});
    SpriteRenderer* renderer = slot->GetComponent<SpriteRenderer>();
    ASSERT_NE(renderer, nullptr);
    const Color base = renderer->GetColor();
    slot->m_Tuning.m_HighlightColor = Color(0.5f, 1.f, 0.8f, 1.f);
    slot->Highlight(true);
    EXPECT_EQ(slot->GetTransform()->GetLocalScale(), Vec3::one() * 1.15f);
    EXPECT_EQ(renderer->GetColor(), slot->m_Tuning.m_HighlightColor);
    slot->Highlight(true);
    slot->Highlight(false);
    EXPECT_EQ(slot->GetTransform()->GetLocalScale(), Vec3::one());
    EXPECT_EQ(renderer->GetColor(), base);
}

TEST_F(GridTest, SelectorIsHiddenAtCreationAndShownOnRequest) {
    GridSlot* slot = MakeGrid({1, 1})->GetSlot({0, 0});
    ASSERT_TRUE(slot->m_Selector);
    EXPECT_FALSE(slot->m_Selector->activeSelf());
    slot->EnableSelector(true);
    EXPECT_TRUE(slot->m_Selector->activeSelf());
    slot->EnableSelector(false);
    EXPECT_FALSE(slot->m_Selector->activeSelf());
}

// The walk starts at the main block and follows block links and slot links together. For the
// square on (1, 1) it goes down to (1, 2), right to (2, 2), then up to (2, 1). A missing or busy
// slot makes the test fail but does not end the walk: with (2, 2) busy, (2, 1) is still reached
// from the main block's right side. The list therefore holds the slots that passed, even when the
// answer is false.
TEST_F(GridTest, AttachTestFollowsTheShapeThroughTheSlotLinks) {
    struct Case {
        const char* what;
        Shape shape;
        Vec2i target;
        std::vector<Vec2i> busy;
        bool fits;
        std::vector<Vec2i> validated; // in the order visited
    };
    const std::vector<Case> cases{
        {"one block, any free slot", c_Single, {2, 1}, {}, true, {{2, 1}}},
        {"one block, busy slot", c_Single, {2, 1}, {{2, 1}}, false, {}},
        {"tall, top row", c_Tall, {1, 0}, {}, true, {{1, 0}, {1, 1}}},
        {"tall, bottom row has no link below", c_Tall, {1, 2}, {}, false, {{1, 2}}},
        {"tall, above a busy slot", c_Tall, {1, 0}, {{1, 1}}, false, {{1, 0}}},
        {"wide, last column has no link right", c_Wide, {3, 0}, {}, false, {{3, 0}}},
        {"square covers four slots once each", c_Square, {1, 1}, {}, true, {{1, 1}, {1, 2}, {2, 2}, {2, 1}}},
        {"square, one busy corner still visits the others",
         c_Square,
         {1, 1},
         {{2, 2}},
         false,
         {{1, 1}, {1, 2}, {2, 1}}},
        {"ell", c_Ell, {0, 0}, {}, true, {{0, 0}, {0, 1}, {1, 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GridMatrix* grid = MakeGrid({4, 3});
        // Only an owner to hand to SetBusy: it is never attached, so one entity can stand for all
        // the busy slots of a case.
        TestEntity* blocker = MakeEntity(c_Single);
        for (Vec2i b : c.busy)
            grid->GetSlot(b)->SetBusy(true, blocker);
        TestEntity* entity = MakeEntity(c.shape);
        // Starts empty for each case, as the whole list is compared, order included.
        std::vector<GridSlot*> validated;
        EXPECT_EQ(entity->CanAttachTo(grid->GetSlot(c.target), validated), c.fits);
        EXPECT_EQ(Coords(validated), c.validated);
        // The grid is destroyed and a frame run before the next case builds its own. The case's
        // entities stay in the scene, attached to nothing.
        Object::Destroy(grid->GetGameObject());
        Frames(1);
    }
}

// The slots CanAttachTo validates, here (1, 0), (1, 1), (2, 1) and (2, 0), serve as the expected
// footprint of Attach. The loop goes over the whole grid, so a slot marked outside the footprint
// fails as well as one missed inside it.
TEST_F(GridTest, AttachMarksEveryCoveredSlotAndDetachFreesThemAll) {
    GridMatrix* grid = MakeGrid({4, 3});
    TestEntity* entity = MakeEntity(c_Square);
    std::vector<GridSlot*> validated;
    ASSERT_TRUE(entity->CanAttachTo(grid->GetSlot({1, 0}), validated));
    entity->Attach(grid->GetSlot({1, 0}), true);
    EXPECT_TRUE(entity->IsAttachedToGrid());
    for (GridSlot* s : grid->GetAllSlots()) {
        const bool covered = std::find(validated.begin(), validated.end(), s) != validated.end();
        EXPECT_EQ(s->IsBusy(), covered);
        EXPECT_EQ(s->GetEntity(), covered ? entity : nullptr);
    }
    // Each block knows its own slot.
    for (GridBlock* block : entity->GetGameObject()->GetComponentsInChildren<GridBlock>())
        EXPECT_NE(std::find(validated.begin(), validated.end(), block->GetSlot()), validated.end());

    entity->Detach();
    EXPECT_FALSE(entity->IsAttachedToGrid());
    for (GridSlot* s : grid->GetAllSlots()) {
        EXPECT_FALSE(s->IsBusy());
        EXPECT_EQ(s->GetEntity(), nullptr);
    }
}

// The grid is moved after it was generated, so the slot's world and local positions differ and
// only the world one gives the right place. Slot (2, 0) is then at (0.5, 3, 0), and with the block
// offset by (0.25, 0.5) the entity has to stand at (0.25, 2.5, 0).
TEST_F(GridTest, AttachedEntityStandsSoItsMainBlockIsOnTheSlotCentre) {
    GridMatrix* grid = MakeGrid({4, 3});
    grid->GetTransform()->SetPosition({0.f, 2.f, 0.f});
    // The main block sits off the entity's origin: the entity moves so that the block lands.
    TestEntity* entity = MakeEntity(c_Tall);
    entity->m_MainBlock->GetTransform()->SetLocalPosition({0.25f, 0.5f, 0.f});
    GridSlot* target = grid->GetSlot({2, 0});
    entity->Attach(target, true);
    // No frame runs in between: the entity must already be in place when Attach returns.
    EXPECT_EQ(entity->m_MainBlock->GetTransform()->GetPosition(), target->GetTransform()->GetPosition());
}

// A null slot is a valid argument for both calls: Attach leaves the entity where it was and
// unattached, and CanAttachTo answers false.
TEST_F(GridTest, AttachToNoSlotDoesNothing) {
    TestEntity* entity = MakeEntity(c_Single);
    const Vec3 before = entity->GetTransform()->GetPosition();
    entity->Attach(nullptr, true);
    EXPECT_FALSE(entity->IsAttachedToGrid());
    EXPECT_EQ(entity->GetTransform()->GetPosition(), before);
    std::vector<GridSlot*> validated;
    EXPECT_FALSE(entity->CanAttachTo(nullptr, validated));
}
