// What a designer can get wrong in the cards, leagues and name pools: each slip is named once by
// its file and field, the asset that holds it is left out when the game cannot run with it, and
// every other asset still loads.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/platform/AssetFolder.h"
#include "game/cards/CardData.h"
#include "game/cards/CardStat.h"
#include "game/cards/LeagueData.h"
#include "game/combat/GameSystem.h"
#include "game/combat/IStatModifier.h"
#include "game/content/GameAssets.h"
#include "game/content/GameContent.h"
#include "game/core/Constants.h"
#include "game/core/PseudoPool.h"
#include "game/core/TemplateKinds.h"
#include "tests/engine/platform/TempDir.h"
#include "tests/support/GameFixture.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {
// A part of a probe unit that takes the one stat it was built with.
class ProbeStatTaker final : public Component, public IStatModifier {
public:
    const StatBlock* GetStatBlock() const override { return &m_StatBlock; }
    StatBlock m_StatBlock;
};

json Card(const std::string& _Key) {
    return {{"m_Key", _Key},
            {"m_Icon", "probe"},
            {"m_BaseShardGoal", 2},
            {"m_ShardGoalIncrement", 2},
            {"m_MaxShardGoal", 20},
            {"m_HasScriptedGoals", false},
            {"m_ScriptedGoals", {3, 5}},
            {"m_UnlockAtStart", false},
            {"m_Order", 0},
            {"m_UnlockLevel", 0},
            {"m_MaxLevel", 10},
            {"m_Cost", 3},
            {"m_Type", "ATTACK"},
            {"m_Stats",
             {{{"m_Key", Constants::c_StatDamage},
               {"m_IsDisplayed", true},
               {"m_SendToUnit", true},
               {"m_NameKey", "stat.damage"},
               {"m_BaseValue", 5},
               {"m_LevelPercent", 1.1}}}},
            {"m_PlayerEntityTemplate", "Probe_Player"},
            {"m_EnemyEntityTemplate", "Probe_Enemy"},
            {"m_PreviewTemplate", "Preview_Cannon"}};
}

json League(const std::string& _Key, int _Order) {
    return {{"m_LeagueKey", _Key},
            {"m_Order", _Order},
            {"m_LeagueIcon", "probe"},
            {"m_LeagueColor", "#CD7F32"},
            {"m_LeagueRankingColor", "#8A5222"},
            {"m_PlayerCount", 50},
            {"m_MaxScore", 200},
            {"m_WinXPPointAmount", 30},
            {"m_WinLeaguePoint", 30},
            {"m_FailLeaguePoint", 15},
            {"m_ShardCount", 10},
            {"m_MinShardCountByCard", 2},
            {"m_CardCount", 3}};
}

// One slip in an otherwise good file: the value at _Pointer becomes _Value.
struct Slip {
    std::string pointer; // "/m_Stats/0/m_LevelPercent"
    json value;
    std::string field; // as the problem names it: "m_Stats[0].m_LevelPercent"
    std::string what;  // part of what the problem says
};

std::string Describe(const Slip& _Slip) {
    return _Slip.pointer + " = " + _Slip.value.dump();
}

class AssetCheckTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        AssetFolder::SetRoot(m_Root.Path());
        // The probe cards place probe units, which take the one stat the probe card sends.
        for (const char* name : {"Probe_Player", "Probe_Enemy"})
            TemplateLibrary::Register(name, [] {
                ProbeStatTaker* taker = GameObject::Create("Probe")->AddComponent<ProbeStatTaker>();
                taker->m_StatBlock = StatBlock({Constants::c_StatDamage});
                return taker;
            });
        TemplateKinds::DeclareChecker("GridEntity",
                                      [](const std::string& _Name) { return _Name.rfind("Probe_", 0) == 0; });
    }
    void TearDown() override {
        AssetFolder::SetRoot(LB_SOURCE_ASSETS_DIR);
        TemplateKinds::Clear();
        TemplateLibrary::Clear();
        RegisterGameContent();
        GameAssets::Reload();
        GameTest::TearDown();
    }

    // The asset folders emptied, with the one sprite every fixture names.
    void ResetRoot() {
        for (const char* folder : {"Cards", "Leagues", "Pseudos", "Settings", "Sprites"}) {
            fs::remove_all(m_Root / folder);
            fs::create_directories(m_Root / folder);
        }
        TempDir::Write(m_Root / "Sprites" / "probe.svg",
                       R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8"/>)");
        GameAssets::Reload();
    }
    void Write(const std::string& _Relative, const json& _Json) {
        TempDir::Write(m_Root / _Relative, _Json.dump(2));
    }
    std::string PathOf(const std::string& _Relative) const { return (m_Root / _Relative).string(); }
    static std::string Problem(const std::string& _Path, const std::string& _Field) {
        return _Path + ": field \"" + _Field + "\": ";
    }

    // Exactly one problem was written, naming that file and field, and saying _What.
    static void ExpectOneProblem(const LogCapture& _Log, const std::string& _Path, const Slip& _Slip) {
        const std::vector<std::string> errors = _Log.Messages(LogLevel::ERROR);
        ASSERT_EQ(errors.size(), 1u) << ::testing::PrintToString(errors);
        EXPECT_EQ(errors[0].rfind(Problem(_Path, _Slip.field), 0), 0u) << errors[0];
        EXPECT_NE(errors[0].find(_Slip.what), std::string::npos) << errors[0];
    }

    static std::vector<std::string> CardKeys() {
        std::vector<std::string> keys;
        for (const CardData* card : GameAssets::Cards())
            keys.push_back(card->m_Key);
        return keys;
    }
    static std::vector<std::string> LeagueKeys() {
        std::vector<std::string> keys;
        for (const LeagueData* league : GameAssets::Leagues())
            keys.push_back(league->m_LeagueKey);
        return keys;
    }

    // The asset check as the program runs it: its count and the error lines it wrote.
    struct CheckRun {
        int count = 0;
        std::vector<std::string> errors;
    };
    static CheckRun RunCheck() {
        ::testing::internal::CaptureStderr();
        CheckRun run;
        run.count = ValidateGameAssets();
        std::istringstream lines(::testing::internal::GetCapturedStderr());
        for (std::string line; std::getline(lines, line);)
            if (line.rfind("error: ", 0) == 0) run.errors.push_back(line.substr(7));
        return run;
    }

    TempDir m_Root;
};
} // namespace

