#include "game/content/ScreenTemplates.h"

#include <array>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/platform/Texts.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TableText.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "game/cards/CardManager.h"
#include "game/content/BuildKit.h"
#include "game/content/ControlIds.h"
#include "game/content/GameSettings.h"
#include "game/content/LeagueTemplates.h"
#include "game/content/MatchContext.h"
#include "game/content/Palette.h"
#include "game/core/Constants.h"
#include "game/core/FocusPause.h"
#include "game/core/SaveManager.h"
#include "game/progression/LeagueManager.h"
#include "game/progression/PlayerManager.h"
#include "game/screens/CardPopup.h"
#include "game/screens/CardSlotUI.h"
#include "game/screens/CardStatUI.h"
#include "game/screens/CardTierUI.h"
#include "game/screens/CardUI.h"
#include "game/screens/DesktopKeys.h"
#include "game/screens/MatchPauseButton.h"
#include "game/screens/PanelButtonUI.h"
#include "game/screens/PanelButtonUI_Selection.h"
#include "game/screens/PanelUI_Combat.h"
#include "game/screens/PanelUI_League.h"
#include "game/screens/PanelUI_Upgrade.h"
#include "game/screens/PauseView.h"
#include "game/screens/PlayerHeaderView.h"
#include "game/screens/PreparationView.h"
#include "game/screens/SettingsPopup.h"

