// Stat and feature tables, card stats pushed into objects, stat formatting, and Firerate.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/cards/CardData_GridObject.h"
#include "game/combat/Firerate.h"
#include "game/combat/GameSystem.h"
#include "game/combat/Life.h"
#include "game/core/Constants.h"
#include "tests/support/GameFixture.h"

namespace {
using Params = std::shared_ptr<std::vector<float>>;
// Each call allocates its own vector, so two entries made with the same number never share
// storage. A test that wants sharing has to keep the pointer itself.
Params P(float _Value) {
    return std::make_shared<std::vector<float>>(std::vector<float>{_Value});
}

// Accepts "Damage" only, as the shooting behaviours do: a component with stats writes no more.
class DamageTaker final : public Component, public IStatModifier {
public:
    // The inherited stat and feature answers work on whatever block this hands out, so returning
    // the member's address is all a component needs to do to take part.
    const StatBlock* GetStatBlock() const override { return &m_StatBlock; }
    StatBlock m_StatBlock{{Constants::c_StatDamage}};
};

// Honours the heal feature and takes no stat, to see features forwarded on their own.
class HealReceiver final : public Component, public IStatModifier {
public:
    const StatBlock* GetStatBlock() const override { return &m_StatBlock; }
    // The first brace list holds the accepted stat keys and the second the accepted features. The
    // empty first list makes a stat write leave nothing behind.
    StatBlock m_StatBlock{{}, {Constants::c_FeatureHealAround}};
};

// Keeps nothing at all.
class Statless final : public Component, public IStatModifier {};

class GameSystemTest : public GameTest {
protected:
    void SetUp() override {
        // The base set-up runs first and the empty scene is loaded on top of it, before any test
        // body creates a GameObject.
        GameTest::SetUp();
        LoadEmptyScene();
    }
};
} // namespace

TEST_F(GameSystemTest, ReadingAnAbsentTableOrKeyYieldsZero) {
    StatTable stats;
    EXPECT_FLOAT_EQ(GameSystem::GetStat(stats, "Damage"), 0.f);
    // The first read met no table at all. This creates an empty one, so the second read meets a
    // table without the key.
    stats.emplace();
    EXPECT_FLOAT_EQ(GameSystem::GetStat(stats, "Damage"), 0.f);
}

