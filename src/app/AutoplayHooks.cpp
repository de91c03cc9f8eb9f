/*
 * Answers the bot's questions about the running game: its phase, the screen in front, bases and
 * clock, board and grid, the tutor's overlay, the popups and the deck. The functions look managers
 * and views up again at the moment they are asked and hold nothing between calls, so a scene
 * rebuilt between two looks is simply read afresh. Where a manager or view is absent the answer is
 * a neutral one (null, false, zero, empty), which callers have to expect at any time. CardPlays is
 * the part with state: it stays subscribed to one card manager's events, passes the plays on, and
 * has to be told through Follow to move to a new manager.
 */
#include "app/AutoplayHooks.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Template.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/ai/AIManager.h"
#include "game/ai/AIProfileData.h"
#include "game/cards/CardBoardUI.h"
#include "game/cards/CardBoardView.h"
#include "game/cards/CardData.h"
#include "game/cards/CardManager.h"
#include "game/cards/LeagueData.h"
#include "game/combat/Life.h"
#include "game/combat/MainObject.h"
#include "game/combat/Spell.h"
#include "game/core/Constants.h"
#include "game/core/FSMManager.h"
#include "game/core/GameManager.h"
#include "game/core/MainCamera.h"
#include "game/grid/GridEntity.h"
#include "game/grid/GridManager.h"
#include "game/grid/GridMatrix.h"
#include "game/grid/GridSlot.h"
#include "game/grid/InputManager.h"
#include "game/progression/CurrencyManager.h"
#include "game/progression/InfoPopup.h"
#include "game/progression/LeagueManager.h"
#include "game/progression/PlayerManager.h"
#include "game/progression/PopupManager.h"
#include "game/screens/CardPopup.h"
#include "game/screens/CardSlotUI.h"
#include "game/screens/CardUI.h"
#include "game/screens/ChestOpeningView.h"
#include "game/screens/EndView.h"
#include "game/screens/LoadingView.h"
#include "game/screens/PanelUI_Combat.h"
#include "game/screens/PanelUI_Upgrade.h"
#include "game/screens/PreparationView.h"
#include "game/screens/SettingsPopup.h"
#include "game/tutorial/TutoManager.h"
#include "game/tutorial/TutoMask.h"
#include "game/tutorial/TutoStep_DragAndDrop.h"
#include "game/tutorial/TutoStep_Upgrade.h"
#include "game/tutorial/TutoView.h"

namespace {
// A view that does not exist and one that is hidden give the same answer, so callers can pass an
// Instance() or a search result without testing it first.
template <class V> bool Shows(const V* _View) {
    return _View && _View->IsVisible();
}

// Null before the game manager exists, and whenever the manager itself has no such base to give;
// LifeOf relies on that null to stop early.
MainObject* Base(bool _Player) {
    const GameManager* game = GameManager::Instance();
    if (!game) return nullptr;
    return _Player ? game->GetPlayerMainObject() : game->GetEnemyMainObject();
}

Life* LifeOf(bool _Player) {
    MainObject* base = Base(_Player);
    return base ? base->GetGameObject()->GetComponent<Life>() : nullptr;
}

// There is no default label, so a compiler that checks enum switches can point at a phase added
// later and not named here. The "?" answers for a value outside the cases.
const char* PhaseName(TutoStep_DragAndDrop::Phase _Phase) {
    switch (_Phase) {
    case TutoStep_DragAndDrop::Phase::Intro:
        return "Intro";
    case TutoStep_DragAndDrop::Phase::DragAndDrop:
        return "DragAndDrop";
    case TutoStep_DragAndDrop::Phase::LifeDepletion:
        return "LifeDepletion";
    case TutoStep_DragAndDrop::Phase::End:
        return "End";
    }
    return "?";
}

const char* PhaseName(TutoStep_Upgrade::Phase _Phase) {
    switch (_Phase) {
    case TutoStep_Upgrade::Phase::PanelUpgrade:
        return "PanelUpgrade";
    case TutoStep_Upgrade::Phase::Card:
        return "Card";
    case TutoStep_Upgrade::Phase::Upgrade:
        return "Upgrade";
    case TutoStep_Upgrade::Phase::Close:
        return "Close";
    case TutoStep_Upgrade::Phase::PanelCombat:
        return "PanelCombat";
    case TutoStep_Upgrade::Phase::Name:
        return "Name";
    case TutoStep_Upgrade::Phase::End:
        return "End";
    }
    return "?";
}

// Gives the lesson only while it plays, so LessonNow and InUpgradeLessonNamePhase never read a
// phase left over from a lesson that has stopped.
const TutoStep_Upgrade* UpgradeLessonPlaying() {
    const TutoManager* tuto = TutoManager::Instance();
    const TutoStep_Upgrade* lesson = tuto ? tuto->m_Upgrade.Get() : nullptr;
    return lesson && lesson->IsPlaying() ? lesson : nullptr;
}

// The player's side of a card: the spell it casts, the object it places.
const Spell* SpellOf(const CardData* _Card) {
    const Template<Spell>* spell = _Card ? _Card->GetSpellTemplate(true) : nullptr;
    return spell ? spell->Prototype() : nullptr;
}

// Reads the template's prototype, so a question about a card creates nothing on the grid. Null
// means the card places no object, which is what PlacesAnObject and Fits test.
const GridEntity* ObjectOf(const CardData* _Card) {
    const Template<GridEntity>* object = _Card ? _Card->GetEntityTemplate(true) : nullptr;
    return object ? object->Prototype() : nullptr;
}
} // namespace

