/*
 * Runs the view of one mission from its end time: SetData fills the view and, for an active
 * mission, SetTime restores or sets the end and starts a routine that looks again every half
 * second. The end is held twice, as text in the mission record and parsed in
 * startTime_DispatchItem, which the countdown and the price read. A mission stops being active by
 * the clock, in SetTime or CheckWaitTime, or by bullets, in SetFinishByBullet, which the
 * confirmation popup calls once it has taken the payment. The handle check_ tracks the one
 * routine, and hiding the view stops it.
 */
#include "camp/dispatch/PanelDispatch_Item_Search.h"

#include <cmath>
#include <memory>
#include <string>

#include "camp/dispatch/CtrDispatch.h"
#include "camp/dispatch/CtrDispatchResult.h"
#include "camp/dispatch/PanelDispatch_Item.h"
#include "camp/dispatch/Popup_Dispatch_Finish.h"
#include "camp/manage/PanelText.h"
#include "camp/rules/DispatchRules.h"
#include "game_state/data/MgrData.h"
#include "game_state/loading/GameManager.h"
#include "game_state/records/DispatchItemInfo.h"
#include "game_state/sound/SoundManager.h"
#include "game_state/time/MgrTime.h"
#include "game_state/util/StoredDate.h"
#include "game_state/world/World.h"
#include "platform/tasks/Wait.h"
#include "platform/time/Time.h"
#include "platform/ui/Localization.h"
#include "tables/dispatch_map_table.h"
#include "title_lobby/ui/ScreenLayout.h"

