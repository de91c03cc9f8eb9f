/*
 * Drives pointer input through the UI and checks which widget receives it, what state it shows and
 * which events it raises. Tests build widgets under the fixture's root canvas, aim at a screen
 * point taken from a widget, and send Press, MoveTo and Release, or Click for the simple case.
 * Click counts are usually compared as running totals, so a later check depends on the clicks
 * before it unless the test sets the counter back to zero. Sizes and positions given to widgets
 * are canvas units, while offsets added to a centre are screen coordinates, so the two do not
 * compare one to one.
 */
#include <gtest/gtest.h>

#include <functional>

#include "UiFixture.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/PressTrigger.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace {
// Counts a button's clicks through its public event, as the game subscribes.
struct ClickCounter {
    // The handler holds a raw pointer to this counter, so the counter has to stay where it is and
    // outlive the last click on its button. A copy would keep its own number and never see a
    // click.
    explicit ClickCounter(Button* _Button) {
        _Button->onClick.Subscribe(this, [this] { ++clicks; });
    }
    int clicks = 0;
};
} // namespace

using EventSystemTest = UiFixture;

TEST_F(EventSystemTest, ClickIsAPressAndAReleaseOverTheSameButton) {
    Button* button = MakeWidget<Button>("Play", Root(), {0.f, -300.f}, {400.f, 160.f});
    ClickCounter counter(button);
    const Vec2 centre = CenterOf(button);
    // Far enough from the centre to be clear of the button, which is only 160 units high.
    const Vec2 outside = centre + Vec2{0.f, 200.f};

    Click(centre);
    EXPECT_EQ(counter.clicks, 1);

    // Pressed, then slid off before the release: no click.
    Press(centre);
    MoveTo(outside);
    Release(outside);
    EXPECT_EQ(counter.clicks, 1);

    // Pressed elsewhere and released over it: no click either.
    Press(outside);
    MoveTo(centre);
    Release(centre);
    EXPECT_EQ(counter.clicks, 1);

    // Slid off and back on before the release: still the same press, so a click.
    Press(centre);
    MoveTo(outside);
    // Comes back to a slightly different point than the one first pressed: what matters is being
    // over the same button, not at the same spot.
    MoveTo(centre + Vec2{3.f, 0.f});
    Release(centre + Vec2{3.f, 0.f});
    EXPECT_EQ(counter.clicks, 2);
}

TEST_F(EventSystemTest, PressedTintShowsOnlyWhileHeldOverTheButton) {
    Button* button = MakeWidget<Button>("Play", Root(), {}, {400.f, 160.f});
    Graphic* graphic = button->GetTargetGraphic();
    // Stops here if there is no graphic, because each check below reads its tint.
    ASSERT_NE(graphic, nullptr);
    const Vec2 centre = CenterOf(button);

    Press(centre);
    EXPECT_EQ(button->GetState(), SelectionState::PRESSED);
    EXPECT_EQ(graphic->GetTint(), button->GetPressedColor());
    // The pointer is still held here. The state follows whether it is over the button, so it drops
    // to NORMAL on leaving and returns to PRESSED below without a new press.
    MoveTo(centre + Vec2{0.f, 300.f});
    EXPECT_EQ(button->GetState(), SelectionState::NORMAL);
    EXPECT_EQ(graphic->GetTint(), button->GetNormalColor());
    MoveTo(centre);
    EXPECT_EQ(button->GetState(), SelectionState::PRESSED);
    Release(centre);
    EXPECT_EQ(button->GetState(), SelectionState::NORMAL);
    EXPECT_EQ(graphic->GetTint(), button->GetNormalColor());

    button->SetInteractable(false);
    // The disabled look is read after a step, not right after the setter.
    Step();
    EXPECT_EQ(button->GetState(), SelectionState::DISABLED);
    EXPECT_EQ(graphic->GetTint(), button->GetDisabledColor());
}

