#include "app/Autoplay.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdarg>
#include <string_view>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "game/cards/CardData.h"
#include "game/content/ControlIds.h"
#include "game/core/Constants.h"
#include "game/grid/GridMatrix.h"
#include "game/grid/GridSlot.h"

namespace {
// A player's hand moves a card over a few frames, not in one jump.
constexpr int c_DragMoveFrames = 8;
// Hovers tried over the grid before a card goes back to the board.
constexpr int c_DragTargetTries = 3;
// Seconds of game time between two looks at the board, drawn at random from this range.
constexpr float c_MinDecisionDelay = 0.4f;
constexpr float c_MaxDecisionDelay = 1.4f;
// Seconds of real time between two taps on the menus, so their animations play.
constexpr float c_MenuTapDelay = 0.35f;
// Seconds of real time between two looks at a screen that showed nothing to tap.
constexpr float c_MenuLookDelay = 0.1f;
// A screen between matches that shows nothing to tap for this long (real time: the menus run on
// it) means the bot does not understand it: it stops instead of hanging.
constexpr float c_StuckSeconds = 10.f;
// A match that runs this long (game time) means the bot is stuck in it.
constexpr float c_MaxMatchSeconds = 1200.f;
// Seconds of real time the bot lets the preparation screen come in before its first tap.
constexpr float c_ScreenSettleSeconds = 0.5f;
// Looks an errand between matches may take before the bot leaves it (a screen that did not answer).
constexpr int c_MaxErrandLooks = 40;
// The share of visits to the preparation screen on which the bot picks a new name.
constexpr float c_RenameChance = 0.15f;
// The base life below which the repair spell is worth its energy.
constexpr float c_RepairBelowPercent = 0.7f;

// The controls the bot taps between matches, in the order it prefers them when several show: a
// popup's own button first, then the way forward.
constexpr std::array<const char*, 6> c_MenuControls{ControlIds::c_Ok,    ControlIds::c_Collect,
                                                    ControlIds::c_Open,  ControlIds::c_Continue,
                                                    ControlIds::c_Close, ControlIds::c_Play};

std::string Format(const char* _Format, ...) {
    va_list args;
    va_start(args, _Format);
    va_list again;
    va_copy(again, args);
    const int length = std::vsnprintf(nullptr, 0, _Format, args);
    va_end(args);
    std::string out(static_cast<std::size_t>(std::max(length, 0)), '\0');
    std::vsnprintf(out.data(), out.size() + 1, _Format, again);
    va_end(again);
    return out;
}

// Input counts pixels from the bottom-left corner, as a screen-space canvas does.
bool OnScreen(Vec2 _Point) {
    return _Point.x >= 0.f && _Point.y >= 0.f && _Point.x < static_cast<float>(Screen::width()) &&
           _Point.y < static_cast<float>(Screen::height());
}

Vec2 CenterOf(const Component* _Component) {
    const RectTransform* rect = _Component->GetGameObject()->GetComponent<RectTransform>();
    return rect ? rect->GetWorldCenter() : Vec2{-1.f, -1.f};
}

// Whether a tap at _Point would land on _Target or inside it, as a finger's would: on screen,
// and nothing drawn over it there (a popup, the tutor's filter, a frame that swallows taps).
bool Reaches(Vec2 _Point, const Component* _Target) {
    if (!_Target || !OnScreen(_Point)) return false;
    const Graphic* hit = EventSystem::Raycast(_Point);
    return hit && hit->GetTransform()->IsChildOf(_Target->GetTransform());
}

int Total(const std::map<std::string, int>& _Plays) {
    int total = 0;
    for (const auto& [key, count] : _Plays)
        total += count;
    return total;
}
} // namespace

// The interactable buttons on screen, gathered in one pass over the scene.
struct AutoplayBot::ShownButtons {
    std::vector<Button*> buttons;
    ShownButtons() {
        for (Button* button : FindObjectsOfType<Button>())
            if (button->IsInteractable() && OnScreen(CenterOf(button))) buttons.push_back(button);
    }
    // The button of that automation id a tap would reach; one under a popup or the tutor's
    // filter is not.
    Button* Find(std::string_view _Id) const {
        for (Button* button : buttons)
            if (button->GetAutomationId() == _Id && Reaches(CenterOf(button), button)) return button;
        return nullptr;
    }
    // For the line that says the bot is lost.
    std::string List() const {
        std::string list;
        for (const Button* button : buttons) {
            const std::string& id = button->GetAutomationId();
            list += (list.empty() ? "\"" : ", \"") + (id.empty() ? button->GetGameObject()->GetName() : id) +
                    "\"";
        }
        return list.empty() ? "none" : list;
    }
};

