// The shipped cards and leagues, and how bad asset files are reported.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "engine/core/Log.h"
#include "engine/platform/AssetFolder.h"
#include "game/cards/CardData_GridObject.h"
#include "game/cards/CardData_Spell.h"
#include "game/cards/LeagueData.h"
#include "game/content/GameAssets.h"
#include "game/content/GameContent.h"
#include "game/core/TemplateKinds.h"
#include "tests/support/GameFixture.h"

namespace fs = std::filesystem;

namespace {
class CardAssetTest : public GameTest {
protected:
    void TearDown() override {
        AssetFolder::SetRoot(LB_SOURCE_ASSETS_DIR);
        GameAssets::Reload();
        if (!m_Root.empty()) fs::remove_all(m_Root);
        GameTest::TearDown();
    }
    // A scratch assets root holding copies of the shipped folders named in _Copy.
    fs::path MakeRoot(std::initializer_list<const char*> _Copy) {
        m_Root = fs::temp_directory_path() /
                 ("lb_card_assets_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                  "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(m_Root);
        for (const char* folder : {"Cards", "Leagues", "Pseudos", "Settings", "Sprites"})
            fs::create_directories(m_Root / folder);
        for (const char* folder : _Copy)
            for (const auto& entry : fs::directory_iterator(fs::path(LB_SOURCE_ASSETS_DIR) / folder))
                fs::copy_file(entry.path(), m_Root / folder / entry.path().filename());
        AssetFolder::SetRoot(m_Root);
        GameAssets::Reload();
        return m_Root;
    }
    void Write(const std::string& _Relative, const std::string& _Text) {
        std::ofstream(m_Root / _Relative) << _Text;
    }

    fs::path m_Root;
};

const char* c_GoodCard = R"({
  "m_Key": "Probe", "m_DisplayName": "Probe", "m_Icon": "card_cannon",
  "m_BaseShardGoal": 2, "m_ShardGoalIncrement": 2, "m_MaxShardGoal": 20,
  "m_UnlockAtStart": false, "m_Order": 50, "m_UnlockLevel": 0, "m_Desc": "A test card.",
  "m_MaxLevel": 10, "m_Cost": 1, "m_Type": "ATTACK",
  "m_Stats": [{"m_Key": "Damage", "m_IsDisplayed": true, "m_SendToUnit": true, "m_DisplayName": "Damage",
               "m_BaseValue": 5, "m_LevelPercent": 1.1}],
  "m_PlayerEntityTemplate": "Turret_Probe_Player", "m_EnemyEntityTemplate": "Turret_Probe_Enemy",
  "m_PreviewTemplate": "Preview_Probe"
})";
} // namespace

