// A drag is heard: the pick-up, then a drop that fits or a card going back to the hand.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/Platform.h"
#include "engine/platform/RecordingAudio.h"
#include "game/fx/GameAudio.h"
#include "tests/game/grid/PlacementFixture.h"

namespace {
class DragSoundTest : public PlacementTest {};

RecordingAudio& Heard() {
    return dynamic_cast<RecordingAudio&>(Platform::Sound());
}
} // namespace

TEST_F(DragSoundTest, APickUpAndWhereTheCardIsLetGoAreHeard) {
    struct Case {
        const char* drop;
        const char* card; // each its own: a played card leaves the board
        bool onTheGrid;
        int fits, back;
    };
    const Case cases[] = {{"on a free slot of the player's grid", "Cannon", true, 1, 0},
                          {"far from any slot", "Wall", false, 0, 1}};
    StartMatch({"Cannon", "Wall", "Meteor", "Repair"});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.drop);
        Heard().Clear();
        const Vec2 where = c.onTheGrid ? ScreenOf(PlayerSlot({0, 0})) : Vec2{5.f, 5.f};
        const int index = BoardIndexOf(c.card);
        ASSERT_GE(index, 0);
        Drag(index, where);
        EXPECT_EQ(Heard().Count(GameSounds::c_CardPick), 1);
        EXPECT_EQ(Heard().Count(GameSounds::c_CardDropOk), c.fits);
        EXPECT_EQ(Heard().Count(GameSounds::c_CardPlayed), c.fits);
        EXPECT_EQ(Heard().Count(GameSounds::c_CardDropBack), c.back);
    }
}
