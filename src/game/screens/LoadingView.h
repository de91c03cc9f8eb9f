#pragma once
// LoadingView: the match-making screen between PLAY and the match. Both panels, the player's and
// the opponent's, start waiting under the "Searching for an opponent..." header; after a random
// pause the player's panel shows its pseudonym, level and deck and slides into place, after a
// second one the opponent's does the same (the opponent was chosen before; the pauses are the
// whole search), and after a last pause the screen calls back to start the match. Everything runs
// on real time.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Template.h"
#include "engine/math/Curve.h"
#include "engine/math/Vec2.h"
#include "engine/ui/RectTransform.h"
#include "game/core/View.h"
#include "game/screens/LoadingCardUI.h"

class CardData;
class GameManager;
class Text;
struct MatchMaking;

// One panel's slide: its anchored x at the start and the end, how long it takes (seconds of real
// time, above 0) and its ease.
struct LoadingSlideTuning {
    Vec2 m_XPosRange{-1080.f, 0.f};
    float m_XPosDuration = 0.35f;
    Curve m_XPosCurve{{{0.f, 0.f, 0.f, 2.4f}, {1.f, 1.f, 0.f, 0.f}}};
};

// The search's designer values, seconds of real time.
struct LoadingViewTuning {
    // Pause after the opponent is revealed, before the match starts.
    float m_StartDelay = 1.2f;
    // Least and most of the random pause before each panel is revealed.
    Vec2 m_PlayerDelayRange{0.4f, 0.8f};
    Vec2 m_EnemyDelayRange{1.5f, 3.f};
    LoadingSlideTuning m_PlayerSlide;
    LoadingSlideTuning m_EnemySlide{{1080.f, 0.f}};
};

class LoadingView final : public View<LoadingView> {
public:
    // One side's panel.
    struct UserContainer {
        Ref<RectTransform> m_Container;
        Ref<GameObject> m_InfoContainer;
        Ref<Text> m_PseudoText;
        Ref<Text> m_LevelText;
        Ref<RectTransform> m_CardContainer;
        Ref<GameObject> m_WaitingContainer;
    };

    LoadingViewTuning m_Tuning;
    // Handed in by the scene's builder, required: told when the search is over. The builder
    // subscribes OnMatchMaking to its match-making.
    Ref<GameManager> m_Game;
    Ref<GameObject> m_HeaderContainer;
    Template<LoadingCardUI> m_LoadingCardUITemplate{"LoadingCardUI"};
    UserContainer m_PlayerContainer;
    UserContainer m_EnemyContainer;

    LoadingView() { m_NeedsUpdate = false; }

    // Fills both panels (levels 0-based, shown plus one; the opponent's cards at the level it
    // plays them at) and starts the search; _EndCallback is called once, when it is over.
    void Play(const std::optional<std::string>& _PlayerPseudo, int _PlayerLevel,
              const std::vector<CardData*>& _PlayerDeck, const std::string& _EnemyPseudo, int _EnemyLevel,
              const std::vector<CardData*>& _EnemyDeck, std::function<void()> _EndCallback);
    // GameManager::onMatchMaking: shown and played; hidden at the end, when the match begins.
    void OnMatchMaking(const MatchMaking& _Match);

protected:
    void Awake() override;

private:
    void InitUser(UserContainer& _User, const std::string& _Pseudo, int _Level,
                  const std::vector<CardData*>& _Deck, bool _IsEnemy);
    void Reveal(UserContainer& _User, const LoadingSlideTuning& _Slide);
    TimedTask RevealUsers(std::function<void()> _EndCallback);
    TimedTask Slide(Ref<RectTransform> _Container, LoadingSlideTuning _Slide);
};