// Each row runs twice, once on a bare StatTable by name and once through a resolved StatBlock
// slot. Both paths must give the same value, the same errors and the same number of debug lines.
TEST_F(GameSystemTest, Modifiers) {
    struct Case {
        const char* what;
        // None means the key was never written, which is not the same as a stored 0: an offset
        // creates it, a multiplier refuses.
        std::optional<float> initial;
        ModifierType modifier;
        float value;
        bool hasRange;
        std::optional<float> result; // none: the key stays absent
        // Empty means that no error may be logged at all.
        std::string error;
        int debugLines;
    };
    using M = ModifierType;
    // Offset percent adds a share of the current value: 8 + 8 * 0.25 = 10. With the range on, 10 +
    // 100 is cut to 20 and 10 - 100 is raised to 0. The two refused rows also turn the range on,
    // to show that clamping does not create the missing key. A modifier outside the enum leaves
    // the 10 as it was.
    const std::vector<Case> cases{
        {"offset adds", 10.f, M::OFFSET, 5.f, false, 15.f, "", 0},
        {"offset creates", std::nullopt, M::OFFSET, -5.f, false, -5.f, "", 0},
        {"multiplier multiplies", 10.f, M::MULTIPLIER, 1.5f, false, 15.f, "", 0},
        {"multiplier on absent", std::nullopt, M::MULTIPLIER, 2.f, true, std::nullopt,
         "Can't multiply on Damage", 0},
        {"override replaces", 10.f, M::OVERRIDE, 3.f, false, 3.f, "", 1},
        {"override creates", std::nullopt, M::OVERRIDE, 3.f, false, 3.f, "", 1},
        {"offset percent", 8.f, M::OFFSET_PERCENT, 0.25f, false, 10.f, "", 0},
        {"offset percent on absent", std::nullopt, M::OFFSET_PERCENT, 0.25f, true, std::nullopt,
         "Can't offset percent on Damage", 0},
        {"range clamps high", 10.f, M::OFFSET, 100.f, true, 20.f, "", 0},
        {"range clamps low", 10.f, M::OFFSET, -100.f, true, 0.f, "", 0},
        {"unknown modifier", 10.f, static_cast<M>(7), 1.f, false, 10.f, "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StatTable stats;
        // Without an initial value the table itself stays absent, so the call below has to cope
        // with that as well as with the missing key.
        if (c.initial) stats.emplace(StatMap{{"Damage", *c.initial}});
        LogCapture log;
        // The bounds 0 and 20 are passed for each row but count only when hasRange is set: "offset
        // creates" ends at -5, below the lower bound.
        GameSystem::ApplyStatModifier(stats, "Damage", c.value, c.modifier, c.hasRange, 0.f, 20.f);
        ASSERT_TRUE(stats.has_value()); // the table is created in place
        const auto it = stats->find("Damage");
        // Presence is checked apart from the value, since reading an absent stat gives 0 and would
        // hide a key created by mistake. The guard below keeps the end iterator from being
        // dereferenced.
        EXPECT_EQ(it != stats->end(), c.result.has_value());
        if (c.result && it != stats->end()) {
            EXPECT_FLOAT_EQ(it->second, *c.result);
        }
        // The whole list is compared, so a second error or a changed wording fails as well as a
        // missing one.
        EXPECT_EQ(log.Messages(LogLevel::ERROR),
                  c.error.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.error});
        EXPECT_EQ(log.Count(LogLevel::DEBUG), c.debugLines);

        // A block's resolved slot follows the same rules, the first write included.
        StatBlock block{{"Life", "Damage"}};
        // The slot is resolved before anything is written and must still be good once the first
        // write creates the entry. "Damage" stands second in the key list, so a slot that simply
        // meant the first key would be noticed.
        const StatBlock::Slot slot = block.Resolve("Damage");
        // An offset on an absent key stores the value itself, which makes it a quiet way to seed:
        // unlike an override it writes no debug line.
        if (c.initial) block.ApplyStatModifier(std::string("Damage"), *c.initial, M::OFFSET);
        // Opened after the seeding, so that only the call under test is counted.
        LogCapture slotLog;
        block.ApplyStatModifier(slot, c.value, c.modifier, c.hasRange, 0.f, 20.f);
        EXPECT_EQ(block.Stats() && block.Stats()->contains("Damage"), c.result.has_value());
        // The slot and the name must read the same entry. An absent key reads as 0 both ways,
        // which is why the line above asks the table itself.
        EXPECT_FLOAT_EQ(block.GetStat(slot), c.result.value_or(0.f));
        EXPECT_FLOAT_EQ(block.GetStat("Damage"), c.result.value_or(0.f));
        // The first capture is still in scope here. For the rows with an error the two lists match
        // only because the inner capture keeps the slot's message out of the outer one.
        EXPECT_EQ(slotLog.Messages(LogLevel::ERROR), log.Messages(LogLevel::ERROR));
        EXPECT_EQ(slotLog.Count(LogLevel::DEBUG), c.debugLines);
    }
}

TEST_F(GameSystemTest, ASlotReadsWritesByNameAndACopyItsOwnValues) {
    StatBlock block{{"TotalLife", "Life"}};
    // This one slot is used on the block, on its copy and on the block again after an assignment,
    // so it cannot be tied to the storage of a single block.
    const StatBlock::Slot life = block.Resolve("Life");
    // A negative index is the "no slot" answer. Reading through it gives 0 and writing through it
    // is dropped without even creating the table.
    EXPECT_LT(block.Resolve("Damage").index, 0) << "a key the block does not take";
    EXPECT_FLOAT_EQ(block.GetStat(block.Resolve("Damage")), 0.f);
    block.ApplyStatModifier(block.Resolve("Damage"), 5.f, ModifierType::OFFSET);
    EXPECT_FALSE(block.Stats().has_value()) << "nothing written through no slot";
    block.ApplyStatModifier(std::string("Life"), 30.f, ModifierType::OFFSET);
    EXPECT_FLOAT_EQ(block.GetStat(life), 30.f);
    // The copy is taken when the table already holds 30. Taking 10 off the copy must leave 20
    // there and 30 in the original.
    StatBlock copy = block;
    copy.ApplyStatModifier(life, -10.f, ModifierType::OFFSET);
    EXPECT_FLOAT_EQ(copy.GetStat(life), 20.f);
    EXPECT_FLOAT_EQ(copy.GetStat("Life"), 20.f);
    EXPECT_FLOAT_EQ(block.GetStat(life), 30.f) << "the copy wrote into the original";
    // Assignment has to separate the two blocks just as copy construction does: the block takes
    // over the 20 and goes to 21, while the copy stays at 20.
    block = copy;
    block.ApplyStatModifier(life, 1.f, ModifierType::OFFSET);
    EXPECT_FLOAT_EQ(block.GetStat("Life"), 21.f);
    EXPECT_FLOAT_EQ(copy.GetStat(life), 20.f);
}

