// The director in the match scene, with a profile made for each test: behaviours one at a time,
// the fallback cycle, the energy wait and the delay, events waiting for the idle opponent, the
// low-life trigger, and whole matches with the shipped profiles.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "game/ai/AIBehaviour_Eco.h"
#include "game/ai/AIBehaviour_PlayOneCard.h"
#include "game/ai/AIBehaviour_Wait.h"
#include "game/ai/AIManager.h"
#include "game/ai/AIProfileData.h"
#include "game/cards/CardData.h"
#include "game/cards/CardData_GridObject.h"
#include "game/cards/CardData_Spell.h"
#include "game/cards/CardManager.h"
#include "game/cards/EnergyManager.h"
#include "game/combat/GameSystem.h"
#include "game/combat/Life.h"
#include "game/combat/MainObject.h"
#include "game/combat/Spell_EffectOnGrid.h"
#include "game/content/GameAssets.h"
#include "game/core/FSMManager.h"
#include "game/core/GameManager.h"
#include "game/core/SaveManager.h"
#include "game/grid/GridBlock.h"
#include "game/grid/GridEntity.h"
#include "game/grid/GridManager.h"
#include "game/grid/GridSlot.h"
#include "tests/support/GameFixture.h"

namespace {
// Runs the enemy director in the real match scene with a small profile and judges it by its debug
// trace, its event queue and the cards it plays. Behaviours are registered under template names,
// and m_Profile refers to them by those names. StartMatch loads the scene, fixes the delays and
// hands over the profile, so a test fills m_Profile before calling it. PlayFromPreparation then
// starts the match, and a LogCapture opened beforehand records the trace that Started and Count
// read. PlayerPlays supplies the player's side of events.
template <class T> void RegisterBehaviour(const std::string& _Name, std::function<void(T&)> _Setup = {}) {
    // The library gets a factory, not an object, and may call it after this function has returned,
    // so the name and the setup are captured by value. The created object bears the template's
    // name, which lets a test recognise a running behaviour through GetName.
    TemplateLibrary::Register(_Name, [_Name, _Setup]() -> Component* {
        T* b = GameObject::Create(_Name)->AddComponent<T>();
        // An empty std::function tests false; calling it would throw, so behaviours registered
        // without a setup skip this step.
        if (_Setup) _Setup(*b);
        return b;
    });
}

// The names of the behaviours the director started, in order, from its trace.
std::vector<std::string> Started(const LogCapture& _Log) {
    std::vector<std::string> names;
    for (const std::string& line : _Log.Messages(LogLevel::DEBUG)) {
        const std::string prefix = "AI behaviour ";
        // Searching backwards from position 0 can match only at the start of the line. Lines that
        // report a card which cannot be played share the prefix but are no start, and counting
        // them would add false entries to the sequence.
        if (line.rfind(prefix, 0) != 0 || line.find("cannot play") != std::string::npos) continue;
        // The name runs from the end of the prefix to the next space, so "AI behaviour WaitA ..."
        // gives WaitA. If no space follows, the huge count makes substr take the rest of the line.
        names.push_back(line.substr(prefix.size(), line.find(' ', prefix.size()) - prefix.size()));
    }
    return names;
}

// Matches only the beginning of each debug line, so a test can name the fixed part of a trace
// message and ignore the details after it.
int Count(const LogCapture& _Log, const std::string& _Start) {
    const std::vector<std::string> lines = _Log.Messages(LogLevel::DEBUG);
    return static_cast<int>(std::count_if(lines.begin(), lines.end(),
                                          [&](const std::string& _L) { return _L.rfind(_Start, 0) == 0; }));
}

class DirectorMatchTest : public GameTest {
protected:
    // Runs after the base fixture's setup and leaves every test with the same starting profile: no
    // opener, no reaction, one base behaviour that cannot be played and two fallbacks. Tests then
    // add only the openers or reactions they are about.
    void SetUp() override {
        GameTest::SetUp();
        // The three waits are the same class under different names, so that the trace shows which
        // list a started behaviour came from.
        RegisterBehaviour<AIBehaviour_Wait>("WaitA");
        RegisterBehaviour<AIBehaviour_Wait>("WaitB");
        RegisterBehaviour<AIBehaviour_Wait>("Reply");
        RegisterBehaviour<AIBehaviour_PlayOneCard>(
            "PlayAttack", [](AIBehaviour_PlayOneCard& _B) { _B.m_AllowedTypes = {CardType::ATTACK}; });
        // No card of the first board is a spell without target.
        RegisterBehaviour<AIBehaviour_PlayOneCard>(
            "PlayNothing", [](AIBehaviour_PlayOneCard& _B) { _B.m_AllowedTypes = {CardType::SPELL}; });
        RegisterBehaviour<AIOpener_PlayBehaviours>("OpenWithAttack", [](AIOpener_PlayBehaviours& _O) {
            _O.m_Behaviours = {Template<AIBehaviour>("PlayAttack")};
        });
        RegisterBehaviour<AIOpener_PlayBehaviours>("OpenWithWait", [](AIOpener_PlayBehaviours& _O) {
            _O.m_Behaviours = {Template<AIBehaviour>("WaitA")};
        });
        RegisterBehaviour<AIReaction_OnColumn>("ReplyToAttacks", [](AIReaction_OnColumn& _R) {
            AIReactionFilter filter;
            filter.m_HasCardType = true;
            filter.m_CardType = CardType::ATTACK;
            _R.m_Filters = {filter};
            // The intention's type stays at its default. The queue test shows the effect: the
            // reply is bound to the column of the turret it answers.
            AIReaction_OnColumn::Intention intention;
            intention.m_Behaviour = Template<AIBehaviour>("Reply");
            _R.m_Intentions = {intention};
        });
        m_Profile.m_Name = "Test";
        // As this behaviour finds no card to play, the director must turn to the fallbacks, which
        // makes its next start predictable.
        m_Profile.m_BaseBehaviours = {Template<AIBehaviour>("PlayNothing")};
        m_Profile.m_FallbackBehaviours = {Template<AIBehaviour>("WaitA"), Template<AIBehaviour>("WaitB")};
    }