TEST_F(AssetCheckTest, ACardSlipIsNamedByFileAndFieldAndOnlyThatCardIsLeftOut) {
    const std::string cap = std::to_string(Constants::c_EnergyMaxAmount);
    const std::vector<Slip> slips{
        {"/m_BaseShardGoal", 0, "m_BaseShardGoal", "must be at least 1"},
        {"/m_ShardGoalIncrement", -1, "m_ShardGoalIncrement", "must be at least 0"},
        {"/m_MaxShardGoal", 1, "m_MaxShardGoal", "at least m_BaseShardGoal (2)"},
        {"/m_MaxShardGoal", -2, "m_MaxShardGoal", "must be -1 (no cap)"},
        {"/m_ScriptedGoals/1", 0, "m_ScriptedGoals[1]", "must be at least 1"},
        {"/m_ScriptedGoals/0", -4, "m_ScriptedGoals[0]", "must be at least 1"},
        {"/m_MaxLevel", 0, "m_MaxLevel", "must be between 1 and"},
        {"/m_MaxLevel", -2, "m_MaxLevel", "must be between 1 and"},
        {"/m_MaxLevel", CardData::c_MaxLevelCount + 1, "m_MaxLevel", "must be between 1 and"},
        {"/m_Cost", -1, "m_Cost", "must be between 0 and " + cap},
        {"/m_Cost", Constants::c_EnergyMaxAmount + 1, "m_Cost", "must be between 0 and " + cap},
        {"/m_Stats/0/m_LevelPercent", -1.1, "m_Stats[0].m_LevelPercent", "must be above 0"},
        {"/m_Stats/0/m_LevelPercent", 0, "m_Stats[0].m_LevelPercent", "must be above 0"},
        {"/m_Stats/0/m_LevelPercent", CardStat::c_MaxLevelPercent * 2.f, "m_Stats[0].m_LevelPercent",
         "must be above 0 and at most"},
        {"/m_Stats/0/m_BaseValue", -5, "m_Stats[0].m_BaseValue", "must be at least 0"},
        // Fine at level 0, past the float range nine levels later.
        {"/m_Stats/0/m_BaseValue", 3e38, "m_Stats[0].m_BaseValue", "float range"},
        {"/m_Stats/0/m_Key", "Damgae", "m_Stats[0].m_Key", "unknown stat \"Damgae\""},
        {"/m_Stats/0/m_Key", Constants::c_FeatureHealAround, "m_Stats[0].m_Key", "is a feature, not a stat"},
        {"/m_Stats/0/m_Key", "", "m_Stats[0].m_Key", "empty stat key"},
        {"/m_Key", "Good", "m_Key", "already used by A_Good.json"},
    };
    for (const Slip& slip : slips) {
        SCOPED_TRACE(Describe(slip));
        ResetRoot();
        Write("Cards/A_Good.json", Card("Good"));
        json broken = Card("Broken");
        broken[json::json_pointer(slip.pointer)] = slip.value;
        Write("Cards/B_Broken.json", broken);
        LogCapture log;
        EXPECT_EQ(CardKeys(), std::vector<std::string>{"Good"});
        ExpectOneProblem(log, PathOf("Cards/B_Broken.json"), slip);
    }
}

// The edges of every range are values a designer may use.
TEST_F(AssetCheckTest, CardValuesAtTheEdgesOfTheirRangesLoad) {
    const std::vector<std::pair<std::string, json>> edges{
        {"/m_Cost", 0},
        {"/m_Cost", Constants::c_EnergyMaxAmount},
        {"/m_MaxLevel", 1},
        {"/m_MaxLevel", -1},
        {"/m_MaxLevel", CardData::c_MaxLevelCount},
        {"/m_BaseShardGoal", 1},
        {"/m_ShardGoalIncrement", 0},
        {"/m_MaxShardGoal", -1},
        {"/m_MaxShardGoal", 2}, // the base goal
        {"/m_Stats/0/m_BaseValue", 0},
        {"/m_Stats/0/m_LevelPercent", CardStat::c_MaxLevelPercent},
        // A stat only shown in the popup is never sent, so its key is the designer's to choose.
        {"/m_Stats/0/m_SendToUnit", false},
    };
    for (const auto& [pointer, value] : edges) {
        SCOPED_TRACE(pointer + " = " + value.dump());
        ResetRoot();
        json card = Card("Edge");
        card[json::json_pointer(pointer)] = value;
        if (pointer == "/m_Stats/0/m_SendToUnit") card["m_Stats"][0]["m_Key"] = "Range";
        Write("Cards/Edge.json", card);
        LogCapture log;
        EXPECT_EQ(CardKeys(), std::vector<std::string>{"Edge"});
        EXPECT_EQ(log.Count(LogLevel::ERROR), 0) << ::testing::PrintToString(log.Messages(LogLevel::ERROR));
    }
}

