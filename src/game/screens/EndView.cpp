#include "game/screens/EndView.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/cards/LeagueData.h"
#include "game/core/GameManager.h"
#include "game/progression/CurrencyManager.h"

void EndView::Init(bool _IsWon) {
    if (GameObject* win = m_WinContainer.Get()) win->SetActive(_IsWon);
    if (GameObject* fail = m_FailContainer.Get()) fail->SetActive(!_IsWon);
    if (GameObject* next = m_ContinueContainer.Get()) next->SetActive(!_IsWon);
}

void EndView::RegisterReward(GameCurrencyType _Type, int _Amount) {
    RectTransform* container = m_RewardContainer.Get();
    if (!container) return;
    CurrencyLine* line = Instantiate(m_RewardTemplate, container);
    if (!line) return;
    if (const CurrencyManager* currencies = CurrencyManager::Instance())
        line->SetIcon(currencies->GetCurrencyIcon(_Type));
    line->EnableCount(true);
    line->SetCount(_Amount);
}

void EndView::EnableRankContainer(bool _Enable) {
    if (RectTransform* rank = m_RankContainer.Get()) rank->GetGameObject()->SetActive(_Enable);
}

void EndView::SetLeague(const LeagueData* _League, int _Points) {
    if (!_League) return;
    if (Image* icon = m_LeagueIcon.Get()) icon->SetSprite(_League->m_LeagueIcon);
    if (Text* name = m_LeagueName.Get()) name->SetText(_League->m_LeagueDisplayName + " League");
    if (CurrencyLine* points = m_LeaguePoints.Get()) {
        if (const CurrencyManager* currencies = CurrencyManager::Instance())
            points->SetIcon(currencies->GetCurrencyIcon(GameCurrencyType::LeaguePoint));
        points->SetCount(_Points);
    }
}

bool EndView::IsRankContainerEnabled() const {
    const RectTransform* rank = m_RankContainer.Get();
    return rank && rank->GetGameObject()->activeSelf();
}

void EndView::OnContinueButton() {
    if (GameManager* game = GameManager::Instance()) game->OnEndContinueButton();
}
