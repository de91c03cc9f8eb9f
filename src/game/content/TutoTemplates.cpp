#include "game/content/TutoTemplates.h"

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/platform/Texts.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/content/BuildKit.h"
#include "game/content/ControlIds.h"
#include "game/content/GameSettings.h"
#include "game/content/MatchContext.h"
#include "game/content/Palette.h"
#include "game/screens/CardPopup.h"
#include "game/screens/PreparationView.h"
#include "game/tutorial/TutoManager.h"
#include "game/tutorial/TutoStep_DragAndDrop.h"
#include "game/tutorial/TutoStep_Upgrade.h"
#include "game/tutorial/TutoView.h"

namespace {
// A lesson under the director, handed what it frames and holds.
template <class T> T* AddLesson(const char* _Name, Transform* _Parent, const TutoContext& _Context) {
    T* lesson = BuildKit::AddObject(_Name, _Parent)->AddComponent<T>();
    lesson->m_Context = _Context;
    return lesson;
}

constexpr float c_Outline = BuildKit::c_PanelOutline;
// The text box's and its OK button's rounded corners.
constexpr float c_CornerRadius = 40.f;
// The frame around a framed area: gold, this thick, canvas units.
constexpr float c_FrameWidth = 10.f;
// The text box: as wide as the screen less a margin; the tutor stands at its left end.
constexpr float c_TextBoxWidth = 1020.f;
constexpr float c_TutorSize = 250.f;
constexpr float c_TextLeftPadding = 250.f;
constexpr Vec2 c_HandSize{150.f, 188.f};
// The fingertip of the hand's art (tuto_hand.svg, 128 x 160, tip at 54, 4 from the top-left).
constexpr Vec2 c_HandPivot{54.f / 128.f, 1.f - 4.f / 160.f};
constexpr Vec2 c_ValidationSize{240.f, 104.f};

TutoMask* BuildTutoMask() {
    RectTransform* root = BuildKit::AddRect(TutoTemplates::c_TutoMask, nullptr);
    root->SetSizeDelta({300.f, 300.f});
    TutoMask* mask = root->GetGameObject()->AddComponent<TutoMask>();
    // The frame: four gold bars just outside the framed area, with the game's dark outline.
    struct Bar {
        const char* name;
        Vec2 anchorMin, anchorMax, position, sizeDelta;
    };
    const float w = c_FrameWidth;
    const Bar bars[] = {
        {"Top", Anchor::c_TopLeft, Anchor::c_TopRight, {0.f, w * 0.5f}, {2.f * w, w}},
        {"Bottom", Anchor::c_BottomLeft, Anchor::c_BottomRight, {0.f, -w * 0.5f}, {2.f * w, w}},
        {"Left", Anchor::c_BottomLeft, Anchor::c_TopLeft, {-w * 0.5f, 0.f}, {w, 0.f}},
        {"Right", Anchor::c_BottomRight, Anchor::c_TopRight, {w * 0.5f, 0.f}, {w, 0.f}},
    };
    for (const Bar& bar : bars) {
        RectTransform* rect = BuildKit::AddRect(bar.name, root);
        rect->SetAnchors(bar.anchorMin, bar.anchorMax);
        rect->SetSizeDelta(bar.sizeDelta);
        rect->SetAnchoredPosition(bar.position);
        Image* image = BuildKit::AddPanel(rect, Palette::c_Gold, 0.f, 0.f);
        mask->m_Images.push_back(image);
    }
    // The framed area itself: invisible, it takes the taps while the button is on.
    RectTransform* area = BuildKit::AddFillingRect("Button", root);
    Image* catcher = BuildKit::AddPanel(area, Color(0.f, 0.f, 0.f, 0.f));
    catcher->SetRaycastTarget(false);
    Button* button = area->GetGameObject()->AddComponent<Button>();
    button->onClick.Subscribe(mask, &TutoMask::OnButtonTap);
    mask->m_Button = button;
    return mask;
}

TutoHandUI* BuildTutoHand() {
    const TutoHandUITuning& tuning = GameSettings::Tutorial().m_Hand;
    RectTransform* root = BuildKit::AddRect(TutoTemplates::c_TutoHandUI, nullptr);
    root->SetPivot(c_HandPivot);
    root->SetSizeDelta(c_HandSize);
    Image* image = root->GetGameObject()->AddComponent<Image>();
    image->SetSprite(tuning.m_NormalSprite);
    image->SetPreserveAspect(true);
    // The hand only shows: the tap goes to what it points at.
    image->SetRaycastTarget(false);
    TutoHandUI* hand = root->GetGameObject()->AddComponent<TutoHandUI>();
    hand->m_Tuning = tuning;
    hand->m_HandImage = image;
    return hand;
}

TutoView* BuildTutoView(const TutoSettings& _Settings) {
    RectTransform* canvas = BuildKit::AddRect("Tuto Canvas", nullptr);
    canvas->GetGameObject()->AddComponent<Canvas>()->SetSortOrder(TutoTemplates::c_CanvasSortOrder);
    RectTransform* root = BuildKit::AddFillingRect("TutoView", canvas);
    GameObject* go = root->GetGameObject();
    // Inactive until it is wired, so that the view's creation step finds everything.
    go->SetActive(false);
    CanvasGroup* group = go->AddComponent<CanvasGroup>();
    TutoView* view = go->AddComponent<TutoView>();
    view->m_Group = group;
    view->m_ViewTuning = _Settings.m_ViewFades;
    view->m_MaskTemplate = Template<TutoMask>(TutoTemplates::c_TutoMask);
    view->m_HandTemplate = Template<TutoHandUI>(TutoTemplates::c_TutoHandUI);
    view->m_CharacterSprites = _Settings.m_CharacterSprites;

    // Drawn in this order: the input filter (invisible, it only catches taps), the dimmed screen
    // around the framed areas, the frames, the text box with the tutor and the validation
    // button; the hands are added last, over everything.
    RectTransform* filter = BuildKit::AddFillingRect("InputFilter", root);
    BuildKit::AddPanel(filter, Color(0.f, 0.f, 0.f, 0.f));
    view->m_InputFilter = filter->GetGameObject();
    view->m_DimContainer = BuildKit::AddFillingRect("Dim", root);
    view->m_DimColor = Color(Palette::c_Outline.r, Palette::c_Outline.g, Palette::c_Outline.b, 0.6f);
    view->m_MaskContainer = BuildKit::AddFillingRect("Masks", root);

    RectTransform* box =
        BuildKit::AddRect("TextBox", root, Anchor::c_Bottom, {0.f, 960.f}, {c_TextBoxWidth, 300.f});
    Image* boxImage = BuildKit::AddPanel(box, Palette::c_Panel, c_CornerRadius, c_Outline);
    boxImage->SetRaycastTarget(false);
    view->m_TutoTextContainer = box;
    RectTransform* textRect = BuildKit::AddFillingRect("Text", box, {-c_TextLeftPadding - 40.f, -60.f});
    textRect->SetAnchoredPosition({c_TextLeftPadding * 0.5f - 10.f, 0.f});
    Text* text = BuildKit::AddLabel(textRect, "", 46.f, TextAlign::MIDDLE_LEFT);
    // A line that runs longer in another language shrinks rather than leave the box.
    text->SetMinFontSize(34.f);
    text->SetWrap(true);
    view->m_TutoText = text;
    RectTransform* tutor = BuildKit::AddRect("Tutor", box, Anchor::c_Left, {c_TutorSize * 0.5f, 30.f},
                                             {c_TutorSize, c_TutorSize});
    Image* tutorImage = tutor->GetGameObject()->AddComponent<Image>();
    tutorImage->SetSprite(_Settings.m_CharacterSprites.front());
    tutorImage->SetPreserveAspect(true);
    tutorImage->SetRaycastTarget(false);
    view->m_CharacterImage = tutorImage;

    // OK sits on the box's lower edge, at its right end.
    RectTransform* ok = BuildKit::AddRect("ValidationButton", box, Anchor::c_BottomRight,
                                          {-c_ValidationSize.x * 0.5f - 40.f, 0.f}, c_ValidationSize);
    BuildKit::AddPanel(ok, Palette::c_Gold, c_CornerRadius, c_Outline);
    Button* okButton = ok->GetGameObject()->AddComponent<Button>();
    okButton->SetAutomationId(ControlIds::c_TutorOk);
    // Enter only: Esc in a match is the pause button's, which stays above the lesson.
    okButton->BindKey(KeyCode::RETURN);
    // A longer word than OK shrinks rather than leave the button.
    BuildKit::AddLabel(BuildKit::AddFillingRect("Label", ok), Texts::Get("tutorial.ok"), 54.f)
        ->SetMinFontSize(38.f);
    okButton->onClick.Subscribe(view, &TutoView::OnValidationButton);
    view->m_ValidationButton = ok->GetGameObject();

    go->SetActive(true);
    return view;
}
} // namespace

