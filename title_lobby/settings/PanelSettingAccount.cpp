// The settings screen's account section: the link to a provider, its outcome, and log-out.
#include <exception>
#include <utility>

#include "framework/Managers.h"
#include "framework/interfaces/IUtilManager.h"
#include "game_state/loading/GameManager.h"
#include "game_state/network/MgrNetwork.h"
#include "game_state/save/DataLoader.h"
#include "game_state/save/UserGameData.h"
#include "game_state/save/UserGameDataStore.h"
#include "game_state/sound/SoundManager.h"
#include "platform/Log.h"
#include "platform/tasks/Completion.h"
#include "platform/tasks/Wait.h"
#include "platform/text/Json.h"
#include "platform/ui/Localization.h"
#include "title_lobby/settings/PanelLinkAccount.h"
#include "title_lobby/settings/PanelSetting.h"
#include "title_lobby/ui/ScreenLayout.h"

namespace {

using OrvaneLib::LoginType;
using OrvaneLib::OsType;

std::string Translate(std::string_view term) {
    return platform::Localization::Current().Translate(term);
}

// Takes a localization term, not finished text.
void Toast(std::string_view term) {
    GameManager::Instance()->MiddleToast(Translate(term), false);
}

void Usable(const platform::Ref<platform::Button>& button, bool usable) {
    if (platform::Button* live = button.get()) {
        live->interactable(usable);
    }
}

}  // namespace

// A missing account manager counts as a guest and a missing util manager as an unknown system, so
// the section can be drawn without either.
void PanelSetting::RefreshAccountSection() {
    const OrvaneLib::IAccountManager* account = OrvaneLib::Managers::Account();
    const LoginType linked = account != nullptr ? account->LinkedLoginType() : LoginType::Guest;
    const OrvaneLib::IUtilManager* util = OrvaneLib::Managers::Util();
    const OsType os = util != nullptr ? util->OsType() : OsType::Unknown;
    const bool google = linked == LoginType::Google;
    const bool apple = linked == LoginType::Apple;
    const bool signedIn = google || apple;
    ScreenLayout::Show(accountSignGroup, !signedIn);
    ScreenLayout::Show(accountLinkedGroup, signedIn);
    // Once signed in, only the linked provider's root shows. Signed out, iOS hides Google, Android
    // hides Apple, and any other system, Unknown included, offers both.
    ScreenLayout::Show(accountGoogleRoot, signedIn ? google : os != OsType::iOS);
    ScreenLayout::Show(accountAppleRoot, signedIn ? apple : os != OsType::Android);
    Usable(buttonGoogle, !google);
    Usable(buttonApple, !apple);
    if (platform::Text* text = textLinkedAccount.get()) {
        text->text(Translate(google ? "Linked_Google" : apple ? "Linked_Apple" : "Link_Account"));
    }
}

void PanelSetting::ClickLinkGoogle() {
    SoundManager::Instance()->PlayEffect("common_btn_in");
    _AddMappingAsync(LoginType::Google).Forget();
}

void PanelSetting::ClickLinkApple() {
    SoundManager::Instance()->PlayEffect("common_btn_in");
    _AddMappingAsync(LoginType::Apple).Forget();
}

// Logs out before quitting, so the app does not run on under the account just left.
void PanelSetting::ClickLogout() {
    SoundManager::Instance()->PlayEffect("common_btn_close");
    if (OrvaneLib::IAccountManager* account = OrvaneLib::Managers::Account()) {
        account->Logout();
    }
    if (OrvaneLib::IUtilManager* util = OrvaneLib::Managers::Util()) {
        util->QuitApp();
    }
}

// Tests for an account manager here, which is why LinkAsync uses it without a check. linking_ is
// raised before the coroutine is called, so a second press during the link returns a finished task
// and starts nothing.
platform::Task<void> PanelSetting::_AddMappingAsync(LoginType loginType) {
    if (linking_ || OrvaneLib::Managers::Account() == nullptr) {
        return platform::CompletedTask();
    }
    linking_ = true;
    return LinkAsync(platform::Ref<PanelSetting>(*this), loginType);
}