// An empty optional keeps "no state machine yet" apart from every real phase, so a caller cannot
// take the gap for a phase change.
std::optional<GamePhase> AutoplayHooks::Phase() {
    const FSMManager* fsm = FSMManager::Instance();
    if (!fsm) return std::nullopt;
    return fsm->CurrentPhase();
}

// The first visible view wins, so the order is the rule: popups are tried before the screens they
// can cover. With the settings popup open over the preparation screen, the answer is the settings
// popup.
std::string AutoplayHooks::ScreenOnTop() {
    if (Shows(InfoPopup::Instance())) return "a popup";
    if (Shows(SettingsPopup::Instance())) return "the settings popup";
    if (Shows(CardPopup::Instance())) return "the card popup";
    if (Shows(ChestOpeningView::Instance())) return "the chest";
    if (Shows(EndView::Instance())) return "the end screen";
    if (Shows(LoadingView::Instance())) return "the match-making screen";
    if (Shows(PreparationView::Instance())) return "the preparation screen";
    if (Shows(CardBoardView::Instance())) return "the match";
    return "no screen the bot knows";
}

// Each manager fills its own fields, and one that is absent leaves them at Progress's defaults; a
// partial reading is therefore possible.
AutoplayHooks::Progress AutoplayHooks::ReadProgress() {
    Progress progress;
    if (CurrencyManager* currency = CurrencyManager::Instance()) {
        progress.xp = currency->GetCurrency(GameCurrencyType::XP);
        progress.leaguePoints = currency->GetCurrency(GameCurrencyType::LeaguePoint);
    }
    if (PlayerManager* player = PlayerManager::Instance()) progress.level = player->GetPlayerLevel();
    return progress;
}

// By its key, which is its English name: the bot's lines are a developer's log, the same in every
// language.
std::string AutoplayHooks::LeagueName() {
    const LeagueManager* leagues = LeagueManager::Instance();
    const LeagueData* league = leagues ? leagues->GetCurrentLeague() : nullptr;
    return league ? league->m_LeagueKey : std::string();
}

// Life driven below zero is reported as zero: a stat of -12 gives 0. A base that is missing also
// gives 0, so the number alone does not prove that a base was destroyed.
float AutoplayHooks::BaseLife(bool _Player) {
    const Life* life = LifeOf(_Player);
    return life ? std::max(0.f, life->GetStat(Constants::c_StatLife)) : 0.f;
}

float AutoplayHooks::BaseLifePercent(bool _Player) {
    const Life* life = LifeOf(_Player);
    return life ? life->GetLifePercent() : 0.f;
}

// The test is strict: at exactly 0 remaining the clock has not yet run out, and without a game
// manager it has not either.
bool AutoplayHooks::ClockRanOut() {
    const GameManager* game = GameManager::Instance();
    return game && game->GetRemainingTime() < 0.f;
}