    // The first match with the test profile, every behaviour delay _Delay seconds, _Wins won
    // before.
    AIManager* StartMatch(float _Delay, int _Wins = 1) {
        // Past the tutorial, so that no lesson holds the match.
        SaveManager::SetWinCount(_Wins);
        // The win count and the tutorial state are saved before the scene loads, so the match
        // starts with them already in place.
        MarkTutorialDone();
        LoadGameScene();
        AIManager* ai = AIManager::Instance();
        // A range with equal ends leaves one possible value: _Delay 1 gives {1, 1} for both the
        // minimum and the maximum, so behaviours can be timed.
        ai->m_Tuning.m_MinDelayRange = {_Delay, _Delay};
        ai->m_Tuning.m_MaxDelayRange = {_Delay, _Delay};
        ai->m_Tuning.m_BaseBehaviourDelay = 0.5f;
        ai->SetProfiles({&m_Profile});
        return ai;
    }

    // The player's card _Key standing on the player's grid at _Coords, played as the input does.
    void PlayerPlays(const std::string& _Key, Vec2i _Coords) {
        // Performs a placement by hand: build the entity at the slot's position, apply the card's
        // stats, link card and slot, and raise the event last, so that listeners find a finished
        // turret standing on the grid.
        CardManager* cards = CardManager::Instance();
        auto* card = dynamic_cast<CardData_GridObject*>(cards->GetCard(_Key));
        // The cast gives null for a spell card as well as for a null result. A fatal assertion
        // leaves only this helper; the calling test goes on.
        ASSERT_NE(card, nullptr);
        GridSlot* slot = GridManager::Instance()->GetPlayerGrid()->GetSlot(_Coords);
        GridEntity* entity =
            BuildGridEntity(card->m_PlayerEntityTemplate, slot->GetTransform()->GetPosition());
        ASSERT_NE(entity, nullptr);
        GameSystem::ApplyCardStats(entity->GetGameObject(), card, true);
        entity->SetCardData(card);
        entity->Attach(slot, true);
        cards->onPlayerCardPlayed.Raise(card, _Coords, entity);
    }

    // The director is given this object's address. Each test has its own fixture and so a fresh
    // profile, but inside a test's loop changes last until the next round overwrites them.
    AIProfileData m_Profile;
};
} // namespace

