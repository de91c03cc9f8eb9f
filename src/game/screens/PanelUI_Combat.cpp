#include "game/screens/PanelUI_Combat.h"

#include "engine/ui/InputField.h"
#include "game/core/GameManager.h"
#include "game/screens/SettingsPopup.h"

void PanelUI_Combat::SetPseudo(const std::string& _Pseudo) {
    // The field shows its text escaped: no markup the player types can take effect.
    if (InputField* field = m_PseudoField.Get()) field->SetTextWithoutNotify(_Pseudo);
}

void PanelUI_Combat::OnPseudoChanged(const std::string& _Pseudo) {
    (void)_Pseudo;
    // PlayerManager::OnPseudoEdited(_Pseudo) takes the edit here once the player manager is in
    // the scene.
}

void PanelUI_Combat::OnPlayButton() {
    if (GameManager* game = GameManager::Instance()) game->OnPlayButton();
}

void PanelUI_Combat::OnSettingsButton() {
    if (SettingsPopup* settings = SettingsPopup::Instance()) settings->Show();
}
