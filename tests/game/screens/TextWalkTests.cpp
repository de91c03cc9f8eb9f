// Every screen walked in the developers' pseudo-language, where each text of the tables is longer
// and in brackets: a label without its brackets was written in the code, and a label that does
// not fit its place would not fit a longer language either.
#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/platform/Input.h"
#include "engine/platform/Texts.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/combat/MainObject.h"
#include "game/content/ControlIds.h"
#include "game/core/FSMManager.h"
#include "game/core/GameManager.h"
#include "game/screens/ChestOpeningView.h"
#include "game/screens/LeagueRankingUI.h"
#include "game/screens/LoadingView.h"
#include "tests/support/GameFixture.h"

namespace {
// Labels of the preparation screen still written in the code, by their English text with each
// number as # and each text from a table as [] ("Reach level #"), until that screen reads the
// tables. One named here that the walk no longer meets is said too, so that the list only
// shrinks.
const std::set<std::string> c_NotYetFromTables = {};

// Labels known not to fit their place in the pseudo-language, as "screen: object name".
const std::set<std::string> c_KnownTooLong = {
    // At 140 % of English these small labels are cut even at their minimum size; German, the
    // longest shipped language, fits them. They are the next layouts to widen.
    "chest opened: Amount",             // a rewarded card's "x3"
    "preparation, combat: Level",       // the home deck's "Lv N"
    "preparation, upgrade: Level",      // the deck row's "Lvl N"
    "preparation, upgrade: Name",       // the cards' names on the collection
    "preparation, upgrade: UnlockText", // a locked card's "Reach level N"
    "settings: Level",                  // the home deck's "Lv N" under the settings screen
};

// A label's text with each run of digits as # and each bracketed text as [].
std::string Pattern(const std::string& _Shown) {
    std::string out;
    int depth = 0;
    for (std::size_t i = 0; i < _Shown.size(); ++i) {
        const char c = _Shown[i];
        if (c == '[') {
            if (depth++ == 0) out += "[]";
        } else if (c == ']' && depth > 0) {
            --depth;
        } else if (depth == 0) {
            if (std::isdigit(static_cast<unsigned char>(c))) {
                if (out.empty() || out.back() != '#') out += '#';
            } else {
                out += c;
            }
        }
    }
    return out;
}

class TextWalkTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        ASSERT_TRUE(Texts::SetLanguage(Texts::c_Pseudo));
    }
    void TearDown() override {
        Texts::SetLanguage(Texts::c_English);
        GameTest::TearDown();
    }

    static Selectable* Control(const std::string& _Id) {
        for (Selectable* control : FindObjectsOfType<Selectable>(true))
            if (control->GetAutomationId() == _Id && control->GetGameObject()->activeInHierarchy())
                return control;
        return nullptr;
    }
    static bool Tap(const std::string& _Id) {
        Selectable* control = Control(_Id);
        if (!control) return false;
        Input::InjectClick(control->GetGameObject()->GetComponent<RectTransform>()->GetWorldCenter());
        Seconds(0.5f);
        return true;
    }
    static bool WaitForPhase(GamePhase _Phase, float _Seconds) {
        return FramesUntil(
            [_Phase] { return FSMManager::Instance() && FSMManager::Instance()->CurrentPhase() == _Phase; },
            static_cast<int>(_Seconds * 60.f));
    }

    // A number as the screens show one: digits with their signs and separators ("#39", "02:30",
    // "+12", "30/140", "x2"), or a short amount ("1.2K").
    static bool IsNumber(const std::string& _Text) {
        bool digit = false;
        for (std::size_t i = 0; i < _Text.size(); ++i) {
            const unsigned char c = static_cast<unsigned char>(_Text[i]);
            if (std::isdigit(c)) {
                digit = true;
            } else if (std::isalpha(c)) {
                const bool multiplier = c == 'x' && i == 0;
                const bool amount = (c == 'K' || c == 'M' || c == 'B') && i + 1 == _Text.size();
                if (!multiplier && !amount) return false;
            } else if (c >= 0x80) {
                return false;
            }
        }
        return digit;
    }

    // What is wrong with the labels shown now, one line each, the screen's name first.
    void Look(const std::string& _Screen) {
        // Names are shown as they are: the labels that hold a pseudonym, any label showing one, and
        // the languages' own names.
        std::set<const Text*> nameLabels;
        std::set<std::string> names;
        const auto name = [&](const Ref<Text>& _Label) {
            if (const Text* text = _Label.Get()) {
                nameLabels.insert(text);
                names.insert(text->GetDisplayedText());
            }
        };
        for (LeagueRankingUI* row : FindObjectsOfType<LeagueRankingUI>(true))
            name(row->m_PseudoText);
        if (LoadingView* loading = FindObjectOfType<LoadingView>()) {
            name(loading->m_PlayerContainer.m_PseudoText);
            name(loading->m_EnemyContainer.m_PseudoText);
        }
        for (const LanguageInfo& language : Texts::Languages())
            names.insert(language.name);
        names.erase("");
        for (const Text* text : FindObjectsOfType<Text>(true)) {
            const GameObject* owner = text->GetGameObject();
            if (!owner->activeInHierarchy() || !text->IsEnabled()) continue;
            const std::string shown = text->GetDisplayedText();
            if (shown.empty() || IsNumber(shown)) continue;
            const bool isName = nameLabels.contains(text) || names.contains(shown);
            const bool fromTable = shown.front() == '[' && shown.back() == ']';
            if (!isName && !fromTable) {
                if (c_NotYetFromTables.contains(Pattern(shown)))
                    m_SeenNotYet.insert(Pattern(shown));
                else
                    m_Problems.push_back(_Screen + ": \"" + shown + "\" (" + owner->GetName() +
                                         ") is not from a table");
            }
            if (!text->Fits()) {
                if (const std::string place = _Screen + ": " + owner->GetName();
                    c_KnownTooLong.contains(place))
                    m_SeenTooLong.insert(place);
                else
                    m_Problems.push_back(_Screen + ": \"" + shown + "\" (" + owner->GetName() +
                                         ") does not fit its place");
            }
        }
    }

    // After a walk through every screen: each known exception was still met.
    void ExpectEveryExceptionMet() {
        for (const std::string& text : c_NotYetFromTables)
            if (!m_SeenNotYet.contains(text))
                m_Problems.push_back("\"" + text +
                                     "\" is no longer shown as written in the code: take it off the list");
        for (const std::string& place : c_KnownTooLong)
            if (!m_SeenTooLong.contains(place))
                m_Problems.push_back(place + " fits now: take it off the list");
    }

    void ExpectNoProblems() {
        std::string all;
        for (const std::string& problem : m_Problems)
            all += problem + "\n";
        EXPECT_TRUE(m_Problems.empty()) << all;
    }

    std::vector<std::string> m_Problems;
    std::set<std::string> m_SeenNotYet;
    std::set<std::string> m_SeenTooLong;
};
} // namespace

