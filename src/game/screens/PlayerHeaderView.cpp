/*
 * Copies the player manager's level and XP into the header and pops the badge when a level is
 * gained. The texts are read in Awake and again at each refresh event. A pop can outlive its
 * scene: a gain while the header is inactive sets a static flag, the next header's Awake starts
 * the pop from it, and Show clears it.
 */
#include "game/screens/PlayerHeaderView.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/progression/PlayerManager.h"

void PlayerHeaderView::Awake() {
    View<PlayerHeaderView>::Awake();
    if (PlayerManager* player = PlayerManager::Instance()) {
        player->onPlayerUIRefreshed.Subscribe(this, &PlayerHeaderView::OnPlayerUIRefreshed);
        player->onLevelGained.Subscribe(this, &PlayerHeaderView::OnLevelGained);
    }
    // Draws the current values at once, since refreshes raised before the subscription were not
    // heard.
    OnPlayerUIRefreshed();
    // Only reads the flag; a header that wakes but is not shown leaves it set for the next one.
    if (s_LevelUpPending) PlayLevelUp();
}

void PlayerHeaderView::Show() {
    View<PlayerHeaderView>::Show();
    s_LevelUpPending = false;
}

void PlayerHeaderView::OnLevelGained(int) {
    if (!GetGameObject()->activeInHierarchy()) s_LevelUpPending = true;
    PlayLevelUp();
}

void PlayerHeaderView::OnDestroy() {
    View<PlayerHeaderView>::OnDestroy();
    if (PlayerManager* player = PlayerManager::Instance()) {
        player->onPlayerUIRefreshed.Unsubscribe(this, &PlayerHeaderView::OnPlayerUIRefreshed);
        player->onLevelGained.Unsubscribe(this, &PlayerHeaderView::OnLevelGained);
    }
}

void PlayerHeaderView::PlayLevelUp() {
    if (SettleAnimUI* pop = m_LevelUpPop.Get()) {
        pop->m_Tuning = m_Tuning.m_LevelUpSettle;
        pop->Play(Vec2::zero(), m_Tuning.m_LevelUpScale);
    }
}

void PlayerHeaderView::OnPlayerUIRefreshed() {
    const PlayerManager* player = PlayerManager::Instance();
    if (!player) return;
    SetLevel(player->GetLevelText());
    SetProgress(player->GetProgressFill(), player->GetProgressText());
}

void PlayerHeaderView::SetLevel(const std::string& _LevelStr) {
    if (Text* level = m_LevelText.Get()) level->SetText(_LevelStr);
}

void PlayerHeaderView::SetProgress(float _FillAmount, const std::string& _ProgressStr) {
    if (Image* fill = m_Fill.Get()) fill->SetFillAmount(_FillAmount);
    if (Text* progress = m_ProgressText.Get()) progress->SetText(_ProgressStr);
}