TEST_F(EventSystemTest, TopmostTargetGetsThePress) {
    // Drawn in hierarchy order: the later sibling and the child are on top.
    Button* back = MakeWidget<Button>("Back", Root(), {}, {400.f, 400.f});
    // In canvas units Back spans x -200 to 200, Front -100 to 300 and Child 150 to 250. The -80
    // used below is in screen coordinates and must land left of Front's edge at -100 units, so it
    // relies on a canvas unit being less than 0.8 of a screen pixel.
    Button* front = MakeWidget<Button>("Front", Root(), {100.f, 0.f}, {400.f, 400.f});
    Button* child = MakeWidget<Button>("Child", front->GetTransform(), {100.f, 0.f}, {100.f, 100.f});
    ClickCounter backClicks(back), frontClicks(front), childClicks(child);

    Click(CenterOf(back) + Vec2{-80.f, 0.f}); // only the back one is there
    Click(CenterOf(back) + Vec2{40.f, 0.f});  // both: the front one wins
    Click(CenterOf(child));                   // all three: the child wins
    EXPECT_EQ(backClicks.clicks, 1);
    EXPECT_EQ(frontClicks.clicks, 1);
    EXPECT_EQ(childClicks.clicks, 1);

    // Moving the back one last in sibling order puts it on top.
    back->GetTransform()->SetAsLastSibling();
    // The same point that Front won before, so the new winner is due to the sibling order alone.
    Click(CenterOf(back) + Vec2{40.f, 0.f});
    EXPECT_EQ(backClicks.clicks, 2);

    // A canvas with a higher sort order is above, whatever the creation order.
    Canvas* popup = MakeCanvas("Popup", 5);
    Button* popupButton = MakeWidget<Button>("Ok", popup->GetTransform(), {}, {200.f, 200.f});
    ClickCounter popupClicks(popupButton);
    Click(CenterOf(popupButton));
    EXPECT_EQ(popupClicks.clicks, 1);
    // The popup's button lies over Back's centre. Dropping the canvas from order 5 to -5 puts it
    // below the root canvas, so the same click now goes to Back, whose total rises to 3.
    popup->SetSortOrder(-5);
    Click(CenterOf(popupButton));
    EXPECT_EQ(popupClicks.clicks, 1);
    EXPECT_EQ(backClicks.clicks, 3);
}

TEST_F(EventSystemTest, PressOnALabelReachesTheButtonAbove) {
    Button* button = MakeWidget<Button>("Play", Root(), {}, {400.f, 160.f});
    RectTransform* label = MakeRect("Label", button->GetTransform(), {}, {300.f, 100.f});
    label->GetGameObject()->AddComponent<Text>()->SetText("PLAY");
    ClickCounter counter(button);
    // Aimed at the label's own centre, where it is drawn over its parent; the press must not stop
    // at the label if the button is to count it.
    Click(label->GetWorldCenter());
    EXPECT_EQ(counter.clicks, 1);
}

