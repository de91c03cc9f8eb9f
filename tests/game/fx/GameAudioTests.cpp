// What the player hears: which sounds start at the board's moments and the screens', on the
// recording double, and the music through a whole match.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Template.h"
#include "engine/platform/Platform.h"
#include "engine/platform/RecordingAudio.h"
#include "game/cards/CardData.h"
#include "game/cards/CardManager.h"
#include "game/cards/CardPlay.h"
#include "game/combat/GridTurretBehaviour.h"
#include "game/combat/Unit.h"
#include "game/core/FSMManager.h"
#include "game/core/GameManager.h"
#include "game/core/SaveManager.h"
#include "game/fx/GameAudio.h"
#include "game/screens/PreparationView.h"
#include "tests/support/BattleFixture.h"

namespace {
// The cast is to a reference, so it throws if the platform's sound is not the recording double,
// and the test fails there instead of reading something else.
RecordingAudio& Heard() {
    return dynamic_cast<RecordingAudio&>(Platform::Sound());
}

std::vector<std::string> Names() {
    std::vector<std::string> names;
    for (const RecordedSound& s : Heard().Played())
        names.push_back(s.name);
    return names;
}

// Gives the first sound of that name, or null if none was recorded. The result points at an entry
// of the recording, not at a copy, so read it before clearing or starting more sounds.
const RecordedSound* Find(const std::string& _Name) {
    for (const RecordedSound& s : Heard().Played())
        if (s.name == _Name) return &s;
    return nullptr;
}

// Used for failure messages: "a" and "b" give "a, b", and an empty list gives an empty string.
std::string Joined(const std::vector<std::string>& _Names) {
    std::string all;
    for (const std::string& n : _Names)
        all += (all.empty() ? "" : ", ") + n;
    return all;
}
} // namespace

class GameAudioTest : public BattleTest {};

// Only presence and absence are checked, not order or count, because turrets placed by earlier
// cases stay in the match and may add sounds of their own. A new case needs a free slot, and its
// notHeard list must leave out what those turrets can cause.
TEST_F(GameAudioTest, EachMomentOfTheBoardStartsItsSound) {
    struct Case {
        const char* moment;
        std::function<void()> act;
        std::vector<std::string> heard;
        std::vector<std::string> notHeard;
    };
    const Case cases[] = {
        // Each on a slot of its own: the cases share one match.
        {"the player's card played",
         [] {
             Place("Wall", true, {0, 0});
         },
         {GameSounds::c_CardDropOk, GameSounds::c_CardPlayed},
         {GameSounds::c_EnemyCardPlayed}},
        {"the opponent's card played",
         [] {
             Place("Wall", false, {0, 0});
         },
         {GameSounds::c_EnemyCardPlayed},
         {GameSounds::c_CardDropOk, GameSounds::c_CardPlayed}},
        {"a hit a turret survives",
         [] {
             // Placing the turret makes sounds too, so they are cleared before the hit. If the
             // placement fails, the null check avoids a crash and the case still fails, since the
             // expected sound is missing.
             GridTurret* t = Place("Cannon", false, {0, 2});
             Heard().Clear();
             if (t) t->TakeDamage(1.f);
         },
         {GameSounds::c_TurretHit},
         {GameSounds::c_TurretDeath}},
        {"a kill",
         [] {
             GridTurret* t = Place("Cannon", false, {2, 2});
             Heard().Clear();
             if (t) t->TakeDamage(1e6f);
         },
         {GameSounds::c_TurretDeath},
         {GameSounds::c_TurretHit, GameSounds::c_TurretWear}},
        {"a hit on a base", [] { Base(false)->TakeDamage(1.f); }, {GameSounds::c_BaseHit}, {}},
        {"a cannon's shot",
         [] {
             // The shot comes from the cannon itself and not from a call here, so the case waits;
             // the first shot has to fall within these three seconds.
             Place("Cannon", true, {2, 2});
             Seconds(3.f);
         },
         {GameSounds::c_CannonShot},
         {}},
        {"a spell",
         [] {
             CardPlay(*CardManager::Instance()).PlayCard(true, *Card("Meteor"), Slot(false, {1, 2}));
         },
         {GameSounds::c_CardPlayed, GameSounds::Spell("Meteor")},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.moment);
        Heard().Clear();
        c.act();
        const std::vector<std::string> names = Names();
        for (const std::string& n : c.heard)
            EXPECT_NE(std::find(names.begin(), names.end(), n), names.end()) << n << " in " << Joined(names);
        for (const std::string& n : c.notHeard)
            EXPECT_EQ(std::find(names.begin(), names.end(), n), names.end()) << n << " in " << Joined(names);
    }
}

