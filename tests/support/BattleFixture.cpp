/*
 * Brings a test from a clean start to a running match with a passive opponent, then lets it put
 * turrets down and read life values. Everything after SetUp goes through the manager singletons,
 * so the scene has to be loaded before a helper is called. Place combines the card and slot
 * lookups and hands the result to the card play.
 */
#include "tests/support/BattleFixture.h"

#include "game/cards/CardData.h"
#include "game/cards/CardManager.h"
#include "game/cards/CardPlay.h"
#include "game/content/GameAssets.h"
#include "game/core/Constants.h"
#include "game/core/GameManager.h"
#include "game/grid/GridManager.h"

void BattleTest::SetUp() {
    GameTest::SetUp();
    // A player past the tutorial, so that no lesson holds the match.
    MarkTutorialDone();
    // The order matters: QuietOpponent finds its manager only once the scene exists, and must act
    // before PlayFromPreparation steps the first frame.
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
    // A missing base or life also reads as 0, so 0 alone does not prove that a base was destroyed.
    return base && base->m_Life ? base->m_Life->GetStat(Constants::c_StatLife) : 0.f;
}

float BattleTest::LifeOf(const GridTurret* _Turret) {
    return _Turret && _Turret->m_Life ? _Turret->m_Life->GetStat(Constants::c_StatLife) : 0.f;
}

GridTurret* BattleTest::Place(const std::string& _CardKey, bool _IsPlayer, Vec2i _Coords) {
    CardData* card = Card(_CardKey);
    EXPECT_TRUE(card && card->GetEntityTemplate(_IsPlayer)) << "no grid-object card " << _CardKey;
    // EXPECT_TRUE records the failure but carries on, so the condition is tested again before the
    // card is dereferenced.
    if (!card || !card->GetEntityTemplate(_IsPlayer)) return nullptr;
    const CardPlay::Played played =
        CardPlay(*CardManager::Instance()).PlayCard(_IsPlayer, *card, Slot(_IsPlayer, _Coords));
    EXPECT_TRUE(played.m_Played) << _CardKey << " does not fit at " << _Coords.x << "," << _Coords.y;
    auto* turret = dynamic_cast<GridTurret*>(played.m_Entity);
    // Passes when nothing was played, so a card that does not fit reports one failure, not two.
    EXPECT_TRUE(turret || !played.m_Played)
        << card->GetEntityTemplate(_IsPlayer)->GetName() << " is no turret";
    return turret;
}
