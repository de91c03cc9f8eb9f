#pragma once
// PlacementTest: the real "Game" scene in a running match with a chosen deck, and the player's
// gestures as pointer events injected into Input: hold a board card, move over a slot or any
// world point, release. Entity templates the game does not build yet get small stand-ins (one
// turret block, or two side by side for the wall) with a Life, so cards can be played and spells
// have turrets to hit.
#include <string>
#include <vector>

#include "engine/math/Vec2.h"
#include "engine/math/Vec2i.h"
#include "engine/math/Vec3.h"
#include "tests/support/GameFixture.h"

class CardData;
class GridEntity;
class GridMatrix;
class GridSlot;

class PlacementTest : public GameTest {
protected:
    void SetUp() override;

    // Loads the game scene with _Deck in the deck slots and plays until the match runs, with a
    // full gauge (so no refill lands during a gesture).
    void StartMatch(const std::vector<std::string>& _Deck);

    static GridMatrix* PlayerGrid();
    static GridMatrix* EnemyGrid();
    static GridSlot* PlayerSlot(Vec2i _Coords);
    static GridSlot* EnemySlot(Vec2i _Coords);
    // Where a world point is on the screen.
    static Vec2 ScreenOf(Vec3 _World);
    static Vec2 ScreenOf(const GridSlot* _Slot);

    // The board index holding the card _Key; -1 if it is not on the board.
    static int BoardIndexOf(const std::string& _Key);
    static CardData* BoardCard(int _Index);
    // Presses board card _Index as its widget does, the pointer down at the bottom of the screen.
    static void Hold(int _Index);
    // Moves the held card over _Screen for a couple of frames.
    static void MoveTo(Vec2 _Screen);
    static void Release(Vec2 _Screen);
    // The whole gesture.
    static void Drag(int _Index, Vec2 _Screen);

    // A stand-in turret of the enemy (or the player) attached on _Coords, with _Life life.
    static GridEntity* PlaceTurret(bool _Enemy, Vec2i _Coords, float _Life, bool _Wide = false);
    static float LifeOf(const GridEntity* _Entity);
    static int PlayerEnergy();
};