AutoplayBot::AutoplayBot(int _Matches, std::uint64_t _Seed, std::FILE* _Out)
    : m_MatchesWanted(_Matches), m_Out(_Out), m_Random(_Seed ^ 0x9e3779b97f4a7c15ull), m_WallStart(WallMs()),
      m_Plays([this](bool _ByPlayer, const CardData* _Card) {
          ++(_ByPlayer ? m_Current.playerPlays : m_Current.enemyPlays)[_Card->m_Key];
      }) {
    m_TaskOwner.SetName("Autoplay");
    // In this order, which is the order they are resumed in each frame: the tutor's overlay
    // comes first and may keep the frame; the match and the menus take what it leaves.
    m_Lessons = m_Tasks.Start(&m_TaskOwner, FollowLessons());
    m_Match = m_Tasks.Start(&m_TaskOwner, PlayMatches());
    m_Menus = m_Tasks.Start(&m_TaskOwner, WalkMenus());
}

AutoplayBot::~AutoplayBot() = default;

double AutoplayBot::WallMs() {
    using namespace std::chrono;
    return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
}

float AutoplayBot::Uniform(float _Min, float _Max) {
    return RandomDraw::Unit(m_Random) * (_Max - _Min) + _Min;
}

void AutoplayBot::Finish(bool _Failed, const std::string& _Why) {
    if (m_Done) return;
    m_Done = true;
    m_Failed = _Failed;
    // The errand that gives up ends itself; the others end here.
    m_Tasks.StopAll();
    if (!_Why.empty()) std::fprintf(m_Out, "autoplay: %s\n", _Why.c_str());
    if (m_Tally.Matches() > 0) {
        std::fputs(m_Tally.Summary().c_str(), m_Out);
        // Real time differs from run to run: it goes to the error stream, so that the same seed
        // and progress file print the same lines.
        std::fprintf(stderr, "autoplay: %.1f ms of real time a match, screens included\n",
                     m_Tally.WallMs() / static_cast<double>(m_Tally.Matches()));
    }
    std::fflush(m_Out);
    Application::Quit();
}

void AutoplayBot::PrintMatch(AutoplayMatch& _Match) {
    const AutoplayHooks::Progress progress = AutoplayHooks::ReadProgress();
    _Match.xp = progress.xp;
    _Match.level = progress.level;
    _Match.leaguePoints = progress.leaguePoints;
    const double now = WallMs();
    _Match.wallMs = now - m_WallStart;
    m_WallStart = now;
    m_Tally.Add(_Match);
    std::fprintf(m_Out, "%s\n", MatchLine(_Match).c_str());
    std::fflush(m_Out);
}

void AutoplayBot::OnPhase(GamePhase _Phase) {
    const GamePhase old = m_Phase;
    m_Phase = _Phase;
    m_PhaseKnown = true;
    m_PhaseSince = Time::unscaledTime();
    // A new screen comes in (the end screen, the chest, the match-making) before a finger reaches
    // for it.
    m_NextMenuTap = std::max(m_NextMenuTap, m_PhaseSince + c_ScreenSettleSeconds);
    Log::Debug(Format("autoplay: the game is in the %s phase", GamePhaseName(_Phase)));
    if (_Phase == GamePhase::PREPARATION) {
        m_ErrandsPlanned = false;
        m_Renamed = false;
    }
    if (_Phase == GamePhase::GAME && !m_InMatch) {
        m_InMatch = true;
        m_Current = AutoplayMatch{};
        m_Current.number = m_Tally.Matches() + 1;
        // The league the match is played in (a promotion it earns shows at the next scene load).
        m_Current.league = AutoplayHooks::LeagueName();
        m_Current.opponent = AutoplayHooks::OpponentProfile();
        m_MatchStart = Time::time();
        m_NextDecision = Time::time() + Uniform(c_MinDecisionDelay, c_MaxDecisionDelay);
        m_Plays.Follow();
        return;
    }
    const bool over =
        _Phase == GamePhase::ENDING || _Phase == GamePhase::SUCCESS || _Phase == GamePhase::FAILURE;
    if (over && m_InMatch) {
        m_InMatch = false;
        // A card still in the hand as the match ends: the finger lifts, or the press would stay
        // down into the end screen and swallow its first tap.
        if (Carrying()) {
            Input::InjectPointerUp(*m_FingerAt);
            m_Tasks.Stop(m_Carry);
        }
        m_FingerAt.reset();
        // The clock ran out, or a base broke first. The loser's base collapses either way and
        // then has no life to read: at the clock the lives are the last ones seen in play.
        m_Current.baseDestroyed = !AutoplayHooks::ClockRanOut();
        if (m_Current.baseDestroyed) {
            m_Current.playerBaseLife = AutoplayHooks::BaseLife(true);
            m_Current.enemyBaseLife = AutoplayHooks::BaseLife(false);
        }
        m_Current.extraTime = AutoplayHooks::IsExtraTime();
        m_Current.seconds = Time::time() - m_MatchStart;
        m_PendingPrint = true;
    }
    if ((_Phase == GamePhase::SUCCESS || _Phase == GamePhase::FAILURE) && m_PendingPrint)
        m_Current.won = _Phase == GamePhase::SUCCESS;
    // The rewards are in once the player is back between matches.
    if ((_Phase == GamePhase::PREPARATION || _Phase == GamePhase::LOADING) && m_PendingPrint &&
        old != GamePhase::GAME) {
        m_PendingPrint = false;
        PrintMatch(m_Current);
        if (m_Tally.Matches() >= m_MatchesWanted) Finish(false, "");
    }
}