TEST_F(GameSystemTest, OverrideWritesItsDebugLine) {
    StatTable stats;
    LogCapture log;
    // The number is written in short form: 2150 gets no decimals, and 24.2 shows none of the extra
    // digits its float carries.
    GameSystem::ApplyStatModifier(stats, "TotalLife", 2150.f, ModifierType::OVERRIDE);
    GameSystem::ApplyStatModifier(stats, "Damage", 24.2f, ModifierType::OVERRIDE);
    EXPECT_EQ(log.Messages(LogLevel::DEBUG),
              (std::vector<std::string>{"[GameSystem] ApplyStatModifier TotalLife => 2150 => OVERRIDE",
                                        "[GameSystem] ApplyStatModifier Damage => 24.2 => OVERRIDE"}));
}

TEST_F(GameSystemTest, FeatureRegistrations) {
    FeatureTable features;
    EXPECT_FALSE(GameSystem::IsFeatureEnabled(features, "Boost"));
    GameSystem::RegisterFeature(features, "Boost", 1, P(0.5f));
    // Another identifier under the same key is a second source and gets its own entry.
    GameSystem::RegisterFeature(features, "Boost", 2, P(0.8f));
    GameSystem::RegisterFeature(features, "Boost", 1, P(0.7f)); // same source: refreshed in place
    // Three registrations leave two entries. The refreshed one keeps its place at the front and
    // now holds 0.7.
    ASSERT_EQ(features->at("Boost").size(), 2u);
    EXPECT_EQ(features->at("Boost")[0].m_Identifier, 1);
    EXPECT_FLOAT_EQ((*features->at("Boost")[0].m_Params)[0], 0.7f);

    GameSystem::UnregisterFeature(features, "Boost", 99); // not there: the others stay
    EXPECT_EQ(features->at("Boost").size(), 2u);
    // An unknown key is ignored in the same way as an unknown identifier.
    GameSystem::UnregisterFeature(features, "Other", 1);
    GameSystem::UnregisterFeature(features, "Boost", 1);
    EXPECT_TRUE(GameSystem::IsFeatureEnabled(features, "Boost"));
    GameSystem::UnregisterFeature(features, "Boost", 2);
    EXPECT_FALSE(GameSystem::IsFeatureEnabled(features, "Boost")); // the key goes with its last entry

    // Removing from a table that was never created must not create it.
    FeatureTable absent;
    GameSystem::UnregisterFeature(absent, "Boost", 1);
    EXPECT_FALSE(absent.has_value());
}

