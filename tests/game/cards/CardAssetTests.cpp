// The shipped cards and leagues, and how bad asset files are reported.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/platform/AssetFolder.h"
#include "game/cards/CardData_GridObject.h"
#include "game/cards/CardData_Spell.h"
#include "game/cards/LeagueData.h"
#include "game/combat/IStatModifier.h"
#include "game/content/GameAssets.h"
#include "game/content/GameContent.h"
#include "game/core/Constants.h"
#include "game/core/TemplateKinds.h"
#include "tests/engine/platform/TempDir.h"
#include "tests/support/GameFixture.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {
// Holds the loaded cards and leagues against the JSON they came from, then feeds the loader
// damaged files and reads its error log. The shipped assets are used as they are; tests of bad
// input call MakeRoot for a scratch folder, add files with Write, and only then ask GameAssets for
// its lists, since that request does the loading. Asset root, loaded assets and template
// registrations are shared by the whole process, so what a test changes has to be put back.
class CardAssetTest : public GameTest {
protected:
    void TearDown() override {
        // The root goes back first and the reload follows, so that nothing loaded from the scratch
        // folder is left for the next test.
        AssetFolder::SetRoot(LB_SOURCE_ASSETS_DIR);
        GameAssets::Reload();
        GameTest::TearDown();
    }
    // A scratch assets root holding copies of the shipped folders named in _Copy.
    fs::path MakeRoot(std::initializer_list<const char*> _Copy) {
        // Starts from nothing even on a second call. All five folders are then created, so those
        // not copied exist but are empty.
        fs::remove_all(m_Root);
        for (const char* folder : {"Cards", "Leagues", "Pseudos", "Settings", "Sprites"})
            fs::create_directories(m_Root / folder);
        for (const char* folder : _Copy)
            for (const auto& entry : fs::directory_iterator(fs::path(LB_SOURCE_ASSETS_DIR) / folder))
                fs::copy_file(entry.path(), m_Root / folder / entry.path().filename());
        AssetFolder::SetRoot(m_Root);
        // Drops what was loaded from the former root. Files written after this call still count,
        // because loading waits until a list is asked for.
        GameAssets::Reload();
        return m_Root;
    }
    void Write(const std::string& _Relative, const std::string& _Text) {
        // The temporary stream closes at the end of the statement, so the text is on disk before
        // the next step. It creates no folder; MakeRoot must have run.
        std::ofstream(m_Root / _Relative) << _Text;
    }

    // Declared before m_Root because members are initialised in order of declaration, and m_Root
    // is built from it.
    TempDir m_Dir;
    const fs::path m_Root = m_Dir / "assets";
};

// The probe turret's part that takes the probe card's one stat.
class ProbeDamage final : public Component, public IStatModifier {
public:
    const StatBlock* GetStatBlock() const override { return &m_StatBlock; }

private:
    StatBlock m_StatBlock{{Constants::c_StatDamage}};
};

// The tests damage this text by searching for exact pieces of it, so spacing and spelling matter:
// changing "m_Cost": 1 here means changing the cases that look for it.
const char* c_GoodCard = R"({
  "m_Key": "Probe", "m_Icon": "card_cannon",
  "m_BaseShardGoal": 2, "m_ShardGoalIncrement": 2, "m_MaxShardGoal": 20,
  "m_UnlockAtStart": false, "m_Order": 50, "m_UnlockLevel": 0,
  "m_MaxLevel": 10, "m_Cost": 1, "m_Type": "ATTACK",
  "m_Stats": [{"m_Key": "Damage", "m_IsDisplayed": true, "m_SendToUnit": true, "m_NameKey": "stat.damage",
               "m_BaseValue": 5, "m_LevelPercent": 1.1}],
  "m_PlayerEntityTemplate": "Turret_Cannon_Player", "m_EnemyEntityTemplate": "Turret_Cannon_Enemy",
  "m_PreviewTemplate": "Preview_Cannon"
})";
} // namespace

