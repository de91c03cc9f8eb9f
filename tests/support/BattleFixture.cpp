#include "tests/support/BattleFixture.h"

#include <vector>

#include "game/cards/CardData_GridObject.h"
#include "game/cards/CardManager.h"
#include "game/combat/GameSystem.h"
#include "game/content/GameAssets.h"
#include "game/core/Constants.h"
#include "game/core/GameManager.h"
#include "game/grid/GridManager.h"

void BattleTest::SetUp() {
    GameTest::SetUp();
    // A player past the tutorial, so that no lesson holds the match.
    MarkTutorialDone();
    LoadGameScene();
    QuietOpponent();
    ASSERT_TRUE(PlayFromPreparation());
    ASSERT_TRUE(GameManager::Instance() && GameManager::Instance()->IsPlaying());
}

CardData* BattleTest::Card(const std::string& _CardKey) {
    return GameAssets::FindCard(_CardKey);
}

GridMatrix* BattleTest::Grid(bool _IsPlayer) {
    GridManager* grids = GridManager::Instance();
    return _IsPlayer ? grids->GetPlayerGrid() : grids->GetEnemyGrid();
}

GridSlot* BattleTest::Slot(bool _IsPlayer, Vec2i _Coords) {
    return Grid(_IsPlayer)->GetSlot(_Coords);
}

MainObject* BattleTest::Base(bool _IsPlayer) {
    GameManager* game = GameManager::Instance();
    return _IsPlayer ? game->GetPlayerMainObject() : game->GetEnemyMainObject();
}

float BattleTest::BaseLife(bool _IsPlayer) {
    const MainObject* base = Base(_IsPlayer);
    return base && base->m_Life ? base->m_Life->GetStat(Constants::c_StatLife) : 0.f;
}

float BattleTest::LifeOf(const GridTurret* _Turret) {
    return _Turret && _Turret->m_Life ? _Turret->m_Life->GetStat(Constants::c_StatLife) : 0.f;
}

GridTurret* BattleTest::Place(const std::string& _CardKey, bool _IsPlayer, Vec2i _Coords) {
    auto* card = dynamic_cast<CardData_GridObject*>(Card(_CardKey));
    EXPECT_NE(card, nullptr) << "no grid-object card " << _CardKey;
    if (!card) return nullptr;
    GridSlot* slot = Slot(_IsPlayer, _Coords);
    const Template<GridEntity>& entityTemplate =
        _IsPlayer ? card->m_PlayerEntityTemplate : card->m_EnemyEntityTemplate;
    GridEntity* entity = Instantiate(entityTemplate, slot->GetTransform()->GetPosition());
    auto* turret = dynamic_cast<GridTurret*>(entity);
    EXPECT_NE(turret, nullptr) << entityTemplate.GetName();
    if (!turret) return nullptr;
    GameSystem::ApplyCardStats(turret->GetGameObject(), card, _IsPlayer);
    turret->SetCardData(card);
    turret->SetLevel(std::to_string((_IsPlayer ? card->GetLevel() : card->GetAILevel()) + 1));
    std::vector<GridSlot*> validated;
    const bool fits = turret->CanAttachTo(slot, validated);
    EXPECT_TRUE(fits) << _CardKey << " does not fit at " << _Coords.x << "," << _Coords.y;
    if (!fits) {
        Object::Destroy(turret->GetGameObject());
        return nullptr;
    }
    turret->Attach(slot, true);
    CardManager* cards = CardManager::Instance();
    (_IsPlayer ? cards->onPlayerCardPlayed : cards->onEnemyCardPlayed).Raise(card, _Coords, turret);
    return turret;
}