bool AutoplayHooks::IsExtraTime() {
    const GameManager* game = GameManager::Instance();
    return game && game->IsExtraTime();
}

bool AutoplayHooks::IsClockStopped() {
    const GameManager* game = GameManager::Instance();
    return game && game->IsPaused();
}

// Both are needed because BoardCard reads the cards from the manager while BoardCardWidget takes
// the widgets from the view. Existence is enough here; visibility is not asked.
bool AutoplayHooks::BoardShows() {
    return CardManager::Instance() && CardBoardView::Instance();
}

// Valid indices run from 0 to c_BoardCardCount - 1. The range test must come before the cast,
// which would turn -1 into a huge subscript.
CardData* AutoplayHooks::BoardCard(int _Index) {
    const CardManager* cards = CardManager::Instance();
    if (!cards || _Index < 0 || _Index >= Constants::c_BoardCardCount) return nullptr;
    return cards->GetPlayerBoard()[static_cast<std::size_t>(_Index)];
}

// BoardCard stands in the middle on purpose: it checks the range and that a card is there, so the
// manager is asked only about an index that holds one.
bool AutoplayHooks::IsBoardCardLit(int _Index) {
    const CardManager* cards = CardManager::Instance();
    return cards && BoardCard(_Index) && cards->IsPlayerCardInteractable(_Index);
}

Component* AutoplayHooks::BoardCardWidget(int _Index) {
    const CardBoardView* board = CardBoardView::Instance();
    if (!board || _Index < 0 || _Index >= Constants::c_BoardCardCount) return nullptr;
    return board->GetCardBoardUI(_Index);
}

GridMatrix* AutoplayHooks::Grid(bool _Player) {
    GridManager* grids = GridManager::Instance();
    if (!grids) return nullptr;
    return _Player ? grids->GetPlayerGrid() : grids->GetEnemyGrid();
}

// Null stands both for an empty slot and for one whose entity carries no card data; a caller that
// needs to tell them apart must ask the slot.
const CardData* AutoplayHooks::CardStandingOn(const GridSlot* _Slot) {
    const GridEntity* entity = _Slot ? _Slot->GetEntity() : nullptr;
    return entity ? entity->GetCardData() : nullptr;
}

// Projects the slot's world position through the main camera into the pixels pointer events use.
// Off-screen points are refused, with the far edges excluded: on a screen 1080 pixels wide, x =
// 1079.5 passes and x = 1080 does not.
std::optional<Vec2> AutoplayHooks::ScreenPointOf(const GridSlot* _Slot) {
    MainCamera* main = MainCamera::Instance();
    Camera* camera = main ? main->GetCamera() : nullptr;
    if (!camera || !_Slot) return std::nullopt;
    const Vec3 s = camera->WorldToScreenPoint(_Slot->GetTransform()->GetPosition());
    // Input counts pixels from the bottom-left corner, as a screen-space canvas does.
    if (s.x < 0.f || s.y < 0.f || s.x >= static_cast<float>(Screen::width()) ||
        s.y >= static_cast<float>(Screen::height()))
        return std::nullopt;
    return Vec2{s.x, s.y};
}

bool AutoplayHooks::HoldsCard() {
    const InputManager* input = InputManager::Instance();
    return input && input->IsHoldingCard();
}

// This is the slot the game's own input code has settled on for the held card, not one worked out
// from the finger's position, so it can differ from the slot the bot aimed at.
GridSlot* AutoplayHooks::SlotUnderHeldCard() {
    const InputManager* input = InputManager::Instance();
    return input ? input->GetElligibleSlot() : nullptr;
}

// The spell is tested first, so a card with both templates counts as SPELL, although
// PlacesAnObject would still say true for it.
AutoplayHooks::CardKind AutoplayHooks::KindOf(const CardData* _Card) {
    if (_Card && _Card->GetSpellTemplate(true)) return CardKind::SPELL;
    if (_Card && _Card->GetEntityTemplate(true)) return CardKind::GRID_OBJECT;
    return CardKind::OTHER;
}