namespace {
// The screen at the 1080 x 1920 reference, canvas units, y up: the header over the top, the tab
// bar over the bottom, the panel between them.
constexpr float c_HeaderHeight = 190.f;
constexpr float c_TabBarHeight = 236.f;
// The space between the panel and the header or the tab bar.
constexpr float c_PanelGap = 10.f;
// The tab bar's back reaches this far below the screen, out of sight with its lower corners.
constexpr float c_BarBelowScreen = 60.f;
constexpr float c_Outline = BuildKit::c_PanelOutline;
// Rounded corners: the screen's panels and tabs, the popups (and a card standing alone on a
// panel), the buttons.
constexpr float c_PanelRadius = 40.f;
constexpr float c_TabCornerRadius = c_PanelRadius;
constexpr float c_PopupRadius = 48.f;
constexpr float c_ButtonRadius = 36.f;
// The screen's panels keep this far from its sides.
constexpr float c_PanelMargin = 24.f;
// How far a bar's fill sits inside its dark track.
constexpr float c_BarInset = 6.f;

// The card views' sizes: a collection card and a deck slot. A deck slot is narrow (six to the
// screen's width), so its card has a layout of its own: no name, a short level caption, and its
// level and shards in the largest size its width holds.
constexpr Vec2 c_CardCell{232.f, 300.f};
constexpr Vec2 c_SlotSize{160.f, 240.f};
constexpr float c_CardNameFontSize = 30.f;
constexpr float c_CardNameMinFontSize = 22.f;
constexpr float c_DeckLevelFontSize = 40.f;
constexpr float c_DeckShardFontSize = 38.f;
constexpr float c_DeckTextMinFontSize = 30.f;
// The cost badge stands inside the card's top-left corner, this far in from both edges.
constexpr float c_CostBadgeInset = 8.f;
constexpr float c_CardCostBadge = 64.f;
constexpr float c_DeckCostBadge = 56.f;

// Card frames by type, in CardType order: attack orange-red, defence steel blue, support green,
// attack spell purple, spell gold.
constexpr Color c_AttackFrame = Color::FromHex(0xFF7A45);
constexpr Color c_DefenseFrame = Color::FromHex(0x7D9BC4);
constexpr Color c_UtilFrame = Color::FromHex(0x57D46A);
constexpr Color c_SpellAttackFrame = Color::FromHex(0xB77BFF);
constexpr Color c_SpellFrame = Palette::c_Gold;
constexpr Color c_LockedFrame = Color::FromHex(0x6B7390);

constexpr Color c_Dim{0.f, 0.f, 0.f, 0.62f};
// A deck slot the card being equipped can go to: a light gold veil inside its gold ring.
constexpr Color c_EquipSlotTint{1.f, 0.8f, 0.25f, 0.14f};
constexpr Color c_TabSelected = Palette::c_Player;
constexpr Color c_TabUnselected = Palette::c_Slot;
constexpr Color c_TabLocked = Color::FromHex(0x262E4C);

// A bar's background with a fill inside it, filled from the left.
Image* AddBar(RectTransform* _Rect, const Color& _FillColor, float _Radius) {
    BuildKit::AddBackdrop(_Rect, Palette::c_Outline, _Radius, 0.f);
    Image* fill =
        BuildKit::AddBackdrop(BuildKit::AddFillingRect("Fill", _Rect, {-2.f * c_BarInset, -2.f * c_BarInset}),
                              _FillColor, _Radius - c_BarInset, 0.f);
    fill->SetType(ImageType::FILLED);
    fill->SetFillMethod(FillMethod::HORIZONTAL);
    fill->SetFillOrigin(FillOrigin::LEFT);
    fill->SetFillAmount(0.f);
    return fill;
}

// A rounded button with its word on it; the panel takes the presses.
Button* AddTextButton(RectTransform* _Rect, const std::string& _Word, const Color& _Color, float _FontSize) {
    BuildKit::AddPanel(_Rect, _Color, c_ButtonRadius, c_Outline);
    Button* button = _Rect->GetGameObject()->AddComponent<Button>();
    BuildKit::AddBoldLabel(BuildKit::AddFillingRect("Label", _Rect), _Word, _FontSize);
    return button;
}

// A label of the tables may shrink to this share of its size where a language's words run longer
// than English (German's do), before it is cut.
constexpr float c_ShrinkShare = 0.7f;

Text* Shrinking(Text* _Label) {
    _Label->SetMinFontSize(_Label->GetFontSize() * c_ShrinkShare);
    return _Label;
}

// A label that speaks the player's language: _Source makes its text, now and after every change.
Text* Said(Text* _Label, TableText::Source _Source) {
    TableText::Bind(Shrinking(_Label), std::move(_Source));
    return _Label;
}

// A button whose word follows the language.
Button* AddTextButton(RectTransform* _Rect, TableText::Source _Word, const Color& _Color, float _FontSize) {
    BuildKit::AddPanel(_Rect, _Color, c_ButtonRadius, c_Outline);
    Button* button = _Rect->GetGameObject()->AddComponent<Button>();
    // The word keeps clear of the rounded ends.
    Said(BuildKit::AddBoldLabel(BuildKit::AddFillingRect("Label", _Rect, {-c_ButtonRadius, 0.f}), "",
                                _FontSize),
         std::move(_Word));
    return button;
}

// A popup's dimmed screen, which keeps presses from what is under it, and its centred panel.
RectTransform* AddPopupFrame(Transform* _Root, Vec2 _Size) {
    RectTransform* dim = BuildKit::AddFillingRect("Dim", _Root);
    BuildKit::AddPanel(dim, c_Dim);
    RectTransform* panel = BuildKit::AddRect("Panel", _Root, Anchor::c_Centre, {0.f, 0.f}, _Size);
    BuildKit::AddBackdrop(BuildKit::AddRect("Shadow", panel, Anchor::c_Centre, {10.f, -14.f}, _Size),
                          Palette::c_Shadow, c_PopupRadius, 0.f);
    BuildKit::AddPanel(panel, Palette::c_Panel, c_PopupRadius, c_Outline);
    return panel;
}

// The cost badge in a corner: the energy icon with the number over it.
void AddCostBadge(RectTransform* _Parent, Vec2 _Anchor, Vec2 _Position, float _Size, Ref<Image>& _Icon,
                  Ref<Text>& _Cost, GameObject** _Container = nullptr) {
    RectTransform* badge = BuildKit::AddRect("Cost", _Parent, _Anchor, _Position, {_Size, _Size});
    _Icon = BuildKit::AddIcon(badge, "icon_energy");
    _Cost = BuildKit::AddBoldLabel(BuildKit::AddFillingRect("Count", badge), "0", _Size * 0.56f);
    if (_Container) *_Container = badge->GetGameObject();
}

constexpr std::array<Color, 5> c_FrameColors{c_AttackFrame, c_DefenseFrame, c_UtilFrame, c_SpellAttackFrame,
                                             c_SpellFrame};

void SetFrameColors(CardUI* _Card) {
    _Card->m_FrameColors = c_FrameColors;
    _Card->m_LockedFrameColor = c_LockedFrame;
}

// A rect spanning fractions of its parent, from its bottom-left corner.
RectTransform* AddAnchoredRect(const std::string& _Name, Transform* _Parent, Vec2 _Min, Vec2 _Max) {
    RectTransform* rect = BuildKit::AddRect(_Name, _Parent);
    rect->SetAnchors(_Min, _Max);
    rect->SetSizeDelta({0.f, 0.f});
    return rect;
}

// What the two card views share: the root that takes the tap, its containers, the lock and the
// cost badge inside the top-left corner. The frame is the caller's: the root's first image.
CardUI* AddCardUIParts(RectTransform* _Root, Image* _Frame, float _BadgeSize, float _UnlockFontSize) {
    CardUI* card = _Root->GetGameObject()->AddComponent<CardUI>();
    SetFrameColors(card);
    card->m_Frame = _Frame;
    Button* tap = _Root->GetGameObject()->AddComponent<Button>();
    tap->onClick.Subscribe(card, &CardUI::OnButtonTap);

    RectTransform* unlocked = BuildKit::AddFillingRect("Unlocked", _Root);
    card->m_UnlockedContainer = unlocked->GetGameObject();
    RectTransform* locked = BuildKit::AddFillingRect("Locked", _Root);
    card->m_LockedContainer = locked->GetGameObject();
    BuildKit::AddIcon(BuildKit::AddRect("Lock", locked, {0.5f, 0.62f}, {0.f, 0.f}, {80.f, 92.f}),
                      "icon_lock");
    card->m_UnlockText = BuildKit::AddBoldLabel(
        AddAnchoredRect("UnlockText", locked, {0.04f, 0.04f}, {0.96f, 0.3f}), "", _UnlockFontSize);
    card->m_UnlockText.Get()->SetMinFontSize(_UnlockFontSize * 0.75f);
    locked->GetGameObject()->SetActive(false);

    GameObject* costBadge = nullptr;
    const float centre = c_CostBadgeInset + _BadgeSize / 2.f;
    AddCostBadge(_Root, Anchor::c_TopLeft, {centre, -centre}, _BadgeSize, card->m_EnergyIcon,
                 card->m_EnergyText, &costBadge);
    card->m_EnergyContainer = costBadge;
    return card;
}

// A collection card: the card frame's art window holds the icon with the name along its foot;
// the level on the frame's band, the shard bar under it.
CardUI* BuildCardUI() {
    RectTransform* root = BuildKit::AddRect("CardUI", nullptr);
    root->FillParent();
    // The frame takes the tap for the whole card.
    Image* frame = root->GetGameObject()->AddComponent<Image>();
    frame->SetSprite("card_frame");
    RectTransform* icon = AddAnchoredRect("Icon", root, {0.18f, 0.45f}, {0.82f, 0.9f});
    Image* art = BuildKit::AddIcon(icon, "");
    // As wide as the frame's body (which stands a little left of the sprite's centre, its shadow
    // on the right), so that the longest names stay large.
    RectTransform* name = AddAnchoredRect("Name", root, {0.03f, 0.335f}, {0.93f, 0.45f});
    Text* nameText = BuildKit::AddBoldLabel(name, "", c_CardNameFontSize);
    nameText->SetMinFontSize(c_CardNameMinFontSize);

    CardUI* card = AddCardUIParts(root, frame, c_CardCostBadge, 25.f);
    card->m_Icon = art;
    card->m_NameText = nameText;
    Transform* unlocked = card->m_UnlockedContainer.Get()->GetTransform();
    RectTransform* level = AddAnchoredRect("Level", unlocked, {0.08f, 0.17f}, {0.92f, 0.31f});
    card->m_LevelContainer = level->GetGameObject();
    card->m_LevelText = Shrinking(BuildKit::AddBoldLabel(level, "", 30.f));
    RectTransform* shards = AddAnchoredRect("Shards", unlocked, {0.1f, 0.03f}, {0.9f, 0.15f});
    card->m_ShardFill = AddBar(shards, Palette::c_Shard, 16.f);
    card->m_ShardText = BuildKit::AddBoldLabel(BuildKit::AddFillingRect("Count", shards), "0/2", 26.f);
    card->m_ShardFillColor = Palette::c_Shard;
    card->m_ShardCompleteColor = Palette::c_Energy;
    return card;
}

// A deck slot's card, drawn by code to its own proportions: the type-tinted body, the art's dark
// window over the top, then "Lvl N" and the shard bar, both as large as the width holds.
constexpr float c_DeckCardRadius = 20.f;
constexpr float c_DeckCardPadding = 10.f;
constexpr float c_DeckShardBarHeight = 44.f;
constexpr float c_DeckLevelHeight = 42.f;

CardUI* BuildDeckCardUI() {
    RectTransform* root = BuildKit::AddRect("DeckCardUI", nullptr);
    root->FillParent();
    Image* frame = BuildKit::AddPanel(root, Color::white(), c_DeckCardRadius, c_Outline);
    const float levelBottom = c_DeckCardPadding + c_DeckShardBarHeight + 4.f;
    const float windowBottom = levelBottom + c_DeckLevelHeight + 2.f;
    RectTransform* window = BuildKit::AddSpanRect("Window", root,
                                                  {.left = c_DeckCardPadding,
                                                   .bottom = windowBottom,
                                                   .right = c_DeckCardPadding,
                                                   .top = c_DeckCardPadding});
    BuildKit::AddBackdrop(window, Color{0.06f, 0.08f, 0.13f, 0.78f}, 14.f, 4.f);
    Image* art = BuildKit::AddIcon(BuildKit::AddFillingRect("Icon", window, {-16.f, -16.f}), "");

    CardUI* card = AddCardUIParts(root, frame, c_DeckCostBadge, 24.f);
    card->m_Icon = art;
    card->m_ShortLevel = true;
    Transform* unlocked = card->m_UnlockedContainer.Get()->GetTransform();
    RectTransform* level = BuildKit::AddSpanRect("Level", unlocked,
                                                 {.anchorMax = Anchor::c_BottomRight,
                                                  .left = 4.f,
                                                  .bottom = levelBottom,
                                                  .right = 4.f,
                                                  .top = -(levelBottom + c_DeckLevelHeight)});
    card->m_LevelContainer = level->GetGameObject();
    card->m_LevelText = BuildKit::AddBoldLabel(level, "", c_DeckLevelFontSize);
    card->m_LevelText.Get()->SetMinFontSize(c_DeckTextMinFontSize);
    RectTransform* shards = BuildKit::AddSpanRect("Shards", unlocked,
                                                  {.anchorMax = Anchor::c_BottomRight,
                                                   .left = c_DeckCardPadding,
                                                   .bottom = c_DeckCardPadding,
                                                   .right = c_DeckCardPadding,
                                                   .top = -(c_DeckCardPadding + c_DeckShardBarHeight)});
    card->m_ShardFill = AddBar(shards, Palette::c_Shard, 16.f);
    card->m_ShardText =
        BuildKit::AddBoldLabel(BuildKit::AddFillingRect("Count", shards), "0/2", c_DeckShardFontSize);
    card->m_ShardText.Get()->SetMinFontSize(c_DeckTextMinFontSize);
    card->m_ShardFillColor = Palette::c_Shard;
    card->m_ShardCompleteColor = Palette::c_Energy;
    return card;
}

CardSlotUI* BuildCardSlotUI() {
    RectTransform* root = BuildKit::AddRect("CardSlotUI", nullptr);
    root->SetSizeDelta(c_SlotSize);
    CardSlotUI* slot = root->GetGameObject()->AddComponent<CardSlotUI>();
    slot->m_CardUITemplate = Template<CardUI>(ScreenTemplates::c_DeckCardUI);
    // The empty place: a dark rounded well the card view covers.
    BuildKit::AddBackdrop(root, Palette::c_Board, 22.f, c_Outline);
    slot->m_Container = BuildKit::AddFillingRect("Container", root);
    // While the player chooses a slot, the whole slot is the button: ringed in gold, its word on
    // a tab over the card's foot.
    RectTransform* equip = BuildKit::AddFillingRect("Equip", root, {8.f, 8.f});
    Image* ring = BuildKit::AddPanel(equip, c_EquipSlotTint, 26.f, c_Outline);
    ring->SetOutline(c_Outline, Palette::c_Gold);
    Button* button = equip->GetGameObject()->AddComponent<Button>();
    RectTransform* word = BuildKit::AddRect("Word", equip, Anchor::c_Bottom, {0.f, 10.f}, {144.f, 64.f});
    BuildKit::AddBackdrop(word, Palette::c_Energy, 32.f, c_Outline);
    Said(BuildKit::AddBoldLabel(BuildKit::AddFillingRect("Label", word), "", 34.f),
         [] { return Texts::Get("collection.slot.equip"); });
    button->onClick.Subscribe(slot, &CardSlotUI::OnEquipButton);
    slot->m_EquipButton = button;
    return slot;
}

// A tier of the collection: its name over its cards, four to a row.
constexpr float c_TierWidth = 1000.f;
constexpr int c_TierColumns = 4;

CardTierUI* BuildCardTierUI() {
    RectTransform* root = BuildKit::AddRect("CardTierUI", nullptr);
    root->SetSizeDelta({c_TierWidth, 100.f});
    auto* column = root->GetGameObject()->AddComponent<VerticalLayoutGroup>();
    column->SetSpacing(14.f);
    column->SetChildAlignment(TextAlign::UPPER_CENTER);
    column->SetFitContent(false, true);
    CardTierUI* tier = root->GetGameObject()->AddComponent<CardTierUI>();
    tier->m_CardUITemplate = Template<CardUI>(ScreenTemplates::c_CardUI);
    RectTransform* header = BuildKit::AddRect("Header", root);
    header->SetSizeDelta({c_TierWidth, 70.f});
    tier->m_HeaderText = Shrinking(BuildKit::AddBoldLabel(header, "", 46.f, TextAlign::MIDDLE_LEFT));
    RectTransform* grid = BuildKit::AddRect("Cards", root);
    grid->SetSizeDelta({c_TierWidth, 0.f});
    auto* cells = grid->GetGameObject()->AddComponent<GridLayoutGroup>();
    cells->SetCellSize(c_CardCell);
    cells->SetSpacing({18.f, 22.f});
    cells->SetConstraint(GridLayoutGroup::Constraint::FIXED_COLUMN_COUNT, c_TierColumns);
    cells->SetChildAlignment(TextAlign::UPPER_CENTER);
    cells->SetFitContent(false, true);
    tier->m_Container = grid;
    return tier;
}

// A stat's row in the card popup: the icon, the name on the left, the value on the right.
constexpr float c_StatFontSize = 36.f;

CardStatUI* BuildCardStatUI() {
    RectTransform* root = BuildKit::AddRect("CardStatUI", nullptr);
    root->SetSizeDelta({760.f, 84.f});
    BuildKit::AddBackdrop(root, Palette::c_Board, 24.f, 0.f);
    CardStatUI* stat = root->GetGameObject()->AddComponent<CardStatUI>();
    stat->m_Icon =
        BuildKit::AddIcon(BuildKit::AddRect("Icon", root, Anchor::c_Left, {52.f, 0.f}, {60.f, 60.f}), "");
    stat->m_NameText = BuildKit::AddBoldLabel(
        BuildKit::AddSpanRect("Name", root, {.anchorMax = Anchor::c_Top, .left = 100.f}), "", c_StatFontSize,
        TextAlign::MIDDLE_LEFT);
    Text* value = BuildKit::AddBoldLabel(
        BuildKit::AddSpanRect("Value", root, {.anchorMin = {0.45f, 0.f}, .right = 28.f}), "", c_StatFontSize,
        TextAlign::MIDDLE_RIGHT);
    // The value is the card's own display text, which colours the next level's gain.
    value->SetRichText(true);
    stat->m_ValueText = value;
    return stat;
}

// The header: the level badge on the left, then the caption over the XP bar, in the header's
// own font size.
constexpr float c_HeaderTextLeft = 226.f;
constexpr float c_HeaderFontSize = 40.f;

// The level and the XP count are the player manager's to write: nothing is shown before.
void BuildPlayerHeader(Transform* _Canvas, const ScreensSettings& _Settings) {
    PlayerHeaderView* view =
        BuildKit::AddView<PlayerHeaderView>("PlayerHeaderView", _Canvas, _Settings.m_PlayerHeaderViewFades);
    Transform* root = view->GetTransform();
    RectTransform* bar = BuildKit::AddSpanRect("Header", root,
                                               {.anchorMin = Anchor::c_TopLeft,
                                                .left = -c_Outline,
                                                .bottom = -c_HeaderHeight,
                                                .right = -c_Outline,
                                                .top = -c_Outline});
    BuildKit::AddBackdrop(bar, Palette::c_Panel, c_PanelRadius, c_Outline);

    RectTransform* badge =
        BuildKit::AddRect("LevelBadge", bar, Anchor::c_Left, {120.f, -4.f}, {150.f, 164.f});
    BuildKit::AddIcon(badge, "icon_level_badge");
    view->m_Tuning = _Settings.m_PlayerHeaderView;
    SettleAnimUI* pop = badge->GetGameObject()->AddComponent<SettleAnimUI>();
    pop->m_TargetTr = badge;
    view->m_LevelUpPop = pop;
    view->m_LevelText = BuildKit::AddBoldLabel(
        BuildKit::AddRect("Level", badge, Anchor::c_Centre, {0.f, 6.f}, {140.f, 90.f}), "", 72.f);

    Said(BuildKit::AddBoldLabel(
             BuildKit::AddSpanRect(
                 "Caption", bar,
                 {.anchorMin = Anchor::c_Left, .left = c_HeaderTextLeft, .right = 40.f, .top = 16.f}),
             "", c_HeaderFontSize, TextAlign::MIDDLE_LEFT),
         [] { return Texts::Get("header.level"); });
    RectTransform* xp = BuildKit::AddSpanRect(
        "XPBar", bar,
        {.anchorMax = Anchor::c_Right, .left = c_HeaderTextLeft, .bottom = 26.f, .right = 48.f, .top = 6.f});
    view->m_Fill = AddBar(xp, Palette::c_Gold, 28.f);
    BuildKit::AddIcon(BuildKit::AddRect("Star", xp, Anchor::c_Left, {4.f, 0.f}, {84.f, 84.f}), "icon_star");
    view->m_ProgressText =
        BuildKit::AddBoldLabel(BuildKit::AddFillingRect("Progress", xp), "", c_HeaderFontSize);
    BuildKit::WakeView(view);
}

// COMBAT, the home screen, from the panel's top down: the league card, the pseudonym's caption
// over its field with the settings button beside it, the deck card, PLAY, and the next unlock
// under it. Each block spans the panel's width less the margin, at its own top and height. The
// field and PLAY stay where they always were, 62 % and 30 % up the panel, the places that
// recorded runs and scripted taps (`--tap 10:270,616`) press.
constexpr float c_LeagueTop = 16.f;
constexpr float c_LeagueHeight = 398.f;
constexpr Vec2 c_PseudoAnchor{0.5f, 0.62f};
constexpr Vec2 c_PseudoSize{760.f, 130.f};
constexpr float c_FieldPadding = 30.f;
// A long name (16 characters) is drawn smaller, down to this size, rather than cut.
constexpr float c_PseudoMinFontSize = 36.f;
// The caption stands this far over the field, clear of the frame the name lesson draws round it.
constexpr float c_NameCaptionLift = 20.f;
constexpr float c_NameCaptionHeight = 44.f;
constexpr float c_GearSize = 120.f;
constexpr float c_GearGap = 16.f;
constexpr float c_DeckTop = 641.f;
constexpr float c_DeckHeight = 265.f;
constexpr Vec2 c_PlayAnchor{0.5f, 0.3f};
constexpr Vec2 c_PlaySize{660.f, 220.f};
constexpr float c_UnlockBottom = 56.f;
constexpr float c_UnlockHeight = 200.f;
// Inside the blocks: the space kept from a block's edges, the league icon, the deck's cards,
// the next unlock's card.
constexpr float c_BlockPadding = 26.f;
constexpr float c_DeckPadding = 16.f;
constexpr float c_LeagueIconSize = 220.f;
constexpr float c_LeagueStandingHeight = 300.f;
constexpr float c_LeagueRewardHeight = 76.f;
constexpr float c_LeagueTextLeft = c_LeagueIconSize + 2.f * c_BlockPadding;
constexpr float c_BlockTitleHeight = 50.f;
constexpr float c_LeagueLineHeight = 76.f;
// The league's name takes the top line up to this share of the card's width, the rank the rest.
constexpr float c_LeagueNameShare = 0.6f;
constexpr float c_LeagueRankGap = 16.f;
constexpr Vec2 c_HomeCardSize{140.f, 160.f};
constexpr float c_HomeCardSpacing = 14.f;
constexpr float c_HomeCostSize = 52.f;
constexpr Vec2 c_UnlockCardSize{110.f, 150.f};
constexpr float c_HomeTitleFont = 44.f;
constexpr float c_HomeLineFont = 36.f;

// A block as wide as the panel less its margins, _Top under the panel's top, _Height tall.
Span TopBlock(float _Top, float _Height, float _Side = c_PanelMargin) {
    return {.anchorMin = Anchor::c_TopLeft,
            .left = _Side,
            .bottom = -(_Top + _Height),
            .right = _Side,
            .top = _Top};
}

// A card of the deck row: a dark well, and over it the card (hidden while the slot is empty):
// the tinted frame, the art in its window, the cost badge in the corner, the level at the foot.
HomeDeckCardUI BuildHomeDeckCard(Transform* _Row, int _Index) {
    RectTransform* slot = BuildKit::AddRect("Card" + std::to_string(_Index), _Row);
    slot->SetSizeDelta(c_HomeCardSize);
    BuildKit::AddBackdrop(slot, Palette::c_Board, 22.f, c_Outline);
    HomeDeckCardUI view;
    RectTransform* card = BuildKit::AddFillingRect("Card", slot);
    view.m_Card = card->GetGameObject();
    Image* frame = card->GetGameObject()->AddComponent<Image>();
    frame->SetSprite("card_frame");
    frame->SetRaycastTarget(false);
    view.m_Frame = frame;
    RectTransform* icon = BuildKit::AddRect("Icon", card);
    icon->SetAnchors({0.14f, 0.33f}, {0.86f, 0.9f});
    icon->SetSizeDelta({0.f, 0.f});
    view.m_Icon = BuildKit::AddIcon(icon, "");
    RectTransform* level = BuildKit::AddRect("Level", card);
    level->SetAnchors({0.06f, 0.05f}, {0.94f, 0.3f});
    level->SetSizeDelta({0.f, 0.f});
    view.m_Level = Shrinking(BuildKit::AddBoldLabel(level, "", c_HomeLineFont));
    Ref<Image> energy;
    AddCostBadge(card, Anchor::c_TopLeft, {20.f, -20.f}, c_HomeCostSize, energy, view.m_Cost);
    return view;
}

void BuildHomeLeague(RectTransform* _Root, PanelUI_Combat* _Panel) {
    RectTransform* block = BuildKit::AddSpanRect("League", _Root, TopBlock(c_LeagueTop, c_LeagueHeight));
    BuildKit::AddBackdrop(block, Palette::c_Panel, c_PanelRadius, c_Outline);
    Text* empty =
        Shrinking(BuildKit::AddBoldLabel(BuildKit::AddFillingRect("Empty", block), "", c_HomeTitleFont));
    empty->SetColor(Palette::c_Muted);
    _Panel->m_LeagueEmptyText = empty;

    RectTransform* container = BuildKit::AddFillingRect("Standing", block);
    _Panel->m_LeagueContainer = container->GetGameObject();
    // What a win here gives, on a strip of its own along the card's foot.
    RectTransform* reward = BuildKit::AddSpanRect("Reward", container,
                                                  {.anchorMax = Anchor::c_BottomRight,
                                                   .left = c_BlockPadding,
                                                   .bottom = c_BlockPadding,
                                                   .right = c_BlockPadding,
                                                   .top = -(c_BlockPadding + c_LeagueRewardHeight)});
    BuildKit::AddBackdrop(reward, Palette::c_Board, c_LeagueRewardHeight * 0.5f, 0.f);
    _Panel->m_LeagueReward = Shrinking(BuildKit::AddBoldLabel(reward, "", c_HomeLineFont));
    // The standing over it: the icon on the left, the name and rank, the points bar, the goal.
    RectTransform* league =
        BuildKit::AddSpanRect("Standing", container, TopBlock(0.f, c_LeagueStandingHeight, 0.f));
    _Panel->m_LeagueIcon = BuildKit::AddIcon(
        BuildKit::AddRect("Icon", league, Anchor::c_Left, {c_BlockPadding + c_LeagueIconSize * 0.5f, 0.f},
                          {c_LeagueIconSize, c_LeagueIconSize}),
        "");
    // The name on the left of the top line, the rank on its right, each in its own part of the
    // line so that a long one shrinks before it runs into the other.
    Span top{.anchorMin = Anchor::c_TopLeft,
             .anchorMax = {c_LeagueNameShare, 1.f},
             .left = c_LeagueTextLeft,
             .bottom = -(c_BlockPadding + c_LeagueLineHeight),
             .top = c_BlockPadding};
    _Panel->m_LeagueName = Shrinking(
        BuildKit::AddBoldLabel(BuildKit::AddSpanRect("Name", league, top), "", 60.f, TextAlign::MIDDLE_LEFT));
    top.anchorMin.x = c_LeagueNameShare;
    top.anchorMax.x = 1.f;
    top.left = c_LeagueRankGap;
    top.right = c_BlockPadding;
    Text* rank = Shrinking(BuildKit::AddBoldLabel(BuildKit::AddSpanRect("Rank", league, top), "",
                                                  c_HomeLineFont, TextAlign::MIDDLE_RIGHT));
    rank->SetColor(Palette::c_Muted);
    _Panel->m_LeagueRank = rank;
    RectTransform* bar = BuildKit::AddSpanRect("Points", league,
                                               {.anchorMin = Anchor::c_Left,
                                                .anchorMax = Anchor::c_Right,
                                                .left = c_LeagueTextLeft + 30.f,
                                                .bottom = -42.f,
                                                .right = c_BlockPadding,
                                                .top = -30.f});
    _Panel->m_LeagueFill = AddBar(bar, Palette::c_Gold, 30.f);
    BuildKit::AddIcon(BuildKit::AddRect("Icon", bar, Anchor::c_Left, {0.f, 0.f}, {84.f, 84.f}),
                      "icon_league_point");
    _Panel->m_LeaguePoints =
        BuildKit::AddBoldLabel(BuildKit::AddFillingRect("Count", bar), "", c_HomeLineFont);
    Text* goal =
        BuildKit::AddBoldLabel(BuildKit::AddSpanRect("Goal", league,
                                                     {.anchorMax = Anchor::c_BottomRight,
                                                      .left = c_LeagueTextLeft,
                                                      .bottom = c_BlockPadding,
                                                      .right = c_BlockPadding,
                                                      .top = -(c_BlockPadding + c_LeagueLineHeight)}),
                               "", c_HomeLineFont, TextAlign::MIDDLE_LEFT);
    Shrinking(goal)->SetColor(Palette::c_Gold);
    _Panel->m_LeagueGoal = goal;
}

void BuildHomeDeck(RectTransform* _Root, PanelUI_Combat* _Panel) {
    RectTransform* block = BuildKit::AddSpanRect("Deck", _Root, TopBlock(c_DeckTop, c_DeckHeight));
    // The whole block takes the tap that opens UPGRADE.
    BuildKit::AddPanel(block, Palette::c_Panel, c_PanelRadius, c_Outline);
    block->GetGameObject()->AddComponent<Button>()->onClick.Subscribe(_Panel, &PanelUI_Combat::OnDeckButton);
    // The title on the left half of the top line, the hint on the right half.
    Span title{.anchorMin = Anchor::c_TopLeft,
               .anchorMax = {0.5f, 1.f},
               .left = c_BlockPadding + 10.f,
               .bottom = -(c_DeckPadding + c_BlockTitleHeight),
               .top = c_DeckPadding};
    Said(BuildKit::AddBoldLabel(BuildKit::AddSpanRect("Title", block, title), "", c_HomeTitleFont,
                                TextAlign::MIDDLE_LEFT),
         [] { return Texts::Get("home.deck.title"); });
    title.anchorMin.x = 0.5f;
    title.anchorMax.x = 1.f;
    title.left = 10.f;
    title.right = c_BlockPadding + 10.f;
    Text* hint = Said(BuildKit::AddBoldLabel(BuildKit::AddSpanRect("Hint", block, title), "", c_HomeLineFont,
                                             TextAlign::MIDDLE_RIGHT),
                      [] { return Texts::Get("home.deck.hint"); });
    hint->SetColor(Palette::c_Muted);
    RectTransform* row = BuildKit::AddSpanRect("Cards", block,
                                               {.left = c_BlockPadding,
                                                .bottom = c_DeckPadding,
                                                .right = c_BlockPadding,
                                                .top = c_DeckPadding + c_BlockTitleHeight});
    auto* layout = row->GetGameObject()->AddComponent<HorizontalLayoutGroup>();
    layout->SetSpacing(c_HomeCardSpacing);
    layout->SetChildAlignment(TextAlign::MIDDLE_CENTER);
    for (int i = 0; i < Constants::c_DeckCardCount; ++i)
        _Panel->m_DeckCards[static_cast<std::size_t>(i)] = BuildHomeDeckCard(row, i);
}

void BuildHomeNextUnlock(RectTransform* _Root, PanelUI_Combat* _Panel) {
    RectTransform* block = BuildKit::AddSpanRect("NextUnlock", _Root,
                                                 {.anchorMax = Anchor::c_BottomRight,
                                                  .left = c_PanelMargin,
                                                  .bottom = c_UnlockBottom,
                                                  .right = c_PanelMargin,
                                                  .top = -(c_UnlockBottom + c_UnlockHeight)});
    BuildKit::AddBackdrop(block, Palette::c_Panel, c_PanelRadius, c_Outline);
    RectTransform* card =
        BuildKit::AddRect("Card", block, Anchor::c_Left,
                          {c_BlockPadding + 20.f + c_UnlockCardSize.x * 0.5f, 0.f}, c_UnlockCardSize);
    Image* frame = card->GetGameObject()->AddComponent<Image>();
    frame->SetSprite("card_frame");
    frame->SetRaycastTarget(false);
    _Panel->m_UnlockFrame = frame;
    RectTransform* icon = BuildKit::AddRect("Icon", card);
    icon->SetAnchors({0.12f, 0.2f}, {0.88f, 0.85f});
    icon->SetSizeDelta({0.f, 0.f});
    _Panel->m_UnlockIcon = BuildKit::AddIcon(icon, "");
    BuildKit::AddIcon(BuildKit::AddRect("Lock", card, Anchor::c_BottomRight, {-8.f, 14.f}, {56.f, 64.f}),
                      "icon_lock");
    const float textLeft = c_BlockPadding + 60.f + c_UnlockCardSize.x;
    _Panel->m_UnlockTitle = BuildKit::AddBoldLabel(BuildKit::AddSpanRect("Title", block,
                                                                         {.anchorMin = Anchor::c_Left,
                                                                          .left = textLeft,
                                                                          .bottom = 4.f,
                                                                          .right = c_BlockPadding,
                                                                          .top = c_BlockPadding}),
                                                   "", 50.f, TextAlign::MIDDLE_LEFT);
    Shrinking(_Panel->m_UnlockTitle.Get());
    Text* line = BuildKit::AddBoldLabel(BuildKit::AddSpanRect("Line", block,
                                                              {.anchorMax = Anchor::c_Right,
                                                               .left = textLeft,
                                                               .bottom = c_BlockPadding,
                                                               .right = c_BlockPadding,
                                                               .top = 4.f}),
                                        "", c_HomeLineFont, TextAlign::MIDDLE_LEFT);
    Shrinking(line)->SetColor(Palette::c_Muted);
    _Panel->m_UnlockLine = line;
}

PanelUI_Combat* BuildCombatPanel(Transform* _Panels) {
    RectTransform* root = BuildKit::AddFillingRect("CombatPanel", _Panels);
    PanelUI_Combat* panel = root->GetGameObject()->AddComponent<PanelUI_Combat>();
    panel->m_FrameColors = c_FrameColors;
    panel->m_LockedFrameColor = c_LockedFrame;

    // The pseudonym, a caption over a white field, and the settings button to the field's right.
    RectTransform* fieldRect =
        BuildKit::AddRect("PseudoField", root, c_PseudoAnchor, {0.f, 0.f}, c_PseudoSize);
    Text* caption =
        BuildKit::AddBoldLabel(BuildKit::AddSpanRect("NameCaption", fieldRect,
                                                     {.anchorMin = Anchor::c_TopLeft,
                                                      .left = c_FieldPadding,
                                                      .bottom = c_NameCaptionLift,
                                                      .right = c_FieldPadding,
                                                      .top = -(c_NameCaptionLift + c_NameCaptionHeight)}),
                               "", c_HomeLineFont, TextAlign::MIDDLE_LEFT);
    Said(caption, [] { return Texts::Get("home.name.caption"); });
    caption->SetColor(Palette::c_Muted);
    BuildKit::AddPanel(fieldRect, Color::white(), 34.f, c_Outline);
    InputField* field = fieldRect->GetGameObject()->AddComponent<InputField>();
    field->SetAutomationId(ControlIds::c_PseudonymField);
    Text* typed = BuildKit::AddLabel(
        BuildKit::AddFillingRect("Text", fieldRect, {-2.f * c_FieldPadding, 0.f}), "", 56.f);
    typed->SetColor(Palette::c_Outline);
    typed->SetOutline(0.f, Palette::c_Outline);
    typed->SetBold(true);
    typed->SetWrap(false);
    typed->SetMinFontSize(c_PseudoMinFontSize);
    Text* placeholder = BuildKit::AddLabel(
        BuildKit::AddFillingRect("Placeholder", fieldRect, {-2.f * c_FieldPadding, 0.f}), "", 52.f);
    Said(placeholder, [] { return Texts::Get("home.name.placeholder"); });
    placeholder->SetColor(Color::grey());
    placeholder->SetOutline(0.f, Palette::c_Outline);
    field->SetTextComponent(typed);
    field->SetPlaceholder(placeholder);
    panel->m_PseudoField = field;

    RectTransform* gear =
        BuildKit::AddRect("Settings", root, c_PseudoAnchor,
                          {(c_PseudoSize.x + c_GearSize) * 0.5f + c_GearGap, 0.f}, {c_GearSize, c_GearSize});
    BuildKit::AddPanel(gear, Palette::c_Panel, c_ButtonRadius, c_Outline);
    BuildKit::AddIcon(BuildKit::AddRect("Icon", gear, Anchor::c_Centre, {0.f, 0.f}, {88.f, 88.f}),
                      "icon_settings");
    Button* settings = gear->GetGameObject()->AddComponent<Button>();
    settings->onClick.Subscribe(panel, &PanelUI_Combat::OnSettingsButton);
    settings->SetAutomationId(ControlIds::c_Settings);

    BuildHomeLeague(root, panel);
    BuildHomeDeck(root, panel);
    BuildHomeNextUnlock(root, panel);

    // The big PLAY button.
    RectTransform* play = BuildKit::AddRect("Play", root, c_PlayAnchor, {0.f, 0.f}, c_PlaySize);
    BuildKit::AddBackdrop(BuildKit::AddRect("Shadow", play, Anchor::c_Centre, {0.f, -16.f}, c_PlaySize),
                          Palette::c_Shadow, 70.f, 0.f);
    AddTextButton(
        play, [] { return Texts::Get("home.play"); }, Palette::c_Player, 120.f)
        ->onClick.Subscribe(panel, &PanelUI_Combat::OnPlayButton);
    play->GetGameObject()->GetComponent<Button>()->SetAutomationId(ControlIds::c_Play);
    return panel;
}

PanelUI_League* BuildLeaguePanel(Transform* _Panels) {
    RectTransform* root = BuildKit::AddFillingRect("LeaguePanel", _Panels);
    PanelUI_League* panel = root->GetGameObject()->AddComponent<PanelUI_League>();

    RectTransform* league = BuildKit::AddFillingRect("League", root);
    panel->m_LeagueContainer = league->GetGameObject();
    panel->m_LeagueIcon = BuildKit::AddIcon(
        BuildKit::AddRect("Icon", league, Anchor::c_Top, {0.f, -130.f}, {220.f, 220.f}), "");
    panel->m_LeagueName = BuildKit::AddBoldLabel(
        BuildKit::AddRect("Name", league, Anchor::c_Top, {0.f, -290.f}, {900.f, 90.f}), "", 72.f);
    // The leaderboard under them, on a well of its own: nine rows of the default height, so
    // that the still board shows whole rows around the player's.
    RectTransform* board = BuildKit::AddSpanRect(
        "Board", league, {.left = c_PanelMargin, .bottom = 16.f, .right = c_PanelMargin, .top = 354.f});
    BuildKit::AddBackdrop(board, Palette::c_Panel, c_PanelRadius, c_Outline);
    panel->m_LeagueRankScrolling =
        BuildLeagueRankScrolling(BuildKit::AddFillingRect("Rows", board, {-12.f, -24.f}));

    // Until the league is known, the panel says so rather than showing a table of nobody.
    RectTransform* empty = BuildKit::AddFillingRect("Empty", root);
    panel->m_EmptyContainer = empty->GetGameObject();
    RectTransform* card = BuildKit::AddRect("Card", empty, {0.5f, 0.55f}, {0.f, 0.f}, {860.f, 560.f});
    BuildKit::AddBackdrop(card, Palette::c_Panel, c_PopupRadius, c_Outline);
    BuildKit::AddIcon(BuildKit::AddRect("Trophy", card, Anchor::c_Top, {0.f, -150.f}, {200.f, 200.f}),
                      "icon_tab_league")
        ->SetColor({1.f, 1.f, 1.f, 0.55f});
    Said(BuildKit::AddBoldLabel(
             BuildKit::AddRect("Title", card, Anchor::c_Bottom, {0.f, 230.f}, {800.f, 90.f}), "", 64.f),
         [] { return Texts::Get("league.empty.title"); });
    Text* line =
        Said(BuildKit::AddBoldLabel(
                 BuildKit::AddRect("Line", card, Anchor::c_Bottom, {0.f, 110.f}, {760.f, 130.f}), "", 40.f),
             [] { return Texts::Get("league.empty.line"); });
    line->SetWrap(true);
    line->SetColor(Palette::c_Muted);
    return panel;
}

// UPGRADE: the deck's panel ends this far under the panel's top and starts this gap under it;
// the collection starts the same gap under the deck.
constexpr float c_DeckBottom = 356.f;
constexpr float c_DeckGap = 20.f;

// The slot choice: over the collection (which it keeps presses from), a panel under the deck
// with the card being equipped lifted in a gold glow, the title naming it, what to tap, and
// Cancel.
constexpr Vec2 c_EquipPanelSize{1000.f, 470.f};
constexpr float c_EquipGlow = 16.f;
constexpr float c_EquipCardLeft = 170.f;
constexpr float c_EquipTextLeft = 330.f;
constexpr Vec2 c_CancelSize{320.f, 110.f};

void BuildEquipChoice(RectTransform* _Root, PanelUI_Upgrade* _Panel) {
    RectTransform* choice =
        BuildKit::AddSpanRect("EquipChoice", _Root, {.bottom = 0.f, .top = c_DeckBottom + c_DeckGap / 2.f});
    _Panel->m_EquipChoiceContainer = choice->GetGameObject();
    BuildKit::AddPanel(choice, c_Dim, c_PanelRadius, 0.f);
    RectTransform* panel = BuildKit::AddRect("Panel", choice, Anchor::c_Top,
                                             {0.f, -c_EquipPanelSize.y / 2.f - 20.f}, c_EquipPanelSize);
    BuildKit::AddPanel(panel, Palette::c_Panel, c_PopupRadius, c_Outline);

    const Vec2 cardPosition{c_EquipCardLeft, 0.f};
    BuildKit::AddBackdrop(BuildKit::AddRect("Glow", panel, Anchor::c_Left, cardPosition,
                                            c_CardCell + Vec2{2.f * c_EquipGlow, 2.f * c_EquipGlow}),
                          Palette::c_Gold, 34.f, 0.f);
    _Panel->m_CardUITemplate = Template<CardUI>(ScreenTemplates::c_CardUI);
    _Panel->m_EquipCardContainer = BuildKit::AddRect("Card", panel, Anchor::c_Left, cardPosition, c_CardCell);
    // The card is shown, not opened: a tap on it goes nowhere.
    BuildKit::AddPanel(BuildKit::AddRect("Shield", panel, Anchor::c_Left, cardPosition, c_CardCell),
                       Color::clear());

    const float textWidth = c_EquipPanelSize.x - c_EquipTextLeft - 40.f;
    Text* title = BuildKit::AddBoldLabel(BuildKit::AddRect("Title", panel, Anchor::c_TopLeft,
                                                           {c_EquipTextLeft + textWidth / 2.f, -90.f},
                                                           {textWidth, 90.f}),
                                         "", 56.f, TextAlign::MIDDLE_LEFT);
    title->SetMinFontSize(40.f);
    title->SetColor(Palette::c_Gold);
    _Panel->m_EquipTitleText = title;
    Text* line = BuildKit::AddBoldLabel(BuildKit::AddRect("Line", panel, Anchor::c_TopLeft,
                                                          {c_EquipTextLeft + textWidth / 2.f, -210.f},
                                                          {textWidth, 130.f}),
                                        "", 42.f, TextAlign::MIDDLE_LEFT);
    line->SetWrap(true);
    TableText::Bind(line, [] { return Texts::Get("collection.equip.hint"); });
    line->SetMinFontSize(32.f);
    RectTransform* cancel = BuildKit::AddRect(
        "Cancel", panel, Anchor::c_BottomLeft,
        {c_EquipTextLeft + c_CancelSize.x / 2.f, 40.f + c_CancelSize.y / 2.f}, c_CancelSize);
    Button* button = AddTextButton(
        cancel, [] { return Texts::Get("collection.equip.cancel"); }, Palette::c_Slot, 50.f);
    button->onClick.Subscribe(_Panel, &PanelUI_Upgrade::OnCancelEquipButton);
    _Panel->m_CancelEquipButton = button;
    choice->GetGameObject()->SetActive(false);
}

PanelUI_Upgrade* BuildUpgradePanel(Transform* _Panels) {
    RectTransform* root = BuildKit::AddFillingRect("UpgradePanel", _Panels);
    PanelUI_Upgrade* panel = root->GetGameObject()->AddComponent<PanelUI_Upgrade>();
    panel->m_CardSlotUITemplate = Template<CardSlotUI>(ScreenTemplates::c_CardSlotUI);
    panel->m_CardTierUITemplate = Template<CardTierUI>(ScreenTemplates::c_CardTierUI);

    // The deck: six slots in a row on a panel of their own.
    RectTransform* deck = BuildKit::AddSpanRect("Deck", root,
                                                {.anchorMin = Anchor::c_TopLeft,
                                                 .left = c_PanelMargin,
                                                 .bottom = -c_DeckBottom,
                                                 .right = c_PanelMargin,
                                                 .top = c_DeckGap});
    BuildKit::AddBackdrop(deck, Palette::c_Panel, c_PanelRadius, c_Outline);
    Said(BuildKit::AddBoldLabel(
             BuildKit::AddSpanRect(
                 "Title", deck,
                 {.anchorMin = Anchor::c_TopLeft, .left = 36.f, .bottom = -70.f, .right = 36.f, .top = 8.f}),
             "", 44.f, TextAlign::MIDDLE_LEFT),
         [] { return Texts::Get("collection.deck.title"); });
    RectTransform* slots =
        BuildKit::AddSpanRect("Slots", deck, {.left = 16.f, .bottom = 22.f, .right = 16.f, .top = 72.f});
    auto* row = slots->GetGameObject()->AddComponent<HorizontalLayoutGroup>();
    row->SetSpacing(10.f);
    row->SetChildAlignment(TextAlign::MIDDLE_CENTER);
    panel->m_SlotContainer = slots;

    // The collection, scrolling under the deck.
    RectTransform* view = BuildKit::AddSpanRect(
        "Collection", root,
        {.left = c_PanelMargin, .bottom = 12.f, .right = c_PanelMargin, .top = c_DeckBottom + c_DeckGap});
    view->GetGameObject()->AddComponent<RectMask>();
    // The scroll view catches drags anywhere over it, between the cards too.
    Image* catcher = BuildKit::AddPanel(view, {0.f, 0.f, 0.f, 0.f});
    catcher->SetRaycastTarget(true);
    ScrollRect* scroll = view->GetGameObject()->AddComponent<ScrollRect>();
    RectTransform* content = BuildKit::AddRect("Content", view);
    content->SetAnchors(Anchor::c_TopLeft, Anchor::c_TopRight);
    content->SetPivot(Anchor::c_Top);
    content->SetSizeDelta({0.f, 0.f});
    auto* column = content->GetGameObject()->AddComponent<VerticalLayoutGroup>();
    column->SetSpacing(30.f);
    column->SetPadding({0.f, 0.f, 10.f, 40.f});
    column->SetChildAlignment(TextAlign::UPPER_CENTER);
    column->SetFitContent(false, true);
    scroll->SetContent(content);
    panel->m_TierContainer = content;
    BuildEquipChoice(root, panel);
    return panel;
}

// A tab: its name, or the locked tab's text, on a line this size near its bottom edge.
constexpr float c_TabWidth = 300.f;
constexpr Vec2 c_TabLabelSize{c_TabWidth, 44.f};

PanelButtonUI* BuildTab(Transform* _Bar, RectTransform* _BarRect, const std::string& _Name,
                        TableText::Source _Label, const std::string& _Icon,
                        const PanelButtonSelectionTuning& _Tuning) {
    RectTransform* root = BuildKit::AddRect(_Name + "Tab", _Bar);
    root->SetPivot(Anchor::c_Bottom);
    root->SetSizeDelta({c_TabWidth, _Tuning.m_SelectionHeight.x});
    PanelButtonUI* tab = root->GetGameObject()->AddComponent<PanelButtonUI>();
    Image* image = BuildKit::AddPanel(root, c_TabUnselected, c_TabCornerRadius, c_Outline);
    tab->m_ButtonImage = image;
    tab->m_Button = root->GetGameObject()->AddComponent<Button>();
    tab->m_ButtonSelectedColor = c_TabSelected;
    tab->m_ButtonUnselectedColor = c_TabUnselected;
    tab->m_ButtonLockedColor = c_TabLocked;

    // The icon stands on the tab's bottom edge, so it stays put while the tab grows taller; the
    // selection lifts and enlarges it.
    RectTransform* icon =
        BuildKit::AddRect("Icon", root, Anchor::c_Bottom, {0.f, _Tuning.m_SelectionIconY.x}, {100.f, 100.f});
    tab->m_Icon = BuildKit::AddIcon(icon, _Icon);
    Said(BuildKit::AddBoldLabel(
             BuildKit::AddRect("Label", root, Anchor::c_Bottom, {0.f, 32.f}, c_TabLabelSize), "", 32.f),
         std::move(_Label));

    RectTransform* lock = BuildKit::AddFillingRect("Locked", root);
    // The lock covers the tab's name, which would run into its text.
    BuildKit::AddBackdrop(lock, c_TabLocked, c_TabCornerRadius, c_Outline);
    BuildKit::AddIcon(BuildKit::AddRect("Lock", lock, Anchor::c_Centre, {0.f, 20.f}, {72.f, 84.f}),
                      "icon_lock");
    Text* lockedText = BuildKit::AddBoldLabel(
        BuildKit::AddRect("Text", lock, Anchor::c_Bottom, {0.f, 30.f}, c_TabLabelSize), "", 30.f);
    Shrinking(lockedText);
    lockedText->SetColor(Palette::c_Muted);
    tab->m_LockedContainer = lock->GetGameObject();
    tab->m_LockedText = lockedText;
    lock->GetGameObject()->SetActive(false);

    RectTransform* badge = BuildKit::AddRect("Badge", root, Anchor::c_TopRight, {-30.f, -24.f}, {64.f, 64.f});
    BuildKit::AddBackdrop(badge, Palette::c_Enemy, 32.f, c_Outline)->SetShape(ShapeKind::ELLIPSE);
    BuildKit::AddBoldLabel(BuildKit::AddFillingRect("Mark", badge), "!", 44.f);
    tab->m_NotifContainer = badge->GetGameObject();
    badge->GetGameObject()->SetActive(false);

    PanelButtonUI_Selection* selection = root->GetGameObject()->AddComponent<PanelButtonUI_Selection>();
    selection->m_Tuning = _Tuning;
    selection->m_ButtonContainerTr = _BarRect;
    selection->m_ButtonCount = 3;
    selection->m_ButtonImage = image;
    selection->m_IconTr = icon;
    selection->m_BaseCornerRadius = c_TabCornerRadius;
    tab->m_Selection = selection;
    return tab;
}

PreparationView* BuildPreparationView(Transform* _Canvas, const ScreensSettings& _Settings) {
    PreparationView* view =
        BuildKit::AddView<PreparationView>("PreparationView", _Canvas, _Settings.m_PreparationViewFades);
    Transform* root = view->GetTransform();
    // The screen covers the battlefield behind it, and keeps presses from reaching it. Its
    // background stays opaque while the rest fades: the empty battlefield never shows through.
    RectTransform* background = BuildKit::AddFillingRect("Background", root);
    background->GetGameObject()->AddComponent<CanvasGroup>()->SetIgnoreParentGroups(true);
    BuildKit::AddPanel(background, Palette::c_Board);

    RectTransform* panels = BuildKit::AddSpanRect(
        "Panels", root, {.bottom = c_TabBarHeight + c_PanelGap, .top = c_HeaderHeight + c_PanelGap});
    view->m_UpgradePanel = BuildUpgradePanel(panels);
    view->m_CombatPanel = BuildCombatPanel(panels);
    view->m_LeaguePanel = BuildLeaguePanel(panels);
    // All three wake with the view, so the collection's panel follows the collection (and the
    // tab's badge) from the start; the first frame shows COMBAT alone.

    RectTransform* barBack = BuildKit::AddSpanRect("TabBarBack", root,
                                                   {.anchorMax = Anchor::c_BottomRight,
                                                    .left = -c_Outline,
                                                    .bottom = -c_BarBelowScreen,
                                                    .right = -c_Outline,
                                                    .top = -(c_TabBarHeight - c_BarBelowScreen)});
    BuildKit::AddBackdrop(barBack, Palette::c_Board, 44.f, c_Outline);
    RectTransform* bar = BuildKit::AddSpanRect(
        "TabBar", root, {.anchorMax = Anchor::c_BottomRight, .bottom = 14.f, .top = -c_TabBarHeight});
    const PanelButtonSelectionTuning& tuning = _Settings.m_TabSelection;
    auto* row = bar->GetGameObject()->AddComponent<HorizontalLayoutGroup>();
    row->SetSpacing(tuning.m_ButtonSpacing);
    row->SetChildAlignment(TextAlign::LOWER_CENTER);
    PanelButtonUI* upgrade = BuildTab(
        bar, bar, "UPGRADE", [] { return Texts::Get("tab.upgrade"); }, "icon_tab_upgrade", tuning);
    PanelButtonUI* combat = BuildTab(
        bar, bar, "COMBAT", [] { return Texts::Get("tab.combat"); }, "icon_tab_combat", tuning);
    PanelButtonUI* league = BuildTab(
        bar, bar, "LEAGUE", [] { return Texts::Get("tab.league"); }, "icon_tab_league", tuning);
    upgrade->m_Button.Get()->onClick.Subscribe(view, &PreparationView::OnUpgradeButton);
    combat->m_Button.Get()->onClick.Subscribe(view, &PreparationView::OnCombatButton);
    upgrade->m_Button.Get()->SetAutomationId(ControlIds::c_UpgradeTab);
    combat->m_Button.Get()->SetAutomationId(ControlIds::c_CombatTab);
    league->m_Button.Get()->onClick.Subscribe(view, &PreparationView::OnLeagueButton);
    view->m_UpgradeButton = upgrade;
    view->m_CombatButton = combat;
    view->m_LeagueButton = league;
    BuildKit::WakeView(view);
    return view;
}

// The settings screen: its title over a column of rows, each as wide as the column, in groups
// under a caption; a row that does not apply to the machine is left out and the rows below it
// move up. A switch's knob stands in its track's round end, a slider's handle on its fill's end.
constexpr float c_SettingsTitleTop = 120.f;
constexpr float c_SettingsTitleSize = 84.f;
// The column, between the title and the Close button.
constexpr float c_SettingsColumnTop = 230.f;
constexpr float c_SettingsColumnBottom = 300.f;
constexpr float c_SettingsRowWidth = 940.f;
constexpr float c_SettingsRowSpacing = 22.f;
constexpr float c_SettingsRowRadius = 36.f;
constexpr float c_CaptionHeight = 84.f;
constexpr float c_CaptionFontSize = 42.f;
constexpr float c_VolumeRowHeight = 170.f;
constexpr float c_SwitchRowHeight = 150.f;
// A switch row whose words take two lines.
constexpr float c_TallSwitchRowHeight = 196.f;
constexpr float c_RowFontSize = 50.f;
constexpr float c_LongRowFontSize = 44.f;
// Where a row's icon sits from its left end, how large, and where its words start.
constexpr float c_RowIconX = 80.f;
constexpr float c_RowIconSize = 100.f;
constexpr float c_RowTextLeft = 150.f;
// A language's button: wide enough for "Français" and "Deutsch" at the row's size.
constexpr Vec2 c_LanguageButtonSize{236.f, 100.f};
constexpr float c_LanguageSpacing = 16.f;
constexpr float c_LanguageFontSize = 42.f;
constexpr Vec2 c_SwitchSize{160.f, 88.f};
constexpr float c_SwitchRadius = c_SwitchSize.y / 2.f;
constexpr float c_SwitchRight = 110.f; // the switch's centre from the row's right end
constexpr float c_KnobSize = 64.f;
constexpr float c_SliderTrack = 28.f;
constexpr Vec2 c_SettingsCloseSize{420.f, 130.f};
constexpr float c_SettingsCloseY = 150.f;

// A row of the settings' column: its rounded backdrop, its icon at the left.
RectTransform* AddSettingsRow(RectTransform* _Column, const std::string& _Name, const std::string& _Icon,
                              float _Height) {
    RectTransform* row = BuildKit::AddRect(_Name, _Column);
    row->SetSizeDelta({c_SettingsRowWidth, _Height});
    BuildKit::AddBackdrop(row, Palette::c_Panel, c_SettingsRowRadius, 0.f);
    BuildKit::AddIcon(
        BuildKit::AddRect("Icon", row, Anchor::c_Left, {c_RowIconX, 0.f}, {c_RowIconSize, c_RowIconSize}),
        _Icon);
    return row;
}

// A group's caption over its rows, in the screens' quieter colour.
void AddSettingsCaption(RectTransform* _Column, const std::string& _Name, const std::string& _Words) {
    RectTransform* caption = BuildKit::AddRect(_Name, _Column);
    caption->SetSizeDelta({c_SettingsRowWidth, c_CaptionHeight});
    BuildKit::AddBoldLabel(BuildKit::AddSpanRect("Label", caption, {.left = 24.f, .bottom = 6.f}), _Words,
                           c_CaptionFontSize, TextAlign::LOWER_LEFT)
        ->SetColor(Palette::c_Muted);
}

// A volume row: its icon, its name and its value over a 0-100 slider; the slider's rect, taller
// than the track it draws, is where a press lands.
Slider* AddVolumeRow(RectTransform* _Column, const std::string& _Name, const std::string& _Icon,
                     const std::string& _Words, Ref<Text>& _Value) {
    RectTransform* row = AddSettingsRow(_Column, _Name, _Icon, c_VolumeRowHeight);
    BuildKit::AddBoldLabel(
        BuildKit::AddSpanRect("Label", row,
                              {.anchorMin = {0.f, 0.5f}, .left = c_RowTextLeft, .right = 160.f, .top = 8.f}),
        _Words, c_RowFontSize, TextAlign::MIDDLE_LEFT);
    _Value = BuildKit::AddBoldLabel(BuildKit::AddSpanRect("Value", row,
                                                          {.anchorMin = {1.f, 0.5f},
                                                           .anchorMax = Anchor::c_TopRight,
                                                           .left = -150.f,
                                                           .right = 40.f,
                                                           .top = 8.f}),
                                    "", 46.f, TextAlign::MIDDLE_RIGHT);
    RectTransform* area = BuildKit::AddSpanRect(
        "Slider", row,
        {.anchorMax = {1.f, 0.5f}, .left = c_RowTextLeft + 10.f, .bottom = 6.f, .right = 72.f});
    BuildKit::AddPanel(area, Color::clear());
    RectTransform* track = BuildKit::AddSpanRect("Track", area,
                                                 {.anchorMin = {0.f, 0.5f},
                                                  .anchorMax = {1.f, 0.5f},
                                                  .bottom = -c_SliderTrack / 2.f,
                                                  .top = -c_SliderTrack / 2.f});
    BuildKit::AddBackdrop(track, Palette::c_Slot, c_SliderTrack / 2.f, c_Outline);
    RectTransform* fill = BuildKit::AddSpanRect("Fill", track, {});
    BuildKit::AddBackdrop(fill, Palette::c_Energy, c_SliderTrack / 2.f, c_Outline);
    RectTransform* handle = BuildKit::AddRect("Handle", track, Anchor::c_Left, {}, {c_KnobSize, c_KnobSize});
    BuildKit::AddBackdrop(handle, Color::white(), c_KnobSize / 2.f, c_Outline)->SetShape(ShapeKind::ELLIPSE);
    auto* slider = area->GetGameObject()->AddComponent<Slider>();
    slider->SetRange(0.f, static_cast<float>(SaveManager::c_MaxVolume));
    slider->SetWholeNumbers(true);
    slider->SetFillRect(fill);
    slider->SetHandleRect(handle);
    return slider;
}

// A switch row: its icon and its words, the switch at the right end: a track, lit while on, and
// a knob at the end the switch is turned to.
Toggle* AddSwitchRow(RectTransform* _Column, const std::string& _Name, const std::string& _Icon,
                     const std::string& _Words, bool _TwoLines, const char* _AutomationId) {
    RectTransform* row =
        AddSettingsRow(_Column, _Name, _Icon, _TwoLines ? c_TallSwitchRowHeight : c_SwitchRowHeight);
    Text* words = BuildKit::AddBoldLabel(
        BuildKit::AddSpanRect("Label", row, {.left = c_RowTextLeft, .right = 2.f * c_SwitchRight}), _Words,
        _TwoLines ? c_LongRowFontSize : c_RowFontSize, TextAlign::MIDDLE_LEFT);
    words->SetWrap(_TwoLines);
    RectTransform* track =
        BuildKit::AddRect("Switch", row, Anchor::c_Right, {-c_SwitchRight, 0.f}, c_SwitchSize);
    BuildKit::AddPanel(track, Palette::c_Slot, c_SwitchRadius, c_Outline);
    Image* lit = BuildKit::AddBackdrop(BuildKit::AddFillingRect("On", track), Palette::c_Energy,
                                       c_SwitchRadius, c_Outline);
    RectTransform* knob =
        BuildKit::AddRect("Knob", track, Anchor::c_Centre, {0.f, 0.f}, {c_KnobSize, c_KnobSize});
    BuildKit::AddBackdrop(knob, Color::white(), c_KnobSize / 2.f, c_Outline)->SetShape(ShapeKind::ELLIPSE);
    Toggle* toggle = track->GetGameObject()->AddComponent<Toggle>();
    toggle->SetCheckmark(lit);
    const float travel = c_SwitchSize.x / 2.f - c_SwitchRadius;
    toggle->SetKnob(knob, {-travel, 0.f}, {travel, 0.f});
    toggle->SetAutomationId(_AutomationId);
    return toggle;
}

void BuildSettingsPopup(Transform* _Canvas, const ScreensSettings& _Settings) {
    SettingsPopup* view =
        BuildKit::AddView<SettingsPopup>("SettingsPopup", _Canvas, _Settings.m_SettingsPopupFades);
    Transform* root = view->GetTransform();
    // The screen covers the preparation screen and its header, and keeps presses from them.
    BuildKit::AddPanel(BuildKit::AddFillingRect("Background", root), Palette::c_Board);
    BuildKit::AddBoldLabel(BuildKit::AddRect("Title", root, Anchor::c_Top, {0.f, -c_SettingsTitleTop},
                                             {c_SettingsRowWidth, c_SettingsTitleSize * 1.4f}),
                           Texts::Get("settings.title"), c_SettingsTitleSize);

    RectTransform* column =
        BuildKit::AddSpanRect("Rows", root, {.bottom = c_SettingsColumnBottom, .top = c_SettingsColumnTop});
    auto* rows = column->GetGameObject()->AddComponent<VerticalLayoutGroup>();
    rows->SetSpacing(c_SettingsRowSpacing);
    rows->SetChildAlignment(TextAlign::UPPER_CENTER);

    AddSettingsCaption(column, "SoundCaption", Texts::Get("settings.sound"));
    Slider* music =
        AddVolumeRow(column, "Music", "icon_music", Texts::Get("settings.music"), view->m_MusicValueText);
    music->SetAutomationId(ControlIds::c_MusicVolume);
    music->onValueChanged.Subscribe(view, &SettingsPopup::OnMusicVolumeChanged);
    music->onValueCommitted.Subscribe(view, &SettingsPopup::OnVolumeCommitted);
    view->m_MusicSlider = music;
    Slider* effects = AddVolumeRow(column, "Effects", "icon_effects", Texts::Get("settings.effects"),
                                   view->m_EffectsValueText);
    effects->SetAutomationId(ControlIds::c_EffectsVolume);
    effects->onValueChanged.Subscribe(view, &SettingsPopup::OnEffectsVolumeChanged);
    effects->onValueCommitted.Subscribe(view, &SettingsPopup::OnVolumeCommitted);
    view->m_EffectsSlider = effects;
    Toggle* vibration = AddSwitchRow(column, "Vibration", "icon_vibration", Texts::Get("settings.vibration"),
                                     false, ControlIds::c_VibrationSwitch);
    vibration->onValueChanged.Subscribe(view, &SettingsPopup::OnVibrationStatusChanged);
    view->m_VibrationToggle = vibration;
    view->m_VibrationRow = vibration->GetTransform()->GetParent()->GetGameObject();

    AddSettingsCaption(column, "WindowCaption", Texts::Get("settings.window"));
    Toggle* fullscreen =
        AddSwitchRow(column, "Fullscreen", "icon_fullscreen", Texts::Get("settings.fullscreen"), false,
                     ControlIds::c_FullscreenSwitch);
    fullscreen->onValueChanged.Subscribe(view, &SettingsPopup::OnFullscreenChanged);
    view->m_FullscreenToggle = fullscreen;
    view->m_FullscreenRow = fullscreen->GetTransform()->GetParent()->GetGameObject();
    Toggle* focusPause =
        AddSwitchRow(column, "FocusPause", "icon_focus_pause", Texts::Get("settings.focus_pause"), true,
                     ControlIds::c_FocusPauseSwitch);
    focusPause->onValueChanged.Subscribe(view, &SettingsPopup::OnFocusPauseChanged);
    view->m_FocusPauseToggle = focusPause;
    // The languages by their own names, the one spoken lit: a tap switches at once and is kept in
    // the progress file with the volumes.
    AddSettingsCaption(column, "LanguageCaption", Texts::Get("settings.language"));
    RectTransform* languages = AddSettingsRow(column, "Language", "icon_language", c_SwitchRowHeight);
    RectTransform* choices = BuildKit::AddSpanRect(
        "Choices", languages, {.left = c_RowTextLeft, .bottom = 24.f, .right = 24.f, .top = 24.f});
    auto* line = choices->GetGameObject()->AddComponent<HorizontalLayoutGroup>();
    line->SetSpacing(c_LanguageSpacing);
    line->SetChildAlignment(TextAlign::MIDDLE_LEFT);
    for (const LanguageInfo& language : Texts::Languages()) {
        RectTransform* choice = BuildKit::AddRect(language.code, choices);
        choice->SetSizeDelta(c_LanguageButtonSize);
        Button* button = AddTextButton(choice, language.name, Palette::c_Slot, c_LanguageFontSize);
        button->SetAutomationId(ControlIds::LanguageChoice(language.code));
        button->onClick.Subscribe(view, [view, code = language.code] { view->OnLanguageChosen(code); });
        view->m_LanguageChoices.push_back({language.code, choice->GetGameObject()->GetComponent<Image>()});
    }
    view->m_LanguageOnColor = Palette::c_Player;
    view->m_LanguageOffColor = Palette::c_Slot;

    RectTransform* close =
        BuildKit::AddRect("Close", root, Anchor::c_Bottom, {0.f, c_SettingsCloseY}, c_SettingsCloseSize);
    Button* closeButton = AddTextButton(close, Texts::Get("settings.close"), Palette::c_Player, 56.f);
    closeButton->onClick.Subscribe(view, &SettingsPopup::OnCloseButton);
    closeButton->SetAutomationId(ControlIds::c_Close);
    // Close is the screen's one button: Esc and Enter both leave it.
    closeButton->BindKey(KeyCode::ESCAPE);
    closeButton->BindKey(KeyCode::RETURN);
    BuildKit::WakeView(view);
}

// The card popup's Equip and Upgrade, side by side.
constexpr Vec2 c_ActionSize{360.f, 120.f};
constexpr float c_ActionFontSize = 54.f;

void BuildCardPopup(Transform* _Canvas, const ScreensSettings& _Settings) {
    CardPopup* view = BuildKit::AddView<CardPopup>("CardPopup", _Canvas, _Settings.m_CardPopupFades);
    RectTransform* panel = AddPopupFrame(view->GetTransform(), {920.f, 1400.f});
    view->m_StatUITemplate = Template<CardStatUI>(ScreenTemplates::c_CardStatUI);

    view->m_NameText = Shrinking(BuildKit::AddBoldLabel(
        BuildKit::AddRect("Name", panel, Anchor::c_Top, {0.f, -80.f}, {620.f, 96.f}), "", 70.f));
    AddCostBadge(panel, {0.f, 1.f}, {90.f, -86.f}, 110.f, view->m_EnergyIcon, view->m_EnergyText);
    RectTransform* art = BuildKit::AddRect("Art", panel, Anchor::c_Top, {0.f, -320.f}, {300.f, 300.f});
    BuildKit::AddBackdrop(art, Palette::c_Board, 40.f, c_Outline);
    view->m_Icon = BuildKit::AddIcon(BuildKit::AddFillingRect("Icon", art, {-40.f, -40.f}), "");
    RectTransform* level = BuildKit::AddRect("Level", panel, Anchor::c_Top, {0.f, -510.f}, {260.f, 70.f});
    BuildKit::AddBackdrop(level, Palette::c_Gold, 35.f, c_Outline);
    view->m_LevelText = Shrinking(BuildKit::AddBoldLabel(level, "", 44.f));
    Text* desc = BuildKit::AddBoldLabel(
        BuildKit::AddRect("Desc", panel, Anchor::c_Top, {0.f, -620.f}, {800.f, 130.f}), "", 38.f);
    desc->SetWrap(true);
    desc->SetBold(false);
    Shrinking(desc)->SetColor(Palette::c_Muted);
    view->m_DescText = desc;

    RectTransform* stats = BuildKit::AddRect("Stats", panel, Anchor::c_Top, {0.f, -700.f}, {780.f, 300.f});
    stats->SetPivot(Anchor::c_Top);
    auto* column = stats->GetGameObject()->AddComponent<VerticalLayoutGroup>();
    column->SetSpacing(12.f);
    column->SetChildAlignment(TextAlign::UPPER_CENTER);
    view->m_StatContainer = stats;

    RectTransform* shards = BuildKit::AddRect("Shards", panel, Anchor::c_Bottom, {0.f, 300.f}, {700.f, 70.f});
    view->m_ShardContainer = shards->GetGameObject();
    view->m_ShardFill = AddBar(shards, Palette::c_Shard, 30.f);
    BuildKit::AddIcon(BuildKit::AddRect("Shard", shards, Anchor::c_Left, {0.f, 0.f}, {70.f, 84.f}),
                      "icon_shard");
    view->m_ShardText = BuildKit::AddBoldLabel(BuildKit::AddFillingRect("Count", shards), "0/2", 40.f);
    view->m_ShardFillColor = Palette::c_Shard;
    view->m_ShardCompleteColor = Palette::c_Energy;

    // Equip and Upgrade side by side, centred: either may be hidden.
    RectTransform* actions =
        BuildKit::AddRect("Actions", panel, Anchor::c_Bottom, {0.f, 186.f}, {800.f, c_ActionSize.y});
    auto* row = actions->GetGameObject()->AddComponent<HorizontalLayoutGroup>();
    row->SetSpacing(40.f);
    row->SetChildAlignment(TextAlign::MIDDLE_CENTER);
    RectTransform* equip = BuildKit::AddRect("Equip", actions);
    equip->SetSizeDelta(c_ActionSize);
    view->m_EquipButton = AddTextButton(
        equip, [] { return Texts::Get("popup.card.equip"); }, Palette::c_Player, c_ActionFontSize);
    view->m_EquipButton.Get()->onClick.Subscribe(view, &CardPopup::OnEquipButton);
    view->m_EquipButton.Get()->SetAutomationId(ControlIds::c_Equip);
    RectTransform* upgrade = BuildKit::AddRect("Upgrade", actions);
    upgrade->SetSizeDelta(c_ActionSize);
    view->m_UpgradeButton = AddTextButton(
        upgrade, [] { return Texts::Get("popup.card.upgrade"); }, Palette::c_Energy, c_ActionFontSize);
    view->m_UpgradeButton.Get()->onClick.Subscribe(view, &CardPopup::OnUpgradeButton);
    view->m_UpgradeButton.Get()->SetAutomationId(ControlIds::c_Upgrade);
    Text* status = BuildKit::AddBoldLabel(
        BuildKit::AddRect("Status", panel, Anchor::c_Bottom, {0.f, 186.f}, {800.f, c_ActionSize.y}), "",
        44.f);
    Shrinking(status)->SetColor(Palette::c_Muted);
    view->m_StatusText = status;
    RectTransform* close = BuildKit::AddRect("Close", panel, Anchor::c_Bottom, {0.f, 52.f}, {300.f, 84.f});
    view->m_CloseButton = AddTextButton(
        close, [] { return Texts::Get("popup.card.close"); }, Palette::c_Slot, 44.f);
    view->m_CloseButton.Get()->onClick.Subscribe(view, &CardPopup::OnCloseButton);
    view->m_CloseButton.Get()->SetAutomationId(ControlIds::c_Close);
    // Enter goes to Upgrade or Equip, whichever is the popup's main button for its card.
    view->m_CloseButton.Get()->BindKey(KeyCode::ESCAPE);
    BuildKit::WakeView(view);
}
// The match's pause button, in the top-left corner beside the clock, clear of the enemy base.
constexpr Vec2 c_PauseButtonPosition{78.f, -72.f};
constexpr float c_PauseButtonSize = 104.f;
constexpr float c_PauseIconSize = 64.f;

void BuildPauseButton(Transform* _Canvas, const MatchContext& _Context, FocusPause* _Pause) {
    RectTransform* root = BuildKit::AddFillingRect("PauseButton", _Canvas);
    root->GetGameObject()->SetActive(false);
    MatchPauseButton* owner = root->GetGameObject()->AddComponent<MatchPauseButton>();
    RectTransform* rect = BuildKit::AddRect("Button", root, Anchor::c_TopLeft, c_PauseButtonPosition,
                                            {c_PauseButtonSize, c_PauseButtonSize});
    BuildKit::AddPanel(rect, Palette::c_Panel, c_PauseButtonSize / 2.f, c_Outline)
        ->SetShape(ShapeKind::ELLIPSE);
    BuildKit::AddIcon(
        BuildKit::AddRect("Icon", rect, Anchor::c_Centre, {0.f, 0.f}, {c_PauseIconSize, c_PauseIconSize}),
        "icon_pause");
    Button* button = rect->GetGameObject()->AddComponent<Button>();
    button->onClick.Subscribe(owner, &MatchPauseButton::OnPauseButton);
    button->SetAutomationId(ControlIds::c_Pause);
    button->BindKey(KeyCode::ESCAPE);
    owner->m_Game = _Context.m_Game;
    owner->m_FocusPause = _Pause;
    owner->m_Button = rect->GetGameObject();
    root->GetGameObject()->SetActive(true);
}

// The pause popup: its title and its one button.
constexpr Vec2 c_PausePanelSize{760.f, 520.f};
constexpr Vec2 c_ResumeButtonSize{420.f, 140.f};

void BuildPauseView(Transform* _Canvas, const ScreensSettings& _Settings, FocusPause* _Pause) {
    // It fades as the settings popup does: both are a panel over the dimmed screen.
    PauseView* view = BuildKit::AddView<PauseView>("PauseView", _Canvas, _Settings.m_SettingsPopupFades);
    view->m_FocusPause = _Pause;
    RectTransform* panel = AddPopupFrame(view->GetTransform(), c_PausePanelSize);
    Said(BuildKit::AddBoldLabel(BuildKit::AddRect("Title", panel, Anchor::c_Top, {0.f, -130.f},
                                                  {c_PausePanelSize.x - 80.f, 120.f}),
                                "", 96.f),
         [] { return Texts::Get("pause.title"); });
    RectTransform* resume =
        BuildKit::AddRect("Resume", panel, Anchor::c_Bottom, {0.f, 140.f}, c_ResumeButtonSize);
    Button* button = AddTextButton(
        resume, [] { return Texts::Get("pause.resume"); }, Palette::c_Player, 64.f);
    button->onClick.Subscribe(view, &PauseView::OnResumeButton);
    button->SetAutomationId(ControlIds::c_Resume);
    button->BindKey(KeyCode::ESCAPE);
    button->BindKey(KeyCode::RETURN);
    _Pause->onPausedChanged.Subscribe(view, &PauseView::OnPausedChanged);
    BuildKit::WakeView(view);
}
} // namespace

