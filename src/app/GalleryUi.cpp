/*
 * Builds the widget half of the gallery on its own canvas, placing each widget by a fixed centre
 * measured from the bottom of a backing panel. Small helpers cover the repeated panel, label,
 * button and fill steps. The buttons, toggle, press card and name field all report to one status
 * label through handlers that hold raw pointers, so the label must live as long as they can be
 * called. One motion component on the canvas object animates the fills and the group alpha listed
 * in it.
 */
#include "app/Gallery.h"

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/PressTrigger.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "game/content/BuildKit.h"
#include "game/content/Palette.h"

namespace {

// The UI half of the gallery: the lower 864 of the 1920 reference units.
constexpr float c_HalfHeight = 864.f;

// Keeps the gauges moving so that fills and group alpha can be judged while watching.
class GalleryMotion final : public Component {
public:
    // Not owned, and used by Update without a check, so no entry may be null or destroyed while it
    // is listed. An image's place in the list also sets its phase.
    std::vector<Image*> fills;
    CanvasGroup* pulse = nullptr;

protected:
    void Update() override {
        // Unscaled time keeps the gauges moving even when game time is slowed or stopped.
        const float t = Time::unscaledTime();
        // The sine is scaled to stay within 0 to 1, and each index adds one radian so the gauges
        // don't move in step: at t = 0 the first stands at 0.5 and the second at about 0.92.
        for (std::size_t i = 0; i < fills.size(); ++i)
            fills[i]->SetFillAmount(0.5f + 0.5f * std::sin(t * 1.3f + static_cast<float>(i)));
        // Alpha swings between 0.1 and 1, so the group never vanishes completely.
        if (pulse) pulse->SetAlpha(0.55f + 0.45f * std::sin(t * 2.f));
    }
};

// A rect anchored at the bottom centre of its parent, placed by its centre, in canvas units.
RectTransform* Box(const std::string& _Name, Transform* _Parent, Vec2 _Centre, Vec2 _Size) {
    // The y of a centre counts up from the parent's bottom edge, so a child is centred vertically
    // at half the parent's height: 42 in the 84-high toggle, 55 in the 110-high dial.
    return BuildKit::AddRect(_Name, _Parent, {0.5f, 0.f}, _Centre, _Size);
}

// A label filling its parent, with a margin on both sides.
Text* InnerLabel(RectTransform* _Parent, const std::string& _Text, float _Size,
                 TextAlign _Alignment = TextAlign::MIDDLE_CENTER) {
    return BuildKit::AddLabel(BuildKit::AddFillingRect("Label", _Parent, {-24.f, 0.f}), _Text, _Size,
                              _Alignment);
}

// The name is also the text shown on the button.
Button* MakeButton(const std::string& _Name, Transform* _Parent, Vec2 _Centre, Vec2 _Size,
                   const Color& _Color) {
    RectTransform* rt = Box(_Name, _Parent, _Centre, _Size);
    BuildKit::AddPanel(rt, _Color, 28.f, 5.f);
    InnerLabel(rt, _Name, 44.f)->SetBold(true);
    return rt->GetGameObject()->AddComponent<Button>();
}

// Leaves the fill amount to the caller, which either sets it or hands the image to the motion
// component.
Image* FilledImage(RectTransform* _Rect, const Color& _Color, FillMethod _Method, FillOrigin _Origin) {
    Image* image = BuildKit::AddPanel(_Rect, _Color, 0.f);
    image->SetType(ImageType::FILLED);
    image->SetFillMethod(_Method);
    image->SetFillOrigin(_Origin);
    return image;
}
} // namespace

