#pragma once
// PlayerHeaderView: the header of the preparation screen: the player level in its badge and the
// XP bar with its "35/100" count, as the player manager has them.
#include <string>

#include "engine/core/Object.h"
#include "game/core/View.h"
#include "game/fx/SettleAnimUI.h"

class Image;
class Text;

// A level gained has a moment of its own: the badge pops up large and settles back, springing.
struct PlayerHeaderViewTuning {
    // The badge's scale as the new level shows (above 0).
    float m_LevelUpScale = 1.5f;
    SettleAnimUITuning m_LevelUpSettle{
        0.6f,
        Curve(
            {{0.f, 0.f, 0.f, 3.f}, {0.55f, 1.12f, 0.f, 0.f}, {0.8f, 0.97f, 0.f, 0.f}, {1.f, 1.f, 0.f, 0.f}})};
};

class PlayerHeaderView final : public View<PlayerHeaderView> {
public:
    PlayerHeaderViewTuning m_Tuning;
    // The level badge's pop; the builder makes it on the badge.
    Ref<SettleAnimUI> m_LevelUpPop;
    Ref<Text> m_LevelText;
    Ref<Image> m_Fill;
    Ref<Text> m_ProgressText;

    PlayerHeaderView() { m_NeedsUpdate = false; }

    void SetLevel(const std::string& _LevelStr);
    // A level gained: the badge pops. While the header is hidden (a level gained at a match's end)
    // the badge waits at its popped size and plays as the header shows.
    void PlayLevelUp();
    // Shown: a pop carried over from the last scene plays now, and is no longer carried.
    void Show() override;
    void SetProgress(float _FillAmount, const std::string& _ProgressStr);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnPlayerUIRefreshed();
    void OnLevelGained(int);

    // A level gained while the header is hidden (at a match's end) is shown by the header of the
    // next scene: the game scene is built anew after every match. Kept for the run, like the
    // static events; the first header shown takes it.
    static inline bool s_LevelUpPending = false;
};
