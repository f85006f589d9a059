/*
 * Keeps the arcade tickets, their refill countdown and the buttons that spend or buy them in step
 * with the world record and the preferences. SetData settles the tickets first and leaves
 * startDate and bTimeCheck ready; Update then advances the countdown from them frame by frame. A
 * stored refill start equal to the null text means that no refill is running, so the next play
 * begins one.
 */
#include "world_map/arcade/PanelArcadeLobby_PlayInfo.h"

#include <string>

#include "game_state/events/ServerEventLogger.h"
#include "game_state/loading/GameManager.h"
#include "game_state/records/TicketClock.h"
#include "game_state/resources/ResourcePool.h"
#include "game_state/sound/SoundManager.h"
#include "game_state/util/StoredDate.h"
#include "game_state/world/World.h"
#include "platform/Engine.h"
#include "platform/time/Time.h"
#include "title_lobby/lobby/MgrPopupObject.h"
#include "title_lobby/lobby/popups/Popup_Move_BulletStore.h"
#include "title_lobby/ui/ScreenLayout.h"
#include "world_map/arcade/CtrArcadeLobby.h"

namespace {

platform::Preferences& Prefs() {
    return platform::Engine::Current().preferences();
}

void PlayEffect(std::string_view effect) {
    SoundManager::Instance()->PlayEffect(effect);
}

void SetText(const platform::Ref<platform::Text>& text, const std::string& value) {
    if (platform::Text* live = text.get()) {
        live->text(value);
    }
}

}  // namespace

void PanelArcadeLobby_PlayInfo::SetData() {
    UpdateResourceInfo();
    ArcadeInfo& arcade = World::Instance()->arcadeInfo;
    const std::string stored = Prefs().GetString(TicketClock::kKey, TicketClock::kNull);
    // Refresh works from the held count, the stored start and the current time, so its count goes
    // back into the record before the texts and views are drawn from it.
    const TicketClock::Refill refill =
        TicketClock::Refresh(arcade.countTicket, stored, platform::Time::Now());
    arcade.countTicket = refill.countTicket;
    // The missing key is tested on its own because the read above then returns the null text,
    // which can equal the result; the comparison alone would leave the key unwritten.
    if (refill.storedText != stored || !Prefs().HasKey(TicketClock::kKey)) {
        Prefs().SetString(TicketClock::kKey, refill.storedText);
    }
    startDate = TicketClock::StartOf(refill.storedText);
    leftTime = refill.secondsLeft;
    SetTimer(refill.secondsLeft);
    ShowTickets(refill.countTicket);
    ShowPlayView(refill.countTicket > 0);
}

void PanelArcadeLobby_PlayInfo::UpdateResourceInfo() {
    SetText(textCountBullet, std::to_string(World::Instance()->CountBullet()));
}

void PanelArcadeLobby_PlayInfo::SetTimer(double time) {
    bTimeCheck = time != 0.0;
    SetText(textTime, TicketClock::CountdownText(time));
}

void PanelArcadeLobby_PlayInfo::Update() {
    if (!bTimeCheck) {
        return;
    }
    ArcadeInfo& arcade = World::Instance()->arcadeInfo;
    const TicketClock::Step step = TicketClock::Tick(arcade.countTicket, startDate, platform::Time::Now());
    leftTime = step.secondsLeft;
    if (!step.gained) {
        SetText(textTime, TicketClock::CountdownText(leftTime));
        return;
    }
    arcade.countTicket = step.countTicket;
    ShowTickets(step.countTicket);
    // The new start has to replace the old one before it is stored, and before the next frame,
    // which would otherwise measure from a start whose ticket has already been given.
    startDate = step.start;
    // A full count ends the countdown and stores the null text, which the next play reads as no
    // refill running.
    if (step.full) {
        bTimeCheck = false;
        Prefs().SetString(TicketClock::kKey, TicketClock::kNull);
    } else {
        Prefs().SetString(TicketClock::kKey, StoredDate::LocalText(startDate));
    }
    // The view changes just when the first ticket arrives: a gain from 0 to 1 finds bCoinMode set
    // and swaps it, while a gain from 1 to 2 leaves the view alone.
    if (bCoinMode) {
        ShowPlayView(true);
    }
}

