/*
 * Writes one leaderboard row's values straight into its labels, images and mark, and reads them
 * back from there. The row keeps no copy of its own, so the text getters return what the labels
 * hold at that moment. Every part is looked up through its Ref first, and one that is not there is
 * skipped.
 */
#include "game/screens/LeagueRankingUI.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

void LeagueRankingUI::Init(const std::string& _Pseudo, const Color& _Color) {
    if (Text* pseudo = m_PseudoText.Get()) {
        // A name the player typed may hold "<color=...>": it is a name, not markup.
        pseudo->SetRichText(false);
        pseudo->SetText(_Pseudo);
    }
    if (Image* background = m_BackgroundImage.Get()) background->SetColor(_Color);
}

void LeagueRankingUI::SetPlayer(bool _IsPlayer) {
    if (GameObject* mark = m_PlayerContainer.Get()) mark->SetActive(_IsPlayer);
}

void LeagueRankingUI::SetRanking(int _Ranking) {
    // With rank 12 the label holds "#12", and GetRankingText returns it with the sign.
    if (Text* ranking = m_RankingText.Get()) ranking->SetText("#" + std::to_string(_Ranking));
}

void LeagueRankingUI::SetScore(int _Score, const Sprite& _ScoreIcon) {
    if (Text* score = m_ScoreText.Get()) score->SetText(std::to_string(_Score));
    if (Image* icon = m_ScoreIcon.Get()) icon->SetSprite(_ScoreIcon);
}

std::string LeagueRankingUI::GetPseudo() const {
    const Text* pseudo = m_PseudoText.Get();
    return pseudo ? pseudo->GetText() : std::string();
}

std::string LeagueRankingUI::GetRankingText() const {
    const Text* ranking = m_RankingText.Get();
    return ranking ? ranking->GetText() : std::string();
}

std::string LeagueRankingUI::GetScoreText() const {
    const Text* score = m_ScoreText.Get();
    return score ? score->GetText() : std::string();
}

bool LeagueRankingUI::IsPlayer() const {
    const GameObject* mark = m_PlayerContainer.Get();
    // The mark's active state is the only record of SetPlayer; without a mark the answer is false,
    // whatever was set.
    return mark && mark->activeSelf();
}
