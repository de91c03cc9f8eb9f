#pragma once
// PlayerHeaderView: the header of the preparation screen: the player level in its badge and the
// XP bar with its "35/100" count, as the player manager has them.
#include <string>

#include "engine/core/Object.h"
#include "game/core/View.h"

class Image;
class Text;

class PlayerHeaderView final : public View<PlayerHeaderView> {
public:
    Ref<Text> m_LevelText;
    Ref<Image> m_Fill;
    Ref<Text> m_ProgressText;

    PlayerHeaderView() { m_NeedsUpdate = false; }

    void SetLevel(const std::string& _LevelStr);
    void SetProgress(float _FillAmount, const std::string& _ProgressStr);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnPlayerUIRefreshed();
};