TEST_F(GameSystemTest, FeatureFilters) {
    FeatureTable features;
    GameSystem::RegisterFeature(features, "Boost", 1, P(0.5f));
    GameSystem::RegisterFeature(features, "Boost", 2, P(0.8f));
    // Entries too short for the index are skipped, wherever they stand.
    GameSystem::RegisterFeature(features, "Boost", 3, std::make_shared<std::vector<float>>());
    // A null parameter pointer is skipped like a short vector and must not be dereferenced.
    GameSystem::RegisterFeature(features, "Boost", 4, nullptr);
    // Here the key exists but has no usable entry, and the answer has to be the same as for an
    // absent key.
    GameSystem::RegisterFeature(features, "OnlyShort", 1, std::make_shared<std::vector<float>>());
    struct Case {
        FeatureParamFilter filter;
        float present, absent;
    };
    // Only 0.5 and 0.8 count for "Boost", so the average is 1.3 / 2 = 0.65. Dividing by all four
    // entries would give 0.325. Filter values outside the enum answer 0.
    const std::vector<Case> cases{{FeatureParamFilter::MIN, 0.5f, 0.f},
                                  {FeatureParamFilter::MAX, 0.8f, 0.f},
                                  {FeatureParamFilter::AVERAGE, 0.65f, 0.f},
                                  {static_cast<FeatureParamFilter>(3), 0.f, 0.f},
                                  {static_cast<FeatureParamFilter>(-1), 0.f, 0.f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.filter));
        EXPECT_FLOAT_EQ(GameSystem::GetFeatureParam(features, "Boost", 0, c.filter), c.present);
        EXPECT_FLOAT_EQ(GameSystem::GetFeatureParam(features, "Absent", 0, c.filter), c.absent);
        EXPECT_FLOAT_EQ(GameSystem::GetFeatureParam(features, "OnlyShort", 0, c.filter), c.absent);
        // No entry has a second parameter, so index 1 lies past the end of each of them.
        EXPECT_FLOAT_EQ(GameSystem::GetFeatureParam(features, "Boost", 1, c.filter), c.absent);
        EXPECT_FLOAT_EQ(GameSystem::GetFeatureParam(FeatureTable{}, "Boost", 0, c.filter), c.absent);
    }
}

TEST_F(GameSystemTest, FeatureParamsAreSharedWithTheirSource) {
    FeatureTable features;
    Params strength = P(0.5f);
    // The table keeps the shared pointer and not a copy of the numbers. A source can therefore
    // change its strength later without registering again, as the write below does.
    GameSystem::RegisterFeature(features, "Boost", 1, strength);
    (*strength)[0] = 0.3f;
    EXPECT_FLOAT_EQ(GameSystem::GetFeatureParam(features, "Boost", 0, FeatureParamFilter::MIN), 0.3f);
}

TEST_F(GameSystemTest, FormattedStatValues) {
    struct Case {
        float value;
        // The multiplier flag shows the distance from 1, so 1.25 becomes +25% and 0.8 becomes
        // -20%. The percent flag alone scales the value as it is: 0.256 becomes 25.6%.
        bool percent, multiplier;
        int digits;
        // Without the sign the bare magnitude is printed, so -2.5 with two digits reads "2.50".
        // With it, positive values gain a plus, but zero stays unsigned.
        bool sign;
        std::string text;
    };
    const std::vector<Case> cases{
        {1.25f, true, true, 0, true, "+25%"},
        {0.8f, true, true, 0, true, "-20%"},
        {0.8f, true, true, 0, false, "20%"},
        {3.f, false, false, 1, false, "3.0"},
        {0.f, false, false, 0, true, "0"},
        {1.f, true, true, 0, true, "0%"},
        {-2.5f, false, false, 2, false, "2.50"},
        {-2.5f, false, false, 1, true, "-2.5"},
        {0.256f, true, false, 1, true, "+25.6%"},
        // As many decimals as asked, past nine too.
        {0.5f, false, false, 12, false, "0.500000000000"},
        {-3.f, false, false, 10, true, "-3.0000000000"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GameSystem::GetFormatedStatValue(c.value, c.percent, c.multiplier, c.digits, c.sign),
                  c.text)
            << c.value << " percent " << c.percent << " multiplier " << c.multiplier;
    }
}