TEST_F(CardAssetTest, ShippedCardsMatchTheDesign) {
    LogCapture log;
    const std::vector<CardData*>& cards = GameAssets::Cards();
    EXPECT_EQ(log.Count(LogLevel::ERROR), 0);
    ASSERT_EQ(cards.size(), 12u);
    struct Expected {
        CardType type;
        int cost;
        bool start;
        int unlockLevel;
    };
    const std::map<std::string, Expected> design{
        {"Cannon", {CardType::ATTACK, 3, true, 0}},
        {"TripleShot", {CardType::ATTACK, 4, true, 0}},
        {"Barracks", {CardType::ATTACK, 5, false, 3}},
        {"Laser", {CardType::ATTACK, 6, false, 4}},
        {"Wall", {CardType::DEFENSE, 2, true, 0}},
        {"MirrorWall", {CardType::DEFENSE, 4, false, 2}},
        {"EnergyGenerator", {CardType::UTIL, 3, false, 1}},
        {"FirerateBoostTurrer", {CardType::UTIL, 3, false, 2}},
        {"HealTurret", {CardType::UTIL, 3, false, 4}},
        {"Meteor", {CardType::SPELL_ATTACK, 4, true, 0}},
        {"Lightning", {CardType::SPELL_ATTACK, 5, false, 3}},
        {"Repair", {CardType::SPELL, 3, false, 1}},
    };
    for (const auto& [key, e] : design) {
        SCOPED_TRACE(key);
        const CardData* card = GameAssets::FindCard(key);
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(card->m_Type, e.type);
        EXPECT_EQ(card->m_Cost, e.cost);
        EXPECT_EQ(card->m_UnlockAtStart, e.start);
        EXPECT_EQ(card->m_UnlockLevel, e.unlockLevel);
        EXPECT_EQ(card->m_MaxLevel, 10);
        EXPECT_EQ(card->GetShardGoal(0), 2);
        EXPECT_EQ(card->GetShardGoal(20), 20);
        EXPECT_FALSE(card->m_Stats.empty());
        EXPECT_EQ(IsSpellType(card->m_Type), dynamic_cast<const CardData_Spell*>(card) != nullptr);
        EXPECT_EQ(card->m_GreyIcon, card->m_Icon);
    }
    const CardData* cannon = GameAssets::FindCard("Cannon");
    EXPECT_EQ(static_cast<const CardData_GridObject*>(cannon)->m_PlayerEntityTemplate.GetName(),
              "Turret_Cannon_Player");
    EXPECT_FLOAT_EQ(cannon->m_Stats[2].GetValue(1), 22.f);
    EXPECT_TRUE(static_cast<const CardData_GridObject*>(GameAssets::FindCard("HealTurret"))->m_HasAroundZone);
}

TEST_F(CardAssetTest, ShippedLeaguesMatchTheDesign) {
    const std::vector<LeagueData*>& leagues = GameAssets::Leagues();
    ASSERT_EQ(leagues.size(), 5u);
    const std::vector<std::string> names{"Bronze", "Silver", "Gold", "Platinum", "Diamond"};
    const std::vector<int> players{50, 100, 200, 300, 500}, score{200, 400, 600, 900, 1400},
        xp{30, 40, 55, 70, 90};
    for (std::size_t i = 0; i < leagues.size(); ++i) {
        SCOPED_TRACE(names[i]);
        EXPECT_EQ(leagues[i]->m_Order, static_cast<int>(i));
        EXPECT_EQ(leagues[i]->m_LeagueDisplayName, names[i]);
        EXPECT_EQ(leagues[i]->m_PlayerCount, players[i]);
        EXPECT_EQ(leagues[i]->m_MaxScore, score[i]);
        EXPECT_EQ(leagues[i]->m_WinXPPointAmount, xp[i]);
    }
    EXPECT_EQ(leagues[2]->m_WinLeaguePoint, 40);
    EXPECT_EQ(leagues[2]->m_FailLeaguePoint, 25);
    EXPECT_EQ(leagues[2]->m_ShardCount, 24);
    EXPECT_EQ(leagues[2]->m_MinShardCountByCard, 3);
    EXPECT_EQ(leagues[2]->m_CardCount, 4);
}

TEST_F(CardAssetTest, ShippedAssetsValidateClean) {
    EXPECT_EQ(ValidateGameAssets(), 0);
}

