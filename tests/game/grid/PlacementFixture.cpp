/*
 * Puts a real match into a known state and plays it through injected pointer events. SetUp
 * registers simple turrets under the names the match needs, then StartMatch loads the game scene
 * with a chosen deck and full energy. The grid, board and pointer helpers go through that scene's
 * managers, so they are usable only after StartMatch. A drag is Hold, MoveTo and Release in that
 * order, each running the frames its event needs, so a test can check the result as soon as the
 * call returns.
 */
#include "tests/game/grid/PlacementFixture.h"

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "game/cards/CardData.h"
#include "game/cards/CardManager.h"
#include "game/cards/EnergyManager.h"
#include "game/combat/Life.h"
#include "game/content/GameAssets.h"
#include "game/core/Constants.h"
#include "game/core/MainCamera.h"
#include "game/core/SaveManager.h"
#include "game/grid/GridBlock.h"
#include "game/grid/GridEntity.h"
#include "game/grid/GridManager.h"
#include "game/grid/GridMatrix.h"
#include "game/grid/GridSlot.h"
#include "game/grid/InputManager.h"

namespace {
// Adds no behaviour to GridEntity, so a turret placed by a test only occupies its slots and has a
// life.
class StandInTurret final : public GridEntity {};

// One block, or two side by side with the main block on the left.
GridEntity* BuildStandIn(const char* _Name, bool _Wide, bool _Enemy) {
    GameObject* root = GameObject::Create(_Name);
    StandInTurret* entity = root->AddComponent<StandInTurret>();
    Life* life = root->AddComponent<Life>();
    // The life bar is chosen by template name, one for each side.
    life->m_Tuning.m_LifeBarTemplate = _Enemy ? "LifeBar_Enemy" : "LifeBar_Player";
    GridBlock* main = GameObject::Create("Block", root->GetTransform())->AddComponent<GridBlock>();
    entity->m_MainBlock = main;
    if (_Wide) {
        GameObject* right = GameObject::Create("Block", root->GetTransform());
        right->GetTransform()->SetLocalPosition({2.2f, 0.f, 0.f});
        GridBlock* block = right->AddComponent<GridBlock>();
        // Linked both ways, as neighbours are in an entity's shape: the attach test finds the
        // right block from the main one through this link.
        main->m_RightBlock = block;
        block->m_LeftBlock = main;
    }
    return entity;
}

void RegisterStandIn(const char* _Name, bool _Wide, bool _Enemy) {
    // A template already registered under the name is kept, whether it is the game's own or one
    // from an earlier test.
    if (TemplateLibrary::Has(_Name)) return;
    // The lambda copies the pointer, not the text, so _Name must live as long as the registration.
    // The callers pass string literals.
    TemplateLibrary::Register(_Name, [=] { return BuildStandIn(_Name, _Wide, _Enemy); });
}
} // namespace

void PlacementTest::SetUp() {
    GameTest::SetUp();
    for (bool enemy : {false, true}) {
        RegisterStandIn(enemy ? "Turret_Cannon_Enemy" : "Turret_Cannon_Player", false, enemy);
        RegisterStandIn(enemy ? "Turret_Wall_Enemy" : "Turret_Wall_Player", true, enemy);
        RegisterStandIn(enemy ? "Turret_HealTurret_Enemy" : "Turret_HealTurret_Player", false, enemy);
    }
    // Used by PlaceTurret for both sides, so these turrets carry the enemy's life bar even on the
    // player's grid.
    TemplateLibrary::Register("PlacementTest_Turret", [] { return BuildStandIn("Turret", false, true); });
    TemplateLibrary::Register("PlacementTest_WideTurret", [] { return BuildStandIn("Turret", true, true); });
}

void PlacementTest::StartMatch(const std::vector<std::string>& _Deck) {
    // Every card already unlocked, so that the collection adds none to these slots.
    for (CardData* card : GameAssets::Cards())
        card->Unlock();
    // Goes over the deck's slots and not over _Deck: each slot is overwritten, so no card of an
    // earlier match stays, and names past c_DeckCardCount are ignored.
    for (int i = 0; i < Constants::c_DeckCardCount; ++i)
        SaveManager::SetCardOnSlot(i, i < static_cast<int>(_Deck.size()) ? _Deck[static_cast<std::size_t>(i)]
                                                                         : "");
    // Past the tutorial, so that no lesson restricts the cards or holds the match.
    MarkTutorialDone();
    // A new match, not the end of the one a case before left under way (that would be a loss).
    SaveManager::SetMatchUnderWay(false);
    // The saved state above has to be complete before this, as the match is set up from it when
    // the scene loads.
    LoadGameScene();
    EXPECT_TRUE(PlayFromPreparation());
    Frames(1);
    EnergyManager::Instance()->EarnPlayerEnergy(Constants::c_EnergyMaxAmount);
}

