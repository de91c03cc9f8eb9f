/*
 * Drives a scrolling list with injected pointer and wheel input and checks the offset, the
 * normalized position and the row clicks that follow. The fixture builds the view, its content and
 * ten clickable rows, then runs one frame so that the layout has sized the content before a test
 * reads it. Pointer distances are in screen pixels and offsets in canvas units. The offset grows
 * from 0 at the top, while the normalized position falls from 1 to 0.
 */
#include <gtest/gtest.h>

#include <vector>

#include "UiFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace {
// A 600 x 800 view (300 x 400 pixels) over a list of ten 200-unit rows: 2000 units of content,
// so the offset runs from 0 to 1200. One screen pixel is two canvas units.
class ScrollRectTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        RectTransform* view = MakeRect("ScrollView", Root(), {}, {600.f, 800.f});
        view->GetGameObject()->AddComponent<Image>();
        view->GetGameObject()->AddComponent<RectMask>();
        m_Scroll = view->GetGameObject()->AddComponent<ScrollRect>();
        m_Content = MakeRect("Content", view, {}, {0.f, 0.f});
        // Anchored along the view's top edge with its pivot at the top, the content grows
        // downwards as the layout fits its height to the rows, and offset 0 shows row 0.
        m_Content->SetAnchors({0.f, 1.f}, {1.f, 1.f});
        m_Content->SetPivot({0.5f, 1.f});
        auto* list = m_Content->GetGameObject()->AddComponent<VerticalLayoutGroup>();
        list->SetControlChildSize(true, false);
        list->SetFitContent(false, true);
        for (int i = 0; i < 10; ++i) {
            Button* row = MakeWidget<Button>("Row" + std::to_string(i), m_Content, {}, {600.f, 200.f});
            row->onClick.Subscribe(&m_Clicks, [this, i] { m_Clicks.push_back(i); });
            m_Rows.push_back(row);
        }
        m_Scroll->SetContent(m_Content);
        // With inertia off the content stays where a drag leaves it, so the tests can expect exact
        // offsets; the glide test turns it back on.
        m_Scroll->SetInertia(false);
        Step();
        m_Centre = view->GetWorldCenter();
    }
    void Drag(Vec2 _From, Vec2 _To, int _Steps = 4) {
        Press(_From);
        for (int i = 1; i <= _Steps; ++i)
            MoveTo(Vec2::Lerp(_From, _To, static_cast<float>(i) / static_cast<float>(_Steps)));
        Release(_To);
    }
    // Sends no position: the wheel acts where the pointer was last put, so a test has to move the
    // pointer first.
    static void Wheel(float _Lines) {
        Input::InjectScroll(_Lines);
        Step();
    }

    ScrollRect* m_Scroll = nullptr;
    RectTransform* m_Content = nullptr;
    std::vector<Button*> m_Rows;
    std::vector<int> m_Clicks;
    Vec2 m_Centre;
};
} // namespace

TEST_F(ScrollRectTest, StartsAtTheTopWithTheContentFittedToItsRows) {
    EXPECT_FLOAT_EQ(m_Content->GetSize().y, 2000.f);
    EXPECT_FLOAT_EQ(m_Scroll->GetMaxScrollOffset(), 1200.f);
    EXPECT_NEAR(m_Scroll->GetScrollOffset(), 0.f, 1e-3f);
    EXPECT_FLOAT_EQ(m_Scroll->GetVerticalNormalizedPosition(), 1.f);
}

TEST_F(ScrollRectTest, DraggingMovesTheContentWithThePointerWithinItsEnds) {
    struct Case {
        const char* name;
        float dragPixels; // upwards
        float offsetAfter;
    };
    // Each drag starts from the offset the one before left, so the order matters: 0 + 200 = 200, +
    // 400 = 600, + 2000 is held at 1200, - 300 = 900, and - 4000 is held at 0.
    const Case cases[] = {
        {"up a little", 100.f, 200.f}, {"up more", 200.f, 600.f},      {"past the bottom", 1000.f, 1200.f},
        {"back down", -150.f, 900.f},  {"past the top", -2000.f, 0.f},
    };
    for (const Case& c : cases) {
        Drag(m_Centre, m_Centre + Vec2{0.f, c.dragPixels});
        EXPECT_NEAR(m_Scroll->GetScrollOffset(), c.offsetAfter, 1e-2f) << c.name;
    }
    EXPECT_TRUE(m_Clicks.empty()); // every drag began on a row, and none of them clicked it
}

