#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "UiFixture.h"
#include "engine/ui/Slider.h"

namespace {
// A 0-100 slider of whole numbers whose track is 400 x 60 units: 200 pixels wide on the test
// screen, so each pixel along it is half a step. A fill and a handle are placed by it.
class SliderTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        m_Slider = MakeWidget<Slider>("Volume", Root(), {}, {400.f, 60.f});
        m_Fill = MakeRect("Fill", m_Slider->GetTransform(), {}, {0.f, 0.f});
        m_Handle = MakeRect("Handle", m_Slider->GetTransform(), {}, {60.f, 60.f});
        m_Handle->GetGameObject()->AddComponent<Image>(); // a press on the handle reaches the slider
        m_Slider->SetRange(0.f, 100.f);
        m_Slider->SetWholeNumbers(true);
        m_Slider->SetFillRect(m_Fill);
        m_Slider->SetHandleRect(m_Handle);
        m_Slider->SetValueWithoutNotify(50.f);
        m_Slider->onValueChanged.Subscribe(&m_Changed, [this](float _V) { m_Changed.push_back(_V); });
        m_Slider->onValueCommitted.Subscribe(&m_Committed, [this](float _V) { m_Committed.push_back(_V); });
        Step();
        const Rect track = static_cast<RectTransform*>(m_Slider->GetTransform())->GetWorldRect();
        m_Left = {track.xMin(), track.y + track.height / 2.f};
    }
    // The screen point at this fraction of the track's length (outside it below 0 or above 1).
    Vec2 Along(float _Fraction) const { return m_Left + Vec2{200.f * _Fraction, 0.f}; }

    Slider* m_Slider = nullptr;
    RectTransform* m_Fill = nullptr;
    RectTransform* m_Handle = nullptr;
    std::vector<float> m_Changed;
    std::vector<float> m_Committed;
    Vec2 m_Left;
};
} // namespace

TEST_F(SliderTest, APressSetsTheValueUnderThePointerAndReleaseCommitsIt) {
    struct Case {
        const char* name;
        float fraction;
        float value;
    };
    const Case cases[] = {
        {"a quarter along", 0.25f, 25.f},
        {"near the left end", 0.004f, 0.f}, // 0.4 rounds down to the end
        {"a hair short of the right", 0.997f, 100.f},
        {"on the handle, in the middle", 0.5f, 50.f},
        {"between two steps", 0.6275f, 63.f}, // 62.75 rounds to the nearer step
    };
    for (const Case& c : cases) {
        m_Changed.clear();
        m_Committed.clear();
        const float before = m_Slider->GetValue();
        Press(Along(c.fraction));
        EXPECT_FLOAT_EQ(m_Slider->GetValue(), c.value) << c.name;
        EXPECT_TRUE(m_Committed.empty()) << c.name << ": committed before the release";
        Release(Along(c.fraction));
        const bool changed = c.value != before;
        EXPECT_EQ(m_Changed, changed ? std::vector<float>{c.value} : std::vector<float>{}) << c.name;
        EXPECT_EQ(m_Committed, changed ? std::vector<float>{c.value} : std::vector<float>{}) << c.name;
        // The fill reaches the value, and the handle stands at its end.
        EXPECT_FLOAT_EQ(m_Fill->GetAnchorMax().x, c.value / 100.f) << c.name;
        EXPECT_FLOAT_EQ(m_Handle->GetAnchorMin().x, c.value / 100.f) << c.name;
    }
}

TEST_F(SliderTest, DraggingFollowsThePointerHeldToTheEndsAndCommitsOnceAtTheEnd) {
    Press(Along(0.5f));
    MoveTo(Along(0.7f));
    EXPECT_FLOAT_EQ(m_Slider->GetValue(), 70.f);
    MoveTo(Along(1.6f)); // past the right end, off the track
    EXPECT_FLOAT_EQ(m_Slider->GetValue(), 100.f);
    MoveTo(Along(-0.5f) + Vec2{0.f, 80.f}); // past the left end and well above the track
    EXPECT_FLOAT_EQ(m_Slider->GetValue(), 0.f);
    MoveTo(Along(0.1f));
    Release(Along(0.1f));
    EXPECT_FLOAT_EQ(m_Slider->GetValue(), 10.f);
    EXPECT_EQ(m_Changed.front(), 70.f);
    EXPECT_EQ(m_Changed.back(), 10.f);
    EXPECT_EQ(m_Committed, std::vector<float>{10.f});

    // A drag that comes back to where it started changes nothing to keep.
    m_Committed.clear();
    Press(Along(0.1f));
    MoveTo(Along(0.8f));
    MoveTo(Along(0.1f));
    Release(Along(0.1f));
    EXPECT_TRUE(m_Committed.empty());
}

TEST_F(SliderTest, ADisabledSliderIgnoresThePointer) {
    m_Slider->SetInteractable(false);
    Press(Along(0.9f));
    MoveTo(Along(0.2f));
    Release(Along(0.2f));
    EXPECT_FLOAT_EQ(m_Slider->GetValue(), 50.f);
    EXPECT_TRUE(m_Changed.empty());
    EXPECT_TRUE(m_Committed.empty());
}

TEST_F(SliderTest, ValuesSetInCodeAreHeldToTheRange) {
    struct Case {
        const char* name;
        float set;
        float value;
    };
    const Case cases[] = {
        {"below the range", -20.f, 0.f},
        {"above it", 250.f, 100.f},
        {"between steps", 33.4f, 33.f},
        {"not a number", std::numeric_limits<float>::quiet_NaN(), 33.f}, // kept as it was
    };
    for (const Case& c : cases) {
        m_Slider->SetValue(c.set);
        EXPECT_FLOAT_EQ(m_Slider->GetValue(), c.value) << c.name;
    }
    // A narrower range takes the value with it, quietly.
    m_Changed.clear();
    m_Slider->SetRange(40.f, 60.f);
    EXPECT_FLOAT_EQ(m_Slider->GetValue(), 40.f);
    EXPECT_FLOAT_EQ(m_Slider->GetNormalizedValue(), 0.f);
    EXPECT_TRUE(m_Changed.empty());
}
