/*
 * Fills the figure area for one survivor and runs its buttons. SetPlayerData stores the survivor's
 * position in indexPlayer, and the click handlers look the survivor up again by it, so their
 * checks run on the current list. Healing goes two ways: by serum at once, or through a connection
 * check and then an advert, with healing_ set throughout the second way. Either way, a successful
 * cure ends in AfterCure, which refills the card and updates the grid slot.
 */
#include "camp/survivors/CampMgr_SurvivorDetail_Player.h"

#include <optional>
#include <string>

#include "camp/rules/SurvivorActions.h"
#include "camp/survivors/AdvertCure.h"
#include "camp/survivors/CampMgr_SurvivorMgr.h"
#include "game_state/loading/GameManager.h"
#include "game_state/records/PlayerInfo.h"
#include "game_state/sound/SoundManager.h"
#include "game_state/world/World.h"
#include "platform/Log.h"
#include "platform/scene/Object.h"
#include "platform/ui/Localization.h"
#include "title_lobby/lobby/LobbyController.h"
#include "title_lobby/lobby/MgrNewItems.h"
#include "title_lobby/lobby/popups/PopupPlayerExile.h"
#include "title_lobby/ui/ScreenLayout.h"

namespace camp {

namespace {

using L = ScreenLayout;

// At grade 4 and up the upgrade button is locked and its red dot hidden; grade 3 leaves the button
// usable.
constexpr int32_t kTopGrade = 4;

std::string Term(std::string_view term) {
    return platform::Localization::Current().Translate(term);
}

}  // namespace

void CampMgr_SurvivorDetail_Player::SetPlayerData(PlayerInfo& info) {
    indexPlayer = info.index;
    if (CtrPlayerCard* card = ctrPlayerCard.get()) {
        card->SetPlayerData(info);
    }
    const bool away = info.stateDispatch == 1;
    L::Show(objPlayerOutButton, !away);
    L::Show(objPlayerOutButton_Skill, !away);
    const bool infected = info.stateSerum == 1;
    L::Show(objDefaultButtons, !infected);
    L::Show(objFrameInfection, infected);
    L::Show(objIconInfection, infected);
    if (infected) {
        // Exactly one heal icon is on: serum when at least one is left, the advert otherwise. The
        // text is the one serum a cure takes, not the stock.
        const bool serum = World::Instance()->CountSerum() >= 1;
        if (serum) {
            if (platform::Text* count = textCountVaccine.get()) {
                count->text("1");
            }
        }
        L::Show(objIconInfection_Vaccine, serum);
        L::Show(objIconInfection_Ad, !serum);
    }
    ShowLeader(World::Instance()->indexPlayer == info.index);
    // Must follow ShowLeader, which turns one of the two leader buttons on; in the other order a
    // survivor on a mission would show that button beside the dim one.
    if (away) {
        L::Show(objIconSelected, false);
        L::Show(objLeaderButton_Leader, false);
        L::Show(objLeaderButton_Select, false);
    }
    L::Show(objLeaderButton_Dim, away);
    const bool top = info.playerGrade >= kTopGrade;
    if (platform::Button* upgrade = objUpgradeButton.get()) {
        upgrade->interactable(!top);
    }
    MgrNewItems* badges = MgrNewItems::Instance();
    L::Show(objRedDot_Upgrade, !top && badges != nullptr && badges->EnableUpgradePlayer(info));
}

void CampMgr_SurvivorDetail_Player::ShowLeader(bool leader) {
    L::Show(objIconSelected, leader);
    L::Show(objLeaderButton_Leader, leader);
    L::Show(objLeaderButton_Select, !leader);
}

void CampMgr_SurvivorDetail_Player::ClickLeader() {
    SoundManager::Instance()->PlayEffect("survivor_btn_leader");
    World& world = *World::Instance();
    if (const auto refusal = SurvivorActions::LeaderRefusal(world, indexPlayer)) {
        GameManager::Instance()->MiddleToast(Term(*refusal), false);
        return;
    }
    ShowLeader(true);
    CampMgr_SurvivorMgr* hub = survivorMgr.get();
    // A live grid is handed the choice through SelectItem; without one, MakeLeader fields the
    // survivor and saves here.
    if (hub != nullptr && hub->slotMgr.alive()) {
        hub->slotMgr->SelectItem(indexPlayer);
    } else {
        SurvivorActions::MakeLeader(world, indexPlayer);
    }
}

void CampMgr_SurvivorDetail_Player::ClickHeal() {
    if (healing_) {
        return;
    }
    World& world = *World::Instance();
    const PlayerInfo* survivor = SurvivorActions::At(world, indexPlayer);
    if (survivor == nullptr || survivor->stateSerum != 1) {
        return;
    }
    // The stock is read at the tap, so the way taken can differ from the icon drawn when the card
    // was last filled.
    if (world.CountSerum() >= 1) {
        HealBySerum();
        return;
    }
    LobbyController* lobby = LobbyController::Instance();
    if (lobby == nullptr) {
        platform::Log::Warning("[CampMgr_SurvivorDetail_Player] no lobby; the advert heal is not offered");
        return;
    }
    // Set before CheckWifi so a second tap during the check stops at the guard above. An offline
    // answer clears it in the callback; an online one leaves that to ShowAdRewardAsync. The
    // callback holds a Ref because the area may be destroyed before the answer comes.
    healing_ = true;
    const platform::Ref<CampMgr_SurvivorDetail_Player> self(this);
    lobby->CheckWifi([self](bool online) {
        CampMgr_SurvivorDetail_Player* area = self.get();
        if (area == nullptr) {
            return;
        }
        if (online) {
            area->ShowAdRewardAsync().Forget();
        } else {
            area->healing_ = false;
        }
    });
}

void CampMgr_SurvivorDetail_Player::HealBySerum() {
    if (platform::GameObject* fx = fxCure.get()) {
        // Switching off first makes the effect appear anew even if an earlier heal left it on; the
        // delayed call hides it after kCureSeconds.
        fx->SetActive(false);
        fx->SetActive(true);
        const platform::Ref<platform::GameObject> effect(*fx);
        Invoke(
            [effect] {
                if (platform::GameObject* live = effect.get()) {
                    live->SetActive(false);
                }
            },
            kCureSeconds);
    }
    SoundManager::Instance()->PlayEffect("survivor_sfx_cure");
    if (!SurvivorActions::Cure(*World::Instance(), indexPlayer, true)) {
        return;
    }
    if (CampMgr_SurvivorMgr* hub = survivorMgr.get()) {
        hub->UpdateSurvivorCount();
    }
    AfterCure(indexPlayer);
}

void CampMgr_SurvivorDetail_Player::AfterCure(int32_t cured) {
    World& world = *World::Instance();
    // The card may have moved to another survivor while the advert ran, so cured and indexPlayer
    // can differ. If survivor 2 was cured while the card shows 5, the card is refilled for 5 and
    // the grid slot updated for 2.
    if (PlayerInfo* survivor = SurvivorActions::At(world, indexPlayer)) {
        SetPlayerData(*survivor);
    }
    if (CampMgr_SurvivorMgr* hub = survivorMgr.get(); hub != nullptr && hub->slotMgr.alive()) {
        hub->slotMgr->UpdatePlayerInfo(cured);
    }
    GameManager::Instance()->BottomToast(Term(SurvivorActions::kCuredTerm));
}

platform::Task<void> CampMgr_SurvivorDetail_Player::ShowAdRewardAsync() {
    // Set here too, because CheckWifi_Success gets here without passing through ClickHeal.
    healing_ = true;
    const platform::CancellationToken destroyed = destroyCancellationToken();
    const platform::Ref<CampMgr_SurvivorDetail_Player> self(this);
    const platform::Task<std::optional<int32_t>> watching = AdvertCure::Run(indexPlayer, destroyed);
    const std::optional<int32_t> cured = co_await watching;
    // After the wait this object may be gone, so only the local token and Ref are read before this
    // check; healing_ is a member and must be touched after it.
    if (destroyed.IsCancellationRequested() || !self.alive()) {
        co_return;
    }
    healing_ = false;
    if (cured.has_value()) {
        AfterCure(*cured);
    }
}

void CampMgr_SurvivorDetail_Player::CheckWifi_Success() {
    if (!healing_) {
        ShowAdRewardAsync().Forget();
    }
}

void CampMgr_SurvivorDetail_Player::CheckWifi_Fail() {}

// Exiles nobody itself: it checks for a refusal, opens the popup and tells it which position was
// meant.
void CampMgr_SurvivorDetail_Player::ClickExile() {
    World& world = *World::Instance();
    if (const auto refusal = SurvivorActions::ExileRefusal(world, indexPlayer)) {
        GameManager::Instance()->MiddleToast(Term(*refusal), false);
        return;
    }
    SoundManager::Instance()->PlayEffect("strong_box_open");
    LobbyController* lobby = LobbyController::Instance();
    platform::GameObject* parent = lobby != nullptr ? lobby->canvasPanels.get() : nullptr;
    platform::GameObject* copy =
        platform::Object::Instantiate(std::string(PopupPlayerExile::kTemplate), parent);
    PopupPlayerExile* popup = copy != nullptr ? copy->GetComponent<PopupPlayerExile>() : nullptr;
    if (popup == nullptr) {
        platform::Log::Error("[CampMgr_SurvivorDetail_Player] no exile popup");
        return;
    }
    copy->transform().localPosition({0.f, 0.f, 0.f});
    copy->transform().localScale({1.f, 1.f, 1.f});
    popup->indexPlayer = indexPlayer;
}

}  // namespace camp