void RegisterScreenTemplates() {
    TemplateLibrary::Register(ScreenTemplates::c_CardUI, [] { return BuildCardUI(); });
    TemplateLibrary::Register(ScreenTemplates::c_DeckCardUI, [] { return BuildDeckCardUI(); });
    TemplateLibrary::Register(ScreenTemplates::c_CardSlotUI, [] { return BuildCardSlotUI(); });
    TemplateLibrary::Register(ScreenTemplates::c_CardTierUI, [] { return BuildCardTierUI(); });
    TemplateLibrary::Register(ScreenTemplates::c_CardStatUI, [] { return BuildCardStatUI(); });
}

PreparationView* BuildPreparationScreens() {
    const ScreensSettings& settings = GameSettings::Screens();
    // The phase binding that shows these screens, and the scene's event system, are made with
    // the match HUD. (Ensure cannot tell, while the scene is being built, that the HUD made one
    // already: a second call would make a second.)
    RectTransform* canvas = BuildKit::AddRect("Preparation Canvas", nullptr);
    canvas->GetGameObject()->AddComponent<Canvas>();
    // Drawn in this order: the screen's background under the header, the popups over both.
    PreparationView* preparation = BuildPreparationView(canvas, settings);
    BuildPlayerHeader(canvas, settings);
    BuildCardPopup(canvas, settings);
    BuildSettingsPopup(canvas, settings);
    return preparation;
}