// Once a card's unit exists, a stat it sends must be taken by a part of that unit; before, only
// the key itself can be checked.
TEST_F(AssetCheckTest, AStatNoPartOfTheBuiltUnitTakesIsNamedWithTheTemplates) {
    for (const char* name : {"Probe_Player", "Probe_Enemy"})
        TemplateLibrary::Register(name, [] {
            ProbeStatTaker* taker = GameObject::Create("Probe")->AddComponent<ProbeStatTaker>();
            taker->m_StatBlock = StatBlock({Constants::c_StatDamage});
            return taker;
        });
    TemplateKinds::DeclareChecker("GridEntity",
                                  [](const std::string& _Name) { return _Name.rfind("Probe_", 0) == 0; });
    const struct Case {
        std::string key;
        bool taken;
    } cases[]{{Constants::c_StatDamage, true}, {Constants::c_StatTotalLife, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        ResetRoot();
        json card = Card("Probe");
        card["m_Stats"][0]["m_Key"] = c.key;
        Write("Cards/Probe.json", card);
        LogCapture log;
        EXPECT_EQ(GameAssets::Cards().size(), c.taken ? 1u : 0u);
        if (c.taken) {
            EXPECT_EQ(log.Count(LogLevel::ERROR), 0);
        } else {
            ExpectOneProblem(
                log, PathOf("Cards/Probe.json"),
                {"",
                 {},
                 "m_Stats[0].m_Key",
                 "no component of \"Probe_Player\" nor \"Probe_Enemy\" takes stat \"" + c.key + "\""});
        }
    }
    TemplateKinds::Clear();
    TemplateLibrary::Clear();
    RegisterGameContent();
}

// Every template name goes through one check, once its kind of template exists: a name that is
// no string, empty, unknown or of another kind is one problem; a kind not built yet asks only for
// a name.
TEST_F(AssetCheckTest, ATemplateNameSlipIsOneProblem) {
    for (const char* name : {"Probe_Player", "Probe_Enemy"})
        TemplateLibrary::Register(name, [] {
            ProbeStatTaker* taker = GameObject::Create("Probe")->AddComponent<ProbeStatTaker>();
            taker->m_StatBlock = StatBlock({Constants::c_StatDamage});
            return taker;
        });
    TemplateKinds::DeclareChecker("GridEntity",
                                  [](const std::string& _Name) { return _Name.rfind("Probe_", 0) == 0; });
    TemplateLibrary::Register("Other_Thing", [] { return GameObject::Create("Other")->GetTransform(); });
    const std::vector<Slip> slips{
        {"/m_PlayerEntityTemplate", 5, "m_PlayerEntityTemplate", "expected a string"},
        {"/m_PlayerEntityTemplate", "", "m_PlayerEntityTemplate", "empty template name"},
        {"/m_EnemyEntityTemplate", "Probe_Nobody", "m_EnemyEntityTemplate", "is not registered"},
        {"/m_EnemyEntityTemplate", "Other_Thing", "m_EnemyEntityTemplate", "does not build a GridEntity"},
        {"/m_PreviewTemplate", "", "m_PreviewTemplate", "empty template name"},
        {"/m_PreviewTemplate", false, "m_PreviewTemplate", "expected a string"},
    };
    for (const Slip& slip : slips) {
        SCOPED_TRACE(Describe(slip));
        ResetRoot();
        Write("Cards/A_Good.json", Card("Good"));
        json broken = Card("Broken");
        broken[json::json_pointer(slip.pointer)] = slip.value;
        Write("Cards/B_Broken.json", broken);
        LogCapture log;
        EXPECT_EQ(CardKeys(), std::vector<std::string>{"Good"});
        ExpectOneProblem(log, PathOf("Cards/B_Broken.json"), slip);
    }
    TemplateKinds::Clear();
    TemplateLibrary::Clear();
    RegisterGameContent();
}

// The asset check refuses every stat key no component takes: a component must not take one the
// check does not know.
TEST_F(AssetCheckTest, EveryStatABuiltPartTakesIsAKnownStat) {
    AssetFolder::SetRoot(LB_SOURCE_ASSETS_DIR);
    for (const std::string& name : TemplateLibrary::Names()) {
        const Component* prototype = TemplateLibrary::Prototype(name);
        ASSERT_NE(prototype, nullptr) << name;
        std::vector<const GameObject*> objects{prototype->GetGameObject()};
        for (std::size_t i = 0; i < objects.size(); ++i) {
            for (Transform* child : objects[i]->GetTransform()->Children())
                objects.push_back(child->GetGameObject());
            for (const auto& component : objects[i]->Components()) {
                const auto* modifier = dynamic_cast<const IStatModifier*>(component.get());
                const StatBlock* block = modifier ? modifier->GetStatBlock() : nullptr;
                if (!block) continue;
                for (const std::string& key : block->AcceptedStats())
                    EXPECT_TRUE(GameSystem::IsStatKey(key)) << name << " takes " << key;
                for (const std::string& key : block->HonouredFeatures())
                    EXPECT_TRUE(GameSystem::IsFeatureKey(key)) << name << " honours " << key;
            }
        }
    }
}

TEST_F(AssetCheckTest, ALeagueSlipIsNamedByFileAndFieldAndOnlyThatLeagueIsLeftOut) {
    const std::vector<Slip> slips{
        {"/m_MaxScore", 0, "m_MaxScore", "must be at least 1"},
        {"/m_MaxScore", -200, "m_MaxScore", "must be at least 1"},
        {"/m_PlayerCount", 0, "m_PlayerCount", "must be at least 1"},
        {"/m_ShardCount", -1, "m_ShardCount", "must be at least 0"},
        {"/m_LeagueColor", "gold", "m_LeagueColor", "expected a colour"},
    };
    for (const Slip& slip : slips) {
        SCOPED_TRACE(Describe(slip));
        ResetRoot();
        Write("Leagues/0_A.json", League("A", 0));
        Write("Leagues/1_B.json", League("B", 1));
        json broken = League("C", 2);
        broken[json::json_pointer(slip.pointer)] = slip.value;
        Write("Leagues/2_C.json", broken);
        LogCapture log;
        EXPECT_EQ(LeagueKeys(), (std::vector<std::string>{"A", "B"}));
        ExpectOneProblem(log, PathOf("Leagues/2_C.json"), slip);
    }
}

// Leagues rank by order: a gap means a league file is missing, and two leagues of one order
// rank in no defined way. The game still runs with them (it keeps the player's league by its
// place in the list), so both stay; the one that comes second is named.
TEST_F(AssetCheckTest, ALeagueOrderGapOrTieIsNamedOnTheLeagueThatComesSecond) {
    const struct Case {
        int order;
        std::string what;
    } cases[]{{3, "no league has order 2, between 1_B.json and this one"},
              {6, "no league has order 2 to 5"},
              {1, "1 is also the order of 1_B.json"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.order);
        ResetRoot();
        Write("Leagues/0_A.json", League("A", 0));
        Write("Leagues/1_B.json", League("B", 1));
        Write("Leagues/2_C.json", League("C", c.order));
        LogCapture log;
        EXPECT_EQ(GameAssets::Leagues().size(), 3u);
        ExpectOneProblem(log, PathOf("Leagues/2_C.json"), {"", {}, "m_Order", c.what});
    }
}

// A league left out for its own slip still holds its place: the league after it is no gap.
TEST_F(AssetCheckTest, ALeagueLeftOutLeavesNoGapBehindIt) {
    ResetRoot();
    Write("Leagues/0_A.json", League("A", 0));
    json broken = League("B", 1);
    broken["m_MaxScore"] = 0;
    Write("Leagues/1_B.json", broken);
    Write("Leagues/2_C.json", League("C", 2));
    LogCapture log;
    EXPECT_EQ(LeagueKeys(), (std::vector<std::string>{"A", "C"}));
    ExpectOneProblem(log, PathOf("Leagues/1_B.json"), {"", {}, "m_MaxScore", "must be at least 1"});
}

TEST_F(AssetCheckTest, ANamePoolSlipIsNamedByFileAndFieldAndOnlyThatPoolIsLeftOut) {
    const std::vector<Slip> slips{
        {"/m_Strings", json::array(), "m_Strings", "empty pool"},
        {"/m_Strings/1", "", "m_Strings[1]", "empty pseudonym"},
        {"/m_Strings/0", 7, "m_Strings[0]", "expected a string"},
    };
    for (const Slip& slip : slips) {
        SCOPED_TRACE(Describe(slip));
        ResetRoot();
        const json pool{{"m_Strings", {"Atomic_Donut", "BadgerMel12"}}};
        Write("Pseudos/Good.json", pool);
        json broken = pool;
        broken[json::json_pointer(slip.pointer)] = slip.value;
        Write("Pseudos/Broken.json", broken);
        LogCapture log;
        EXPECT_EQ(GameAssets::PseudoPoolNames(), std::vector<std::string>{"Good"});
        ExpectOneProblem(log, PathOf("Pseudos/Broken.json"), slip);
    }
}

// The whole check over a copy of the shipped assets with a few slips: each slip is one problem,
// however many readers meet it, and a slip that leaves an asset out is not reported again by
// whoever needs or names that asset.
TEST_F(AssetCheckTest, TheCheckCountsEachSlipOnce) {
    fs::copy(LB_SOURCE_ASSETS_DIR, m_Root.Path(), fs::copy_options::recursive);
    auto edit = [this](const std::string& _Relative, const std::function<void(json&)>& _Edit) {
        json j = json::parse(TempDir::Read(m_Root / _Relative));
        _Edit(j);
        Write(_Relative, j);
    };
    const std::string pool = json::parse(TempDir::Read(m_Root / "Settings" / "Match.json"))["m_PseudosPool"];
    // Both bases' templates read this file.
    edit("Settings/MainObject.json", [](json& _J) { _J["m_CollapseDuration"] = -1; });
    // Match.json names this pool.
    edit("Pseudos/" + pool + ".json", [](json& _J) { _J["m_Strings"] = json::array(); });
    // A card of the first deck: without it the deck is short.
    std::string startCard;
    for (const AssetFile& file : AssetFolder::LoadAll("Cards"))
        if (file.json.at("m_UnlockAtStart").get<bool>()) startCard = file.fileName;
    ASSERT_FALSE(startCard.empty());
    edit("Cards/" + startCard, [](json& _J) { _J["m_Cost"] = Constants::c_EnergyMaxAmount + 1; });
    // A league no score can rank in: left out, it leaves no gap in the orders behind it.
    const std::vector<AssetFile> leagues = AssetFolder::LoadAll("Leagues");
    ASSERT_GE(leagues.size(), 2u);
    edit("Leagues/" + leagues[1].fileName, [](json& _J) { _J["m_MaxScore"] = -5; });

    const CheckRun run = RunCheck();
    EXPECT_EQ(run.count, 4);
    EXPECT_EQ(run.errors.size(), 4u) << ::testing::PrintToString(run.errors);
}

// What the game cannot start without, each one problem of the whole set.
TEST_F(AssetCheckTest, WhatTheGameCannotStartWithoutIsOneProblem) {
    const auto empty = [this](const char* _Folder) {
        fs::remove_all(m_Root / _Folder);
        fs::create_directories(m_Root / _Folder);
    };
    const struct Case {
        const char* name;
        std::function<void()> edit;
        std::string problem;
    } cases[]{
        {"no card", [&] { empty("Cards"); }, "Cards: no card at all"},
        {"no league", [&] { empty("Leagues"); }, "Leagues: no league at all"},
        {"no first deck",
         [this] {
             for (const auto& entry : fs::directory_iterator(m_Root / "Cards")) {
                 json card = json::parse(TempDir::Read(entry.path()));
                 card["m_UnlockAtStart"] = false;
                 TempDir::Write(entry.path(), card.dump(2));
             }
         },
         "Cards: 0 cards have m_UnlockAtStart"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(m_Root.Path());
        fs::copy(LB_SOURCE_ASSETS_DIR, m_Root.Path(), fs::copy_options::recursive);
        c.edit();
        const CheckRun run = RunCheck();
        EXPECT_EQ(run.count, 1);
        ASSERT_EQ(run.errors.size(), 1u) << ::testing::PrintToString(run.errors);
        EXPECT_EQ(run.errors[0].rfind(c.problem, 0), 0u) << run.errors[0];
    }
}