TEST_F(GameAudioTest, TheOpponentsSoundsAreQuieterAndNoneIsHeardFromOneSideOnly) {
    Heard().Clear();
    // The same card goes to the same cell on both sides, so that the owner is what differs between
    // the two volumes compared below.
    Place("Cannon", true, {0, 0});
    Place("Cannon", false, {0, 0});
    const RecordedSound* mine = Find(GameSounds::c_CardPlayed);
    const RecordedSound* theirs = Find(GameSounds::c_EnemyCardPlayed);
    ASSERT_TRUE(mine && theirs);
    EXPECT_LT(theirs->play.volume, mine->play.volume);
    for (const RecordedSound& s : Heard().Played())
        EXPECT_LE(std::abs(s.play.pan), GameAudio::Instance()->m_Tuning.m_MaxPan) << s.name;
}

TEST_F(GameAudioTest, AWalkingUnitStepsEveryStepLengthTheOpponentsQuieter) {
    struct Case {
        const char* what;
        bool isPlayer;
        float stepLength;
    };
    const Case cases[] = {
        {"the player's unit", true, 0.8f},
        {"longer steps, fewer of them", true, 1.6f},
        {"the opponent's unit", false, 0.8f},
    };
    // A reference to the live settings: what a case writes here is what GameAudio holds from then
    // on, so each case sets its own step length before its unit walks.
    GameAudioTuning& tuning = GameAudio::Instance()->m_Tuning;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        tuning.m_UnitStepLength = c.stepLength;
        // On the empty grids, nothing in the way for the time it walks.
        const Vec3 from(0.f, c.isPlayer ? -1.6f : 4.4f, 0.f);
        Unit* unit = Instantiate(Template<Unit>(c.isPlayer ? "Unit_Player" : "Unit_Enemy"), from);
        ASSERT_NE(unit, nullptr);
        // Cleared after the unit is made and before it starts, so the count below covers just this
        // walk.
        Heard().Clear();
        unit->Play(1.f, GridTurretBehaviour::Forward(c.isPlayer),
                   GridTurretBehaviour::OpposingMask(c.isPlayer));
        // The unit may be destroyed during the walk, so it is reached through a Ref that can be
        // tested, not through the raw pointer.
        const Ref<Unit> walker(unit);
        const float seconds = 1.1f;
        Seconds(seconds);
        ASSERT_TRUE(walker) << "the unit walked into something";
        // The two sides walk in opposite directions, so the distance is taken without its sign.
        const float walked = std::abs(walker.Get()->GetTransform()->GetPosition().y - from.y);
        // More than two step lengths guarantees an expected count of at least two, so a silent
        // unit cannot pass.
        ASSERT_GT(walked, 2.f * c.stepLength) << "it walked";
        // A step sounds at the end of each full length, not at the start: a walk of 3.5 would give
        // 4 steps at a length of 0.8 (4.375 rounded down) and 2 at a length of 1.6.
        EXPECT_EQ(Heard().Count(GameSounds::c_UnitStep), static_cast<int>(std::floor(walked / c.stepLength)));
        for (const RecordedSound& s : Heard().Played()) {
            if (s.name != GameSounds::c_UnitStep) continue;
            EXPECT_FLOAT_EQ(s.play.volume, c.isPlayer ? 1.f : tuning.m_OpponentVolume);
        }
        // Removed, and a frame run, before the next case sends out its own unit.
        Object::Destroy(walker.Get()->GetGameObject());
        Frames(1);
    }
}

