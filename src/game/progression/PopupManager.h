#pragma once
// PopupManager: the queue of announcements made while the game scene starts (a card unlocked by
// the player level, a promotion). They wait until the match flow has started its initialisation,
// then show one at a time in the InfoPopup, each until the player closes it, in the order they
// came. The tutorial waits for the queue to run dry.
#include <deque>
#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Template.h"
#include "engine/render/Sprite.h"
#include "game/core/SingletonMB.h"
#include "game/core/View.h"
#include "game/progression/NewCardUI.h"
#include "game/progression/NewLeagueUI.h"
#include "game/progression/PopupType.h"

// The popups' designer values (Settings/Progression.json, "Popup").
struct PopupManagerTuning {
    Template<NewLeagueUI> m_NewLeagueUITemplate{"NewLeagueUI"};
    Template<NewCardUI> m_NewCardUITemplate{"NewCardUI"};
    // The information popup's fades.
    ViewTuning m_InfoPopupFades;
};

class GameManager;
class InfoPopup;

class PopupManager final : public SingletonMB<PopupManager> {
public:
    struct PendingPopup {
        virtual ~PendingPopup() = default;
        PopupType m_Type = PopupType::NEW_CARD;
        // The queue waits for the player to close it before it moves on.
        bool m_WaitClose = true;
    };
    struct PendingNewLeaguePopup final : PendingPopup {
        std::string m_NameText;
        Sprite m_Icon;
    };
    struct PendingNewCardPopup final : PendingPopup {
        std::string m_HeaderText;
        std::string m_NameText;
        Sprite m_Icon;
    };

    // Handed in by the scene's builder: the game's start, when the queue begins to show
    // (required), and the popup that shows it (a scene without one lets each pass unshown).
    Ref<GameManager> m_Game;
    Ref<InfoPopup> m_InfoPopup;
    PopupManagerTuning m_Tuning;

    // (type, shown (true) or closed (false), the queue ran dry with this close). Two popups A
    // then B give (A, true, false); once A is closed (B, true, false), (A, false, false); once
    // B is closed (B, false, true).
    Event<PopupType, bool, bool> onPopupDisplay;

    PopupManager() { m_NeedsUpdate = false; }

    // The texts are plain text.
    void RegisterNewCardPopup(const std::string& _HeaderText, const std::string& _NameText,
                              const Sprite& _Icon);
    void RegisterNewLeaguePopup(const std::string& _NameText, const Sprite& _Icon);
    // From the moment a popup is shown until the queue runs dry.
    bool IsDisplayingPopup() const { return m_IsDisplayingPopup; }
    // The popup on screen, or none.
    const PendingPopup* GetDisplayedPopup() const;

    // The promotion popup's line.
    static std::string NewLeagueText(const std::string& _LeagueName);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void RegisterPopup(std::unique_ptr<PendingPopup> _PendingPopup, bool _WaitClose);
    void OnInitStarted();
    bool ShowNextPopup();
    void OnPopupHidden();
    void MoveToNextPopup();

    std::unique_ptr<std::deque<std::unique_ptr<PendingPopup>>> m_PendingPopups;
    bool m_Initialized = false;
    bool m_IsDisplayingPopup = false;
    // The popup shown last; the head of the queue while it is on screen.
    PendingPopup* m_Popup = nullptr;
    bool m_IsSubscribedToGame = false;
    bool m_IsWaitingForHide = false;
};