// Every shipped card file loads, and the card holds what its file says (the numbers are the
// designers' to tune: they are read from the file, never written here).
TEST_F(CardAssetTest, ShippedCardsLoadAsTheirFilesSay) {
    // Opened before the cards are asked for, so that errors from loading them are caught.
    LogCapture log;
    const std::vector<CardData*>& cards = GameAssets::Cards();
    EXPECT_EQ(log.Count(LogLevel::ERROR), 0);
    const std::vector<AssetFile> files = AssetFolder::LoadAll(GameAssets::c_CardsFolder);
    EXPECT_EQ(cards.size(), files.size());
    for (const AssetFile& file : files) {
        const json& j = file.json;
        SCOPED_TRACE(file.fileName);
        // Looked up by key and not by position, so the check does not depend on the order of the
        // card list.
        const CardData* card = GameAssets::FindCard(j.at("m_Key").get<std::string>());
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(CardTypeName(card->m_Type), j.at("m_Type").get<std::string>());
        EXPECT_EQ(card->m_Cost, j.at("m_Cost").get<int>());
        EXPECT_EQ(card->m_UnlockAtStart, j.at("m_UnlockAtStart").get<bool>());
        EXPECT_EQ(card->m_UnlockLevel, j.at("m_UnlockLevel").get<int>());
        EXPECT_EQ(card->m_Order, j.at("m_Order").get<int>());
        EXPECT_EQ(card->m_MaxLevel, j.at("m_MaxLevel").get<int>());
        EXPECT_EQ(card->m_Icon.name, j.at("m_Icon").get<std::string>());
        // The grey icon is optional in the file; without it the card must use its normal icon.
        EXPECT_EQ(card->m_GreyIcon.name, j.value("m_GreyIcon", j.at("m_Icon").get<std::string>()));
        EXPECT_EQ(card->GetShardGoal(0), j.at("m_BaseShardGoal").get<int>());
        ASSERT_EQ(card->m_Stats.size(), j.at("m_Stats").size());
        for (std::size_t i = 0; i < card->m_Stats.size(); ++i) {
            const json& stat = j.at("m_Stats")[i];
            EXPECT_EQ(card->m_Stats[i].m_Key, stat.at("m_Key").get<std::string>());
            EXPECT_EQ(card->m_Stats[i].m_SendToUnit, stat.at("m_SendToUnit").get<bool>());
            // Level 0 gives the base value untouched; the growth per level is compared separately
            // on the next line.
            EXPECT_FLOAT_EQ(card->m_Stats[i].GetValue(0), stat.at("m_BaseValue").get<float>());
            EXPECT_FLOAT_EQ(card->m_Stats[i].m_LevelPercent, stat.at("m_LevelPercent").get<float>());
        }
        // The class must agree with the type: grid objects never have a spell type, and whatever
        // is not a grid object has to be a spell.
        if (const auto* gridObject = dynamic_cast<const CardData_GridObject*>(card)) {
            EXPECT_FALSE(IsSpellType(card->m_Type));
            EXPECT_EQ(gridObject->m_PlayerEntityTemplate.GetName(),
                      j.at("m_PlayerEntityTemplate").get<std::string>());
            EXPECT_EQ(gridObject->m_EnemyEntityTemplate.GetName(),
                      j.at("m_EnemyEntityTemplate").get<std::string>());
            EXPECT_EQ(gridObject->m_HasAroundZone, j.value("m_HasAroundZone", false));
        } else {
            const auto* spell = dynamic_cast<const CardData_Spell*>(card);
            ASSERT_NE(spell, nullptr);
            EXPECT_TRUE(IsSpellType(card->m_Type));
            EXPECT_EQ(spell->m_PlayerSpell.GetName(), j.at("m_PlayerSpell").get<std::string>());
            EXPECT_EQ(spell->m_EnemySpell.GetName(), j.at("m_EnemySpell").get<std::string>());
        }
    }
}