TEST_F(GameAudioTest, TheMatchMusicTurnsIntenseInExtraTimeAndACollapseDucksIt) {
    EXPECT_EQ(Heard().Music(), GameSounds::c_MatchMusic);
    GameManager* game = GameManager::Instance();
    // The only clear in this test: the counts below are totals from here to the end of the match,
    // so a clock tick heard too early would also break the ten.
    Heard().Clear();
    // The limit is in frames, 130 seconds at 60 a second; the wait ends as soon as extra time
    // begins.
    ASSERT_TRUE(FramesUntil([&] { return game->IsExtraTime(); }, 130 * 60));
    Frames(1);
    EXPECT_EQ(Heard().Count(GameSounds::c_ExtraTime), 1);
    EXPECT_EQ(Heard().Music(), GameSounds::c_IntenseMusic);
    EXPECT_TRUE(Heard().Ducks().empty());

    // The clock's last ten seconds tick, once a second; at its end the match is decided (equal
    // shares go to the player) and the loser's base collapses.
    ASSERT_TRUE(
        FramesUntil([] { return FSMManager::Instance()->CurrentPhase() == GamePhase::SUCCESS; }, 70 * 60));
    EXPECT_EQ(Heard().Count(GameSounds::c_ClockTick), 10);
    EXPECT_EQ(Heard().Count(GameSounds::c_BaseCollapse), 1);
    EXPECT_EQ(Heard().Count(GameSounds::c_Victory), 1);
    EXPECT_EQ(Heard().Count(GameSounds::c_Defeat), 0);
    // There were none when extra time began, so both belong to what followed.
    EXPECT_EQ(Heard().Ducks().size(), 2u);
    EXPECT_EQ(Heard().Music(), GameSounds::c_MenuMusic);
}

// Built on GameTest and not on BattleTest, so each test loads the game scene itself and can store
// preferences before it does.
class GameAudioScreensTest : public GameTest {};

TEST_F(GameAudioScreensTest, TheMenuPlaysItsLoopAndOnlyAChangeOfTabIsHeard) {
    MarkTutorialDone();
    LoadGameScene();
    Frames(2);
    EXPECT_EQ(Heard().Music(), GameSounds::c_MenuMusic);
    PreparationView* view = PreparationView::Instance();
    ASSERT_NE(view, nullptr);
    // The steps share one view, so their order matters: each press starts from the tab the last
    // one left open. The second press on League finds that tab already open and must be silent.
    struct Step {
        void (PreparationView::*press)();
        int tabChanges;
    };
    const PreparationView::Panel start = view->GetCurrentPanel();
    const Step steps[] = {{&PreparationView::OnLeagueButton, 1},
                          {&PreparationView::OnLeagueButton, 0},
                          {&PreparationView::OnUpgradeButton, 1},
                          {&PreparationView::OnCombatButton, 1}};
    // Had the scene opened on League, the first press would change nothing and its expected count
    // of 1 would be wrong.
    if (start == PreparationView::Panel::LEAGUE) GTEST_SKIP() << "the scene opens on another tab";
    for (const Step& s : steps) {
        Heard().Clear();
        (view->*s.press)();
        EXPECT_EQ(Heard().Count(GameSounds::c_TabChange), s.tabChanges);
    }
}

TEST_F(GameAudioScreensTest, TheStoredVolumesAreHeardFromTheStart) {
    struct Case {
        const char* name;
        int storedMusic; // -1: nothing stored
        int storedEffects;
        float music;
        float effects;
    };
    // The stored numbers are percentages, but loudness does not follow them in a straight line: 50
    // gives 0.25, the square of one half. 250 is held to 1 and -3 to 0.
    const Case cases[] = {
        {"a fresh install", -1, -1, 1.f, 1.f},
        {"half and none", 50, 0, 0.25f, 0.f},
        {"beyond either end", 250, -3, 1.f, 0.f}, // a hand-edited file is held to the range
    };
    for (const Case& c : cases) {
        // Called by hand inside the loop, so that neither the scene nor the stored values of one
        // case reach the next. The pairs still balance: the framework's SetUp is closed by the
        // first TearDown here, and the last SetUp by the framework's TearDown.
        TearDown(); // each case a fresh start
        SetUp();
        MarkTutorialDone();
        // Stored before the scene loads, since the test is about the volumes in force from the
        // start; for -1 the key is left unwritten, which exercises the default.
        if (c.storedMusic != -1) Prefs().SetInt(SaveManager::c_MusicVolumeKey, c.storedMusic);
        if (c.storedEffects != -1) Prefs().SetInt(SaveManager::c_EffectsVolumeKey, c.storedEffects);
        LoadGameScene();
        Frames(2);
        EXPECT_FLOAT_EQ(Heard().BusVolume(AudioBus::MUSIC), c.music) << c.name;
        EXPECT_FLOAT_EQ(Heard().BusVolume(AudioBus::EFFECTS), c.effects) << c.name;
        // The interface bus has no stored value of its own here and follows the effects setting.
        EXPECT_FLOAT_EQ(Heard().BusVolume(AudioBus::INTERFACE), c.effects) << c.name;
    }
}
