#pragma once
// PanelUI_League: the LEAGUE panel of the preparation screen: the league's icon and name over its
// leaderboard. Until the league manager fills it, it says that there is no league standing yet.
#include <string>

#include "engine/core/Object.h"
#include "game/screens/PanelUI.h"

class GameObject;
class Image;
class LeagueData;
class Text;

class PanelUI_League final : public PanelUI {
public:
    Ref<Image> m_LeagueIcon;
    Ref<Text> m_LeagueName;
    // Shown until Init: what the panel says while it has no league to show.
    Ref<GameObject> m_EmptyContainer;
    Ref<GameObject> m_LeagueContainer;

    PanelUI_League() { m_NeedsUpdate = false; }

    // The league's icon and name. The leaderboard's rank scrolling starts from _Rank and _Score
    // towards rank 1 and the league's maximum score once the leaderboard is in the panel.
    void Init(const std::string& _Pseudo, const LeagueData* _LeagueData, int _Score, int _Rank);
    void RefreshPseudo(const std::string& _Pseudo);
    bool IsInitialized() const { return m_IsInitialized; }

protected:
    void Awake() override;

private:
    bool m_IsInitialized = false;
};