// False for a spell that takes no target and also for a card with no spell at all; KindOf tells
// the two apart.
bool AutoplayHooks::HasGridArea(const CardData* _Spell) {
    const Spell* spell = SpellOf(_Spell);
    return spell && spell->GetAim() != CardAim::NO_TARGET;
}

// The list is cleared first because AppendSlots adds to what is there. A caller can thus reuse one
// vector for many centres, and a card without a spell leaves it empty.
void AutoplayHooks::SpellArea(const CardData* _Spell, GridSlot* _Centre, std::vector<GridSlot*>& _Slots) {
    _Slots.clear();
    if (const Spell* spell = SpellOf(_Spell)) spell->AppendSlots(_Centre, _Slots);
}

bool AutoplayHooks::PlacesAnObject(const CardData* _Card) {
    return ObjectOf(_Card) != nullptr;
}

// The entity's own CanAttachTo decides and is handed _Covered to fill. The list is emptied before
// that, so slots from the previous candidate never mix with this one's.
bool AutoplayHooks::Fits(const CardData* _Card, GridSlot* _Slot, std::vector<GridSlot*>& _Covered) {
    _Covered.clear();
    const GridEntity* entity = ObjectOf(_Card);
    return entity && entity->CanAttachTo(_Slot, _Covered);
}

bool AutoplayHooks::TutorShows() {
    return Shows(TutoView::Instance());
}

// Empty both when no card is singled out and when there is no input manager.
std::optional<int> AutoplayHooks::CardTheTutorPointsAt() {
    const InputManager* input = InputManager::Instance();
    return input ? input->GetCardRestriction() : std::nullopt;
}

// Collects the masks active in the hierarchy, skipping dead references and masks without a rect. A
// frame's button is null when its mask has the button disabled, which tells a frame that only
// marks an area from one that can be tapped.
std::vector<AutoplayHooks::TutorFrame> AutoplayHooks::TutorFrames() {
    std::vector<TutorFrame> frames;
    const TutoView* view = TutoView::Instance();
    if (!view) return frames;
    for (const Ref<TutoMask>& ref : view->GetMasks()) {
        const TutoMask* mask = ref.Get();
        const RectTransform* rect = mask ? mask->GetRect() : nullptr;
        if (!mask || !rect || !mask->GetGameObject()->activeInHierarchy()) continue;
        frames.push_back({rect->GetWorldRect(), rect->GetWorldCenter(),
                          mask->IsButtonEnabled() ? mask->m_Button.Get() : nullptr});
    }
    return frames;
}

std::string AutoplayHooks::OpponentProfile() {
    const AIManager* ai = AIManager::Instance();
    const AIProfileData* profile = ai ? ai->GetSelectedProfile() : nullptr;
    return profile ? profile->m_Name : std::string();
}

// The placement lesson is asked first and would be the one named if both were playing. A result
// reads like "the upgrade lesson's Name phase".
std::string AutoplayHooks::LessonNow() {
    const TutoManager* tuto = TutoManager::Instance();
    if (const TutoStep_DragAndDrop* lesson = tuto ? tuto->m_DragAndDrop.Get() : nullptr;
        lesson && lesson->IsPlaying())
        return std::string("the placement lesson's ") + PhaseName(lesson->GetPhase()) + " phase";
    if (const TutoStep_Upgrade* lesson = UpgradeLessonPlaying())
        return std::string("the upgrade lesson's ") + PhaseName(lesson->GetPhase()) + " phase";
    return "the tutor's overlay with no lesson playing";
}

bool AutoplayHooks::InUpgradeLessonNamePhase() {
    const TutoStep_Upgrade* lesson = UpgradeLessonPlaying();
    return lesson && lesson->GetPhase() == TutoStep_Upgrade::Phase::Name;
}

bool AutoplayHooks::PreparationShows() {
    return Shows(PreparationView::Instance());
}

bool AutoplayHooks::PopupShows() {
    const PopupManager* popups = PopupManager::Instance();
    return popups && popups->IsDisplayingPopup();
}

bool AutoplayHooks::CardPopupShows() {
    return Shows(FindObjectOfType<CardPopup>());
}

