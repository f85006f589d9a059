/*
 * Starts the banner download on the first showing, opens the promoted link on a click, and on
 * closing passes control to the news request and the lobby. Address and link both come from the
 * network manager's service info, read at the moment of use.
 */
#include "title_lobby/lobby/popups/PopupCross.h"

#include <string>

#include "framework/Managers.h"
#include "framework/interfaces/IUtilManager.h"
#include "game_state/network/MgrNetwork.h"
#include "game_state/sound/SoundManager.h"
#include "platform/Log.h"
#include "platform/scene/GameObject.h"
#include "title_lobby/lobby/LobbyController.h"
#include "title_lobby/lobby/MgrPopupObject.h"
#include "title_lobby/lobby/popups/BannerPicture.h"

void PopupCross::OnEnable() {
    // The flag outlives hiding, so later showings neither restart the spinner nor ask for the
    // picture again.
    if (!isBannerload) {
        if (LoadingProgress* spinner = loadingP.get()) {
            spinner->StartLoadingProgress(kSpinnerSeconds);
        }
        StartCoroutine(GetBannerImage());
        isBannerload = true;
    }
    if (MgrPopupObject* popups = MgrPopupObject::Instance()) {
        popups->objPopups().emplace_back(gameObject());
    }
}

platform::Routine PopupCross::GetBannerImage() {
    // A missing address becomes an empty string, which Download logs and skips.
    return BannerPicture::Download(MgrNetwork::Instance()->serviceInfo.url.value_or(std::string()),
                                   rawImagebanner, loadingP, "[PopupCross]");
}

void PopupCross::ClickBanner01() {
    SoundManager::Instance()->PlayEffect("common_btn_in");
    const std::string link = MgrNetwork::Instance()->serviceInfo.cross_Link_aos.value_or(std::string());
    OrvaneLib::IUtilManager* util = OrvaneLib::Managers::Util();
    // With no link or no utilities the click is only logged, and the popup stays open.
    if (link.empty() || util == nullptr) {
        platform::Log::Warning("[PopupCross] No link to the promoted game to open");
        return;
    }
    // The utilities open only the addresses their rule allows.
    util->OpenURL(link);
}

void PopupCross::ClickClose() {
    SoundManager::Instance()->PlayEffect("common_btn_close");
    MgrNetwork::Instance()->RequestNewsData();
    gameObject().SetActive(false);
    if (LobbyController* lobby = LobbyController::Instance()) {
        lobby->InitData();
    }
}