TEST_F(ScrollRectTest, WheelScrollsBySensitivityAndClamps) {
    Input::InjectPointerMove(m_Centre);
    // Two lines down move 160 units, 80 a line, and one line back up leaves 80.
    Wheel(-2.f);
    EXPECT_NEAR(m_Scroll->GetScrollOffset(), 160.f, 1e-2f);
    Wheel(1.f);
    EXPECT_NEAR(m_Scroll->GetScrollOffset(), 80.f, 1e-2f);
    Wheel(50.f);
    EXPECT_NEAR(m_Scroll->GetScrollOffset(), 0.f, 1e-2f);
    Wheel(-50.f);
    EXPECT_NEAR(m_Scroll->GetScrollOffset(), 1200.f, 1e-2f);
    EXPECT_NEAR(m_Scroll->GetVerticalNormalizedPosition(), 0.f, 1e-5f);

    // Outside the view the wheel does nothing to it.
    Input::InjectPointerMove({5.f, 5.f});
    // If this reached the view, it would move the offset by 240 units to 960.
    Wheel(3.f);
    EXPECT_NEAR(m_Scroll->GetScrollOffset(), 1200.f, 1e-2f);
}

TEST_F(ScrollRectTest, NormalizedPositionMapsTopToOneAndBottomToZero) {
    std::vector<float> reported;
    m_Scroll->onValueChanged.Subscribe(&reported, [&](float _Position) { reported.push_back(_Position); });
    m_Scroll->SetVerticalNormalizedPosition(0.f);
    EXPECT_NEAR(m_Scroll->GetScrollOffset(), 1200.f, 1e-2f);
    // The offset is (1 - position) * 1200, here 0.75 * 1200 = 900. The 7 below is held to 1 and
    // gives 0.
    m_Scroll->SetVerticalNormalizedPosition(0.25f);
    EXPECT_NEAR(m_Scroll->GetScrollOffset(), 900.f, 1e-2f);
    EXPECT_NEAR(m_Scroll->GetVerticalNormalizedPosition(), 0.25f, 1e-5f);
    m_Scroll->SetVerticalNormalizedPosition(7.f);
    EXPECT_NEAR(m_Scroll->GetScrollOffset(), 0.f, 1e-2f);
    ASSERT_EQ(reported.size(), 3u);
    EXPECT_NEAR(reported[1], 0.25f, 1e-5f);
}

TEST_F(ScrollRectTest, TapsStillReachTheRowsAndFollowTheScroll) {
    // Row 0 fills the top of the view: 100 pixels tall, its centre 150 pixels above the view's.
    Click(m_Centre + Vec2{0.f, 150.f});
    m_Scroll->SetScrollOffset(200.f); // one row up: row 1 is at the top now
    Click(m_Centre + Vec2{0.f, 150.f});
    // Row 5 is below the view, behind the mask: a tap under the view reaches nothing.
    Click(m_Centre + Vec2{0.f, -250.f});
    EXPECT_EQ(m_Clicks, (std::vector<int>{0, 1}));
}

TEST_F(ScrollRectTest, InertiaGlidesAfterAFastDragAndStopsAtTheEnd) {
    m_Scroll->SetInertia(true);
    Drag(m_Centre, m_Centre + Vec2{0.f, 120.f}, 3); // 80 pixels a frame
    const float released = m_Scroll->GetScrollOffset();
    EXPECT_GT(m_Scroll->GetVelocity(), 0.f);
    for (int i = 0; i < 10; ++i)
        Step();
    const float glided = m_Scroll->GetScrollOffset();
    EXPECT_GT(glided, released);
    for (int i = 0; i < 600; ++i)
        Step();
    // Exactly zero, not merely small: 600 frames are ten seconds, by which time the glide has to
    // have ended.
    EXPECT_EQ(m_Scroll->GetVelocity(), 0.f);
    EXPECT_GE(m_Scroll->GetScrollOffset(), glided);
    EXPECT_LE(m_Scroll->GetScrollOffset(), 1200.f + 1e-2f);
}

TEST_F(ScrollRectTest, ShortContentDoesNotScroll) {
    // Two rows remain, 400 units in an 800-unit view, so the furthest offset is 0 and not -400.
    for (std::size_t i = 2; i < m_Rows.size(); ++i)
        m_Rows[i]->GetGameObject()->SetActive(false);
    Step();
    EXPECT_FLOAT_EQ(m_Scroll->GetMaxScrollOffset(), 0.f);
    Drag(m_Centre, m_Centre + Vec2{0.f, 200.f});
    EXPECT_NEAR(m_Scroll->GetScrollOffset(), 0.f, 1e-2f);
    // With no distance to scroll there is no fraction to work out, and the position reads 1, the
    // top.
    EXPECT_FLOAT_EQ(m_Scroll->GetVerticalNormalizedPosition(), 1.f);
}
