#pragma once
// PanelUI_League: the LEAGUE panel of the preparation screen: the league's icon and name over its
// still leaderboard, the player at their rank. Until the league manager fills it, it says that
// there is no league standing yet. On desktop runs the space key replays the leaderboard's
// climb to rank 1, to look at the animation.
#include <string>

#include "engine/core/Object.h"
#include "game/screens/PanelUI.h"

class GameObject;
class Image;
class LeagueData;
class LeagueRankScrolling;
class Text;

class PanelUI_League final : public PanelUI {
public:
    // The replay's run, seconds of real time.
    static constexpr float c_ReplayDuration = 10.f;

    Ref<Image> m_LeagueIcon;
    Ref<Text> m_LeagueName;
    Ref<LeagueRankScrolling> m_LeagueRankScrolling;
    // Shown until Init: what the panel says while it has no league to show.
    Ref<GameObject> m_EmptyContainer;
    Ref<GameObject> m_LeagueContainer;

    // The league's icon and name, and the leaderboard at _Rank with _Score, the rows above it
    // rising to the league's maximum score at rank 1.
    void Init(const std::string& _Pseudo, const LeagueData* _LeagueData, int _Score, int _Rank);
    void RefreshPseudo(const std::string& _Pseudo);
    bool IsInitialized() const { return m_IsInitialized; }
    // The leaderboard shown again as Init left it, then played up to rank 1.
    void Replay();

protected:
    void Awake() override;
    void Update() override;

private:
    bool m_IsInitialized = false;
    std::string m_Pseudo;
    const LeagueData* m_League = nullptr;
    int m_Score = 0;
    int m_Rank = 1;
};