// What the game's code relies on in the shipped cards, whatever the balance.
TEST_F(CardAssetTest, ShippedCardsHoldWhatTheCodeReliesOn) {
    const std::set<std::string> statKeys{Constants::c_StatTotalLife, Constants::c_StatLife,
                                         Constants::c_StatLifeDepletion, Constants::c_StatLifeRegen,
                                         Constants::c_StatDamage};
    for (const CardData* card : GameAssets::Cards()) {
        SCOPED_TRACE(card->m_Key);
        // Only stats marked for the unit are gathered, since the rules below concern what the
        // placed object or spell receives. A stat that is merely displayed does not satisfy them.
        std::set<std::string> sent;
        for (const CardStat& stat : card->m_Stats)
            if (stat.m_SendToUnit) sent.insert(stat.m_Key);
        // A stat no component takes would be silently dropped on the way to the unit.
        for (const std::string& key : sent)
            EXPECT_EQ(statKeys.count(key), 1u) << key;
        // A card dearer than the energy cap could never be played.
        EXPECT_GE(card->m_Cost, 0);
        EXPECT_LE(card->m_Cost, Constants::c_EnergyMaxAmount);
        EXPECT_GE(card->m_MaxLevel, 1); // every card is played in matches
        // A placed object without a total life is dead on arrival; an attack without damage
        // hits for 0; a heal without a regen heals nothing.
        const bool attack = card->m_Type == CardType::ATTACK || card->m_Type == CardType::SPELL_ATTACK;
        // Each of these reads as "if, then": the first part is true for cards the rule does not
        // cover. A spell passes here at once, while a turret needs a total life among its sent
        // stats.
        EXPECT_TRUE(IsSpellType(card->m_Type) || sent.count(Constants::c_StatTotalLife));
        EXPECT_TRUE(!attack || sent.count(Constants::c_StatDamage));
        EXPECT_TRUE(card->m_Type != CardType::SPELL || sent.count(Constants::c_StatLifeRegen));
    }
    // The keys the code compares.
    const CardData* cannon = GameAssets::FindCard("Cannon"); // the placement lesson's card
    ASSERT_NE(cannon, nullptr);
    EXPECT_TRUE(cannon->m_UnlockAtStart);
    // These strings must match the asset files letter for letter, as they are used for the lookup.
    for (const char* key : {"EnergyGenerator", "FirerateBoostTurrer", "HealTurret"}) {
        SCOPED_TRACE(key);
        const auto* card = dynamic_cast<const CardData_GridObject*>(GameAssets::FindCard(key));
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(card->m_Type, CardType::UTIL);
    }
    // The static cast relies on the loop above, which has already asserted that this key gives a
    // grid object.
    const auto* healer = static_cast<const CardData_GridObject*>(GameAssets::FindCard("HealTurret"));
    EXPECT_TRUE(healer->m_HasAroundZone); // it acts on the slots around it
    EXPECT_TRUE(std::any_of(healer->m_Stats.begin(), healer->m_Stats.end(), [](const CardStat& _S) {
        return _S.m_SendToUnit && _S.m_Key == Constants::c_StatLifeRegen;
    }));
    EXPECT_TRUE(static_cast<const CardData_GridObject*>(GameAssets::FindCard("FirerateBoostTurrer"))
                    ->m_HasAroundZone);
}

TEST_F(CardAssetTest, ShippedLeaguesLoadAsTheirFilesSay) {
    LogCapture log;
    const std::vector<LeagueData*>& leagues = GameAssets::Leagues();
    EXPECT_EQ(log.Count(LogLevel::ERROR), 0);
    const std::vector<AssetFile> files = AssetFolder::LoadAll(GameAssets::c_LeaguesFolder);
    // Fatal, because the loop below uses one index for both lists. Leagues are paired with files
    // by position, so the two must also come in the same order.
    ASSERT_EQ(leagues.size(), files.size());
    for (std::size_t i = 0; i < files.size(); ++i) {
        const json& j = files[i].json;
        const LeagueData& l = *leagues[i];
        SCOPED_TRACE(files[i].fileName);
        EXPECT_EQ(l.m_LeagueKey, j.at("m_LeagueKey").get<std::string>());
        EXPECT_EQ(l.m_Order, j.at("m_Order").get<int>());
        EXPECT_EQ(l.m_LeagueIcon.name, j.at("m_LeagueIcon").get<std::string>());
        EXPECT_EQ(l.m_LeagueColor, *Color::ParseHex(j.at("m_LeagueColor").get<std::string>()));
        EXPECT_EQ(l.m_PlayerCount, j.at("m_PlayerCount").get<int>());
        EXPECT_EQ(l.m_MaxScore, j.at("m_MaxScore").get<int>());
        EXPECT_EQ(l.m_WinXPPointAmount, j.at("m_WinXPPointAmount").get<int>());
        EXPECT_EQ(l.m_WinLeaguePoint, j.at("m_WinLeaguePoint").get<int>());
        EXPECT_EQ(l.m_FailLeaguePoint, j.at("m_FailLeaguePoint").get<int>());
        EXPECT_EQ(l.m_ShardCount, j.at("m_ShardCount").get<int>());
        EXPECT_EQ(l.m_MinShardCountByCard, j.at("m_MinShardCountByCard").get<int>());
        EXPECT_EQ(l.m_CardCount, j.at("m_CardCount").get<int>());
    }
}

TEST_F(CardAssetTest, ShippedAssetsValidateClean) {
    EXPECT_EQ(ValidateGameAssets(), 0);
}

