#pragma once
// NoticeView: the one place that tells the player something lasting that belongs to no screen,
// as a short line at the top of the screen over every screen, popup and lesson. It lets presses
// through, so it never stands in the way of play. Its notice: progress that cannot be saved,
// shown from the first frame when the progress file cannot be kept at all, and after any save
// that failed, until a save goes through again.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"

class NoticeView final : public Component {
public:
    // The panel behind the line, active while there is a notice.
    Ref<GameObject> m_Panel;
    Ref<Text> m_Text;

    NoticeView() { m_NeedsUpdate = false; }

    // The line shown; empty while there is none.
    const std::string& GetNotice() const { return m_Notice; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnSaveResult(const std::string& _Problem);

    std::string m_Notice;
};