void AutoplayBot::OnFrame() {
    if (m_Done) return;
    const std::optional<GamePhase> phase = AutoplayHooks::Phase();
    if (!phase) {
        // A scene without the game (another scene named on the command line) has nothing to play.
        if (Time::unscaledTime() - m_LastTap > c_StuckSeconds)
            Finish(true, Format("no match to play in this scene after %.0f s; giving up", c_StuckSeconds));
        return;
    }
    if (!m_PhaseKnown || *phase != m_Phase) {
        OnPhase(*phase);
        if (m_Done) return;
    }
    if (*phase == GamePhase::GAME && m_InMatch) {
        m_Plays.Follow();
        m_Current.playerBaseLife = AutoplayHooks::BaseLife(true);
        m_Current.enemyBaseLife = AutoplayHooks::BaseLife(false);
    }
    m_Tasks.ResumeAll();
    // The errands never end on their own: one that did stopped on an error, which its owner's
    // error line has named.
    if (!m_Done &&
        !(m_Tasks.IsRunning(m_Lessons) && m_Tasks.IsRunning(m_Match) && m_Tasks.IsRunning(m_Menus)))
        Finish(true, "an errand stopped on an error; giving up");
}

// The tutor's overlay: while it shows, the bot does what each lesson phase asks. The lessons stop
// the clock, so it acts on real time.
TimedTask AutoplayBot::FollowLessons() {
    while (true) {
        co_await WaitUntil([] { return AutoplayHooks::TutorShows(); });
        // The tutor's words come in before the player reads them.
        const float shownAt = Time::unscaledTime();
        m_NextMenuTap = std::max(m_NextMenuTap, shownAt + c_MenuTapDelay);
        while (true) {
            co_await WaitUntil([this] {
                return !AutoplayHooks::TutorShows() || (!Carrying() && Time::unscaledTime() >= m_NextMenuTap);
            });
            if (!AutoplayHooks::TutorShows()) break;
            if (!DoWhatTheLessonAsks(shownAt)) co_return;
        }
    }
}

bool AutoplayBot::DoWhatTheLessonAsks(float _ShownAt) {
    const float now = Time::unscaledTime();
    const auto tapped = [&](Vec2 _At, const char* _What) {
        Tap(_At, Format("%s in %s", _What, AutoplayHooks::LessonNow().c_str()));
        m_LastTap = now;
        m_NextMenuTap = now + c_MenuTapDelay;
    };
    // The tutor's OK moves a lesson on; the upgrade lesson's last leaves the pseudonym field
    // focused, for a name.
    if (Button* ok = ShownButtons().Find(ControlIds::c_TutorOk)) {
        m_NameAfterLesson = AutoplayHooks::InUpgradeLessonNamePhase();
        tapped(CenterOf(ok), "the tutor's OK");
        return true;
    }
    // A framed area that answers a tap does the lesson's action: the tab, the card, Upgrade...
    // The frames that let taps through are where the bot may act itself (the lesson's card).
    std::vector<Rect> framed;
    for (const AutoplayHooks::TutorFrame& frame : AutoplayHooks::TutorFrames()) {
        if (!frame.button) {
            framed.push_back(frame.area);
            continue;
        }
        if (Reaches(frame.centre, frame.button)) {
            tapped(frame.centre, "the framed area");
            return true;
        }
    }
    if (m_Phase == GamePhase::GAME && AutoplayHooks::IsClockStopped()) {
        // The placement lesson waits, the clock stopped, for the one card it allows on the grid:
        // picked up inside its frame, put down on a slot inside the grid's.
        if (const std::optional<int> card = AutoplayHooks::CardTheTutorPointsAt();
            card && PickUpCard(*card, framed)) {
            m_LastTap = now;
            return true;
        }
    } else if (m_Phase == GamePhase::GAME) {
        // The lesson lets the match run: the bot plays it.
        m_LessonLetsPlay = Time::frameCount();
        return true;
    }
    m_NextMenuTap = now + c_MenuLookDelay;
    if (now - std::max(m_LastTap, _ShownAt) > c_StuckSeconds) {
        Finish(true,
               Format("stuck in %s (%s phase of the game): nothing the tutor asks for can be tapped for "
                      "%.0f s (buttons shown: %s); giving up",
                      AutoplayHooks::LessonNow().c_str(), GamePhaseName(m_Phase), c_StuckSeconds,
                      ShownButtons().List().c_str()));
        return false;
    }
    return true;
}