// Each case makes one edit to the good card, writes it to its own file and expects one report
// naming the file and the field. The good card's file name sorts first, so it is the one that
// holds the key when the duplicate is met.
TEST_F(CardAssetTest, EachBadFieldIsReportedByFileAndFieldAndTheCardIsSkipped) {
    MakeRoot({"Sprites"});
    Write("Cards/A_Good.json", c_GoodCard);
    struct Case {
        const char* file;
        std::string from, to;
        std::string report;
    };
    // In the first case the trailing comma is removed along with the field, so the text stays
    // valid JSON and the missing field is the only fault.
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
         "H_NoLevels.json: field \"m_MaxLevel\": must be between 1 and "},
    };
    for (const Case& c : cases) {
        std::string text = c_GoodCard;
        // An empty search text leaves the card unchanged, which is what makes the duplicate. If a
        // search text no longer occurs in the card, find gives npos and replace throws, so an
        // outdated case cannot pass unnoticed.
        if (!c.from.empty()) text.replace(text.find(c.from), c.from.size(), c.to);
        Write(std::string("Cards/") + c.file, text);
    }
    // Cut off in the middle of a value, so parsing fails before any field can be checked; only the
    // file name is expected in the report.
    Write("Cards/I_NotJson.json", "{ \"m_Key\": ");
    LogCapture log;
    const std::vector<CardData*>& cards = GameAssets::Cards();
    // Fatal, since the next line reads the first card. One card left means each damaged file was
    // skipped without taking the good one with it.
    ASSERT_EQ(cards.size(), 1u);
    EXPECT_EQ(cards[0]->m_Key, "Probe");
    const std::vector<std::string> errors = log.Messages(LogLevel::ERROR);
    for (const Case& c : cases) {
        const bool found = std::any_of(errors.begin(), errors.end(), [&](const std::string& e) {
            // A search within the message, because the full line has the folder's path in front of
            // the file name.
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
    // Both entity names are changed to ones the game does not register, so the test alone decides
    // which of them exist.
    std::string probe = c_GoodCard;
    for (const char* side : {"Player", "Enemy"}) {
        const std::string from = std::string("Turret_Cannon_") + side;
        probe.replace(probe.find(from), from.size(), std::string("Turret_Probe_") + side);
    }
    Write("Cards/A_Good.json", probe);
    // From a game that declares no kind yet.
    TemplateKinds::Clear();
    {
        // With no kind declared the card must load without an error, although neither of its new
        // template names is registered.
        LogCapture log;
        EXPECT_EQ(GameAssets::Cards().size(), 1u);
        EXPECT_EQ(log.Count(LogLevel::ERROR), 0);
    }
    TemplateLibrary::Register("Turret_Probe_Player",
                              [] { return GameObject::Create("Probe")->AddComponent<ProbeDamage>(); });
    // This checker knows only the player's name, so the enemy's is the one to be reported. The
    // preview's name draws no error, as its kind has no checker here.
    TemplateKinds::DeclareChecker("GridEntity",
                                  [](const std::string& _Name) { return _Name == "Turret_Probe_Player"; });
    // Without a reload the card accepted in the first pass would still be in the list, and the new
    // checker would not be asked.
    GameAssets::Reload();
    LogCapture log;
    EXPECT_TRUE(GameAssets::Cards().empty());
    EXPECT_EQ(log.Messages(LogLevel::ERROR),
              std::vector<std::string>{
                  (m_Root / "Cards" / "A_Good.json").string() +
                  ": field \"m_EnemyEntityTemplate\": template \"Turret_Probe_Enemy\" is not registered"});
    TemplateKinds::Clear();
    // Clearing removes the game's own templates along with the probe, so the game's content is
    // registered again for the tests that follow.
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
    const fs::path file = m_Root / "Leagues" / "0_Bronze.json";
    std::ifstream in(file);
    json league = json::parse(in);
    // Closed before the same path is opened again for writing.
    in.close();
    // Two faults go into one file, and both must be reported while only one league is lost: the
    // loader does not stop at the first bad field.
    league["m_MaxScore"] = 0;
    league["m_LeagueColor"] = "bronze";
    Write("Leagues/0_Bronze.json", league.dump(2));
    // Counted after the edit. The damaged file is still valid JSON and so is included, which is
    // why one less is expected below.
    const std::size_t shipped = AssetFolder::LoadAll(GameAssets::c_LeaguesFolder).size();
    LogCapture log;
    EXPECT_EQ(GameAssets::Leagues().size(), shipped - 1);
    EXPECT_EQ(log.Count(LogLevel::ERROR, "field \"m_MaxScore\": must be at least 1"), 1);
    EXPECT_EQ(log.Count(LogLevel::ERROR, "field \"m_LeagueColor\": expected a colour"), 1);
}