// The third start must be WaitA again, which shows that the cycle wraps from the last fallback to
// the first. The profile has no opener, hence the single trace line saying so.
TEST_F(DirectorMatchTest, WithNoBaseBehaviourPlayableTheFallbacksGoInACycle) {
    StartMatch(1.f);
    LogCapture log;
    ASSERT_TRUE(PlayFromPreparation());
    Seconds(6.f);
    const std::vector<std::string> started = Started(log);
    // Fatal, because the comparison below forms begin() + 3, which would lie past the end of a
    // shorter list.
    ASSERT_GE(started.size(), 3u);
    EXPECT_EQ(std::vector<std::string>(started.begin(), started.begin() + 3),
              (std::vector<std::string>{"WaitA", "WaitB", "WaitA"}));
    EXPECT_EQ(Count(log, "AI opener: none"), 1);
}

// Times one card behaviour under a fixed delay of 3 seconds. With energy at hand the card must
// come 3 seconds after the behaviour is added; with the energy spent it must come at the moment
// the energy first covers the cost.
TEST_F(DirectorMatchTest, TheCardFollowsTheDelayOrTheEnergyWhicheverComesLater) {
    struct Case {
        const char* what;
        bool withoutEnergy;
    };
    for (const Case& c : {Case{"energy there from the start: the whole delay", false},
                          Case{"energy slower than the delay: played as it arrives", true}}) {
        SCOPED_TRACE(c.what);
        m_Profile.m_Openers = {Template<AIOpener>("OpenWithWait")};
        AIManager* ai = StartMatch(3.f);
        // Keeps the director from starting a base behaviour of its own while the one added by hand
        // is being timed.
        ai->m_Tuning.m_BaseBehaviourDelay = 100.f;
        ASSERT_TRUE(PlayFromPreparation());
        // The opener's wait must be over first, otherwise the measured time would include what is
        // left of it.
        ASSERT_TRUE(FramesUntil([&] { return !ai->IsPlayingBehaviour(); }, 400));
        if (c.withoutEnergy) EnergyManager::Instance()->SpendEnemyEnergy(Constants::c_EnergyMaxAmount);
        // A negative time means that no card has been played yet; both the handler's guard and the
        // wait below test for it.
        float playedAt = -1.f;
        int cost = 0;
        int energyAtPlay = -1;
        std::vector<std::pair<float, int>> energy; // (time, enemy energy)
        CardManager::Instance()->onEnemyCardPlayed.Subscribe(
            this, [&](CardData* _Card, Vec2i, GridEntity* _Entity) {
                if (playedAt >= 0.f) return;
                playedAt = Time::time();
                cost = _Card->m_Cost;
                // Read inside the event, because the check below needs the energy before the cost
                // is taken off. For a card of cost 3 played at exactly 3 energy, a later reading
                // would give 0.
                energyAtPlay = EnergyManager::Instance()->GetEnemyEnergy();
                EXPECT_NE(_Entity, nullptr);
            });
        // Subscribed after the energy was spent, so the list holds only the changes that follow.
        EnergyManager::Instance()->onEnemyEnergyChanged.Subscribe(
            this, [&](int _Energy) { energy.emplace_back(Time::time(), _Energy); });
        const float start = Time::time();
        ai->AddBehaviourCopy(Template<AIBehaviour>("PlayAttack"), AIConstraints::Nothing());
        ASSERT_TRUE(FramesUntil([&] { return playedAt >= 0.f; }, 900));
        EXPECT_GE(energyAtPlay, cost) << "never played unaffordable";
        if (!c.withoutEnergy) {
            EXPECT_NEAR(playedAt - start, 3.f, 0.05f);
        } else {
            // Finds the first moment the card was affordable: for a cost of 3 and the entries 1,
            // 2, 3, 4 it is the time of the third.
            const auto reached =
                std::find_if(energy.begin(), energy.end(), [&](auto _E) { return _E.second >= cost; });
            ASSERT_NE(reached, energy.end());
            // Confirms that this case tests what it claims: the energy really arrived after the
            // delay had run out.
            EXPECT_GT(reached->first - start, 3.f);
            EXPECT_FLOAT_EQ(playedAt, reached->first);
        }
        // The handlers capture this round's locals by reference, so they must be gone before the
        // round ends.
        CardManager::Instance()->onEnemyCardPlayed.Unsubscribe(this);
        EnergyManager::Instance()->onEnemyEnergyChanged.Unsubscribe(this);
    }
}