namespace camp {

namespace {

using State = DispatchItemState;

// timeDispatch counts minutes while AddSeconds takes seconds: a mission of 90 ends 5400 seconds
// after its first showing.
constexpr double kSecondsPerMinute = 60.0;

}  // namespace

void PanelDispatch_Item_Search::OnEnable() {
    SetData();
}

void PanelDispatch_Item_Search::OnDisable() {
    StopCheck();
}

DispatchItemInfo* PanelDispatch_Item_Search::Mission() const {
    const PanelDispatch_Item* entry = ctrDisPatchItem.get();
    return entry != nullptr ? entry->info.get() : nullptr;
}

// The popup asks this before it takes bullets. The state alone is not enough: a mission stays
// active past its end until the next check notices, so the time is tested too.
bool PanelDispatch_Item_Search::Running() const {
    const DispatchItemInfo* mission = Mission();
    return mission != nullptr && mission->state == State::active && SecondsLeft() > 0.0;
}

// Negative once the end has passed and 0 when no end is set, so callers treat anything up to 0 as
// over.
double PanelDispatch_Item_Search::SecondsLeft() const {
    if (!startTime_DispatchItem) {
        return 0.0;
    }
    return (*startTime_DispatchItem - platform::Time::Now()).TotalSeconds();
}

int32_t PanelDispatch_Item_Search::GetPriceFinish() const {
    return MgrTime::GetPrice(SecondsLeft());
}

void PanelDispatch_Item_Search::SetData() {
    // Comes before the early return, so a view that has lost its mission is not left with a
    // routine running.
    StopCheck();
    DispatchItemInfo* mission = Mission();
    if (mission == nullptr) {
        return;
    }
    const auto& rows = dispatch_map_table::Instance().Rows;
    // An index outside the table leaves the name text as it was.
    if (platform::LocalizedText* name = textMapName.get();
        name != nullptr && mission->indexMap >= 0 &&
        static_cast<std::size_t>(mission->indexMap) < rows.size()) {
        name->term(rows[static_cast<std::size_t>(mission->indexMap)]._map_name);
    }
    if (mission->state == State::active) {
        SetTime(*mission);
    } else {
        // Drops the end of a mission shown earlier, so the time left and the price no longer
        // follow it.
        startTime_DispatchItem.reset();
        ShowFinished(mission->state == State::finish || mission->state == State::finishByBullet);
    }
    // A difficulty of 2 shows stars 0 and 1 and hides the rest.
    for (std::size_t star = 0; star < objStars.size(); ++star) {
        ScreenLayout::Show(objStars[star], static_cast<int32_t>(star) < mission->levelDifficulty);
    }
    ShowSquad(*mission);
}

void PanelDispatch_Item_Search::SetTime(DispatchItemInfo& mission) {
    startTime_DispatchItem = StoredDate::ParseLocal(mission.strStartTime);
    MgrData& data = *MgrData::Instance();
    if (!startTime_DispatchItem) {
        // Its first showing since it started: the end is set now and kept.
        startTime_DispatchItem =
            platform::Time::Now().AddSeconds(static_cast<double>(mission.timeDispatch) * kSecondsPerMinute);
        // The text must be in the record before the save; without it the next showing would start
        // the full time again.
        mission.strStartTime = StoredDate::LocalText(startTime_DispatchItem);
        data.SaveData_Dispatch();
    }
    // An end read from the record can already lie in the past, when the time ran out with no view
    // to notice it. The mission then finishes here and no routine is started.
    if (SecondsLeft() <= 0.0) {
        mission.state = State::finish;
        ShowFinished(true);
        data.SaveData_Dispatch();
        return;
    }
    ShowFinished(false);
    // Writes the time at once, since the routine waits half a second before its first update.
    ShowLeft();
    RestartCheck();
}

void PanelDispatch_Item_Search::ShowFinished(bool finished) {
    ScreenLayout::Show(objFinish, finished);
    ScreenLayout::Show(objProcess, !finished);
}

// Rounds down to whole seconds and stops at 0: 59.9 seconds left count as 59, and -0.2 as 0, where
// floor alone would give -1.
void PanelDispatch_Item_Search::ShowLeft() {
    const double left = SecondsLeft();
    PanelText::Write(textDispatchTime,
                     DispatchRules::CountdownText(left > 0.0 ? static_cast<int64_t>(std::floor(left)) : 0));
}

void PanelDispatch_Item_Search::ShowSquad(const DispatchItemInfo& mission) {
    const std::size_t squad = mission.listPlayer.size();
    if (platform::LocalizedText* count = textCountPlayer.get()) {
        // A squad of 7 shows the count 2, the members beyond kShownMembers; with 5 or fewer the
        // text is hidden. The subtraction is unsigned and relies on this test.
        const bool more = squad > static_cast<std::size_t>(kShownMembers);
        count->gameObject().SetActive(more);
        if (more) {
            count->SetParameterValue(kCountParameter, std::to_string(squad - kShownMembers));
        }
    }
    World& world = *World::Instance();
    for (std::size_t k = 0; k < playerCards.size(); ++k) {
        ::CtrPlayerCard* card = playerCards[k].get();
        if (card == nullptr) {
            continue;
        }
        // A card past the end of the squad and a member the world cannot find both give null,
        // which hides the card.
        const std::shared_ptr<PlayerInfo> member =
            k < squad ? world.GetPlayerInfoByUniqueID(mission.listPlayer[k]) : nullptr;
        card->gameObject().SetActive(member != nullptr);
        if (member) {
            card->SetPlayerData(*member);
        }
    }
}

void PanelDispatch_Item_Search::RestartCheck() {
    // Overwriting check_ while a routine runs would leave that routine going with no handle to
    // stop it by.
    StopCheck();
    check_ = StartCoroutine(CheckWaitTime());
}

void PanelDispatch_Item_Search::StopCheck() {
    if (check_) {
        StopCoroutine(check_);
        // Clearing the handle makes a second call do nothing, as when SetFinishByBullet is
        // followed by OnDisable.
        check_ = {};
    }
}

platform::Routine PanelDispatch_Item_Search::CheckWaitTime() {
    while (true) {
        co_await platform::WaitForSeconds(kCheckSeconds);
        // Looked up again after each wait, because the entry's mission or its state may have
        // changed meanwhile.
        DispatchItemInfo* mission = Mission();
        if (mission == nullptr || mission->state != State::active) {
            co_return;
        }
        if (SecondsLeft() <= 0.0) {
            // The routine ends by itself below, so its handle is dropped first and a later
            // StopCheck finds nothing to stop.
            check_ = {};
            mission->state = State::finish;
            mission->strStartTime = std::string(StoredDate::kEmpty);
            ShowFinished(true);
            MgrData::Instance()->SaveData_Dispatch();
            co_return;
        }
        // Keeps the price that ClickFinishByBullet compares against equal to the one on screen.
        priceFinish = GetPriceFinish();
        PanelText::Write(textPriceFinish, std::to_string(priceFinish));
        ShowLeft();
    }
}

// Only compares and opens the popup; no bullets are taken here. The popup works out its own price
// as it opens and compares again on confirmation, since the bullets held may have changed by then.
void PanelDispatch_Item_Search::ClickFinishByBullet() {
    if (World::Instance()->CountBullet() < priceFinish) {
        SoundManager::Instance()->PlayEffect("common_sfx_tooltip_warning");
        GameManager::Instance()->BottomWarringToast(
            platform::Localization::Current().Translate(kBulletShortageTerm));
        return;
    }
    SoundManager::Instance()->PlayEffect("common_btn_in");
    if (Popup_Dispatch_Finish* popup = popupFinish.get()) {
        popup->gameObject().SetActive(true);
        popup->SetData(*this);
    }
}

// Expects the bullets to be paid already: it neither checks nor charges. It ends the countdown,
// marks and saves the mission, has the board sort its entries and opens the result.
void PanelDispatch_Item_Search::SetFinishByBullet() {
    StopCheck();
    DispatchItemInfo* mission = Mission();
    if (mission == nullptr) {
        return;
    }
    mission->strStartTime = std::string(StoredDate::kEmpty);
    startTime_DispatchItem.reset();
    ShowFinished(true);
    mission->state = State::finishByBullet;
    MgrData& data = *MgrData::Instance();
    // The record in the data list gets the state as well, which matters if it is a different
    // object from the entry's mission. An index out of range or an empty slot is skipped.
    if (mission->indexItem >= 0 &&
        static_cast<std::size_t>(mission->indexItem) < data.listDispatchItem.size()) {
        if (const auto& record = data.listDispatchItem[static_cast<std::size_t>(mission->indexItem)]) {
            record->state = State::finishByBullet;
        }
    }
    data.SaveData_Dispatch();
    PanelDispatch_Item* entry = ctrDisPatchItem.get();
    if (CtrDispatch* board = entry != nullptr ? entry->ctrDisPatch.get() : nullptr) {
        // Sorted after the state change, so the board works with the finished mission.
        board->SortedListItem();
    }
    if (CtrDispatchResult* result = ctrDispatchResult.get()) {
        result->gameObject().SetActive(true);
        result->SetData(*this, false);
    }
}

void PanelDispatch_Item_Search::ClickDispatchResult() {
    SoundManager::Instance()->PlayEffect("common_btn_in");
    const DispatchItemInfo* mission = Mission();
    CtrDispatchResult* result = ctrDispatchResult.get();
    if (mission == nullptr || result == nullptr) {
        return;
    }
    result->gameObject().SetActive(true);
    // Passes false for a mission finished by bullets, as SetFinishByBullet does when it opens the
    // result directly, and true for one finished by the clock.
    result->SetData(*this, mission->state != State::finishByBullet);
}

void PanelDispatch_Item_Search::ClickCancel() {
    SoundManager::Instance()->PlayEffect("common_btn_in");
    if (PanelDispatch_Item* entry = ctrDisPatchItem.get()) {
        entry->DispatchCanel();
    }
}

}  // namespace camp
