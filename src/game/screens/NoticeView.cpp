#include "game/screens/NoticeView.h"

#include "engine/platform/Texts.h"
#include "game/core/SaveManager.h"

namespace {
// The notice for progress that cannot be kept, in the player's language. A system error the game
// has no words of its own for is shown in the system's words.
std::string SaveNotice(SaveTrouble _Trouble, const std::string& _Words) {
    switch (_Trouble) {
    case SaveTrouble::None:
        return {};
    case SaveTrouble::DiskFull:
        return Texts::Get("notice.save.disk_full");
    case SaveTrouble::ReadOnly:
        return Texts::Get("notice.save.read_only");
    case SaveTrouble::MayNotWrite:
        return Texts::Get("notice.save.may_not_write");
    case SaveTrouble::MayNotRead:
        return Texts::Get("notice.save.may_not_read");
    case SaveTrouble::DiskError:
        return Texts::Get("notice.save.disk_error");
    case SaveTrouble::NotAFile:
        return Texts::Get("notice.save.not_a_file");
    case SaveTrouble::SomethingInTheWay:
        return Texts::Get("notice.save.in_the_way");
    case SaveTrouble::FolderCannotBeMade:
        return Texts::Get("notice.save.no_folder");
    case SaveTrouble::HeldByAnotherCopy:
        return Texts::Get("notice.save.held");
    case SaveTrouble::DamagedFileInTheWay:
        return Texts::Get("notice.save.damaged_file");
    case SaveTrouble::TooManyDamagedFiles:
        return Texts::Get("notice.save.too_many_damaged");
    case SaveTrouble::Other:
        break;
    }
    return Texts::Format("notice.save.other", {{"reason", _Words}});
}
} // namespace

void NoticeView::Awake() {
    SaveManager::onSaveResult.Subscribe(this, &NoticeView::OnSaveResult);
    // A progress file that cannot be kept at all is known before any save is tried.
    OnSaveResult(SaveManager::GetSaveProblem());
}

void NoticeView::OnDestroy() {
    SaveManager::onSaveResult.Unsubscribe(this, &NoticeView::OnSaveResult);
}

void NoticeView::OnSaveResult(const std::string& _Problem) {
    m_Notice = _Problem.empty() ? std::string() : SaveNotice(SaveManager::GetSaveTrouble(), _Problem);
    if (Text* text = m_Text.Get()) text->SetText(m_Notice);
    if (GameObject* panel = m_Panel.Get()) panel->SetActive(!m_Notice.empty());
}