// The opener keeps the opponent busy while two turrets are placed, so both events queue up. They
// are then taken in the order of placement, and each reply is bound to its turret's x: {1, 2}
// gives column 1 and {2, 2} gives column 2.
TEST_F(DirectorMatchTest, EventsWaitForTheIdleOpponentOneAtATime) {
    m_Profile.m_Openers = {Template<AIOpener>("OpenWithWait")};
    m_Profile.m_Reactions = {Template<AIReaction>("ReplyToAttacks")};
    AIManager* ai = StartMatch(1.f);
    LogCapture log;
    ASSERT_TRUE(PlayFromPreparation());
    ASSERT_TRUE(ai->IsPlayingBehaviour());
    PlayerPlays("Cannon", {1, 2});
    PlayerPlays("TripleShot", {2, 2});
    EXPECT_EQ(ai->GetQueuedEventCount(), 2u);
    ASSERT_TRUE(FramesUntil([&] { return ai->GetQueuedEventCount() == 1u; }, 120));
    ASSERT_NE(ai->GetCurrentBehaviour(), nullptr);
    EXPECT_EQ(ai->GetCurrentBehaviour()->GetGameObject()->GetName(), "Reply");
    EXPECT_EQ(ai->GetCurrentBehaviour()->GetConstraints().m_Indexes, std::vector<int>{1});
    ASSERT_TRUE(FramesUntil([&] { return ai->GetQueuedEventCount() == 0u; }, 120));
    EXPECT_EQ(ai->GetCurrentBehaviour()->GetConstraints().m_Indexes, std::vector<int>{2});
    // No fallback stands between the two replies: a queued event goes before a base behaviour.
    EXPECT_EQ(Started(log), (std::vector<std::string>{"WaitA", "Reply", "Reply"}));
}

TEST_F(DirectorMatchTest, AnEventWhoseTurretIsGoneGetsABaseBehaviourInstead) {
    m_Profile.m_Openers = {Template<AIOpener>("OpenWithWait")};
    m_Profile.m_Reactions = {Template<AIReaction>("ReplyToAttacks")};
    AIManager* ai = StartMatch(1.f);
    LogCapture log;
    ASSERT_TRUE(PlayFromPreparation());
    PlayerPlays("Cannon", {1, 2});
    // The turret goes while the opener is still running, so its event is already queued and has
    // lost its target by the time the director takes it.
    Object::Destroy(GridManager::Instance()->GetPlayerGrid()->GetSlot({1, 2})->GetEntity()->GetGameObject());
    ASSERT_TRUE(FramesUntil([&] { return ai->GetQueuedEventCount() == 0u; }, 120));
    EXPECT_EQ(Count(log, "AI reaction: none"), 1);
    // The second WaitA is the first entry of the fallback list, so the opener's use of the same
    // template did not move the cycle on.
    EXPECT_EQ(Started(log), (std::vector<std::string>{"WaitA", "WaitA"})); // the fallback after PlayNothing
}

TEST_F(DirectorMatchTest, TheLowLifeEventIsRaisedOnceEachTimeTheBaseFallsBelowTheThreshold) {
    StartMatch(1.f);
    LogCapture log;
    ASSERT_TRUE(PlayFromPreparation());
    Life* life = GameManager::Instance()->GetEnemyMainObject()->m_Life.Get();
    const float total = life->GetStat(Constants::c_StatTotalLife);
    // Take a threshold of 0.35 as an example: 0.3 raises the first event, 0.25 raises none as life
    // is already below, 0.4 climbs back over, 0.2 raises the second, and 0.1 again none. Every
    // step sets life to a share of the total, not of what is left.
    for (float share : {0.3f, 0.25f, 0.4f, 0.2f, 0.1f})
        life->ApplyStatModifier(Constants::c_StatLife, total * share, ModifierType::OVERRIDE);
    EXPECT_EQ(Count(log, "AI event: enemy base below"), 2);
}