TEST_F(GameSystemTest, CardStatsGoToEachAcceptingComponentOfTheObjectOnly) {
    CardData_GridObject card;
    card.m_Key = "Probe";
    card.m_MaxLevel = 10;
    // With a level percent of 2, these cards multiply the base by 4 at level 2 and by 2 at level
    // 1, as the values expected below show.
    auto stat = [](const char* _Key, float _Base, bool _Send) {
        CardStat s;
        s.m_Key = _Key;
        s.m_SendToUnit = _Send;
        s.m_BaseValue = _Base;
        s.m_LevelPercent = 2.f;
        return s;
    };
    card.m_Stats = {stat("TotalLife", 100.f, true), stat("Damage", 10.f, true),
                    stat("LifeDepletion", 3.f, false)};
    // The two levels differ on purpose: the same 10 damage ends as 40 for the player and 20 for
    // the opponent, so taking the wrong level shows.
    card.SetLevel(2);
    card.SetAILevel(1);

    GameObject* go = GameObject::Create("Turret");
    // Two components on one object accept different keys, so each stat has to land in the one that
    // takes it and leave the other at 0.
    Life* life = go->AddComponent<Life>();
    DamageTaker* shooter = go->AddComponent<DamageTaker>();
    DamageTaker* child = GameObject::Create("Child", go->GetTransform())->AddComponent<DamageTaker>();

    GameSystem::ApplyCardStats(go, &card, true);
    EXPECT_FLOAT_EQ(life->GetStat("TotalLife"), 400.f);
    // The card carries no "Life" stat. This 400 appears because the Life component fills its
    // current life when its total is written.
    EXPECT_FLOAT_EQ(life->GetStat("Life"), 400.f);
    EXPECT_FLOAT_EQ(life->GetStat("Damage"), 0.f); // Life does not take damage as a stat
    EXPECT_FLOAT_EQ(shooter->GetStat("Damage"), 40.f);
    EXPECT_FLOAT_EQ(shooter->GetStat("TotalLife"), 0.f);
    EXPECT_FLOAT_EQ(life->GetStat("LifeDepletion"), 0.f); // display only
    EXPECT_FALSE(child->m_StatBlock.Stats().has_value()); // children are not searched

    GameObject* enemy = GameObject::Create("Enemy turret");
    DamageTaker* enemyShooter = enemy->AddComponent<DamageTaker>();
    GameSystem::ApplyCardStats(enemy, &card, false);
    EXPECT_FLOAT_EQ(enemyShooter->GetStat("Damage"), 20.f); // the AI level, not the player's

    // The copy keeps the key and levels and swaps the stats for a single one that is not sent.
    // With nothing to send, the component's table must not even be created.
    CardData_GridObject displayOnly = card;
    displayOnly.m_Stats = {stat("Damage", 10.f, false)};
    GameObject* plain = GameObject::Create("Plain");
    DamageTaker* untouched = plain->AddComponent<DamageTaker>();
    GameSystem::ApplyCardStats(plain, &displayOnly, true);
    EXPECT_FALSE(untouched->m_StatBlock.Stats().has_value());
}

// The answers every stat-bearing component inherits: they reach its block and keep only its keys.
TEST_F(GameSystemTest, StatModifierAnswersForwardToTheBlockWithinItsKeys) {
    GameObject* go = GameObject::Create("Turret");
    DamageTaker* shooter = go->AddComponent<DamageTaker>();
    HealReceiver* healed = go->AddComponent<HealReceiver>();
    Statless* plain = go->AddComponent<Statless>();
    // Going through the interface pointer makes the three components run the inherited answers.
    // The shooter ends at 12 + 3 = 15 damage, and what a component does not accept is dropped in
    // silence.
    for (IStatModifier* m : std::vector<IStatModifier*>{shooter, healed, plain}) {
        m->ApplyStatModifier(Constants::c_StatDamage, 12.f, ModifierType::OVERRIDE);
        m->ApplyStatModifier(Constants::c_StatDamage, 3.f, ModifierType::OFFSET);
        m->ApplyStatModifier(Constants::c_StatTotalLife, 500.f, ModifierType::OVERRIDE);
        m->RegisterFeature(Constants::c_FeatureHealAround, 7, P(4.f));
        m->RegisterFeature(Constants::c_FeatureFirerateBoostAround, 7, P(0.5f));
    }
    struct Case {
        const char* what;
        IStatModifier* modifier;
        float damage;
        bool healFeature;
    };
    for (const Case& c : std::vector<Case>{
             {"takes damage only", shooter, 15.f, false},
             {"honours the heal only", healed, 0.f, true},
             {"keeps nothing", plain, 0.f, false},
         }) {
        SCOPED_TRACE(c.what);
        EXPECT_FLOAT_EQ(c.modifier->GetStat(Constants::c_StatDamage), c.damage);
        EXPECT_FLOAT_EQ(c.modifier->GetStat(Constants::c_StatTotalLife), 0.f);
        // Statless does not override GetStatBlock, so the block is tested for null before each use
        // below.
        const StatBlock* block = c.modifier->GetStatBlock();
        EXPECT_EQ(block && block->IsFeatureEnabled(Constants::c_FeatureHealAround), c.healFeature);
        EXPECT_FALSE(block && block->IsFeatureEnabled(Constants::c_FeatureFirerateBoostAround));
        // A read of 0 cannot tell a missing key from one stored as 0, hence the look into the
        // table itself.
        if (block && block->Stats()) {
            EXPECT_EQ(block->Stats()->count(Constants::c_StatTotalLife), 0u); // not even created
        }
    }
    // Removal needs the identifier used at registration, 7 here.
    healed->UnregisterFeature(Constants::c_FeatureHealAround, 7);
    EXPECT_FALSE(healed->GetStatBlock()->IsFeatureEnabled(Constants::c_FeatureHealAround));
}

