#pragma once
// PanelUI_Combat: the COMBAT panel of the preparation screen: the pseudonym field, the PLAY
// button and the settings button. The field belongs to the player manager, which shows the saved
// pseudonym in it and takes each edit when it ends (Return, or a press elsewhere).
#include <string>

#include "engine/core/Object.h"
#include "game/screens/PanelUI.h"

class InputField;

class PanelUI_Combat final : public PanelUI {
public:
    Ref<InputField> m_PseudoField;

    PanelUI_Combat() { m_NeedsUpdate = false; }

    // Shows the pseudonym in the field; the player's own text, shown as typed.
    void SetPseudo(const std::string& _Pseudo);
    // An edit of the pseudonym: the player manager stores it, or puts the saved one back after
    // an empty edit.
    void OnPseudoChanged(const std::string& _Pseudo);
    void OnPlayButton();
    void OnSettingsButton();

protected:
    void Awake() override;
};