// The card is given only while the popup is visible, so one it still holds after closing is not
// taken for the card on show.
const CardData* AutoplayHooks::CardInPopup() {
    const CardPopup* popup = FindObjectOfType<CardPopup>();
    return Shows(popup) ? popup->GetCardData() : nullptr;
}

// Being found in the scene counts as showing for this panel and the combat one; unlike
// CardPopupShows, no visibility is asked.
bool AutoplayHooks::UpgradePanelShows() {
    return FindObjectOfType<PanelUI_Upgrade>() != nullptr;
}

bool AutoplayHooks::CombatPanelShows() {
    return FindObjectOfType<PanelUI_Combat>() != nullptr;
}

Component* AutoplayHooks::CardOnUpgradePanel(const CardData* _Card) {
    const PanelUI_Upgrade* panel = FindObjectOfType<PanelUI_Upgrade>();
    return panel && _Card ? panel->GetCardUI(_Card) : nullptr;
}

// The button is returned whether or not a card is waiting to be equipped; DeckSlotsOfferEquip
// answers that part.
Button* AutoplayHooks::DeckSlotEquip(int _Slot) {
    const PanelUI_Upgrade* panel = FindObjectOfType<PanelUI_Upgrade>();
    const CardSlotUI* slot = panel ? panel->GetSlotUI(_Slot) : nullptr;
    return slot ? slot->m_EquipButton.Get() : nullptr;
}

// Tests only that the card manager exists, which the deck questions below depend on; it says
// nothing about a panel being open.
bool AutoplayHooks::DeckShows() {
    return CardManager::Instance() != nullptr;
}

// The vector is the caller's own, so it can be kept or sorted freely, but the cards it points to
// are shared with the game.
std::vector<CardData*> AutoplayHooks::UnlockedCards() {
    const CardManager* cards = CardManager::Instance();
    return cards ? cards->GetUnlockedCards() : std::vector<CardData*>{};
}

bool AutoplayHooks::IsEquipped(const CardData* _Card) {
    const CardManager* cards = CardManager::Instance();
    return cards && cards->IsCardEquiped(_Card);
}

bool AutoplayHooks::AnyCardUpgradable() {
    const CardManager* cards = CardManager::Instance();
    return cards && cards->IsAnyCardUpgradable();
}

CardData* AutoplayHooks::FirstUpgradableCard() {
    const CardManager* cards = CardManager::Instance();
    return cards ? cards->GetFirstUpgradableCard() : nullptr;
}

bool AutoplayHooks::DeckSlotsOfferEquip() {
    const CardManager* cards = CardManager::Instance();
    return cards && cards->IsEquipingCard();
}

// The handlers capture this object, so they have to be off the manager before it goes; otherwise
// the next play would call into freed memory.
AutoplayHooks::CardPlays::~CardPlays() {
    Drop();
}

// Can be called repeatedly: after the first call m_Cards is empty and there is nothing left to
// unsubscribe.
void AutoplayHooks::CardPlays::Drop() {
    if (CardManager* manager = m_Cards.Get()) {
        manager->onPlayerCardPlayed.Unsubscribe(this);
        manager->onEnemyCardPlayed.Unsubscribe(this);
    }
    m_Cards.Reset();
}

void AutoplayHooks::CardPlays::Follow() {
    CardManager* manager = CardManager::Instance();
    // Makes Follow cheap to call often, and keeps the same manager from being subscribed twice,
    // which would report each play twice.
    if (manager == m_Cards.Get()) return;
    // Must come before m_Cards is reassigned, since Drop reaches the old manager through it.
    Drop();
    m_Cards = Ref<CardManager>(manager);
    if (!manager) return;
    // The first argument is the key Drop unsubscribes with, so the two must stay the same. The
    // flag passed to m_Heard is the side: true for the player, false for the enemy.
    manager->onPlayerCardPlayed.Subscribe(this, [this](CardData* _Card, Vec2i, GridEntity*) {
        if (_Card) m_Heard(true, _Card);
    });
    manager->onEnemyCardPlayed.Subscribe(this, [this](CardData* _Card, Vec2i, GridEntity*) {
        if (_Card) m_Heard(false, _Card);
    });
}
