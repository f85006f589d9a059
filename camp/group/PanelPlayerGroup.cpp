/*
 * Shows the account's user id and the group's summary, opens and closes the help popup, and copies
 * the id to the clipboard. Enabling refreshes the summary before the base panel's own enabling
 * runs. The help popup fades and grows in from the state that closing leaves behind, so the two
 * methods have to agree on it. Copying runs on its own after the click and reports success only
 * through a toast.
 */
#include "camp/group/PanelPlayerGroup.h"

#include <exception>
#include <string>

#include "camp/rules/GroupRules.h"
#include "framework/Managers.h"
#include "game_state/loading/GameManager.h"
#include "game_state/sound/SoundManager.h"
#include "platform/Log.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TransformTween.h"
#include "platform/tween/Tween.h"
#include "platform/tween/WidgetTween.h"
#include "platform/ui/Localization.h"
#include "title_lobby/lobby/MgrPopupObject.h"

namespace camp {

namespace {

// Without an account manager the id is an empty string, so both the label and the copy can use the
// result unchecked.
std::string Uid() {
    const OrvaneLib::IAccountManager* account = OrvaneLib::Managers::Account();
    return account != nullptr ? account->UID() : std::string();
}

}  // namespace

void PanelPlayerGroup::OnEnable() {
    if (!shownBefore_) {
        shownBefore_ = true;
        if (platform::Text* id = textId.get()) {
            id->text(Uid());
        }
    }
    if (PanelPlayerGroup_GroupInfo* summary = groupInfo.get()) {
        summary->SetData();
    }
    PanelSurvivorGroup::OnEnable();
}

void PanelPlayerGroup::ClickHelpPopup(int32_t count) {
    if (const std::optional<GroupRules::Help> help = GroupRules::HelpOf(count)) {
        SoundManager::Instance()->PlayEffect("common_btn_in");
        const platform::Localization& texts = platform::Localization::Current();
        if (platform::Text* title = helpPopupTitle.get()) {
            title->text(texts.Translate(help->title));
        }
        if (platform::Text* info = helpPopupInfo.get()) {
            info->text(texts.Translate(help->text));
        }
    }
    platform::Image* dim = helpPopupDim.get();
    if (dim == nullptr) {
        return;
    }
    dim->gameObject().SetActive(true);
    // A fade still running from an earlier click is killed first, or two tweens would drive the
    // same alpha.
    platform::Tween::Kill(*dim);
    platform::WidgetTween::Fade(*dim, 1.f, kHelpSeconds).SetEase(platform::Ease::OutFlash);
    if (platform::GameObject* popup = helpPopups.get()) {
        platform::Tween::Kill(popup->transform());
        platform::TransformTween::Scale(popup->transform(), 1.f, kHelpSeconds)
            .SetEase(platform::Ease::OutFlash);
    }
    if (MgrPopupObject* popups = MgrPopupObject::Instance()) {
        popups->objPopups().emplace_back(dim->gameObject());
    }
}

// Closing is immediate. The tweens are killed before the values are reset, since a running one
// would go on writing over them; alpha 0 and scale 0 are where the next opening starts on its way
// to 1.
void PanelPlayerGroup::CloseHelpPopup() {
    if (platform::Image* dim = helpPopupDim.get()) {
        platform::Tween::Kill(*dim);
        dim->alpha(0.f);
        dim->gameObject().SetActive(false);
    }
    if (platform::GameObject* popup = helpPopups.get()) {
        platform::Tween::Kill(popup->transform());
        popup->transform().localScale({0.f, 0.f, 0.f});
    }
}

void PanelPlayerGroup::ClickCopyID() {
    SoundManager::Instance()->PlayEffect("common_btn_action");
    CopyAsync().Forget();
}

// The toast tells of a copy only when the clipboard took the text.
platform::Task<void> PanelPlayerGroup::CopyAsync() {
    OrvaneLib::IUtilManager* util = OrvaneLib::Managers::Util();
    if (util == nullptr) {
        co_return;
    }
    // The panel may be destroyed while the copy runs, so the token is fetched before the wait;
    // after it the code uses only locals and statics, no member of this panel.
    const platform::CancellationToken destroyed = destroyCancellationToken();
    bool copied = false;
    try {
        const platform::Task<bool> copy = util->SetClipboardTextAsync(Uid());
        copied = co_await copy;
    } catch (const std::exception& error) {
        platform::Log::Warning(std::string("[PanelPlayerGroup] the copy failed: ") + error.what());
    }
    if (copied && !destroyed.IsCancellationRequested()) {
        GameManager::Instance()->MiddleToast(platform::Localization::Current().Translate(kCopiedTerm), false);
    }
}

}  // namespace camp
