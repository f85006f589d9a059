/*
 * Fills the update prompt with the build number and answers its two buttons: both hide the prompt,
 * and only the update button goes on to the store page and the quit.
 */
#include "title_lobby/title/CtrUpdateCheck.h"

#include <string>

#include "framework/Managers.h"
#include "framework/interfaces/IUtilManager.h"
#include "game_state/network/MgrNetwork.h"
#include "platform/ui/Text.h"
#include "title_lobby/title/TitlePages.h"

void CtrUpdateCheck::Awake() {
    self_ = gameObject();
    if (platform::Text* text = textVersion.get()) {
        text->text(std::to_string(MgrNetwork::Instance()->versionCode));
    }
}

void CtrUpdateCheck::ClickUpadate() {
    if (platform::GameObject* prompt = self_.get()) {
        prompt->SetActive(false);
    }
    // The store page is asked for first, while the app is still running.
    TitlePages::OpenStorePage();
    if (OrvaneLib::IUtilManager* util = OrvaneLib::Managers::Util()) {
        util->QuitApp();
    }
}

void CtrUpdateCheck::ClickNo() {
    if (platform::GameObject* prompt = self_.get()) {
        prompt->SetActive(false);
    }
}
