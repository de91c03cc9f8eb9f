/*
 * Fills the panel from the last standing handed to Init and keeps that standing for the replay.
 * RefreshPseudo changes the stored name and the board's name together, so a later replay shows the
 * new one. Until a first Init with a league, the empty container shows and a replay does nothing.
 */
#include "game/screens/PanelUI_League.h"

#include "engine/core/GameObject.h"
#include "engine/math/Curve.h"
#include "engine/platform/Input.h"
#include "engine/platform/Texts.h"
#include "engine/ui/Image.h"
#include "engine/ui/TableText.h"
#include "engine/ui/Text.h"
#include "game/cards/LeagueData.h"
#include "game/screens/LeagueRankScrolling.h"

void PanelUI_League::Awake() {
    // Reads the flag instead of assuming an empty panel, so an Init that came before Awake keeps
    // its league on screen.
    if (GameObject* empty = m_EmptyContainer.Get()) empty->SetActive(!m_IsInitialized);
    if (GameObject* league = m_LeagueContainer.Get()) league->SetActive(m_IsInitialized);
}

void PanelUI_League::Init(const std::string& _Pseudo, const LeagueData* _LeagueData, int _Score, int _Rank) {
    // A null league leaves the panel as it was, still empty or still showing the earlier league.
    if (!_LeagueData) return;
    m_IsInitialized = true;
    m_Pseudo = _Pseudo;
    // Only the pointer is kept, and Replay reads through it, so the league data must outlive this
    // panel.
    m_League = _LeagueData;
    m_Score = _Score;
    m_Rank = _Rank;
    if (Image* icon = m_LeagueIcon.Get()) icon->SetSprite(_LeagueData->m_LeagueIcon);
    // A league's name is designer text: shown as written, markup included, in the language of
    // the moment.
    TableText::Bind(m_LeagueName.Get(), [key = _LeagueData->NameKey()] { return Texts::Get(key); });
    if (GameObject* empty = m_EmptyContainer.Get()) empty->SetActive(false);
    if (GameObject* league = m_LeagueContainer.Get()) league->SetActive(true);
    if (LeagueRankScrolling* board = m_LeagueRankScrolling.Get())
        board->ShowStatic(_Pseudo, *_LeagueData, _Score, _Rank);
}

void PanelUI_League::RefreshPseudo(const std::string& _Pseudo) {
    m_Pseudo = _Pseudo;
    if (LeagueRankScrolling* board = m_LeagueRankScrolling.Get()) board->SetPlayerPseudo(_Pseudo);
}

void PanelUI_League::Replay() {
    LeagueRankScrolling* board = m_LeagueRankScrolling.Get();
    if (!board || !m_League) return;
    // Puts the board back at the stored score and rank first, so each climb starts there and not
    // where the last one stopped.
    board->ShowStatic(m_Pseudo, *m_League, m_Score, m_Rank);
    board->Play(c_ReplayDuration, Curve::Linear(0.f, 0.f, 1.f, 1.f), {});
}

void PanelUI_League::Update() {
    // A space typed into a text field is the text's, not the replay's.
    if (Input::GetKeyDown(KeyCode::SPACE) && !Input::IsTextInputActive()) Replay();
}