// Static, with the Ref held by value in the coroutine: the screen may be gone by the time the link
// ends, so it is looked up again after the wait.
platform::Task<void> PanelSetting::LinkAsync(platform::Ref<PanelSetting> self, LoginType loginType) {
    // Stays empty when the link throws a standard exception, which _OnSignInCommonProcess then
    // reports as a failed link.
    std::optional<AddMappingResult> result;
    try {
        platform::Task<AddMappingResult> mapping =
            OrvaneLib::Managers::Account()->AddMappingAsync(loginType, self->Chooser());
        result = co_await mapping;
    } catch (const std::exception& failure) {
        platform::Log::Warning(std::string("[PanelSetting] The account link failed: ") + failure.what());
    }
    if (PanelSetting* live = self.get()) {
        // Reached after a caught failure as well as after a result, so the player can try again
        // either way.
        live->linking_ = false;
        live->_OnSignInCommonProcess(result);
    }
}

// The handler's answer has three values: true for the server's data, false for the device's, and
// an empty optional when the panel is closed without a choice. With no panel to ask, the device's
// data is kept.
OrvaneLib::IAccountManager::ExistingDataHandler PanelSetting::Chooser() {
    return
        [self = platform::Ref<PanelSetting>(*this)](
            std::string /*serverData*/, platform::DateTime updatedAt) -> platform::Task<std::optional<bool>> {
            PanelSetting* live = self.get();
            PanelLinkAccount* panel = live != nullptr ? live->panelLinkAccount.get() : nullptr;
            if (panel == nullptr) {
                return platform::Task<std::optional<bool>>::FromResult(std::optional<bool>(false));
            }
            // Each callback holds a copy of the completion whose task is returned below, so the
            // link stays waiting until one of the buttons is pressed.
            platform::Completion<std::optional<bool>> answer;
            panel->Show(
                updatedAt, Translate("Account_ServerData"), Translate("Account_LocalData"),
                [answer]() mutable { answer.TrySetResult(std::optional<bool>(true)); },
                [answer]() mutable { answer.TrySetResult(std::optional<bool>(false)); },
                [answer]() mutable { answer.TrySetResult(std::optional<bool>()); });
            return answer.AsTask();
        };
}

bool PanelSetting::TakeProviderSave(const std::string& serialized) {
    std::optional<GameData::UserGameData> save = platform::JsonDecodeText<GameData::UserGameData>(serialized);
    // Refuses text that does not decode, or a save without worldData, before anything is applied,
    // so the running game keeps its state.
    if (!save || !save->worldData) {
        platform::Log::Warning("[PanelSetting] The linked account's data is no whole save; nothing taken");
        return false;
    }
    try {
        // Applied before the move below, which leaves save without its contents.
        DataLoader::ApplyUserGameData(save);
        if (UserGameDataStore* store = UserGameDataStore::Instance()) {
            store->SetCurrent(std::move(save));
            store->SaveLocalNow();
        }
    } catch (const std::exception& failure) {
        platform::Log::Error(std::string("[PanelSetting] The linked account's save was not applied whole: ") +
                             failure.what());
    }
    return true;
}

// Sorts the ending into three cases: a failed link shows a toast and changes nothing, a link
// without provider data keeps the running game, and a link with provider data replaces the game's
// save and quits the app.
void PanelSetting::_OnSignInCommonProcess(const std::optional<AddMappingResult>& result) {
    if (!result || !result->IsSuccess) {
        Toast("account_linking_failed");
        return;
    }
    // An absent value and an empty string are treated alike: there is no provider save to take.
    const std::string serialized = result->ProviderSerializedUserData.value_or(std::string());
    if (serialized.empty()) {
        // The running game goes on under the linked account, so it is saved at once and the
        // section redrawn to show the link.
        MgrNetwork::Instance()->Vunto_SaveData().Forget();
        RefreshAccountSection();
        Toast("Link_Account_Success");
        return;
    }
    if (!TakeProviderSave(serialized)) {
        Toast("account_linking_failed");
        return;
    }
    // Nothing of the running game may overwrite the save just taken before the app restarts on it.
    MgrNetwork::Instance()->IsAutoSaveReady(false);
    Toast("Link_Account_Content");
    // Without a util manager nothing could quit the app, so the delay is not started.
    if (OrvaneLib::Managers::Util() != nullptr) {
        _QuitAfterDelay().Forget();
    }
}

// Static and free of the screen's state, so the quit still comes if the screen closes during the
// wait.
platform::Task<void> PanelSetting::_QuitAfterDelay() {
    // Counted in real time, so a paused or slowed game clock does not stretch the 1500 ms. The
    // util manager is fetched only afterwards, as it may have changed meanwhile.
    co_await platform::Delay(kQuitDelayMs, platform::ClockKind::Realtime);
    if (OrvaneLib::IUtilManager* util = OrvaneLib::Managers::Util()) {
        util->QuitApp();
    }
}