TEST_F(DirectorMatchTest, AnOpponentWithoutProfilesOrFallbacksWaitsAndLooksAgain) {
    struct Case {
        const char* what;
        bool withProfile;
        int warnings;
    };
    for (const Case& c :
         {Case{"no profile at all", false, 1}, Case{"a profile without fallbacks", true, 0}}) {
        SCOPED_TRACE(c.what);
        m_Profile.m_FallbackBehaviours.clear();
        // Repeats StartMatch's loading steps by hand, because StartMatch would hand over the
        // profile before the capture is open and the expected warning would be missed.
        SaveManager::SetWinCount(1);
        MarkTutorialDone();
        LoadGameScene();
        AIManager* ai = AIManager::Instance();
        LogCapture log;
        ai->SetProfiles(c.withProfile ? std::vector<const AIProfileData*>{&m_Profile}
                                      : std::vector<const AIProfileData*>{});
        EXPECT_EQ(static_cast<int>(log.Messages(LogLevel::WARNING).size()), c.warnings);
        ASSERT_TRUE(PlayFromPreparation());
        Seconds(10.f);
        EXPECT_EQ(Count(log, "AI plays"), 0);
        const std::vector<std::string> started = Started(log);
        // Two starts or more show that the director looks again after its wait instead of
        // stopping. The name checked below is that of the plain wait class, not of a registered
        // template.
        EXPECT_GE(started.size(), 2u);
        for (const std::string& name : started)
            EXPECT_EQ(name, "AIBehaviour_Wait");
    }
}

// Plays a full match for each shipped profile against a player who places nothing. The opponent
// must win, pay for each card it plays, log no error and leave its balancing levels lowered or
// raised in the saved data by their loss offsets.
TEST_F(DirectorMatchTest, EachShippedProfileBeatsAnIdlePlayerPlayingOnlyWhatItCanAfford) {
    for (const AIProfileData* profile : GameAssets::AIProfiles()) {
        SCOPED_TRACE(profile->m_Name);
        // A lost match stores balancing levels. Wiping the saved data lets each profile start from
        // the defaults, which the check after the match takes as its base.
        Prefs().DeleteAll();
        SaveManager::SetWinCount(5);
        SaveManager::SetPlayerLevel(2);
        MarkTutorialDone();
        LoadGameScene();
        AIManager::Instance()->SetProfiles({profile});
        LogCapture log;
        ASSERT_TRUE(PlayFromPreparation());
        int played = 0;
        int spells = 0;
        CardManager::Instance()->onEnemyCardPlayed.Subscribe(this, [&](CardData* _Card, Vec2i, GridEntity*) {
            ++played;
            spells += IsSpellType(_Card->m_Type) ? 1 : 0;
            EXPECT_GE(EnergyManager::Instance()->GetEnemyEnergy(), _Card->m_Cost) << _Card->m_Key;
        });
        // Starts as true, so the result can only read as a loss if the event has reported one.
        bool playerWon = true;
        bool finished = false;
        GameManager::Instance()->onGameFinished.Subscribe(this, [&](bool _HasPlayerWon) {
            finished = true;
            playerWon = _HasPlayerWon;
        });
        ASSERT_TRUE(FramesUntil([&] { return finished; }, 60 * 200));
        EXPECT_FALSE(playerWon);
        // Past the grace period, a loss moves every balancing level by its offset, and stores it.
        ASSERT_TRUE(
            FramesUntil([] { return FSMManager::Instance()->CurrentPhase() == GamePhase::FAILURE; }, 600));
        const AIManager* ai = AIManager::Instance();
        for (const AIManager::BalancingLevel* level :
             {&ai->GetEnemyLevel(), &ai->GetCardLevel(), &ai->GetBehaviourLevel()}) {
            ASSERT_TRUE(SaveManager::HasBalancingLevel(level->m_SaveKey));
            // An example with a default of 0.5, an offset of -0.1 and a range of 0 to 1: the
            // stored level is 0.4. With a default of 0.05 it would stop at 0.
            EXPECT_FLOAT_EQ(SaveManager::GetBalancingLevel(level->m_SaveKey),
                            std::clamp(level->m_DefaultValue + level->m_LoseOffset, level->m_LevelRange.x,
                                       level->m_LevelRange.y));
        }
        EXPECT_EQ(Count(log, "AI opener: none"), 0);
        EXPECT_GE(played, 5);
        // Comparing with an empty list, not a count, makes a failure print the error messages
        // themselves.
        EXPECT_EQ(log.Messages(LogLevel::ERROR), std::vector<std::string>{});
        if (played < 5)
            for (const std::string& l : log.Messages(LogLevel::DEBUG))
                if (l.rfind("AI", 0) == 0) std::fprintf(stderr, "%s\n", l.c_str());
    }
}

