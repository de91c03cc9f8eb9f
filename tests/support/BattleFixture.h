#pragma once
// BattleTest: the game scene in a match, with both grids empty, and a way to put any card's grid
// object on either side through the one card play that a drop and the opponent use: made from
// the side's template, the card's stats at the side's level, its card and level set, attached,
// and its side's card-played event raised (supporters around it re-apply on that).
#include <string>

#include "engine/math/Vec2i.h"
#include "game/combat/GridTurret.h"
#include "game/combat/MainObject.h"
#include "game/grid/GridMatrix.h"
#include "game/grid/GridSlot.h"
#include "tests/support/GameFixture.h"

class CardData;

class BattleTest : public GameTest {
protected:
    void SetUp() override;

    // The card's entity on _Coords of the side's grid; none (with a test failure) when the card
    // is unknown or its shape does not fit there.
    static GridTurret* Place(const std::string& _CardKey, bool _IsPlayer, Vec2i _Coords);
    static CardData* Card(const std::string& _CardKey);
    static GridMatrix* Grid(bool _IsPlayer);
    static GridSlot* Slot(bool _IsPlayer, Vec2i _Coords);
    static MainObject* Base(bool _IsPlayer);
    static float BaseLife(bool _IsPlayer);
    static float LifeOf(const GridTurret* _Turret);
};
