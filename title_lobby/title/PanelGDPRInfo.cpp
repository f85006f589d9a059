/*
 * The panel's state is bChecked alone: OnEnable clears it, ClickCheck flips it, and ShowTick
 * copies it to the tick and the OK button. ClickOK stores the consent, starts the game through the
 * title and hides the panel.
 */
#include "title_lobby/title/PanelGDPRInfo.h"

#include "game_state/sound/SoundManager.h"
#include "game_state/util/Prefs2.h"
#include "platform/ui/Button.h"
#include "title_lobby/title/CtrTitle.h"
#include "title_lobby/title/TitlePages.h"

void PanelGDPRInfo::OnEnable() {
    // The panel opens unticked even if consent was given earlier.
    bChecked = false;
    ShowTick();
}

void PanelGDPRInfo::ShowTick() {
    if (platform::GameObject* tick = objCheck.get()) {
        tick->SetActive(bChecked);
    }
    if (platform::Button* ok = btnOK.get()) {
        ok->interactable(bChecked);
    }
}

void PanelGDPRInfo::ClickCheck() {
    bChecked = !bChecked;
    ShowTick();
}

void PanelGDPRInfo::ClickLinkGDPR() {
    SoundManager::Instance()->PlayEffect("common_btn_close");
    TitlePages::OpenPrivacyPage();
}

void PanelGDPRInfo::ClickClose() {
    SoundManager::Instance()->PlayEffect("common_btn_close");
    gameObject().SetActive(false);
}

void PanelGDPRInfo::ClickOK() {
    SoundManager::Instance()->PlayEffect("common_btn_close");
    // Holds even when ShowTick could not disable the button because btnOK is unset.
    if (!bChecked) {
        return;
    }
    Prefs2::SetBool(kConsentKey, true);
    if (CtrTitle* title = ctrTitle.get()) {
        title->ClickStart();
    }
    gameObject().SetActive(false);
}