bool AutoplayBot::MatchMayPlay() const {
    return m_Phase == GamePhase::GAME &&
           (!AutoplayHooks::TutorShows() || m_LessonLetsPlay == Time::frameCount());
}

bool AutoplayBot::MatchOvertime() const {
    return Time::time() - m_MatchStart > c_MaxMatchSeconds;
}

// The match: a look at the board now and then, a card played when one can go somewhere.
TimedTask AutoplayBot::PlayMatches() {
    while (true) {
        co_await WaitUntil([this] {
            return MatchMayPlay() && (MatchOvertime() || (!Carrying() && Time::time() >= m_NextDecision));
        });
        if (MatchOvertime()) {
            Finish(true, Format("match %d still runs after %.0f s of game time; giving up", m_Current.number,
                                c_MaxMatchSeconds));
            co_return;
        }
        m_NextDecision = Time::time() + Uniform(c_MinDecisionDelay, c_MaxDecisionDelay);
        LookAtTheBoard();
    }
}

void AutoplayBot::LookAtTheBoard() {
    if (!AutoplayHooks::BoardShows()) return;
    std::vector<int> playable;
    for (int i = 0; i < Constants::c_BoardCardCount; ++i) {
        const CardData* card = AutoplayHooks::BoardCard(i);
        if (!card || !AutoplayHooks::IsBoardCardLit(i)) continue;
        // Repair waits for the base to be low.
        if (card->m_Type == CardType::SPELL && AutoplayHooks::BaseLifePercent(true) > c_RepairBelowPercent)
            continue;
        playable.push_back(i);
    }
    // The affordable cards in a random order: the first that has somewhere to go is played (an
    // attack spell with nothing to hit waits on the board).
    RandomDraw::Shuffle(playable, m_Random);
    for (int index : playable)
        if (PickUpCard(index, {})) return;
}

bool AutoplayBot::PickUpCard(int _Index, const std::vector<Rect>& _Within) {
    if (!AutoplayHooks::BoardShows()) return false;
    CardData* card = AutoplayHooks::BoardCard(_Index);
    const Component* ui = AutoplayHooks::BoardCardWidget(_Index);
    if (!ui || !card) return false;
    const Vec2 from = CenterOf(ui);
    if (!Reaches(from, ui)) return false;
    Vec2 to = from;
    GridSlot* target = nullptr;
    if (card->m_Type != CardType::SPELL) {
        target = ChooseTarget(card, {}, _Within);
        if (!target) return false;
        to = *AutoplayHooks::ScreenPointOf(target);
        Log::Debug(Format("autoplay: drags %s towards slot (%d, %d) of the %s grid", card->m_Key.c_str(),
                          target->GetCoords().x, target->GetCoords().y,
                          card->m_Type == CardType::SPELL_ATTACK ? "opponent's" : "own"));
    } else {
        Log::Debug(Format("autoplay: plays %s", card->m_Key.c_str()));
    }
    Input::InjectPointerDown(from);
    m_FingerAt = from;
    m_Carry = m_Tasks.Start(&m_TaskOwner, CarryCard(card, from, to, Ref<GridSlot>(target), _Within));
    return true;
}

void AutoplayBot::MoveFinger(Vec2 _At) {
    m_FingerAt = _At;
    Input::InjectPointerMove(_At);
}

// The card leaves the hand. Under the tutor's overlay the next tap waits for the screen to answer;
// in play, the next look at the board is drawn.
void AutoplayBot::LetGo(Vec2 _At) {
    Input::InjectPointerUp(_At);
    m_FingerAt.reset();
    if (AutoplayHooks::TutorShows()) {
        m_LastTap = Time::unscaledTime();
        m_NextMenuTap = m_LastTap + c_MenuTapDelay;
    } else if (m_Phase == GamePhase::GAME) {
        m_NextDecision = Time::time() + Uniform(c_MinDecisionDelay, c_MaxDecisionDelay);
    }
}