void HandInHomeScreen(const MatchContext& _Context, PreparationView* _Preparation) {
    PanelUI_Combat* panel = _Preparation ? _Preparation->m_CombatPanel.Get() : nullptr;
    if (!panel) return;
    panel->m_Cards = _Context.m_Cards;
    panel->m_Player = _Context.m_Player;
    panel->m_Preparation = _Preparation;
    const auto refresh = [panel] { panel->RefreshHome(); };
    if (CardManager* cards = _Context.m_Cards.Get()) cards->onUpgradeUIRefreshed.Subscribe(panel, refresh);
    if (PlayerManager* player = _Context.m_Player.Get())
        player->onPlayerUIRefreshed.Subscribe(panel, refresh);
    if (LeagueManager* leagues = _Context.m_Leagues.Get()) {
        leagues->onStandingShown.Subscribe(
            panel, [panel](const LeagueStanding& _Standing) { panel->SetStanding(_Standing); });
        leagues->onLeaguesOff.Subscribe(
            panel, [panel] { panel->SetLeaguesOff([] { return Texts::Get("home.league.off"); }); });
    }
    // Shown at once with what the managers hold; their events keep it up to date.
    panel->RefreshHome();
}

void BuildPauseScreen(const MatchContext& _Context) {
    // The rule first, handed the match it holds, then the popup that shows it.
    GameObject* go = BuildKit::AddObject("FocusPause", nullptr);
    go->SetActive(false);
    FocusPause* pause = go->AddComponent<FocusPause>();
    pause->m_GameManager = _Context.m_Game;
    pause->m_InputManager = _Context.m_Input;
    go->SetActive(true);

    RectTransform* canvas = BuildKit::AddRect("Pause Canvas", nullptr);
    canvas->GetGameObject()->AddComponent<Canvas>()->SetSortOrder(ScreenTemplates::c_PauseCanvasSortOrder);
    // The button under the popup, which dims it away while the match is paused.
    BuildPauseButton(canvas, _Context, pause);
    BuildPauseView(canvas, GameSettings::Screens(), pause);
}

void BuildDesktopKeys(const MatchContext& _Context) {
    GameObject* go = BuildKit::AddObject("DesktopKeys", nullptr);
    go->SetActive(false);
    go->AddComponent<DesktopKeys>()->m_Cards = _Context.m_Cards;
    go->SetActive(true);
}