void PanelArcadeLobby_PlayInfo::ShowTickets(int32_t count) {
    SetText(textCountTicket, std::to_string(count));
}

void PanelArcadeLobby_PlayInfo::ShowPlayView(bool hasTicket) {
    ScreenLayout::Show(objEnableInfo, hasTicket);
    ScreenLayout::Show(objDisableInfo, !hasTicket);
    bCoinMode = !hasTicket;
}

// The weapon, the ticket count and a load in progress are checked in that order, and each refusal
// returns before the record is touched.
void PanelArcadeLobby_PlayInfo::ClickPlayArcade() {
    PlayEffect("play_arcade_btn_battle");
    World& world = *World::Instance();
    GameManager* manager = GameManager::Instance();
    if (world.currentPlayerInfo->playerWeaponType != world.arcadeInfo.weaponType) {
        manager->MiddleToast(std::string(kNoSurvivor), false);
        return;
    }
    if (world.arcadeInfo.countTicket < 1) {
        if (platform::GameObject* popup = objPopupMoreCoin.get()) {
            popup->SetActive(true);
            if (MgrPopupObject* popups = MgrPopupObject::Instance()) {
                popups->objPopups().emplace_back(*popup);
            }
        }
        return;
    }
    if (manager->bLoading) {
        // A second load would be dropped; the ticket must not be spent for a run that never starts.
        return;
    }
    world.arcadeInfo.countTicket -= 1;
    // A running refill keeps its start, so a play that goes from 4 tickets to 3 does not lengthen
    // the wait for the next one.
    if (Prefs().GetString(TicketClock::kKey, TicketClock::kNull) == TicketClock::kNull) {
        Prefs().SetString(TicketClock::kKey, StoredDate::LocalText(platform::Time::Now()));
    }
    world.battleType = BattleMode_Type::ArcadeMode;
    world.groupInfo.totalCount_PlayArcadeMode += 1;
    // The ticket and the play count are changed before the save so that it includes them. The log
    // reports the count left: a play from 3 tickets logs 2.
    world.SaveData();
    ServerEventLogger::Log("arcade_started", "arcade",
                           "{\"ticket\":" + std::to_string(world.arcadeInfo.countTicket) + "}");
    world.LoadScene(std::string(kPlayScene), true);
}

void PanelArcadeLobby_PlayInfo::ClickBuyCoin() {
    PlayEffect("common_btn_in");
    World& world = *World::Instance();
    if (world.CountBullet() > kRefillPrice) {
        world.CountBullet(world.CountBullet() - kRefillPrice);
        world.arcadeInfo.countTicket = TicketClock::kMaxTickets;
        world.SaveData();
        // SetData reads the bullets and tickets back from the record, so it has to follow both
        // changes: 250 bullets then show as 150.
        SetData();
    } else {
        PlayEffect("common_sfx_tooltip_warning");
        world.bFromArcade = true;
        const CtrArcadeLobby* lobby = CtrArcadeLobby::Instance();
        platform::GameObject* canvas = lobby != nullptr ? lobby->tfCanvas.get() : nullptr;
        platform::GameObject* popup =
            canvas != nullptr ? ResourcePool::Instantiate(Popup_Move_BulletStore::kTemplate, *canvas)
                              : nullptr;
        if (popup != nullptr) {
            popup->transform().localPosition({});
            popup->transform().localScale({1.f, 1.f, 1.f});
        }
    }
    ScreenLayout::Show(objPopupMoreCoin, false);
}

void PanelArcadeLobby_PlayInfo::ClickClose_PopupCoin() {
    PlayEffect("common_btn_close");
    ScreenLayout::Show(objPopupMoreCoin, false);
}

void PanelArcadeLobby_PlayInfo::ClickBulletStore() {
    PlayEffect("common_btn_close");
    World& world = *World::Instance();
    // The arcade panels may have made another survivor current to match the season's weapon, so
    // the index kept in the preferences is made current again before the lobby loads; with none
    // kept it is 0.
    world.SetPlayerInfo(Prefs().GetInt(kIndexPlayerSaveKey, 0));
    world.bStoreBullet = true;
    world.LoadScene(std::string(kLobbyScene), true);
}
