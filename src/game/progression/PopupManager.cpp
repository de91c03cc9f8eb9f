/*
 * Shows queued announcements one at a time in the scene's single InfoPopup. Registering only
 * appends until onInitStarted arrives; from then on a popup registered while none is displayed
 * appears at once, and the others follow as each one closes. The displayed entry stays at the
 * front of the queue, which owns it, until InfoPopup::onHide leads to MoveToNextPopup, which pops
 * it and shows the next. Listeners of onPopupDisplay hear of each showing and closing.
 */
#include "game/progression/PopupManager.h"

#include "engine/platform/Texts.h"
#include "game/core/GameManager.h"
#include "game/core/HandedIn.h"
#include "game/progression/InfoPopup.h"

std::string PopupManager::NewLeagueText(const std::string& _LeagueName) {
    return Texts::Format("popup.new_league.header", {{"league", _LeagueName}});
}

void PopupManager::Awake() {
    if (!HandedIn::Check(*this, m_Game)) return;
    m_Game->onInitStarted.Subscribe(this, &PopupManager::OnInitStarted);
    m_IsSubscribedToGame = true;
}

void PopupManager::OnDestroy() {
    SingletonMB::OnDestroy();
    // The game manager may have gone first, with the scene.
    if (GameManager* game = m_Game.Get(); game && m_IsSubscribedToGame)
        game->onInitStarted.Unsubscribe(this, &PopupManager::OnInitStarted);
    // This subscription exists only between a showing and its hide, so the flag tells whether
    // there is one to remove.
    if (m_IsWaitingForHide) InfoPopup::onHide.Unsubscribe(this, &PopupManager::OnPopupHidden);
}

void PopupManager::RegisterNewCardPopup(const std::string& _HeaderText, const std::string& _NameText,
                                        const Sprite& _Icon) {
    auto popup = std::make_unique<PendingNewCardPopup>();
    popup->m_Type = PopupType::NEW_CARD;
    popup->m_HeaderText = _HeaderText;
    popup->m_NameText = _NameText;
    popup->m_Icon = _Icon;
    RegisterPopup(std::move(popup), true);
}

void PopupManager::RegisterNewLeaguePopup(const std::string& _NameText, const Sprite& _Icon) {
    auto popup = std::make_unique<PendingNewLeaguePopup>();
    popup->m_Type = PopupType::NEW_LEAGUE;
    popup->m_NameText = _NameText;
    popup->m_Icon = _Icon;
    RegisterPopup(std::move(popup), true);
}

// The result points into the queue and dies once the popup closes, so callers must not keep it.
const PopupManager::PendingPopup* PopupManager::GetDisplayedPopup() const {
    return m_IsDisplayingPopup ? m_Popup : nullptr;
}

void PopupManager::RegisterPopup(std::unique_ptr<PendingPopup> _PendingPopup, bool _WaitClose) {
    if (!m_PendingPopups) m_PendingPopups = std::make_unique<std::deque<std::unique_ptr<PendingPopup>>>();
    _PendingPopup->m_WaitClose = _WaitClose;
    m_PendingPopups->push_back(std::move(_PendingPopup));
    if (m_Initialized && !m_IsDisplayingPopup) ShowNextPopup();
}

// The order of this event's subscribers does not matter: a promotion registered earlier is already
// queued, a later one finds m_Initialized set.
void PopupManager::OnInitStarted() {
    m_Initialized = true;
    ShowNextPopup();
}

bool PopupManager::ShowNextPopup() {
    if (!m_PendingPopups || m_PendingPopups->empty()) return false;
    m_IsDisplayingPopup = true;
    m_Popup = m_PendingPopups->front().get();
    InfoPopup* info = m_InfoPopup.Get();
    if (info) {
        if (m_Popup->m_Type == PopupType::NEW_CARD) {
            // The cast is unchecked: m_Type must match the struct built in the register method.
            const auto& card = static_cast<const PendingNewCardPopup&>(*m_Popup);
            if (NewCardUI* content = info->SetContent(m_Tuning.m_NewCardUITemplate, {0.f, 0.f}))
                content->Init(card.m_NameText, card.m_Icon);
            info->EnableHeader(true);
            info->SetHeaderText(card.m_HeaderText);
        } else {
            const auto& league = static_cast<const PendingNewLeaguePopup&>(*m_Popup);
            if (NewLeagueUI* content = info->SetContent(m_Tuning.m_NewLeagueUITemplate, {0.f, 0.f}))
                content->Init(NewLeagueText(league.m_NameText), league.m_Icon);
            // Both kinds share the popup, so a header left on by a card must be switched off.
            info->EnableHeader(false);
        }
        info->Show();
    }
    // Without the popup in the scene nobody could close it: the queue would never move on and
    // whoever waits for it would wait for ever. It passes as a popup that needs no closing.
    const bool waitClose = m_Popup->m_WaitClose && info;
    if (waitClose) {
        InfoPopup::onHide.Subscribe(this, &PopupManager::OnPopupHidden);
        m_IsWaitingForHide = true;
    }
    onPopupDisplay.Raise(m_Popup->m_Type, true, false);
    if (!waitClose) MoveToNextPopup();
    return true;
}

void PopupManager::OnPopupHidden() {
    InfoPopup::onHide.Unsubscribe(this, &PopupManager::OnPopupHidden);
    m_IsWaitingForHide = false;
    MoveToNextPopup();
}

void PopupManager::MoveToNextPopup() {
    if (!m_PendingPopups || m_PendingPopups->empty()) return;
    // Copied before pop_front frees the entry, because the closing signal still needs it.
    const PopupType closed = m_PendingPopups->front()->m_Type;
    m_PendingPopups->pop_front();
    m_Popup = nullptr;
    const bool shown = ShowNextPopup();
    if (!shown) m_IsDisplayingPopup = false;
    // Raised after the next showing: closing A with B queued signals B (true, false), then A
    // (false, false); with nothing queued, A gives (false, true).
    onPopupDisplay.Raise(closed, false, !shown);
}