void RegisterTutoTemplates() {
    TemplateLibrary::Register(TutoTemplates::c_TutoMask, [] { return BuildTutoMask(); });
    TemplateLibrary::Register(TutoTemplates::c_TutoHandUI, [] { return BuildTutoHand(); });
}

void BuildTutorial(const MatchContext& _Context, PreparationView* _Preparation) {
    const TutoSettings& settings = GameSettings::Tutorial();
    TutoView* view = BuildTutoView(settings);
    TutoContext lessons;
    lessons.m_Game = _Context.m_Game;
    lessons.m_Cards = _Context.m_Cards;
    lessons.m_Input = _Context.m_Input;
    lessons.m_Grids = _Context.m_Grids;
    lessons.m_Board = _Context.m_Board;
    lessons.m_Preparation = _Preparation;
    // Built with the preparation screens, which hand back only the screen itself.
    lessons.m_CardPopup = CardPopup::Instance();
    lessons.m_View = view;

    GameObject* go = BuildKit::AddObject("TutoManager", nullptr);
    // The director and its lessons are handed their parts before they wake.
    go->SetActive(false);
    auto* dragAndDrop = AddLesson<TutoStep_DragAndDrop>("TutoStep_DragAndDrop", go->GetTransform(), lessons);
    dragAndDrop->m_Tuning = settings.m_DragAndDrop;
    dragAndDrop->m_SaveKey = GameSettings::Match().m_PlacementLessonSaveKey;
    auto* upgrade = AddLesson<TutoStep_Upgrade>("TutoStep_Upgrade", go->GetTransform(), lessons);
    upgrade->m_Tuning = settings.m_Upgrade;
    upgrade->m_SaveKey = settings.m_Upgrade.m_SaveKey;
    TutoManager* manager = go->AddComponent<TutoManager>();
    manager->m_Game = _Context.m_Game;
    manager->m_Popups = _Context.m_Popups;
    manager->m_Cards = _Context.m_Cards;
    manager->m_DragAndDrop = dragAndDrop;
    manager->m_Upgrade = upgrade;
    go->SetActive(true);
}
