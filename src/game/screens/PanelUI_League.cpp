#include "game/screens/PanelUI_League.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/cards/LeagueData.h"

void PanelUI_League::Awake() {
    if (GameObject* empty = m_EmptyContainer.Get()) empty->SetActive(!m_IsInitialized);
    if (GameObject* league = m_LeagueContainer.Get()) league->SetActive(m_IsInitialized);
}

void PanelUI_League::Init(const std::string& _Pseudo, const LeagueData* _LeagueData, int _Score, int _Rank) {
    (void)_Score;
    (void)_Rank;
    if (!_LeagueData) return;
    m_IsInitialized = true;
    if (Image* icon = m_LeagueIcon.Get()) icon->SetSprite(_LeagueData->m_LeagueIcon);
    // A league's name is designer text: shown as written, markup included.
    if (Text* name = m_LeagueName.Get()) name->SetText(_LeagueData->m_LeagueDisplayName);
    if (GameObject* empty = m_EmptyContainer.Get()) empty->SetActive(false);
    if (GameObject* league = m_LeagueContainer.Get()) league->SetActive(true);
    RefreshPseudo(_Pseudo);
}

void PanelUI_League::RefreshPseudo(const std::string& _Pseudo) {
    // The leaderboard's row of the player shows the pseudonym once the leaderboard is here.
    (void)_Pseudo;
}