TEST_F(EventSystemTest, CanvasGroupsDecideWhatCanBePressed) {
    Button* underneath = MakeWidget<Button>("Underneath", Root(), {}, {600.f, 600.f});
    ClickCounter under(underneath);
    // The group sits two levels above the button, with Panel in between, so its settings have to
    // carry down through the hierarchy. View is a later sibling of Underneath and therefore lies
    // on top of it.
    RectTransform* view = MakeRect("View", Root(), {}, {800.f, 800.f});
    CanvasGroup* group = view->GetGameObject()->AddComponent<CanvasGroup>();
    RectTransform* panel = MakeRect("Panel", view, {}, {700.f, 700.f});
    Button* inside = MakeWidget<Button>("Inside", panel, {}, {300.f, 300.f});
    ClickCounter in(inside);
    const Vec2 p = CenterOf(inside);

    struct Case {
        const char* name;
        float alpha;
        bool interactable, blocks;
        int insideClicks, underneathClicks;
        bool overUi;
    };
    // Interactable and blocking are separate: a group that is not interactable swallows the press,
    // while one that does not block lets it pass to Underneath. Alpha alone changes neither, as
    // the transparent case shows. The pointer counts as over the UI in all five, because
    // Underneath catches what View lets through.
    const Case cases[] = {
        {"open", 1.f, true, true, 1, 0, true},
        // A fading-in view: invisible, but it already catches presses.
        {"transparent", 0.f, true, true, 1, 0, true},
        // Not interactable: the press is caught, and nothing happens anywhere.
        {"not interactable", 1.f, false, true, 0, 0, true},
        // Hidden view: presses go through to what is underneath.
        {"not blocking", 1.f, true, false, 0, 1, true},
        {"hidden", 0.f, false, false, 0, 1, true},
    };
    for (const Case& c : cases) {
        group->SetAlpha(c.alpha);
        group->SetInteractable(c.interactable);
        group->SetBlocksRaycasts(c.blocks);
        // Both counters start again at zero, so each row stands on its own.
        in.clicks = under.clicks = 0;
        Click(p);
        EXPECT_EQ(in.clicks, c.insideClicks) << c.name;
        EXPECT_EQ(under.clicks, c.underneathClicks) << c.name;
        EXPECT_EQ(EventSystem::IsPointerOverUI(), c.overUi) << c.name;
        EXPECT_EQ(inside->IsInteractable(), c.interactable) << c.name;
    }

    // With nothing underneath, a non-blocking group leaves the pointer over no UI at all.
    underneath->GetGameObject()->SetActive(false);
    // The alpha is still 0 from the last row and stays so to the end of the test; presses do not
    // depend on it.
    group->SetBlocksRaycasts(false);
    Click(p);
    EXPECT_FALSE(EventSystem::IsPointerOverUI());

    // A group that ignores its parents starts afresh.
    group->SetBlocksRaycasts(true);
    group->SetInteractable(false);
    CanvasGroup* own = panel->GetGameObject()->AddComponent<CanvasGroup>();
    // Panel lies between View and the button, so cutting the chain here frees the button from
    // View's interactable = false, and the click counts.
    own->SetIgnoreParentGroups(true);
    in.clicks = 0;
    Click(p);
    EXPECT_EQ(in.clicks, 1);
    // With its group disabled, Panel no longer cuts the chain: View's setting applies again and
    // the total stays at 1.
    own->SetEnabled(false);
    Click(p);
    EXPECT_EQ(in.clicks, 1);
}

TEST_F(EventSystemTest, RectMaskHidesWhatIsOutsideIt) {
    Button* behind = MakeWidget<Button>("Behind", Root(), {0.f, 400.f}, {200.f, 200.f});
    ClickCounter behindClicks(behind);
    // The viewport covers y -200 to 200 and Content is three times as high. Clipped sits at y 400
    // inside it, exactly where Behind is, and comes later in the hierarchy, so only the mask can
    // keep it from taking Behind's press.
    RectTransform* viewport = MakeRect("Viewport", Root(), {}, {600.f, 400.f});
    viewport->GetGameObject()->AddComponent<RectMask>();
    RectTransform* content = MakeRect("Content", viewport, {}, {600.f, 1200.f});
    Button* visible = MakeWidget<Button>("Visible", content, {0.f, 0.f}, {200.f, 200.f});
    Button* clipped = MakeWidget<Button>("Clipped", content, {0.f, 400.f}, {200.f, 200.f});
    ClickCounter visibleClicks(visible), clippedClicks(clipped);
    // Makes sure that Clipped's rectangle really holds the point. Otherwise the click could miss
    // it for the wrong reason and the test would prove nothing about the mask.
    ASSERT_TRUE(static_cast<RectTransform*>(clipped->GetTransform())->ContainsScreenPoint(CenterOf(behind)));

    Click(CenterOf(visible));
    Click(CenterOf(clipped)); // over "Behind", outside the viewport
    EXPECT_EQ(visibleClicks.clicks, 1);
    EXPECT_EQ(clippedClicks.clicks, 0);
    EXPECT_EQ(behindClicks.clicks, 1);
}