// The card pressed on the board is carried to its target over a few frames, rests there, and goes
// down if the grid shows it would; else another slot is tried, and at last it goes back.
TimedTask AutoplayBot::CarryCard(CardData* _Card, Vec2 _From, Vec2 _To, Ref<GridSlot> _Target,
                                 std::vector<Rect> _Within) {
    std::vector<Ref<GridSlot>> tried;
    if (_Target) tried.push_back(_Target);
    Vec2 from = _From;
    Vec2 to = _To;
    co_await NextFrame();
    MoveFinger(from);
    for (int tries = 0;;) {
        co_await NextFrame();
        // A card played on the press (a spell on the own base) is not held: let go where it is.
        if (!AutoplayHooks::HoldsCard()) {
            LetGo(from);
            co_return;
        }
        for (int step = 1; step <= c_DragMoveFrames; ++step) {
            if (step > 1) co_await NextFrame();
            const float t = static_cast<float>(step) / c_DragMoveFrames;
            MoveFinger({from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
        }
        // The game reads a move on the frame after the bot makes it, and the bot sees what the
        // game made of it a frame later still: the card rests over the target for a frame first.
        co_await NextFrame();
        co_await NextFrame();
        // Over the target: let go if the grid shows the card goes down there, else try another slot.
        if (AutoplayHooks::HoldsCard() && AutoplayHooks::SlotUnderHeldCard() == _Target.Get()) {
            LetGo(to);
            co_return;
        }
        GridSlot* next = ++tries < c_DragTargetTries ? ChooseTarget(_Card, tried, _Within) : nullptr;
        if (!next) {
            // Nowhere it fits: back to the board, where the card returns.
            LetGo({from.x, 1.f});
            co_return;
        }
        Log::Debug(Format("autoplay: %s does not go down there; tries slot (%d, %d)", _Card->m_Key.c_str(),
                          next->GetCoords().x, next->GetCoords().y));
        _Target = Ref<GridSlot>(next);
        tried.push_back(_Target);
        from = to;
        to = *AutoplayHooks::ScreenPointOf(next);
    }
}

GridSlot* AutoplayBot::ChooseTarget(const CardData* _Card, const std::vector<Ref<GridSlot>>& _Tried,
                                    const std::vector<Rect>& _Within) {
    GridMatrix* own = AutoplayHooks::Grid(true);
    GridMatrix* enemy = AutoplayHooks::Grid(false);
    if (!own || !enemy || !_Card) return nullptr;
    std::vector<GridSlot*> best;
    float bestScore = -1e9f;
    auto consider = [&](GridSlot* _Slot, float _Score) {
        const std::optional<Vec2> at = AutoplayHooks::ScreenPointOf(_Slot);
        if (!at || std::find(_Tried.begin(), _Tried.end(), _Slot) != _Tried.end()) return;
        if (!_Within.empty() &&
            std::none_of(_Within.begin(), _Within.end(), [&](const Rect& _R) { return _R.Contains(*at); }))
            return;
        if (_Score > bestScore + 1e-4f) {
            best.clear();
            bestScore = _Score;
        }
        if (std::abs(_Score - bestScore) <= 1e-4f) best.push_back(_Slot);
    };
    // Lane by lane, the opponent's objects and those of them that fire down the lane.
    std::vector<int> objects(static_cast<std::size_t>(enemy->GetSize().x), 0);
    std::vector<int> attackers(objects.size(), 0);
    for (GridSlot* slot : enemy->GetAllSlots()) {
        if (!slot->IsBusy()) continue;
        const auto lane = static_cast<std::size_t>(slot->GetCoords().x);
        ++objects[lane];
        const CardData* card = AutoplayHooks::CardStandingOn(slot);
        if (card && card->m_Type == CardType::ATTACK) ++attackers[lane];
    }

    switch (AutoplayHooks::KindOf(_Card)) {
    case AutoplayHooks::CardKind::SPELL: {
        // An attack spell goes where its area holds the most of the opponent's objects, centred
        // on one; with nothing to hit it is kept.
        if (_Card->m_Type != CardType::SPELL_ATTACK || !AutoplayHooks::HasGridArea(_Card)) return nullptr;
        std::vector<GridSlot*> hitSlots;
        for (GridSlot* slot : enemy->GetAllSlots()) {
            int hit = 0;
            AutoplayHooks::SpellArea(_Card, slot, hitSlots);
            for (const GridSlot* s : hitSlots)
                hit += s->IsBusy() ? 1 : 0;
            if (hit > 0)
                consider(slot, static_cast<float>(hit) + (slot->IsBusy() ? 0.5f : 0.f) + Uniform(0.f, 0.1f));
        }
        break;
    }
    case AutoplayHooks::CardKind::GRID_OBJECT: {
        if (!AutoplayHooks::PlacesAnObject(_Card)) return nullptr;
        const Vec2i size = own->GetSize();
        std::vector<GridSlot*> covered;
        for (GridSlot* slot : own->GetAllSlots()) {
            // Only where the object fits, as its card shows the player.
            if (!AutoplayHooks::Fits(_Card, slot, covered)) continue;
            const Vec2i c = slot->GetCoords();
            // How far forward the slot stands, 0 on the row farthest from the opponent's grid to
            // 1 on the nearest, read from the slots' places.
            float forward = 0.5f;
            if (size.y > 1) {
                const float ahead = enemy->GetTransform()->GetPosition().y;
                const float yA = own->GetSlot({c.x, 0})->GetTransform()->GetPosition().y;
                const float yB = own->GetSlot({c.x, size.y - 1})->GetTransform()->GetPosition().y;
                const float far = std::abs(yA - ahead) > std::abs(yB - ahead) ? yA : yB;
                const float span = std::abs(yB - yA);
                if (span > 1e-4f) forward = std::abs(slot->GetTransform()->GetPosition().y - far) / span;
            }
            // The lanes the object would stand in.
            int facing = 0, threats = 0;
            std::set<int> lanes;
            for (const GridSlot* s : covered)
                lanes.insert(s->GetCoords().x);
            for (int lane : lanes)
                if (lane >= 0 && lane < static_cast<int>(objects.size())) {
                    facing += objects[static_cast<std::size_t>(lane)];
                    threats += attackers[static_cast<std::size_t>(lane)];
                }
            // The lane comes first, the row second, chance last.
            float score = Uniform(0.f, 0.45f);
            switch (_Card->m_Type) {
            case CardType::ATTACK: // in a lane where the opponent stands, from behind
                score += (facing > 0 ? 4.f : 0.f) + (1.f - forward);
                break;
            case CardType::DEFENSE: // in front, in a lane the opponent fires down
                score += (threats > 0 ? 4.f : 0.f) + 0.5f * static_cast<float>(std::min(threats, 3)) +
                         2.f * forward;
                break;
            default: // support behind the lines
                score += 2.f * (1.f - forward);
                break;
            }
            consider(slot, score);
        }
        break;
    }
    case AutoplayHooks::CardKind::OTHER:
        break;
    }
    if (best.empty()) return nullptr;
    return best[RandomDraw::Below(m_Random, best.size())];
}

bool AutoplayBot::MenusMayLook() const {
    return m_Phase != GamePhase::GAME && !AutoplayHooks::TutorShows();
}

// Between matches: a look at the screen each time the last tap has been answered, tapping what
// it offers, or a look again a little later.
TimedTask AutoplayBot::WalkMenus() {
    while (true) {
        co_await WaitUntil(
            [this] { return MenusMayLook() && !Typing() && Time::unscaledTime() >= m_NextMenuTap; });
        const float now = Time::unscaledTime();
        if (TapMenuButton()) {
            // A tap waits for the screen to answer; the keys of a name follow the tap on its
            // field a frame apart.
            m_NextMenuTap = Typing() ? now : now + c_MenuTapDelay;
            m_LastTap = now;
            continue;
        }
        // Nothing to tap yet (a screen still coming in): look again a little later, as an eye would.
        m_NextMenuTap = now + c_MenuLookDelay;
        if (now - std::max(m_LastTap, m_PhaseSince) > c_StuckSeconds) {
            Finish(
                true,
                Format(
                    "stuck on %s in the %s phase: nothing to tap for %.0f s (buttons shown: %s); giving up",
                    AutoplayHooks::ScreenOnTop().c_str(), GamePhaseName(m_Phase), c_StuckSeconds,
                    ShownButtons().List().c_str()));
            co_return;
        }
    }
}

// One key a frame into the focused field, as long as the menus have the bot's attention.
TimedTask AutoplayBot::TypeKeys(std::vector<Keystroke> _Keys) {
    for (std::size_t i = 0; i < _Keys.size(); ++i) {
        co_await WaitUntil([this] {
            return MenusMayLook() && m_Phase != GamePhase::LOADING && Time::unscaledTime() >= m_NextMenuTap;
        });
        const Keystroke& k = _Keys[i];
        if (!k.text.empty()) {
            Input::InjectText(k.text);
        } else {
            Input::InjectKey(k.key, true);
            Input::InjectKey(k.key, false);
        }
        const float now = Time::unscaledTime();
        // After the last key the screen answers the name.
        m_NextMenuTap = i + 1 < _Keys.size() ? now : now + c_MenuTapDelay;
        m_LastTap = now;
    }
}

void AutoplayBot::Tap(Vec2 _At, const std::string& _What) {
    Log::Debug(Format("autoplay: taps %s at (%.0f, %.0f)", _What.c_str(), _At.x, _At.y));
    Input::InjectClick(_At);
}

bool AutoplayBot::TapMenuButton() {
    // The match-making screen runs on its own: a player waits for the opponent.
    if (m_Phase == GamePhase::LOADING) return false;
    const ShownButtons shown;
    if (m_Phase == GamePhase::PREPARATION) {
        // A player waits for the screen to have come in before reaching for it.
        if (!AutoplayHooks::PreparationShows() || Time::unscaledTime() - m_PhaseSince < c_ScreenSettleSeconds)
            return false;
        PlanErrands();
        if (m_NameAfterLesson) {
            // The upgrade lesson ends on the pseudonym field, focused: a name goes in first.
            m_NameAfterLesson = false;
            std::erase(m_Errands, Errand::RENAME);
            m_Errands.insert(m_Errands.begin(), Errand::RENAME);
            m_ErrandLooks = 0;
        }
        // The popups of the scene's start (a new card, a new league) are closed first: the screen
        // beneath does not answer while one shows.
        const bool popupShown = AutoplayHooks::PopupShows();
        while (!popupShown && !m_Errands.empty()) {
            if (++m_ErrandLooks > c_MaxErrandLooks) {
                // The screen did not answer as the bot expected: it leaves the errand.
                m_Errands.erase(m_Errands.begin());
                m_ErrandLooks = 0;
                continue;
            }
            const ErrandStep step = RunErrand(m_Errands.front(), shown);
            if (step == ErrandStep::ACTED) return true;
            m_Errands.erase(m_Errands.begin());
            m_ErrandLooks = 0;
        }
    }
    for (const char* id : c_MenuControls)
        if (Button* button = shown.Find(id)) {
            Tap(CenterOf(button), id);
            return true;
        }
    // PLAY sits on the COMBAT tab (once there, a PLAY that does not show is being stuck).
    if (m_Phase == GamePhase::PREPARATION && !AutoplayHooks::CombatPanelShows())
        if (Button* tab = shown.Find(ControlIds::c_CombatTab)) {
            Tap(CenterOf(tab), "the COMBAT tab");
            return true;
        }
    return false;
}

// Once each time the preparation screen opens: what the bot wants to do before PLAY.
void AutoplayBot::PlanErrands() {
    if (m_ErrandsPlanned) return;
    m_ErrandsPlanned = true;
    m_Errands.clear();
    m_ErrandLooks = 0;
    if (!AutoplayHooks::DeckShows()) return;
    // A card unlocked since the last look goes into the deck, over a card chosen at random.
    m_EquipTarget = nullptr;
    for (CardData* card : AutoplayHooks::UnlockedCards()) {
        if (!card) continue;
        const bool known = m_KnownUnlocked.count(card->m_Key) > 0;
        m_KnownUnlocked.insert(card->m_Key);
        if (!known && !m_FirstLook && !AutoplayHooks::IsEquipped(card) && !m_EquipTarget)
            m_EquipTarget = card;
    }
    m_FirstLook = false;
    if (m_EquipTarget) {
        m_Errands.push_back(Errand::EQUIP);
        m_EquipSlot = static_cast<int>(RandomDraw::Below(m_Random, Constants::c_DeckCardCount));
    }
    if (AutoplayHooks::AnyCardUpgradable()) m_Errands.push_back(Errand::UPGRADE);
    // Now and then a new name, as players do.
    if (Uniform(0.f, 1.f) < c_RenameChance) m_Errands.push_back(Errand::RENAME);
}

AutoplayBot::ErrandStep AutoplayBot::RunErrand(Errand _Errand, const ShownButtons& _Shown) {
    if (!AutoplayHooks::DeckShows()) return ErrandStep::DONE;
    const bool popupShown = AutoplayHooks::CardPopupShows();
    auto tapCard = [&](const CardData* _Card) {
        if (!AutoplayHooks::UpgradePanelShows()) {
            if (Button* tab = _Shown.Find(ControlIds::c_UpgradeTab)) {
                Tap(CenterOf(tab), "the UPGRADE tab");
                return ErrandStep::ACTED;
            }
            return ErrandStep::DONE;
        }
        const Component* ui = AutoplayHooks::CardOnUpgradePanel(_Card);
        if (!ui || !ui->GetGameObject()->activeInHierarchy() || !Reaches(CenterOf(ui), ui))
            return ErrandStep::DONE;
        Tap(CenterOf(ui), "the card " + _Card->m_Key);
        return ErrandStep::ACTED;
    };
    switch (_Errand) {
    case Errand::UPGRADE: {
        // The UPGRADE tab, the card, Upgrade, then Close: each card that can be, in turn.
        if (popupShown) {
            if (Button* upgrade = _Shown.Find(ControlIds::c_Upgrade);
                upgrade && AutoplayHooks::AnyCardUpgradable()) {
                Tap(CenterOf(upgrade), "Upgrade");
                return ErrandStep::ACTED;
            }
            if (Button* close = _Shown.Find(ControlIds::c_Close)) {
                Tap(CenterOf(close), "Close");
                return ErrandStep::ACTED;
            }
            return ErrandStep::DONE;
        }
        if (!AutoplayHooks::AnyCardUpgradable()) return ErrandStep::DONE;
        return tapCard(AutoplayHooks::FirstUpgradableCard());
    }
    case Errand::EQUIP: {
        if (!m_EquipTarget || AutoplayHooks::IsEquipped(m_EquipTarget)) return ErrandStep::DONE;
        if (AutoplayHooks::DeckSlotsOfferEquip()) {
            // The deck's slots offer their Equip buttons: the chosen one takes the card.
            Button* button = AutoplayHooks::DeckSlotEquip(m_EquipSlot);
            if (!button || !button->IsInteractable() || !Reaches(CenterOf(button), button))
                return ErrandStep::DONE;
            Tap(CenterOf(button), Format("Equip on deck slot %d", m_EquipSlot + 1));
            return ErrandStep::ACTED;
        }
        if (popupShown) {
            if (Button* equip = _Shown.Find(ControlIds::c_Equip);
                equip && AutoplayHooks::CardInPopup() == m_EquipTarget) {
                Tap(CenterOf(equip), "Equip");
                return ErrandStep::ACTED;
            }
            if (Button* close = _Shown.Find(ControlIds::c_Close)) {
                Tap(CenterOf(close), "Close");
                return ErrandStep::ACTED;
            }
            return ErrandStep::DONE;
        }
        return tapCard(m_EquipTarget);
    }
    case Errand::RENAME: {
        if (m_Renamed) return ErrandStep::DONE;
        if (popupShown) {
            if (Button* close = _Shown.Find(ControlIds::c_Close)) {
                Tap(CenterOf(close), "Close");
                return ErrandStep::ACTED;
            }
            return ErrandStep::DONE;
        }
        InputField* field = nullptr;
        for (InputField* shown : FindObjectsOfType<InputField>())
            if (!field && shown->GetAutomationId() == ControlIds::c_PseudonymField) field = shown;
        if (!field || !Reaches(CenterOf(field), field)) {
            if (Button* tab = _Shown.Find(ControlIds::c_CombatTab)) {
                Tap(CenterOf(tab), "the COMBAT tab");
                return ErrandStep::ACTED;
            }
            return ErrandStep::DONE;
        }
        // Focus the field, clear it, type the new name, Return.
        Tap(CenterOf(field), "the pseudonym field");
        const std::size_t length = field->GetText().size();
        std::vector<Keystroke> keys;
        for (std::size_t i = 0; i < length + 1; ++i)
            keys.push_back({KeyCode::END, {}});
        for (std::size_t i = 0; i < length; ++i)
            keys.push_back({KeyCode::BACKSPACE, {}});
        keys.push_back({KeyCode::NONE, "Bot" + std::to_string(100 + RandomDraw::Below(m_Random, 900))});
        keys.push_back({KeyCode::RETURN, {}});
        m_Typing = m_Tasks.Start(&m_TaskOwner, TypeKeys(std::move(keys)));
        m_Renamed = true;
        return ErrandStep::ACTED;
    }
    }
    return ErrandStep::DONE;
}

std::string AutoplayBot::MatchLine(const AutoplayMatch& _M) {
    return Format("match %d: %s by %s%s, bases %.0f-%.0f, %.0f s, cards played %d-%d, XP %d, level %d, "
                  "league points %d%s%s",
                  _M.number, _M.won ? "WIN" : "LOSS", _M.baseDestroyed ? "base destroyed" : "clock",
                  _M.extraTime ? " in extra time" : "", _M.playerBaseLife, _M.enemyBaseLife, _M.seconds,
                  Total(_M.playerPlays), Total(_M.enemyPlays), _M.xp, _M.level + 1, _M.leaguePoints,
                  _M.league.empty() ? "" : ", league ", _M.league.c_str());
}

void AutoplayTally::Add(const AutoplayMatch& _Match) {
    ++m_Matches;
    m_Wins += _Match.won ? 1 : 0;
    m_ExtraTime += _Match.extraTime ? 1 : 0;
    m_Seconds += _Match.seconds;
    m_WallMs += _Match.wallMs;
    OpponentCount& opponent = m_Opponents[_Match.opponent];
    ++opponent.matches;
    opponent.wins += _Match.won ? 1 : 0;
    for (int side = 0; side < 2; ++side) {
        const bool sideWon = side == 0 ? _Match.won : !_Match.won;
        for (const auto& [key, plays] : side == 0 ? _Match.playerPlays : _Match.enemyPlays) {
            CardCount& c = m_Cards[key];
            c.plays += plays;
            ++c.matches;
            if (sideWon) {
                c.winnerPlays += plays;
                m_AllWinnerPlays += plays;
                ++c.matchesWon;
            }
        }
    }
}

std::string AutoplayTally::Summary() const {
    const double n = static_cast<double>(m_Matches);
    std::string out = Format(
        "summary: %d matches, win rate %.1f %%, extra time in %.1f %%, average length %.0f s\n", m_Matches,
        n > 0 ? 100.0 * m_Wins / n : 0.0, n > 0 ? 100.0 * m_ExtraTime / n : 0.0, n > 0 ? m_Seconds / n : 0.0);
    out += "card                 plays  winner's plays  win share\n";
    for (const auto& [key, c] : m_Cards)
        out += Format("%-20s %5d  %13.1f %%  %8.1f %%\n", key.c_str(), c.plays,
                      m_AllWinnerPlays > 0 ? 100.0 * c.winnerPlays / m_AllWinnerPlays : 0.0,
                      c.matches > 0 ? 100.0 * c.matchesWon / c.matches : 0.0);
    // Which opponent was drawn decides a match as much as how the player plays: each profile's
    // share of the player's wins against it.
    out += "opponent             matches   wins  win rate\n";
    for (const auto& [name, o] : m_Opponents)
        out += Format("%-20s %7d  %5d  %6.1f %%\n", name.empty() ? "(none)" : name.c_str(), o.matches, o.wins,
                      100.0 * o.wins / o.matches);
    return out;
}
