/*
 * Checks where row, column and grid layouts put their children, and how often a canvas runs a
 * layout. The tests build a group under the fixture's canvas, add children through Children, let a
 * frame or a forced canvas update arrange them, and compare the result through ExpectBoxes. World
 * rectangles are in screen pixels with y upwards, while expectations are in canvas units measured
 * down from the group's top-left corner, and BoxIn converts between them. The last test counts
 * arrangements with a column subclass that still does the real layout.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "UiFixture.h"
#include "engine/render/FrameRenderer.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace {
// Positions in the group's own space, y up from its top-left corner being (0, 0): a child's box
// is reported by its top-left corner and size.
struct Box {
    // In canvas units; y grows downwards, so a child 30 below the group's top edge has y = 30.
    float x, y, w, h;
};

// Both rectangles are read in pixels, so the offset between them does not depend on where the
// group stands on screen. The y difference is taken between top edges to turn the axis round.
Box BoxIn(const RectTransform& _Group, const RectTransform& _Child) {
    const Rect g = _Group.GetWorldRect();
    const Rect c = _Child.GetWorldRect();
    // Dividing by 0.5 doubles pixels into canvas units: a child 5 pixels from the left edge
    // reports x = 10. The factor holds just for the 540-pixel-wide screen, so a test that resizes
    // the screen has to use the canvas's scale factor instead.
    const float s = 0.5f; // canvas units per pixel on the 540 x 960 test screen, inverted below
    return {(c.xMin() - g.xMin()) / s, (g.yMax() - c.yMax()) / s, c.width / s, c.height / s};
}

void ExpectBoxes(const RectTransform& _Group, const std::vector<RectTransform*>& _Children,
                 const std::vector<Box>& _Expected, const char* _Name) {
    // A failed ASSERT returns from this helper before the loop could index past the shorter list;
    // the calling test itself carries on.
    ASSERT_EQ(_Children.size(), _Expected.size());
    for (std::size_t i = 0; i < _Children.size(); ++i) {
        const Box b = BoxIn(_Group, *_Children[i]);
        EXPECT_NEAR(b.x, _Expected[i].x, 1e-2f) << _Name << " child " << i;
        EXPECT_NEAR(b.y, _Expected[i].y, 1e-2f) << _Name << " child " << i;
        EXPECT_NEAR(b.w, _Expected[i].w, 1e-2f) << _Name << " child " << i;
        EXPECT_NEAR(b.h, _Expected[i].h, 1e-2f) << _Name << " child " << i;
    }
}
} // namespace

class LayoutGroupTest : public UiFixture {
protected:
    // Children are created in the order of _Sizes, and that order is what the layouts follow, so
    // index i in the result is the i-th place in the list or grid.
    std::vector<RectTransform*> Children(RectTransform* _Group, const std::vector<Vec2>& _Sizes) {
        std::vector<RectTransform*> out;
        for (std::size_t i = 0; i < _Sizes.size(); ++i)
            out.push_back(MakeRect("Child" + std::to_string(i), _Group, {}, _Sizes[i]));
        return out;
    }
};

TEST_F(LayoutGroupTest, HorizontalAndVerticalListsPlaceChildrenInOrder) {
    struct Case {
        const char* name;
        bool vertical;
        TextAlign alignment;
        bool controlWidth, controlHeight;
        // One box per child, in order. In the centred row the content is 100 + 5 + 60 = 165 wide,
        // so it starts at 10 + (470 - 165) / 2 = 162.5, and the 50-high child sits at 30 + (230 -
        // 50) / 2 = 120. With controlled width the two share 470 - 5, giving 232.5 apiece. The
        // column at middle right is 135 high and starts at 30 + (230 - 135) / 2 = 77.5.
        std::vector<Box> expected;
    };
    // Group 500 x 300, padding 10 left, 20 right, 30 top, 40 bottom (inner 470 x 230), spacing 5;
    // children 100 x 50 and 60 x 80.
    const Case cases[] = {
        {"row, upper left",
         false,
         TextAlign::UPPER_LEFT,
         false,
         false,
         {{10, 30, 100, 50}, {115, 30, 60, 80}}},
        {"row, middle centre",
         false,
         TextAlign::MIDDLE_CENTER,
         false,
         false,
         {{162.5f, 120, 100, 50}, {267.5f, 105, 60, 80}}},
        {"row, lower right",
         false,
         TextAlign::LOWER_RIGHT,
         false,
         false,
         {{315, 210, 100, 50}, {420, 180, 60, 80}}},
        {"row, controlled",
         false,
         TextAlign::UPPER_LEFT,
         true,
         true,
         {{10, 30, 232.5f, 230}, {247.5f, 30, 232.5f, 230}}},
        {"column, upper left",
         true,
         TextAlign::UPPER_LEFT,
         false,
         false,
         {{10, 30, 100, 50}, {10, 85, 60, 80}}},
        {"column, middle right",
         true,
         TextAlign::MIDDLE_RIGHT,
         false,
         false,
         {{380, 77.5f, 100, 50}, {420, 132.5f, 60, 80}}},
        {"column, controlled width",
         true,
         TextAlign::UPPER_CENTER,
         true,
         false,
         {{10, 30, 470, 50}, {10, 85, 470, 80}}},
    };
    for (const Case& c : cases) {
        RectTransform* group = MakeRect(c.name, Root(), {}, {500.f, 300.f});
        // The two AddComponent calls return unrelated pointer types, so one branch is cast to the
        // shared base to give the conditional expression a common type.
        LinearLayoutGroup* layout =
            c.vertical
                ? static_cast<LinearLayoutGroup*>(group->GetGameObject()->AddComponent<VerticalLayoutGroup>())
                : group->GetGameObject()->AddComponent<HorizontalLayoutGroup>();
        layout->SetPadding({10.f, 20.f, 30.f, 40.f});
        layout->SetSpacing(5.f);
        layout->SetChildAlignment(c.alignment);
        layout->SetControlChildSize(c.controlWidth, c.controlHeight);
        const auto children = Children(group, {{100.f, 50.f}, {60.f, 80.f}});
        Step(); // the canvas lays out every frame
        ExpectBoxes(*group, children, c.expected, c.name);
        // Hidden after measuring, so that later cases run without this group being active on the
        // canvas.
        group->GetGameObject()->SetActive(false);
    }
}

TEST_F(LayoutGroupTest, InactiveChildrenTakeNoRoom) {
    RectTransform* group = MakeRect("Row", Root(), {}, {500.f, 100.f});
    group->GetGameObject()->AddComponent<HorizontalLayoutGroup>()->SetSpacing(10.f);
    const auto children = Children(group, {{50.f, 50.f}, {50.f, 50.f}, {50.f, 50.f}});
    // With the middle child hidden, the third moves up to 50 + 10 = 60; neither its width nor a
    // second gap is kept.
    children[1]->GetGameObject()->SetActive(false);
    Canvas::ForceUpdateCanvases();
    ExpectBoxes(*group, {children[0], children[2]}, {{0, 0, 50, 50}, {60, 0, 50, 50}}, "gap closed");
}

TEST_F(LayoutGroupTest, GridFillsRowsAndCanFitItsContent) {
    RectTransform* grid = MakeRect("Grid", Root(), {}, {700.f, 100.f});
    // Anchor and pivot both sit at the top centre, so when the grid sets its own height the top
    // edge stays put and the bottom edge moves.
    grid->SetAnchors({0.5f, 1.f}, {0.5f, 1.f});
    grid->SetPivot({0.5f, 1.f});
    auto* layout = grid->GetGameObject()->AddComponent<GridLayoutGroup>();
    layout->SetCellSize({200.f, 300.f});
    layout->SetSpacing({20.f, 10.f});
    layout->SetPadding({10.f, 10.f, 5.f, 5.f});
    // Fits the height alone; the width stays at 700 and decides how many columns there are.
    layout->SetFitContent(false, true);
    // The children start at 1 x 1, so the 200 x 300 boxes expected below can come only from the
    // cell size.
    const auto cells = Children(grid, std::vector<Vec2>(7, Vec2{1.f, 1.f}));
    Canvas::ForceUpdateCanvases();

    // (700 - 20 + 20) / 220 = 3 columns; 7 children make 3 rows.
    EXPECT_EQ(layout->ColumnCount(7), 3);
    EXPECT_FLOAT_EQ(grid->GetSize().y, 5.f + 3 * 300.f + 2 * 10.f + 5.f);
    const float top = grid->GetWorldRect().yMax();
    EXPECT_NEAR(top, 960.f, 1e-3f); // grew downwards from its top pivot
    ExpectBoxes(*grid, {cells[0], cells[2], cells[3], cells[6]},
                {{10, 5, 200, 300}, {450, 5, 200, 300}, {10, 315, 200, 300}, {10, 625, 200, 300}}, "grid");

    layout->SetConstraint(GridLayoutGroup::Constraint::FIXED_COLUMN_COUNT, 2);
    layout->SetChildAlignment(TextAlign::UPPER_CENTER);
    Canvas::ForceUpdateCanvases();
    // Seven children in two columns need four rows. The left edge is 10 + (680 - 420) / 2 = 140
    // and the fourth row starts at 5 + 3 * 310 = 935. The lone last child stays in the first
    // column instead of being centred by itself.
    EXPECT_FLOAT_EQ(grid->GetSize().y, 5.f + 4 * 300.f + 3 * 10.f + 5.f);
    // The two-column block (420 wide) is centred in the 680 of room.
    ExpectBoxes(*grid, {cells[0], cells[1], cells[6]},
                {{140, 5, 200, 300}, {360, 5, 200, 300}, {140, 935, 200, 300}}, "two columns");

    // Degenerate cells divide by nothing.
    layout->SetConstraint(GridLayoutGroup::Constraint::FLEXIBLE);
    // Cell width and spacing of zero make the column step zero, so the usual division has no
    // answer; the grid is expected to put the seven children in one row.
    layout->SetCellSize({0.f, 0.f});
    layout->SetSpacing({0.f, 0.f});
    Canvas::ForceUpdateCanvases();
    EXPECT_EQ(layout->ColumnCount(7), 7);
}

namespace {
// A column that counts how often it is laid out.
class CountingColumn final : public LinearLayoutGroup {
public:
    CountingColumn() : LinearLayoutGroup(true) {}
    int arranges = 0;

protected:
    // The base call is needed because the test checks positions as well as the count.
    void Arrange() override {
        ++arranges;
        LinearLayoutGroup::Arrange();
    }
};
} // namespace

TEST_F(LayoutGroupTest, ACanvasLaysOutOncePerFrameWhenSomethingChangedAndNotAtAllOtherwise) {
    RectTransform* group = MakeRect("Column", Root(), {}, {400.f, 600.f});
    auto* column = group->GetGameObject()->AddComponent<CountingColumn>();
    const std::vector<RectTransform*> children = Children(group, {{100.f, 50.f}, {100.f, 80.f}});
    // A frame as the game runs it: input and updates, then drawing.
    auto frame = [] {
        Step();
        DrawList list;
        FrameRenderer::Build(list);
    };
    // Uses up the layout owed to the newly built column, so the "nothing" row can expect zero.
    frame();

    struct Case {
        const char* what;
        std::function<void()> change;
        int layouts;
        float secondChildTop; // canvas units below the column's top edge
    };
    // Changes pile up from row to row, and the tracked child is children[1] even after it becomes
    // first sibling. Its top goes from 50 to 70 with the taller first child, to 80 with the
    // spacing, to 0 while the first child is hidden, back to 80, then to 0 once it leads the
    // column. Moving it by hand does not last: the next layout puts it back at 0.
    const Case cases[] = {
        {"nothing", [] {}, 0, 50.f},
        {"a child's size",
         [&] {
             children[0]->SetSizeDelta({100.f, 70.f});
         },
         1, 70.f},
        {"the group's spacing", [&] { column->SetSpacing(10.f); }, 1, 80.f},
        {"a child hidden", [&] { children[0]->GetGameObject()->SetActive(false); }, 1, 0.f},
        {"a child shown again", [&] { children[0]->GetGameObject()->SetActive(true); }, 1, 80.f},
        {"the order of the children", [&] { children[1]->SetAsFirstSibling(); }, 1, 0.f},
        {"the screen size", [] { Screen::SetSize(1080, 1920); }, 1, 0.f},
        {"a child moved by hand",
         [&] {
             children[1]->SetAnchoredPosition({300.f, 300.f});
         },
         1, 0.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.change();
        // Reset after the change, so the count covers the frame alone, drawing included.
        column->arranges = 0;
        frame();
        EXPECT_EQ(column->arranges, c.layouts);
        // Read anew for each case, since the screen-size row moves the scale from 0.5 to 1.
        const float scale = m_Canvas->GetScaleFactor();
        const float top = (group->GetWorldRect().yMax() - children[1]->GetWorldRect().yMax()) / scale;
        EXPECT_NEAR(top, c.secondChildTop, 1e-2f) << "and the layout is the one the change asks for";
        column->arranges = 0;
        // Arranging moves the children too; if those moves counted as changes, this second frame
        // would lay out again, and so would the ones after it.
        frame();
        EXPECT_EQ(column->arranges, 0) << "a frame without a change lays nothing out";
    }
}