using FirerateTest = GameSystemTest;

TEST_F(FirerateTest, SmallestBoostAppliesAndTheEffectLivesWhileBoosted) {
    // The effect's template is registered under its name before the tuning refers to it. The
    // factory returns a component of a fresh object; DamageTaker merely serves as one at hand.
    TemplateLibrary::Register("GameTest_BoostFX",
                              [] { return GameObject::Create("BoostFX")->AddComponent<DamageTaker>(); });
    GameObject* go = GameObject::Create("Turret");
    Firerate* rate = go->AddComponent<Firerate>();
    rate->m_Tuning.m_Firerate = 2.f;
    rate->m_Tuning.m_FirerateBoostFX = Template<Component>("GameTest_BoostFX");
    EXPECT_FLOAT_EQ(rate->GetValue(), 2.f);
    EXPECT_EQ(rate->GetBoostFXInstance(), nullptr);

    rate->RegisterFeature(Constants::c_FeatureFirerateBoostAround, 1, P(0.8f));
    // The pointer is kept to show later that the same instance lives on, and at the end that it
    // was the one destroyed.
    GameObject* fx = rate->GetBoostFXInstance();
    ASSERT_NE(fx, nullptr);
    EXPECT_EQ(fx->GetTransform()->GetParent(), go->GetTransform());
    rate->RegisterFeature(Constants::c_FeatureFirerateBoostAround, 2, P(0.5f));
    EXPECT_EQ(rate->GetBoostFXInstance(), fx); // one effect however many boosters
    // The smallest multiplier wins and they do not stack: 2 * 0.5 = 1, where stacking would give 2
    // * 0.8 * 0.5 = 0.8.
    EXPECT_FLOAT_EQ(rate->GetValue(), 1.f);
    rate->RegisterFeature(Constants::c_FeatureFirerateBoostAround, 2, P(0.9f)); // refreshed
    // Source 2 went from 0.5 up to 0.9, so the smallest is now 0.8 and the period 2 * 0.8 = 1.6.
    // The lowest value ever seen must not stick.
    EXPECT_FLOAT_EQ(rate->GetValue(), 1.6f);

    // Taken for a boost, this 0.1 would bring the period down to 0.2.
    rate->RegisterFeature(Constants::c_FeatureHealAround, 3, P(0.1f)); // not honoured here
    EXPECT_FLOAT_EQ(rate->GetValue(), 1.6f);
    rate->ApplyStatModifier("Damage", 5.f, ModifierType::OVERRIDE);
    EXPECT_FLOAT_EQ(rate->GetStat("Damage"), 0.f);

    // A boost registered without its multiplier leaves the period alone instead of making it 0.
    rate->RegisterFeature(Constants::c_FeatureFirerateBoostAround, 4, std::make_shared<std::vector<float>>());
    EXPECT_FLOAT_EQ(rate->GetValue(), 1.6f);

    rate->UnregisterFeature(Constants::c_FeatureFirerateBoostAround, 1);
    // Sources 2 and 4 still hold the feature, so the effect must outlive the booster that started
    // it.
    EXPECT_EQ(rate->GetBoostFXInstance(), fx);
    rate->UnregisterFeature(Constants::c_FeatureFirerateBoostAround, 2);
    EXPECT_FLOAT_EQ(rate->GetValue(), 2.f); // only the short one left
    // The entry without a multiplier still counted as a boost for the effect. Removing it takes
    // the last source away, and the effect goes with it.
    rate->UnregisterFeature(Constants::c_FeatureFirerateBoostAround, 4);
    EXPECT_EQ(rate->GetBoostFXInstance(), nullptr);
    // No frame runs between the removal and this check, so the object has to be marked destroyed
    // at once.
    EXPECT_TRUE(fx->IsDestroyed());
    EXPECT_FLOAT_EQ(rate->GetValue(), 2.f);
}