TEST_F(DirectorMatchTest, ThePlayersTurretsAreAnsweredInTheirLaneInTheOthersAndBySpells) {
    RegisterBehaviour<AIBehaviour_PlayOneCard>(
        "PlaySpell", [](AIBehaviour_PlayOneCard& _B) { _B.m_AllowedTypes = {CardType::SPELL_ATTACK}; });
    RegisterBehaviour<AIReaction_OnColumn>("SameLane", [](AIReaction_OnColumn& _R) {
        _R.m_Filters = {AIReactionFilter{true, CardType::ATTACK, false, nullptr, false}};
        _R.m_Intentions = {{AIReaction_OnColumn::IntentionType::SAME, Template<AIBehaviour>("PlayAttack")}};
    });
    RegisterBehaviour<AIReaction_OnColumn>("OtherLanes", [](AIReaction_OnColumn& _R) {
        _R.m_Filters = {AIReactionFilter{true, CardType::ATTACK, false, nullptr, false}};
        _R.m_Intentions = {{AIReaction_OnColumn::IntentionType::OTHER, Template<AIBehaviour>("PlayAttack")}};
    });
    RegisterBehaviour<AIReaction_SpellAttackOnTarget>("SpellOnIt", [](AIReaction_SpellAttackOnTarget& _R) {
        _R.m_Filters = {AIReactionFilter{true, CardType::ATTACK, false, nullptr, false}};
        _R.m_Behaviour = Template<AIBehaviour>("PlaySpell");
    });
    struct Case {
        const char* reaction;
        // The coordinates come from the played-card event. For a turret only the lane, x, is
        // judged; for a spell they are looked up on the player's grid, where its target stands.
        std::function<bool(const CardData*, Vec2i)> expected; // of the enemy's answer
    };
    const Vec2i played{1, 0};
    const std::vector<Case> cases{
        {"SameLane",
         [&](const CardData* _C, Vec2i _At) { return _C->m_Type == CardType::ATTACK && _At.x == played.x; }},
        {"OtherLanes",
         [&](const CardData* _C, Vec2i _At) { return _C->m_Type == CardType::ATTACK && _At.x != played.x; }},
        {"SpellOnIt",
         [&](const CardData* _C, Vec2i _At) {
             // The spell's area holds the turret.
             const auto* spell = dynamic_cast<const CardData_Spell*>(_C);
             if (!spell || _C->m_Type != CardType::SPELL_ATTACK) return false;
             GridMatrix* grid = GridManager::Instance()->GetPlayerGrid();
             const auto* effect = dynamic_cast<const Spell_EffectOnGrid*>(spell->m_EnemySpell.Prototype());
             // The spell need not be aimed at the turret itself. Aimed at {1, 1}, it still counts
             // if its area from there includes {1, 0}.
             const std::vector<GridSlot*> area = effect->GetSlots(grid->GetSlot(_At));
             return std::any_of(area.begin(), area.end(),
                                [&](const GridSlot* _S) { return _S->GetCoords() == played; });
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reaction);
        m_Profile.m_Openers.clear();
        // One reaction at a time, so an answer can be put down to the reaction named in the trace.
        m_Profile.m_Reactions = {Template<AIReaction>(c.reaction)};
        AIManager* ai = StartMatch(0.5f);
        ai->m_Tuning.m_BaseBehaviourDelay = 100.f;
        ASSERT_TRUE(PlayFromPreparation());
        ASSERT_TRUE(FramesUntil([&] { return !ai->IsPlayingBehaviour(); }, 400));
        std::vector<std::pair<const CardData*, Vec2i>> answers;
        // Subscribed once the opponent is idle and before the turret is placed, so the first
        // recorded card is the answer to it.
        CardManager::Instance()->onEnemyCardPlayed.Subscribe(
            this, [&](CardData* _Card, Vec2i _At, GridEntity*) { answers.emplace_back(_Card, _At); });
        PlayerPlays("Cannon", played);
        ASSERT_TRUE(FramesUntil([&] { return !answers.empty(); }, 600));
        EXPECT_TRUE(c.expected(answers.front().first, answers.front().second))
            << answers.front().first->m_Key << " at " << answers.front().second.x << ","
            << answers.front().second.y;
        CardManager::Instance()->onEnemyCardPlayed.Unsubscribe(this);
    }
}
