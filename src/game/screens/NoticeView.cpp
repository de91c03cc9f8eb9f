#include "game/screens/NoticeView.h"

#include "game/core/SaveManager.h"

void NoticeView::Awake() {
    SaveManager::onSaveResult.Subscribe(this, &NoticeView::OnSaveResult);
    // A progress file that cannot be kept at all is known before any save is tried.
    OnSaveResult(SaveManager::GetSaveProblem());
}

void NoticeView::OnDestroy() {
    SaveManager::onSaveResult.Unsubscribe(this, &NoticeView::OnSaveResult);
}

void NoticeView::OnSaveResult(const std::string& _Problem) {
    m_Notice = _Problem.empty() ? std::string() : c_SavePrefix + _Problem;
    if (Text* text = m_Text.Get()) text->SetText(m_Notice);
    if (GameObject* panel = m_Panel.Get()) panel->SetActive(!m_Notice.empty());
}
