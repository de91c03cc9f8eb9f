// The still art the board stands on, in the real "Game" scene with a match begun: it lies under
// what it must not hide, covers what it frames, takes no rays, and sits on whole pixels.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "game/combat/MainObject.h"
#include "game/core/GameManager.h"
#include "game/grid/GridManager.h"
#include "game/grid/GridMatrix.h"
#include "game/grid/GridSlot.h"
#include "tests/support/GameFixture.h"

namespace {
// The edges of an axis-aligned rectangle, with y growing upwards, so bottom is the smaller value.
struct Box {
    float left, bottom, right, top;
    bool Contains(const Box& _Other) const {
        // Edges that coincide count as contained. The slack absorbs float rounding from the
        // half-size sums, which could otherwise fail a sprite lying flush with its frame.
        constexpr float c_Slack = 1e-4f;
        return _Other.left >= left - c_Slack && _Other.right <= right + c_Slack &&
               _Other.bottom >= bottom - c_Slack && _Other.top <= top + c_Slack;
    }
};

// Treats the position as the sprite's centre: x = 1 with width 3 gives left -0.5 and right 2.5.
// Rotation is not considered.
Box BoxOf(const SpriteRenderer* _Renderer) {
    const Vec3 p = _Renderer->GetTransform()->GetPosition();
    const Vec2 s = _Renderer->GetSize();
    return {p.x - s.x * 0.5f, p.y - s.y * 0.5f, p.x + s.x * 0.5f, p.y + s.y * 0.5f};
}

class ArenaTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        MarkTutorialDone();
        LoadGameScene();
        QuietOpponent();
        // A fatal failure here ends SetUp, and gtest then skips the test body, so no test runs
        // without a match.
        ASSERT_TRUE(PlayFromPreparation());
        for (SpriteRenderer* renderer : FindObjectsOfType<SpriteRenderer>()) {
            const Transform* parent = renderer->GetTransform()->GetParent();
            // Only direct children of "Arena" are gathered. Two pieces with the same name would
            // share one entry, the later replacing the earlier.
            if (parent && parent->GetGameObject()->GetName() == "Arena")
                pieces[renderer->GetGameObject()->GetName()] = renderer;
        }
    }
    // Returns null for an unknown name, so callers assert on the result before using it.
    const SpriteRenderer* Piece(const std::string& _Name) const {
        const auto it = pieces.find(_Name);
        return it == pieces.end() ? nullptr : it->second;
    }

    std::map<std::string, SpriteRenderer*> pieces;
};
} // namespace

TEST_F(ArenaTest, ThePiecesLieOnQuarterUnitsAndTakeNoRays) {
    // Counts distinct names, so a missing, extra or renamed-to-duplicate piece shows up before the
    // loop.
    ASSERT_EQ(pieces.size(), 4u);
    for (const auto& [name, renderer] : pieces) {
        SCOPED_TRACE(name);
        EXPECT_EQ(renderer->GetGameObject()->GetComponent<BoxCollider>(), nullptr);
        // A quarter unit is a whole number of pixels at 48, 64 and 96 pixels a unit.
        const Box box = BoxOf(renderer);
        // An edge on a quarter unit becomes whole when multiplied by 4: 2.75 gives 11 and passes,
        // 2.8 gives 11.2 and fails by 0.2.
        for (float edge : {box.left, box.bottom, box.right, box.top})
            EXPECT_NEAR(edge * 4.f, std::round(edge * 4.f), 1e-4f) << edge;
    }
}

TEST_F(ArenaTest, TheGroundIsUnderEverySlotAndTheLineOverTheNeutralRow) {
    const SpriteRenderer* ground = Piece("Ground");
    const SpriteRenderer* line = Piece("MiddleLine");
    ASSERT_NE(ground, nullptr);
    ASSERT_NE(line, nullptr);
    const GridManager* grids = FindObjectsOfType<GridManager>().at(0);
    for (const GridMatrix* grid :
         {grids->m_PlayerGrid.Get(), grids->m_NeutralGrid.Get(), grids->m_EnemyGrid.Get()}) {
        ASSERT_NE(grid, nullptr);
        // An empty grid would pass the loop below with nothing checked, and front() further down
        // needs a neutral slot.
        ASSERT_FALSE(grid->GetAllSlots().empty());
        for (const GridSlot* slot : grid->GetAllSlots()) {
            const SpriteRenderer* art = slot->GetGameObject()->GetComponent<SpriteRenderer>();
            EXPECT_TRUE(BoxOf(ground).Contains(BoxOf(art)));
            // Strictly lower: an equal order would not settle which sprite is drawn on top.
            EXPECT_LT(ground->GetSortingOrder(), art->GetSortingOrder());
            // Drawn under the neutral slots, the line would be hidden by them.
            if (grid == grids->m_NeutralGrid.Get()) {
                EXPECT_GT(line->GetSortingOrder(), art->GetSortingOrder());
            }
        }
    }
    // One slot stands for the whole neutral row, since only its vertical extent is used.
    const Box neutral = BoxOf(
        grids->m_NeutralGrid.Get()->GetAllSlots().front()->GetGameObject()->GetComponent<SpriteRenderer>());
    const Box across = BoxOf(line);
    const float middle = (neutral.bottom + neutral.top) * 0.5f;
    // The line must straddle the row's middle, not merely touch it: for a slot from -0.5 to 0.5, a
    // line from 0 to 0.2 fails.
    EXPECT_LT(across.bottom, middle);
    EXPECT_GT(across.top, middle);
}

TEST_F(ArenaTest, EachBaseStandsOnACourtUnderIt) {
    const GameManager* game = GameManager::Instance();
    const struct {
        const char* court;
        const MainObject* base;
    } cases[]{{"PlayerFooting", game->GetPlayerMainObject()}, {"EnemyFooting", game->GetEnemyMainObject()}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.court);
        const SpriteRenderer* court = Piece(c.court);
        ASSERT_NE(court, nullptr);
        ASSERT_NE(c.base, nullptr);
        // Without a renderer the loop would prove nothing about this base.
        ASSERT_FALSE(c.base->m_MainRenderers.empty());
        for (const Ref<SpriteRenderer>& ref : c.base->m_MainRenderers) {
            const SpriteRenderer* art = ref.Get();
            ASSERT_NE(art, nullptr);
            // Each sprite of the base is checked separately, so one part sticking out of the court
            // is enough to fail.
            EXPECT_TRUE(BoxOf(court).Contains(BoxOf(art)));
            EXPECT_LT(court->GetSortingOrder(), art->GetSortingOrder());
        }
    }
}
