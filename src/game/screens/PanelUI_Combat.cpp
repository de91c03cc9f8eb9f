#include "game/screens/PanelUI_Combat.h"

#include "engine/ui/InputField.h"
#include "game/core/GameManager.h"
#include "game/progression/PlayerManager.h"
#include "game/screens/SettingsPopup.h"

void PanelUI_Combat::SetPseudo(const std::string& _Pseudo) {
    // The field shows its text escaped: no markup the player types can take effect.
    if (InputField* field = m_PseudoField.Get()) field->SetTextWithoutNotify(_Pseudo);
}

void PanelUI_Combat::Awake() {
    if (PlayerManager* player = PlayerManager::Instance()) player->SetPseudoField(m_PseudoField.Get());
}

void PanelUI_Combat::OnPseudoChanged(const std::string& _Pseudo) {
    if (PlayerManager* player = PlayerManager::Instance()) player->OnPseudoEdited(_Pseudo);
}

void PanelUI_Combat::OnPlayButton() {
    if (GameManager* game = GameManager::Instance()) game->OnPlayButton();
}

void PanelUI_Combat::OnSettingsButton() {
    if (SettingsPopup* settings = SettingsPopup::Instance()) settings->Show();
}
