// The one way a card is played, from outside the board (the demo scenes and the battle tests set
// battles up so): where the card does not fit nothing is made and nobody hears of a card played.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "game/cards/CardManager.h"
#include "game/cards/CardPlay.h"
#include "game/grid/GridEntity.h"
#include "tests/support/BattleFixture.h"

namespace {
struct Heard {
    CardData* card = nullptr;
    Vec2i coords;
    GridEntity* entity = nullptr;
};
} // namespace

TEST_F(BattleTest, ACardFromOutsideTheBoardIsPlayedOnlyWhereItFits) {
    ASSERT_NE(Place("Wall", true, {0, 0}), nullptr); // covers (0, 0) and (1, 0)
    CardManager* cards = CardManager::Instance();
    std::vector<Heard> heard;
    cards->onPlayerCardPlayed.Subscribe(this, [&](CardData* _Card, Vec2i _Coords, GridEntity* _Entity) {
        heard.push_back({_Card, _Coords, _Entity});
    });
    struct Case {
        const char* card;
        bool onPlayerGrid;
        Vec2i coords;
        bool played;
        bool placesEntity;
    };
    const std::vector<Case> cases{
        {"Wall", true, {3, 1}, false, false},   // its second slot is off the grid
        {"Cannon", true, {1, 0}, false, false}, // on the wall's second slot
        {"Cannon", true, {2, 0}, true, true},
        {"Meteor", false, {1, 1}, true, false}, // a spell, cast on the opponent's grid
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.card) + " at " + std::to_string(c.coords.x) + "," +
                     std::to_string(c.coords.y));
        heard.clear();
        const std::size_t entitiesBefore = FindObjectsOfType<GridEntity>().size();
        GridSlot* slot = Slot(c.onPlayerGrid, c.coords);
        const CardPlay::Played played = CardPlay(*cards).PlayCard(true, *Card(c.card), slot);
        EXPECT_EQ(played.m_Played, c.played);
        EXPECT_EQ(played.m_Entity != nullptr, c.placesEntity);
        EXPECT_EQ(FindObjectsOfType<GridEntity>().size(), entitiesBefore + (c.placesEntity ? 1 : 0));
        if (!c.played) {
            EXPECT_TRUE(heard.empty());
            continue;
        }
        ASSERT_EQ(heard.size(), 1u);
        EXPECT_EQ(heard[0].card, Card(c.card));
        EXPECT_EQ(heard[0].coords, c.coords);
        EXPECT_EQ(heard[0].entity, played.m_Entity);
        if (played.m_Entity) {
            EXPECT_EQ(slot->GetEntity(), played.m_Entity);
        }
    }
    cards->onPlayerCardPlayed.Unsubscribe(this);
}