TEST_F(CardAssetTest, EachBadFieldIsReportedByFileAndFieldAndTheCardIsSkipped) {
    MakeRoot({"Sprites"});
    Write("Cards/A_Good.json", c_GoodCard);
    struct Case {
        const char* file;
        std::string from, to;
        std::string report;
    };
    const std::vector<Case> cases{
        {"B_NoCost.json", "\"m_Cost\": 1,", "", "B_NoCost.json: field \"m_Cost\": missing"},
        {"C_BadType.json", "\"ATTACK\"", "\"TURRET\"",
         "C_BadType.json: field \"m_Type\": unknown card type \"TURRET\""},
        {"D_StringCost.json", "\"m_Cost\": 1", "\"m_Cost\": \"one\"",
         "D_StringCost.json: field \"m_Cost\": expected an integer"},
        {"E_Duplicate.json", "", "",
         "E_Duplicate.json: field \"m_Key\": key \"Probe\" is already used by A_Good.json"},
        {"F_BadStat.json", "\"m_BaseValue\": 5", "\"m_BaseValue\": true",
         "F_BadStat.json: field \"m_Stats[0].m_BaseValue\": expected a number"},
        {"G_NoIcon.json", "\"card_cannon\"", "\"card_nothing\"",
         "G_NoIcon.json: field \"m_Icon\": no sprite \"card_nothing\""},
        {"H_NoLevels.json", "\"m_MaxLevel\": 10", "\"m_MaxLevel\": 0",
         "H_NoLevels.json: field \"m_MaxLevel\": must be at least 1"},
    };
    for (const Case& c : cases) {
        std::string text = c_GoodCard;
        if (!c.from.empty()) text.replace(text.find(c.from), c.from.size(), c.to);
        Write(std::string("Cards/") + c.file, text);
    }
    Write("Cards/I_NotJson.json", "{ \"m_Key\": ");
    LogCapture log;
    const std::vector<CardData*>& cards = GameAssets::Cards();
    ASSERT_EQ(cards.size(), 1u);
    EXPECT_EQ(cards[0]->m_Key, "Probe");
    const std::vector<std::string> errors = log.Messages(LogLevel::ERROR);
    for (const Case& c : cases) {
        const bool found = std::any_of(errors.begin(), errors.end(), [&](const std::string& e) {
            return e.find(c.report) != std::string::npos;
        });
        EXPECT_TRUE(found) << "no report containing: " << c.report;
    }
    EXPECT_TRUE(std::any_of(errors.begin(), errors.end(), [](const std::string& e) {
        return e.find("I_NotJson.json") != std::string::npos;
    }));
}

// A template name is checked once its kind of template exists: before, only its presence.
TEST_F(CardAssetTest, TemplateNamesAreCheckedOnlyForKindsThatExist) {
    MakeRoot({"Sprites"});
    Write("Cards/A_Good.json", c_GoodCard);
    {
        LogCapture log;
        EXPECT_EQ(GameAssets::Cards().size(), 1u);
        EXPECT_EQ(log.Count(LogLevel::ERROR), 0);
    }
    TemplateLibrary::Register("Turret_Probe_Player",
                              [] { return GameObject::Create("Probe")->AddComponent<Transform>(); });
    TemplateKinds::DeclareChecker("GridEntity",
                                  [](const std::string& _Name) { return _Name == "Turret_Probe_Player"; });
    GameAssets::Reload();
    LogCapture log;
    EXPECT_TRUE(GameAssets::Cards().empty());
    EXPECT_EQ(log.Messages(LogLevel::ERROR),
              std::vector<std::string>{
                  (m_Root / "Cards" / "A_Good.json").string() +
                  ": field \"m_EnemyEntityTemplate\": template \"Turret_Probe_Enemy\" is not registered"});
    TemplateKinds::Clear();
    TemplateLibrary::Clear();
    RegisterGameContent();
}

TEST_F(CardAssetTest, ValidationReportsAnIncompleteAssetFolder) {
    MakeRoot({});
    // No card, league or pool, and each of the four settings files missing.
    EXPECT_GE(ValidateGameAssets(), 7);
}

TEST_F(CardAssetTest, BadLeagueValuesAreReported) {
    MakeRoot({"Sprites", "Leagues"});
    std::ifstream in(m_Root / "Leagues" / "0_Bronze.json");
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    text.replace(text.find("\"m_MaxScore\": 200"), 17, "\"m_MaxScore\": 0");
    text.replace(text.find("\"#CD7F32\""), 9, "\"bronze\"");
    Write("Leagues/0_Bronze.json", text);
    LogCapture log;
    EXPECT_EQ(GameAssets::Leagues().size(), 4u);
    EXPECT_EQ(log.Count(LogLevel::ERROR, "field \"m_MaxScore\": must be at least 1"), 1);
    EXPECT_EQ(log.Count(LogLevel::ERROR, "field \"m_LeagueColor\": expected a colour"), 1);
}