GridMatrix* PlacementTest::PlayerGrid() {
    return GridManager::Instance()->GetPlayerGrid();
}
GridMatrix* PlacementTest::EnemyGrid() {
    return GridManager::Instance()->GetEnemyGrid();
}
GridSlot* PlacementTest::PlayerSlot(Vec2i _Coords) {
    return PlayerGrid()->GetSlot(_Coords);
}
GridSlot* PlacementTest::EnemySlot(Vec2i _Coords) {
    return EnemyGrid()->GetSlot(_Coords);
}

// Drops the depth: pointer events take only x and y.
Vec2 PlacementTest::ScreenOf(Vec3 _World) {
    const Vec3 s = MainCamera::Instance()->GetCamera()->WorldToScreenPoint(_World);
    return {s.x, s.y};
}
Vec2 PlacementTest::ScreenOf(const GridSlot* _Slot) {
    return ScreenOf(_Slot->GetTransform()->GetPosition());
}

// Skips empty places and gives the first match, or -1 when the card is not on the board. Check for
// -1 before passing the result to BoardCard or Hold.
int PlacementTest::BoardIndexOf(const std::string& _Key) {
    const CardManager::Board& board = CardManager::Instance()->GetPlayerBoard();
    for (int i = 0; i < Constants::c_BoardCardCount; ++i)
        if (board[static_cast<std::size_t>(i)] && board[static_cast<std::size_t>(i)]->m_Key == _Key) return i;
    return -1;
}

CardData* PlacementTest::BoardCard(int _Index) {
    return CardManager::Instance()->GetPlayerBoard()[static_cast<std::size_t>(_Index)];
}

// The press gets a frame of its own so that the pointer is already down when the drag starts.
// OnHoldCard is called directly, which makes the point pressed independent of where the card is
// drawn.
void PlacementTest::Hold(int _Index) {
    Input::InjectPointerDown({static_cast<float>(Screen::width()) * 0.5f, 40.f});
    Frames(1);
    InputManager::Instance()->OnHoldCard(_Index, BoardCard(_Index));
}

void PlacementTest::MoveTo(Vec2 _Screen) {
    Input::InjectPointerMove(_Screen);
    Frames(2);
}

void PlacementTest::Release(Vec2 _Screen) {
    Input::InjectPointerUp(_Screen);
    Frames(1);
}

void PlacementTest::Drag(int _Index, Vec2 _Screen) {
    Hold(_Index);
    MoveTo(_Screen);
    Release(_Screen);
}

// Bypasses the cards, the energy and CanAttachTo: the caller must pick free slots and, for a wide
// turret, leave room on the right.
GridEntity* PlacementTest::PlaceTurret(bool _Enemy, Vec2i _Coords, float _Life, bool _Wide) {
    GridSlot* slot = _Enemy ? EnemySlot(_Coords) : PlayerSlot(_Coords);
    GridEntity* entity =
        Instantiate(Template<GridEntity>(_Wide ? "PlacementTest_WideTurret" : "PlacementTest_Turret"),
                    slot->GetTransform()->GetPosition());
    // Sets the total life before the turret is attached; LifeOf reads the current life, which is a
    // separate stat.
    entity->GetGameObject()->GetComponent<Life>()->ApplyStatModifier(Constants::c_StatTotalLife, _Life,
                                                                     ModifierType::OVERRIDE);
    entity->Attach(slot, true);
    return entity;
}

float PlacementTest::LifeOf(const GridEntity* _Entity) {
    return _Entity->GetGameObject()->GetComponent<Life>()->GetStat(Constants::c_StatLife);
}

int PlacementTest::PlayerEnergy() {
    return EnergyManager::Instance()->GetPlayerEnergy();
}
