/*
 * Both buttons close the panel with the same sound; quitting does so first and then asks the
 * application to end.
 */
#include "title_lobby/lobby/popups/PanelQuit.h"

#include "game_state/sound/SoundManager.h"
#include "platform/Engine.h"
#include "platform/device/Application.h"

void PanelQuit::ClickQuit() {
    ClickCancel();
    platform::Engine::Current().application().Quit();
}

void PanelQuit::ClickCancel() {
    SoundManager::Instance()->PlayEffect("common_btn_close");
    gameObject().SetActive(false);
}
