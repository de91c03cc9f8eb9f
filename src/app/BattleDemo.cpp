#include "app/BattleDemo.h"

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/TimedTask.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "game/cards/CardBoardUI.h"
#include "game/cards/CardBoardView.h"
#include "game/cards/CardData.h"
#include "game/cards/CardManager.h"
#include "game/cards/CardPlay.h"
#include "game/cards/EnergyManager.h"
#include "game/content/GameAssets.h"
#include "game/content/GameScenes.h"
#include "game/core/Constants.h"
#include "game/core/GameManager.h"
#include "game/core/MainCamera.h"
#include "game/grid/GridManager.h"
#include "game/grid/GridMatrix.h"
#include "game/grid/GridSlot.h"

namespace {
struct Placement {
    const char* card;
    Vec2i coords;
};

// Row 0 is the one nearest the side's own base. Each grid keeps a slot or two free: the player's
// for the card held over it.
const std::vector<Placement> c_PlayerTurrets{
    {"Laser", {0, 0}},      {"Cannon", {1, 0}}, {"HealTurret", {2, 0}},          {"Barracks", {3, 0}},
    {"TripleShot", {1, 1}}, {"Cannon", {3, 1}}, {"FirerateBoostTurrer", {2, 1}}, {"Wall", {0, 2}},
    {"MirrorWall", {3, 2}},
};
const std::vector<Placement> c_EnemyTurrets{
    {"Cannon", {0, 0}},     {"Laser", {1, 0}},      {"Barracks", {2, 0}},
    {"TripleShot", {3, 0}}, {"MirrorWall", {0, 1}}, {"EnergyGenerator", {2, 1}},
    {"Cannon", {3, 1}},     {"Wall", {2, 2}},       {"HealTurret", {0, 2}},
};
// Where the Meteor lands and where the held card hovers.
constexpr Vec2i c_MeteorCoords{2, 1};
constexpr Vec2i c_HoverCoords{2, 2};
// From the placements: units and bullets are in the lanes by then; the spell lands just before
// the lasers' first shot, so the beams and the blasts show together.
constexpr float c_SpellDelay = 3.2f;
constexpr float c_HoldDelay = 2.8f;

GridMatrix* Grid(bool _IsPlayer) {
    GridManager* grids = GridManager::Instance();
    return _IsPlayer ? grids->GetPlayerGrid() : grids->GetEnemyGrid();
}

// The card's grid object on the slot, played the way a drop or the opponent plays it.
void Place(const Placement& _Placement, bool _IsPlayer) {
    CardData* card = GameAssets::FindCard(_Placement.card);
    GridSlot* slot = Grid(_IsPlayer)->GetSlot(_Placement.coords);
    if (!card || !card->GetEntityTemplate(_IsPlayer) || !slot) {
        Log::Warning(std::string("battle-demo: cannot place ") + _Placement.card);
        return;
    }
    if (!CardPlay(*CardManager::Instance()).PlayCard(_IsPlayer, *card, slot).m_Played)
        Log::Warning(std::string("battle-demo: ") + _Placement.card + " does not fit where it was put");
}

void CastMeteor() {
    CardData* card = GameAssets::FindCard("Meteor");
    GridSlot* slot = Grid(false)->GetSlot(c_MeteorCoords);
    if (card && slot) CardPlay(*CardManager::Instance()).PlayCard(true, *card, slot);
}

Vec2 ScreenOf(const GridSlot* _Slot) {
    const Vec3 s =
        MainCamera::Instance()->GetCamera()->WorldToScreenPoint(_Slot->GetTransform()->GetPosition());
    return {s.x, s.y};
}

class BattleDemo final : public Component {
protected:
    void Start() override { StartTask(Stage()); }

private:
    // Presses the first turret card of the board as a finger would and keeps it over a free slot.
    static TimedTask HoldACard() {
        CardBoardView* view = CardBoardView::Instance();
        if (!view) co_return;
        EnergyManager::Instance()->EarnPlayerEnergy(Constants::c_EnergyMaxAmount);
        co_await NextFrame();
        for (int i = 0; i < Constants::c_BoardCardCount; ++i) {
            CardBoardUI* ui = CardBoardView::Instance()->GetCardBoardUI(i);
            if (!ui || !ui->GetCardData() || !ui->GetCardData()->GetEntityTemplate(true)) continue;
            const auto* rect = dynamic_cast<const RectTransform*>(ui->GetTransform());
            if (!rect) continue;
            Input::InjectPointerDown(rect->GetWorldCenter());
            co_await NextFrame();
            if (GridSlot* slot = Grid(true)->GetSlot(c_HoverCoords)) Input::InjectPointerMove(ScreenOf(slot));
            co_return;
        }
    }

    TimedTask Stage() {
        co_await WaitUntil([] { return GameManager::Instance() && GameManager::Instance()->IsPlaying(); });
        for (const Placement& p : c_PlayerTurrets)
            Place(p, true);
        for (const Placement& p : c_EnemyTurrets)
            Place(p, false);
        co_await WaitForSeconds(c_HoldDelay);
        co_await HoldACard();
        co_await WaitForSeconds(c_SpellDelay - c_HoldDelay);
        CastMeteor();
    }
};
} // namespace

void RegisterBattleDemoScene() {
    SceneManager::RegisterScene("battle-demo", [] {
        BuildGameScene();
        GameObject::Create("BattleDemo")->AddComponent<BattleDemo>();
    });
}
