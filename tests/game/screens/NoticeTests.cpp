// The notice line in the real "Game" scene: the player hears that progress cannot be saved, for as
// long as it cannot, over whatever screen is shown.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/core/SaveManager.h"
#include "game/screens/NoticeView.h"
#include "tests/support/GameFixture.h"

namespace {
class NoticeTest : public GameTest {
protected:
    // The line the player sees; empty while none is drawn.
    static std::string Shown() {
        NoticeView* view = FindObjectOfType<NoticeView>();
        if (!view) return "(no notice view)";
        GameObject* panel = view->m_Panel.Get();
        Text* text = view->m_Text.Get();
        if (!panel || !text || !panel->activeInHierarchy()) return "";
        return text->GetText();
    }
};
} // namespace

// A full disk was twenty error lines on stderr, and nothing on the screen.
TEST_F(NoticeTest, AFailedSaveShowsANoticeThatLastsUntilASaveGoesThrough) {
    MarkTutorialDone();
    LoadGameScene();
    Frames(2);
    EXPECT_EQ(Shown(), "");

    struct Step {
        SaveTrouble kind; // the store's reason for the next saves; None: they succeed
        const char* words;
        const char* shown;
    };
    // A system error the game has no words for is told in the system's.
    const Step steps[] = {
        {SaveTrouble::DiskFull, "the disk is full", "Progress cannot be saved: the disk is full"},
        {SaveTrouble::ReadOnly, "the disk is read-only", "Progress cannot be saved: the disk is read-only"},
        {SaveTrouble::None, "", ""},
        {SaveTrouble::DiskError, "the disk reported an error",
         "Progress cannot be saved: the disk reported an error"},
        {SaveTrouble::Other, "stale file handle", "Progress cannot be saved: stale file handle"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.shown);
        Prefs().FailSaves(step.kind, step.words);
        SaveManager::ForceSave();
        Frames(1);
        EXPECT_EQ(Shown(), step.shown);
        // Lasting: still there ten seconds on, with no save in between.
        Seconds(10.f);
        EXPECT_EQ(Shown(), step.shown);
    }
}

// The store knows it from its creation (another copy holds the file, its path is a folder),
// before the notice exists to hear of any save.
TEST_F(NoticeTest, AStoreThatCannotKeepProgressIsAnnouncedFromTheStart) {
    MarkTutorialDone();
    Prefs().FailSaves(SaveTrouble::HeldByAnotherCopy, "another copy of the game is using it");
    LoadGameScene();
    EXPECT_EQ(Shown(), "Progress cannot be saved: another copy of the game is using it");
}

// Over the screens, the popups and the tutorial's overlay, shown or not.
TEST_F(NoticeTest, TheNoticeDrawsAboveEveryOtherCanvas) {
    MarkTutorialDone();
    LoadGameScene();
    Frames(2);
    NoticeView* view = FindObjectOfType<NoticeView>();
    ASSERT_NE(view, nullptr);
    const Canvas* own = Canvas::FindRootCanvas(view->GetTransform());
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(Canvas::GetActiveCanvases().back(), own);
    int others = 0;
    for (const Canvas* other : FindObjectsOfType<Canvas>(true)) {
        if (other == own || !other->IsRootCanvas()) continue;
        ++others;
        EXPECT_LT(other->GetSortOrder(), own->GetSortOrder()) << other->GetGameObject()->GetName();
    }
    EXPECT_GE(others, 4) << "the HUD, the screens, the popups and the tutorial";
}
