/*
 * Renames the player's group, once for free and otherwise for caps. Both click handlers check the
 * name, take the price at once and start RenameAsync, which asks the account service and waits for
 * a limited time. An accepted reply goes to Apply, which spreads the name to the world, the
 * network data and the open views; any other outcome goes to GiveBack. requesting_ keeps a second
 * press from paying again while a reply is pending.
 */
#include "camp/group/PanelChangeGroupName.h"

#include <exception>

#include "camp/group/PanelPlayerGroup.h"
#include "camp/rules/GroupRules.h"
#include "framework/Managers.h"
#include "game_state/loading/GameManager.h"
#include "game_state/network/MgrNetwork.h"
#include "game_state/sound/SoundManager.h"
#include "game_state/util/Prefs2.h"
#include "game_state/world/World.h"
#include "platform/Log.h"
#include "platform/tasks/Wait.h"
#include "platform/time/Time.h"
#include "platform/ui/Localization.h"
#include "title_lobby/lobby/LobbyController.h"
#include "title_lobby/lobby/hud/LobbyMain_GroupInfo.h"
#include "title_lobby/ui/ScreenLayout.h"

namespace camp {

namespace {

using NickNameResponse = OrvaneLib::IAccountManager::NickNameResponse;

std::string Term(std::string_view term) {
    return platform::Localization::Current().Translate(term);
}

void Refuse() {
    SoundManager::Instance()->PlayEffect(std::string(PanelChangeGroupName::kWarningSound));
}

}  // namespace

void PanelChangeGroupName::OnEnable() {
    if (platform::InputField* entry = inputField.get()) {
        // The subscription is kept in a member, and the callback reaches the view through a Ref,
        // so text entered after the view is gone is ignored.
        endEdit_ = entry->onEndEdit.Subscribe(
            [self = platform::Ref<PanelChangeGroupName>(*this)](const std::string& text) {
                if (PanelChangeGroupName* live = self.get()) {
                    live->AddToChatOutput(text);
                }
            });
    }
    ShowButtons();
}

void PanelChangeGroupName::ShowButtons() {
    const bool used = Prefs2::GetBool(GroupRules::kFreeRenameKey);
    ScreenLayout::Show(objBullet, used);
    ScreenLayout::Show(objFree, !used);
}

std::optional<std::string> PanelChangeGroupName::EntryName() const {
    const platform::InputField* entry = inputField.get();
    // A missing input field is handled as an empty text. The warning sound for a refused name is
    // played here, so the callers only have to return.
    std::optional<std::string> name = GroupRules::ValidName(entry != nullptr ? entry->text() : "");
    if (!name) {
        Refuse();
    }
    return name;
}

void PanelChangeGroupName::ClickFree() {
    if (requesting_) {
        return;
    }
    std::optional<std::string> name = EntryName();
    if (!name) {
        return;
    }
    // The free rename is spent before the request goes out; GiveBack clears the flag again if the
    // rename is not accepted.
    Prefs2::SetBool(GroupRules::kFreeRenameKey, true);
    RenameAsync(std::move(*name), Price{true, 0}).Forget();
}

void PanelChangeGroupName::ClickChange() {
    if (requesting_) {
        return;
    }
    std::optional<std::string> name = EntryName();
    if (!name) {
        return;
    }
    World& world = *World::Instance();
    // The full price is enough: at a price of 30, 29 caps are refused and 30 leave 0. Nothing has
    // been taken yet on this way out.
    if (world.CountCap() < GroupRules::kRenameCaps) {
        Refuse();
        GameManager::Instance()->BottomWarringToast(Term(kShortOfCapsTerm));
        return;
    }
    // Taken before the request, so the same caps cannot be spent elsewhere while the reply is
    // pending.
    world.CountCap(world.CountCap() - GroupRules::kRenameCaps);
    RenameAsync(std::move(*name), Price{false, GroupRules::kRenameCaps}).Forget();
}

// The name and the price are taken by value, because the coroutine runs on after the click handler
// has returned.
platform::Task<void> PanelChangeGroupName::RenameAsync(std::string name, Price price) {
    requesting_ = true;
    const platform::CancellationToken destroyed = destroyCancellationToken();
    const platform::Ref<PanelChangeGroupName> self(this);
    // Stays empty without an account service, on a timeout, on cancellation and on an error, so
    // all four end as not accepted.
    std::optional<NickNameResponse> reply;
    if (OrvaneLib::IAccountManager* account = OrvaneLib::Managers::Account()) {
        platform::Task<std::optional<NickNameResponse>> request = account->ChangeNickNameAsync(name);
        const double deadline = platform::Time::realtimeSinceStartup() + kReplySeconds;
        try {
            co_await platform::WaitUntil(
                [&request, deadline] {
                    return request.IsCompleted() || platform::Time::realtimeSinceStartup() >= deadline;
                },
                destroyed);
            if (request.IsCompleted()) {
                // Does not wait any more: the request is complete, and this fetches its result or
                // throws its error into the handlers below. A request still open at the deadline
                // is skipped.
                reply = co_await request;
            }
        } catch (const platform::OperationCanceledException&) {
            // The panel went with its scene; nothing was applied, so the price goes back below.
        } catch (const std::exception& error) {
            platform::Log::Warning(std::string("[PanelChangeGroupName] the rename failed: ") + error.what());
        }
    }
    const bool accepted = reply && reply->IsSuccess && !destroyed.IsCancellationRequested() && self.alive();
    // Comes before the test for a living panel, so the price is returned even when the player has
    // left the scene.
    if (!accepted) {
        GiveBack(price);
    }
    PanelChangeGroupName* live = self.get();
    if (live == nullptr || destroyed.IsCancellationRequested()) {
        co_return;
    }
    live->requesting_ = false;
    if (accepted) {
        live->Apply(name);
    } else {
        // The free flag may just have been cleared, so the buttons are chosen again and the free
        // one can come back.
        live->ShowButtons();
        GameManager::Instance()->MiddleToast(Term(kFailedTerm), false);
    }
}

void PanelChangeGroupName::GiveBack(const Price& price) {
    if (price.free) {
        Prefs2::SetBool(GroupRules::kFreeRenameKey, false);
        return;
    }
    // Also when the panel goes with the app, whose game state may be gone before it.
    if (World* world = World::ExistingInstance()) {
        // Added to the present count instead of restoring an old one, so caps earned meanwhile are
        // kept: 100 less 30 is 70, 5 earned make 75, and the refund gives 105.
        world->CountCap(world->CountCap() + price.caps);
    }
}

void PanelChangeGroupName::Apply(const std::string& name) {
    World& world = *World::Instance();
    // Set before the save and before the views are refreshed, so that these already work with the
    // new name.
    world.groupInfo.GroupName(name);
    MgrNetwork& network = *MgrNetwork::Instance();
    network.strNickname = name;
    network.SetInfo();
    // The lobby and its group display may each be absent; the rename is still saved and announced.
    if (LobbyController* lobby = LobbyController::Instance();
        lobby != nullptr && lobby->lobbyGroupInfo.alive()) {
        lobby->lobbyGroupInfo->SetData();
    }
    world.SaveData();
    GameManager::Instance()->MiddleToastWithVaule(std::string(kRenamedTerm), name, false);
    if (PanelPlayerGroup* panel = panelPlayerGroup.get()) {
        if (panel->groupInfo.alive()) {
            panel->groupInfo->SetData();
        }
        panel->ClosePanel();
    }
    if (platform::InputField* entry = inputField.get()) {
        // Emptied so that the next rename does not start with the old entry.
        entry->text("");
    }
}

}  // namespace camp