TEST_F(TextWalkTest, EveryLabelOnTheWayThroughAMatchIsFromATableAndFits) {
    MarkTutorialDone();
    LoadGameScene();
    Seconds(0.5f);
    Look("preparation, combat");
    ASSERT_TRUE(Tap(ControlIds::c_Settings));
    Look("settings");
    ASSERT_TRUE(Tap(ControlIds::c_Close));
    ASSERT_TRUE(Tap(ControlIds::c_UpgradeTab));
    Look("preparation, upgrade");
    ASSERT_TRUE(Tap(ControlIds::c_CombatTab));
    ASSERT_TRUE(Tap(ControlIds::c_Play));
    Look("match-making");
    ASSERT_TRUE(WaitForPhase(GamePhase::GAME, 30.f));
    Seconds(1.f);
    Look("match");

    GameManager::Instance()->GetEnemyMainObject()->TakeDamage(1e9f);
    ASSERT_TRUE(WaitForPhase(GamePhase::SUCCESS, 15.f));
    Seconds(1.f);
    Look("end screen and chest");
    ChestOpeningView* chest = ChestOpeningView::Instance();
    ASSERT_NE(chest, nullptr);
    ASSERT_TRUE(Tap(ControlIds::c_Open));
    ASSERT_TRUE(FramesUntil([chest] { return chest->m_CollectContainer.Get()->activeSelf(); }, 20 * 60));
    Seconds(0.5f);
    Look("chest opened");
    ExpectEveryExceptionMet();
    ExpectNoProblems();
}

TEST_F(TextWalkTest, TheTutorsFirstLineIsFromATableAndFits) {
    LoadGameScene();
    Seconds(0.5f);
    Look("the tutor's first line");
    ExpectNoProblems();
}