void BuildUiGallery() {
    // A Canvas is the root of its own hierarchy, so it stands beside the gallery's root object.
    EventSystem::Ensure();
    GameObject* canvasObject = BuildKit::AddRect("UI Gallery Canvas", nullptr)->GetGameObject();
    canvasObject->AddComponent<Canvas>();
    Transform* root = canvasObject->GetTransform();
    GalleryMotion* motion = canvasObject->AddComponent<GalleryMotion>();

    RectTransform* half = BuildKit::AddRect("UI half", root);
    // Stretched along the canvas's bottom edge with its pivot at the bottom centre: the width is
    // the canvas's less 40, and the height is 844. Raised by 10, the panel ends at 854, just under
    // the 864 line.
    half->SetAnchors({0.f, 0.f}, {1.f, 0.f});
    half->SetPivot({0.5f, 0.f});
    half->SetSizeDelta({-40.f, c_HalfHeight - 20.f});
    half->SetAnchoredPosition({0.f, 10.f});
    // The backdrop takes no part in hit tests; only the widgets on it do.
    BuildKit::AddPanel(half, Palette::c_Panel, 40.f, 6.f)->SetRaycastTarget(false);

    // What the widgets report, at the top of the half.
    Text* status = BuildKit::AddLabel(Box("Status", half, {0.f, 800.f}, {1000.f, 56.f}),
                                      "UI widgets: press, type, scroll", 34.f);

    // Buttons, a toggle, a press trigger.
    Button* play = MakeButton("PLAY", half, {-360.f, 700.f}, {260.f, 104.f}, Palette::c_Player);
    play->onClick.Subscribe(motion, [status] { status->SetText("<color=#3D8BFF>PLAY</color> clicked"); });
    Button* locked = MakeButton("LOCKED", half, {-80.f, 700.f}, {260.f, 104.f}, Palette::c_Enemy);
    locked->SetInteractable(false);

    RectTransform* toggleRect = Box("Vibration toggle", half, {110.f, 700.f}, {84.f, 84.f});
    BuildKit::AddPanel(toggleRect, Palette::c_Slot, 16.f, 5.f);
    RectTransform* mark = Box("Checkmark", toggleRect, {0.f, 42.f}, {50.f, 50.f});
    Image* check = BuildKit::AddPanel(mark, Palette::c_Energy, 10.f);
    Toggle* toggle = toggleRect->GetGameObject()->AddComponent<Toggle>();
    toggle->SetCheckmark(check);
    // Set after the checkmark is assigned and before the handler is subscribed, so the status
    // label keeps its opening text.
    toggle->SetIsOnWithoutNotify(true);
    toggle->onValueChanged.Subscribe(
        motion, [status](bool _On) { status->SetText(_On ? "Vibration on" : "Vibration off"); });
    BuildKit::AddLabel(Box("Toggle label", half, {250.f, 700.f}, {180.f, 60.f}), "Vibration", 34.f,
                       TextAlign::MIDDLE_LEFT);

    RectTransform* card = Box("Press card", half, {430.f, 650.f}, {130.f, 170.f});
    Image* frame = card->GetGameObject()->AddComponent<Image>();
    frame->SetSprite("card_frame");
    Image* icon = Box("Icon", card, {0.f, 95.f}, {96.f, 96.f})->GetGameObject()->AddComponent<Image>();
    icon->SetSprite("card_cannon");
    // Presses over the icon pass to the card's frame, on the object that carries the trigger.
    icon->SetRaycastTarget(false);
    PressTrigger* trigger = card->GetGameObject()->AddComponent<PressTrigger>();
    // Pressing darkens the frame and only the release handler restores it, so the two belong
    // together.
    trigger->onPress.Subscribe(motion, [status, frame] {
        status->SetText("Card pressed: drag would start");
        frame->SetTint(Color{0.8f, 0.8f, 0.8f, 1.f});
    });
    trigger->onRelease.Subscribe(motion, [status, frame] {
        status->SetText("Card released");
        frame->SetTint(Color::white());
    });

    // Text entry and rich text.
    RectTransform* fieldRect = Box("Pseudo field", half, {-250.f, 560.f}, {500.f, 96.f});
    BuildKit::AddPanel(fieldRect, Color::white(), 20.f, 5.f);
    InputField* field = fieldRect->GetGameObject()->AddComponent<InputField>();
    Text* typed = InnerLabel(fieldRect, "", 40.f, TextAlign::MIDDLE_LEFT);
    // The field's panel is white, so the typed text takes the dark outline colour and drops its
    // own outline. The placeholder is grey for the same background.
    typed->SetColor(Palette::c_Outline);
    typed->SetOutline(0.f, Palette::c_Outline);
    Text* placeholder = InnerLabel(fieldRect, "Your name (12 max)", 40.f, TextAlign::MIDDLE_LEFT);
    placeholder->SetColor(Color::grey());
    placeholder->SetOutline(0.f, Palette::c_Outline);
    field->SetTextComponent(typed);
    field->SetPlaceholder(placeholder);
    // The placeholder text names this limit too; change both together.
    field->SetCharacterLimit(12);
    field->onEndEdit.Subscribe(motion, [status](std::string _Name) {
        // The name is put inside rich text, so it is escaped: otherwise a typed "<color=red>"
        // would act as a tag instead of showing as letters.
        status->SetText("Name: <color=#FFC83D>" + RichText::Escape(_Name) + "</color>");
    });
    // The first two tags colour their words, one by name and one by hex value; the last goes
    // through Escape and appears literally.
    BuildKit::AddLabel(Box("Rich text", half, {270.f, 560.f}, {460.f, 96.f}),
                       "Damage 20 <color=green>(+2)</color> <color=#FF4D5E>hot</color> " +
                           RichText::Escape("<color=red>safe"),
                       32.f);

    // Fills: a life bar, a radial cooldown, an energy gauge in a horizontal layout.
    RectTransform* barBack = Box("Life bar", half, {-300.f, 450.f}, {420.f, 44.f});
    BuildKit::AddPanel(barBack, Palette::c_Outline, 0.f);
    RectTransform* barFill = BuildKit::AddFillingRect("Life fill", barBack, {-8.f, -8.f});
    // First in the list, so its phase is 0; the cooldown sweep follows with 1 and the energy cell
    // with 2.
    motion->fills.push_back(
        FilledImage(barFill, Palette::c_Player, FillMethod::HORIZONTAL, FillOrigin::LEFT));

    RectTransform* dial = Box("Cooldown", half, {0.f, 410.f}, {110.f, 110.f});
    BuildKit::AddPanel(dial, Palette::c_Outline, 0.f)->SetShape(ShapeKind::ELLIPSE);
    Image* sweep = FilledImage(Box("Sweep", dial, {0.f, 55.f}, {96.f, 96.f}), Palette::c_Gold,
                               FillMethod::RADIAL_360, FillOrigin::TOP);
    // Sweep and backing are both ellipses; 96 within 110 leaves a rim of 7 all round.
    sweep->SetShape(ShapeKind::ELLIPSE);
    motion->fills.push_back(sweep);

    Image* star = Box("Star", half, {130.f, 425.f}, {90.f, 90.f})->GetGameObject()->AddComponent<Image>();
    star->SetSprite("icon_star");
    star->SetPreserveAspect(true);

    RectTransform* gauge = Box("Energy gauge", half, {-230.f, 350.f}, {560.f, 48.f});
    // The layout sizes the cells, so they are created without a size. Nine gaps of 6 take 54 of
    // the 560, leaving 50.6 for each of the ten cells when shared evenly.
    auto* cells = gauge->GetGameObject()->AddComponent<HorizontalLayoutGroup>();
    cells->SetSpacing(6.f);
    cells->SetControlChildSize(true, true);
    for (int i = 0; i < 10; ++i) {
        RectTransform* cell = BuildKit::AddRect("Cell " + std::to_string(i), gauge);
        BuildKit::AddPanel(cell, Palette::c_Outline, 0.f);
        RectTransform* fill = BuildKit::AddFillingRect("Fill", cell);
        Image* f = FilledImage(fill, Palette::c_Energy, FillMethod::VERTICAL, FillOrigin::BOTTOM);
        // Cells 0 to 5 are full, matching the "6" in the label beside the gauge, and the rest
        // start empty. Cell 6 then goes to the motion component and plays the one being filled.
        f->SetFillAmount(i < 6 ? 1.f : 0.f);
        if (i == 6) motion->fills.push_back(f);
    }
    BuildKit::AddLabel(Box("Energy count", half, {170.f, 350.f}, {220.f, 60.f}),
                       "6 <color=#2EE6A6>Max 10</color>", 30.f, TextAlign::MIDDLE_LEFT);

    // A scroll view over a grid of cards, behind a RectMask.
    RectTransform* view = Box("Cards scroll view", half, {-240.f, 170.f}, {520.f, 290.f});
    BuildKit::AddPanel(view, Palette::c_Outline, 0.f);
    view->GetGameObject()->AddComponent<RectMask>();
    ScrollRect* scroll = view->GetGameObject()->AddComponent<ScrollRect>();
    RectTransform* content = BuildKit::AddRect("Content", view);
    // Content hangs from the view's top edge at the view's full width, with its pivot at the top,
    // so it grows downwards as rows are added. Its height starts at 0 and comes from the grid's
    // fitting.
    content->SetAnchors({0.f, 1.f}, {1.f, 1.f});
    content->SetPivot({0.5f, 1.f});
    content->SetSizeDelta({0.f, 0.f});
    auto* grid = content->GetGameObject()->AddComponent<GridLayoutGroup>();
    // Three columns fit the 520-wide view: 3 x 150 + 2 x 16 + 20 of padding is 502, and a fourth
    // would need 668. Twelve cards make four rows, 828 high against the view's 290, so there is
    // plenty to scroll.
    grid->SetCellSize({150.f, 190.f});
    grid->SetSpacing({16.f, 16.f});
    grid->SetPadding({10.f, 10.f, 10.f, 10.f});
    grid->SetChildAlignment(TextAlign::UPPER_CENTER);
    grid->SetFitContent(false, true);
    const char* cardIcons[] = {"card_cannon",      "card_triple_shot", "card_barracks",  "card_laser",
                               "card_wall",        "card_mirror_wall", "card_generator", "card_overclock",
                               "card_medic_tower", "card_meteor",      "card_lightning", "card_repair"};
    int index = 0;
    for (const char* name : cardIcons) {
        RectTransform* tile = BuildKit::AddRect(name, content);
        Image* tileFrame = tile->GetGameObject()->AddComponent<Image>();
        tileFrame->SetSprite("card_frame");
        Image* tileIcon =
            Box("Icon", tile, {0.f, 105.f}, {110.f, 110.f})->GetGameObject()->AddComponent<Image>();
        tileIcon->SetSprite(name);
        tileIcon->SetRaycastTarget(false);
        // The last four cards, from card_medic_tower on, are shown desaturated but can still be
        // tapped.
        tileIcon->SetDesaturate(index >= 8);
        Button* tap = tile->GetGameObject()->AddComponent<Button>();
        // A string rather than the bare pointer: the handler keeps its own copy, and the + inside
        // it joins strings.
        const std::string cardName = name;
        tap->onClick.Subscribe(motion, [status, cardName] { status->SetText("Card tapped: " + cardName); });
        ++index;
    }
    scroll->SetContent(content);

    // A vertical list of reward lines in a canvas group whose alpha pulses.
    RectTransform* list = Box("Rewards", half, {280.f, 170.f}, {420.f, 290.f});
    BuildKit::AddPanel(list, Palette::c_Slot, 24.f, 5.f)->SetRaycastTarget(false);
    auto* rows = list->GetGameObject()->AddComponent<VerticalLayoutGroup>();
    // With 32 of padding and two gaps of 10, the three rows share 238 of the 290 height, about 79
    // each when split evenly.
    rows->SetPadding({16.f, 16.f, 16.f, 16.f});
    rows->SetSpacing(10.f);
    rows->SetControlChildSize(true, true);
    // One alpha for the whole list, applied to the panel, rows and texts together. Until this is
    // assigned, pulse is null and Update skips it.
    motion->pulse = list->GetGameObject()->AddComponent<CanvasGroup>();
    const char* lines[] = {"+30 <color=#FFC83D>XP</color>", "+30 league points",
                           "<color=#3D8BFF>Chest</color> x1"};
    for (const char* line : lines) {
        RectTransform* row = BuildKit::AddRect("Reward", list);
        BuildKit::AddPanel(row, Palette::c_Panel, 14.f);
        InnerLabel(row, line, 36.f, TextAlign::MIDDLE_LEFT);
    }
}