TEST_F(EventSystemTest, TargetsThatCannotBeHitLetThePressThrough) {
    Button* behind = MakeWidget<Button>("Behind", Root(), {}, {400.f, 400.f});
    ClickCounter behindClicks(behind);
    const Vec2 p = CenterOf(behind);

    // Five later siblings lie over Behind, each ruled out in its own way: no size, a y scale of 0,
    // an image that is no raycast target, an inactive object and a disabled image. If one of them
    // caught the press, Behind would not get its click.
    Button* zero = MakeWidget<Button>("Zero", Root(), {}, {0.f, 0.f});
    Button* squashed = MakeWidget<Button>("Squashed", Root(), {}, {400.f, 400.f});
    squashed->GetTransform()->SetLocalScale({1.f, 0.f, 1.f});
    Button* noTarget = MakeWidget<Button>("NoTarget", Root(), {}, {400.f, 400.f});
    noTarget->GetComponent<Image>()->SetRaycastTarget(false);
    Button* inactive = MakeWidget<Button>("Inactive", Root(), {}, {400.f, 400.f});
    inactive->GetGameObject()->SetActive(false);
    Button* disabledImage = MakeWidget<Button>("DisabledImage", Root(), {}, {400.f, 400.f});
    disabledImage->GetComponent<Image>()->SetEnabled(false);
    ClickCounter a(zero), b(squashed), c(noTarget), d(inactive), e(disabledImage);

    Click(p);
    EXPECT_EQ(behindClicks.clicks, 1);
    // Counts cannot be negative, so a sum of 0 means that none of the five was clicked.
    EXPECT_EQ(a.clicks + b.clicks + c.clicks + d.clicks + e.clicks, 0);
}

TEST_F(EventSystemTest, ClickHandlersMayDestroyWhatWasPressed) {
    Button* button = MakeWidget<Button>("Close", Root(), {}, {300.f, 300.f});
    GameObject* go = button->GetGameObject();
    int clicks = 0;
    // The button's object is destroyed from inside its own click event, while the event system is
    // still handling the release. The local counter is used instead of a member of the button so
    // that it can be read afterwards.
    button->onClick.Subscribe(&clicks, [&] {
        ++clicks;
        Object::Destroy(go);
    });
    Click(CenterOf(button));
    EXPECT_EQ(clicks, 1);
    Step();

    // Destroyed while held: the release finds nothing and nothing breaks.
    Button* other = MakeWidget<Button>("Other", Root(), {}, {300.f, 300.f});
    const Vec2 p = CenterOf(other);
    ClickCounter otherClicks(other);
    Press(p);
    // Confirms that the button is held before it is destroyed; without this, the null found after
    // the step would say nothing.
    ASSERT_EQ(m_Events->GetPressedObject(), other->GetGameObject());
    Object::Destroy(other->GetGameObject());
    Step();
    EXPECT_EQ(m_Events->GetPressedObject(), nullptr);
    // The release comes at a point where no button is left, with no pressed object to report to,
    // so the counter stays at 0.
    Release(p);
    EXPECT_EQ(otherClicks.clicks, 0);
}

TEST_F(EventSystemTest, PressTriggerReportsThePressAndItsRelease) {
    RectTransform* card = MakeRect("Card", Root(), {}, {200.f, 260.f});
    card->GetGameObject()->AddComponent<Image>();
    PressTrigger* trigger = card->GetGameObject()->AddComponent<PressTrigger>();
    int presses = 0, releases = 0;
    trigger->onPress.Subscribe(&presses, [&] { ++presses; });
    trigger->onRelease.Subscribe(&releases, [&] { ++releases; });
    const Vec2 p = card->GetWorldCenter();

    Press(p);
    EXPECT_EQ(presses, 1);
    EXPECT_TRUE(trigger->IsPressed());
    // Unlike a button's click, the release is still reported to the trigger that was pressed,
    // however far the pointer has moved. Moving off the card raises nothing by itself.
    MoveTo(p + Vec2{0.f, 400.f}); // dragged onto the board
    EXPECT_EQ(releases, 0);
    Release(p + Vec2{0.f, 400.f});
    EXPECT_EQ(releases, 1);

    // An unaffordable card: the trigger is disabled; the press is still caught by the card.
    trigger->SetEnabled(false);
    // The card's Image still takes the pointer, so a press on a disabled trigger does not fall
    // through to whatever lies beneath the UI.
    Click(p);
    EXPECT_EQ(presses, 1);
    EXPECT_TRUE(EventSystem::IsPointerOverUI());
    trigger->SetEnabled(true);

    CanvasGroup* group = card->GetGameObject()->AddComponent<CanvasGroup>();
    // The trigger is enabled again, so here it is the group that stops it. Neither event is
    // raised: a release is not reported without its press.
    group->SetInteractable(false);
    Click(p);
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(releases, 1);
}

TEST_F(EventSystemTest, ToggleFlipsOnClickAndShowsItsCheckmarkAndKnob) {
    Toggle* toggle = MakeWidget<Toggle>("Vibration", Root(), {}, {120.f, 120.f});
    RectTransform* mark = MakeRect("Checkmark", toggle->GetTransform(), {}, {80.f, 80.f});
    Image* checkmark = mark->GetGameObject()->AddComponent<Image>();
    toggle->SetCheckmark(checkmark);
    RectTransform* knob = MakeRect("Knob", toggle->GetTransform(), {}, {40.f, 40.f});
    const Vec2 off{-30.f, 0.f}, on{30.f, 0.f};
    toggle->SetKnob(knob, off, on);
    std::vector<bool> values;
    toggle->onValueChanged.Subscribe(&values, [&](bool _On) { values.push_back(_On); });
    // No click has happened yet: setting the checkmark and the knob is enough to bring both in
    // line with the toggle's off state.
    EXPECT_FALSE(checkmark->IsEnabled());
    EXPECT_EQ(knob->GetAnchoredPosition(), off);

    Click(CenterOf(toggle)); // on the checkmark's area: the click reaches the toggle
    EXPECT_TRUE(toggle->IsOn());
    EXPECT_TRUE(checkmark->IsEnabled());
    EXPECT_EQ(knob->GetAnchoredPosition(), on);
    // The checkmark reaches 40 units from the centre and the toggle 60, so this point has to fall
    // between the two once it is converted from screen to canvas units.
    Click(CenterOf(toggle) + Vec2{25.f, 25.f}); // outside the checkmark (hidden now or not)
    EXPECT_FALSE(toggle->IsOn());
    EXPECT_EQ(knob->GetAnchoredPosition(), off);
    EXPECT_EQ(values, (std::vector<bool>{true, false}));

    // Updates the checkmark and the knob as a click would, but does not report the change, so the
    // list of values keeps its two entries.
    toggle->SetIsOnWithoutNotify(true);
    EXPECT_TRUE(checkmark->IsEnabled());
    EXPECT_EQ(knob->GetAnchoredPosition(), on);
    // The toggle is on already, so setting it on again is no change and nothing is reported.
    toggle->SetIsOn(true);
    EXPECT_EQ(values.size(), 2u);

    toggle->SetInteractable(false);
    Click(CenterOf(toggle));
    EXPECT_TRUE(toggle->IsOn());
    EXPECT_EQ(values.size(), 2u);
}

TEST_F(EventSystemTest, ASecondEventSystemWaitsWithAWarningAndTakesOverWhenTheFirstGoes) {
    // Has to exist before the second event system is added, since the warning is logged while that
    // component is being created.
    LogCapture capture;
    auto* spare = GameObject::Create("Spare")->AddComponent<EventSystem>();
    EXPECT_EQ(capture.Count(LogLevel::WARNING, "A second EventSystem on \"Spare\""), 1);
    EXPECT_EQ(EventSystem::GetCurrent(), m_Events);
    EXPECT_EQ(EventSystem::Ensure(), m_Events) << "Ensure makes no third one";

    Button* button = MakeWidget<Button>("Play", Root(), {0.f, 0.f}, {400.f, 160.f});
    ClickCounter counter(button);
    Click(CenterOf(button));
    EXPECT_EQ(counter.clicks, 1) << "only the current one dispatches: one click, not two";

    // The spare becomes current as soon as the first is destroyed, before any step, and then
    // handles the next click by itself: the total goes from 1 to 2.
    Object::Destroy(m_Events->GetGameObject());
    EXPECT_EQ(EventSystem::GetCurrent(), spare) << "a destroyed one stops being current at once";
    Step();
    Click(CenterOf(button));
    EXPECT_EQ(counter.clicks, 2);
}

TEST_F(EventSystemTest, AKeyPressesItsButtonOnlyWhereATapWould) {
    Button* close = MakeWidget<Button>("Close", Root(), {0.f, -300.f}, {300.f, 120.f});
    close->BindKey(KeyCode::ESCAPE);
    close->BindKey(KeyCode::RETURN);
    ClickCounter closeClicks(close);
    int anyClicks = 0;
    // This event belongs to the Button class and not to one button, so it hears the press of
    // whichever button was used.
    Button::onAnyClick.Subscribe(&anyClicks, [&](Button*) { ++anyClicks; });

    EXPECT_EQ(Button::FindForKey(KeyCode::ESCAPE), close);
    EXPECT_EQ(Button::FindForKey(KeyCode::SPACE), nullptr) << "no button is bound to it";
    // Press goes through the same events as a tap, the button's own and the shared one, and
    // returns whether the press was accepted.
    ASSERT_TRUE(close->Press());
    EXPECT_EQ(closeClicks.clicks, 1);
    EXPECT_EQ(anyClicks, 1) << "a key's press sounds like a tap's";
    // Passing false removes the binding for this key only. ESCAPE stays bound, and the cases below
    // depend on that.
    close->BindKey(KeyCode::RETURN, false);
    EXPECT_EQ(Button::FindForKey(KeyCode::RETURN), nullptr);

    // Each case pairs a change that puts the button out of reach of a tap with the step that
    // reverses it, so one button can serve all of them.
    struct Case {
        const char* what;
        std::function<void()> change, undo;
    };
    Canvas* cover = MakeCanvas("Popup", 5);
    RectTransform* dim = MakeRect("Dim", cover->GetTransform(), {}, {2000.f, 3000.f});
    dim->GetGameObject()->AddComponent<Image>();
    // The popup starts hidden. With its order of 5 and a 2000 x 3000 image it would cover the
    // button, and the key would find nothing from the start.
    cover->GetGameObject()->SetActive(false);
    CanvasGroup* group = close->GetGameObject()->AddComponent<CanvasGroup>();
    auto* place = static_cast<RectTransform*>(close->GetTransform());
    const Case cases[] = {
        {"not interactable", [&] { close->SetInteractable(false); }, [&] { close->SetInteractable(true); }},
        {"in a group that takes no input", [&] { group->SetInteractable(false); },
         [&] { group->SetInteractable(true); }},
        {"hidden", [&] { close->GetGameObject()->SetActive(false); },
         [&] { close->GetGameObject()->SetActive(true); }},
        {"under a popup's dimmed screen", [&] { cover->GetGameObject()->SetActive(true); },
         [&] { cover->GetGameObject()->SetActive(false); }},
        {"off the screen",
         [&] {
             place->SetAnchoredPosition({0.f, -5000.f});
         },
         [&] {
             // Must match the position the button was created with, or the cases after it would
             // start from another place.
             place->SetAnchoredPosition({0.f, -300.f});
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.change();
        EXPECT_EQ(Button::FindForKey(KeyCode::ESCAPE), nullptr);
        c.undo();
        // Checking that the button is found again shows that this change alone hid it, and that
        // the next case starts from a working state.
        EXPECT_EQ(Button::FindForKey(KeyCode::ESCAPE), close);
    }
    close->SetInteractable(false);
    // Calling Press directly obeys the same rule as the lookup: it returns false and raises no
    // click, so the total stays at 1.
    EXPECT_FALSE(close->Press());
    EXPECT_EQ(closeClicks.clicks, 1);
}
