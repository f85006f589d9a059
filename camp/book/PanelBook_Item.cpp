/*
 * Runs one book page: it counts which of the page's survivors are held, shows the matching reward
 * state, pays the reward and times the cooldown. Fill does the shared work for first showing and
 * refresh, deriving the state from the count and the number saved for the page. A claim saves the
 * cooling state and an end date, and a coroutine then checks that date until it passes and the
 * page is claimable again. Saved state and date must be written before a refresh, because the
 * refresh reads them back.
 */
#include "camp/book/PanelBook_Item.h"

#include <optional>
#include <string>

#include "camp/book/BookBadge.h"
#include "camp/book/CtrBookList.h"
#include "camp/manage/PanelText.h"
#include "camp/rules/BookRules.h"
#include "game_state/data/MgrData.h"
#include "game_state/events/ServerEventLogger.h"
#include "game_state/loading/GameManager.h"
#include "game_state/sound/SoundManager.h"
#include "game_state/util/StoredDate.h"
#include "game_state/world/World.h"
#include "platform/tasks/Wait.h"
#include "platform/time/Time.h"
#include "platform/ui/CanvasGroup.h"
#include "tables/playerbook_table.h"
#include "title_lobby/ui/ScreenLayout.h"

namespace camp {

namespace {

constexpr const char* kClaimTerm = "파츠 {[value01]}개를 획득했습니다.";

void ShowCard(CtrPlayerCard& card, bool shown) {
    card.gameObject().SetActive(shown);
}

void Fade(CtrPlayerCard& card, float opacity) {
    if (auto* group = card.gameObject().GetComponent<platform::CanvasGroup>()) {
        group->alpha(opacity);
    }
}

}  // namespace

// Only the row's address is kept, so the row must outlive the page.
void PanelBook_Item::SetData(const playerbook_tableRow& row) {
    data = &row;
    Fill(true);
}

void PanelBook_Item::RefleshData() {
    if (data != nullptr) {
        Fill(false);
    }
}

// With loadFaces true, the faces, the total and the reward amount are set from the row. A refresh
// passes false and keeps them, recounting only the held survivors, because the row does not
// change.
void PanelBook_Item::Fill(bool loadFaces) {
    const World& world = *World::Instance();
    playerCount = 0;
    if (loadFaces) {
        playerTotalCount = 0;
    }
    const auto places = BookRules::Places(*data);
    for (std::size_t place = 0; place < places.size(); ++place) {
        // A place without a card still counts towards the totals; only its drawing is skipped.
        CtrPlayerCard* card = place < ctrPlayerCards.size() ? ctrPlayerCards[place].get() : nullptr;
        const int32_t id = places[place];
        if (id == BookRules::kNoSurvivor) {
            if (card != nullptr) {
                ShowCard(*card, false);
            }
            continue;
        }
        if (loadFaces) {
            ++playerTotalCount;
        }
        const bool held = world.IsPlayerID(id);
        // With three survivors and one empty place, of which two are held, the page shows 2 of 3.
        playerCount += held ? 1 : 0;
        if (card != nullptr) {
            ShowCard(*card, true);
            if (loadFaces) {
                card->SetPlayerSkinData(id);
            }
            Fade(*card, held ? kHeldOpacity : kMissingOpacity);
        }
    }
    PanelText::Write(textCount, std::to_string(playerCount));
    PanelText::Write(textTotalCount, std::to_string(playerTotalCount));
    const BookRules::Held count{playerCount, playerTotalCount};
    if (count.complete() && SavedState() == BookRules::kSavedIncomplete) {
        // The first sight of a complete page makes it claimable for good.
        Save(BookRules::kSavedClaimable);
    }
    // The saved state is read again here because the step above may just have changed it.
    ShowState(BookRules::StateOf(count, SavedState()));
    if (state == BookItemState::wait) {
        SetWaitTime();
    }
    if (loadFaces) {
        PanelText::Write(textRewardCount, std::to_string(data->_reward_num));
        PanelText::Write(textRewardCount_Deactive, std::to_string(data->_reward_num));
    }
}

void PanelBook_Item::ShowState(BookItemState shown) {
    state = shown;
    ScreenLayout::Show(objReward_Active, shown == BookItemState::enable);
    ScreenLayout::Show(objReward_Wait, shown == BookItemState::wait);
    ScreenLayout::Show(objReward_Deactive, shown == BookItemState::disable);
}

// A page with a negative id or beyond the end of the saved list reads as incomplete, so a short or
// empty list needs no preparation.
int32_t PanelBook_Item::SavedState() const {
    const std::vector<int32_t>& saved = MgrData::Instance()->listBookSubRewardInfo;
    const auto page = static_cast<std::size_t>(data->_book_id);
    return data->_book_id >= 0 && page < saved.size() ? saved[page] : BookRules::kSavedIncomplete;
}

void PanelBook_Item::Save(int32_t value) const {
    if (data->_book_id < 0) {
        return;
    }
    MgrData& mgr = *MgrData::Instance();
    const auto page = static_cast<std::size_t>(data->_book_id);
    // The list grows on demand: saving page 5 into a list of 2 makes it 6 long, with pages 2 to 4
    // incomplete.
    if (page >= mgr.listBookSubRewardInfo.size()) {
        mgr.listBookSubRewardInfo.resize(page + 1, BookRules::kSavedIncomplete);
    }
    mgr.listBookSubRewardInfo[page] = value;
    mgr.SaveData_Book();
}

void PanelBook_Item::ClickPlayerCard(int32_t index) {
    SoundManager::Instance()->PlayEffect("common_btn_in");
    if (data == nullptr || index < 0 || static_cast<std::size_t>(index) >= BookRules::kPlaces) {
        return;
    }
    if (CtrBookList* list = ctrBookList.get()) {
        list->ClickPlayerCard(BookRules::Places(*data)[static_cast<std::size_t>(index)]);
    }
}

void PanelBook_Item::ClickReward() {
    SoundManager::Instance()->PlayEffect("common_btn_in");
    // Both the shown state and the counts must agree, so a second click after a claim, when the
    // page is cooling, pays nothing.
    if (data == nullptr || state != BookItemState::enable || playerCount != playerTotalCount) {
        return;
    }
    Save(BookRules::kSavedCooling);
    startTime_BookItem = platform::Time::Now().AddMinutes(data->_cooltime);
    // The end date is stored before RefleshData, which reaches SetWaitTime and reads it back from
    // this key. Without it the countdown would lose its new end.
    StoredDate::SetLocal(BookRules::CooldownKey(data->_book_id), startTime_BookItem);
    WriteWaitTime();
    RefleshData();
    if (CtrBookList* list = ctrBookList.get()) {
        list->SortBookItem();
    }
    World& world = *World::Instance();
    const int32_t parts = data->_reward_num;
    world.CountParts(world.CountParts() + parts);
    world.SaveData();
    ServerEventLogger::Log("book_reward_claimed", "book", "{\"parts\":" + std::to_string(parts) + "}");
    GameManager::Instance()->MiddleToastWithVaule(kClaimTerm, std::to_string(parts), false);
    BookBadge::Check();
}

// Zero or negative once the end has passed: an end at 12:30 gives 30 at 12:00 and -1 at 12:31.
double PanelBook_Item::MinutesLeft() const {
    return (startTime_BookItem - platform::Time::Now()).TotalMinutes();
}

void PanelBook_Item::WriteWaitTime() {
    platform::LocalizedText* label = paramWaitTime.get();
    if (label == nullptr) {
        return;
    }
    const BookRules::Countdown left = BookRules::CooldownLabel(MinutesLeft());
    label->SetParameterValue("hour", std::to_string(left.hour), false);
    label->SetParameterValue("min", std::to_string(left.min));
}

void PanelBook_Item::SetWaitTime() {
    // A key that is missing, "empty" or damaged leaves no end: the next check finds it passed.
    const std::optional<platform::DateTime> end =
        StoredDate::GetLocal(BookRules::CooldownKey(data->_book_id));
    startTime_BookItem = end.value_or(platform::DateTime::MinValue);
    if (end) {
        // A cooldown that ran out while the page was not being checked becomes claimable at once.
        // The routine started below still runs, and its first check clears the stored date.
        if (MinutesLeft() <= 0.) {
            Save(BookRules::kSavedClaimable);
            ShowState(BookItemState::enable);
        } else {
            WriteWaitTime();
        }
    }
    // Each refresh of a cooling page comes through here, so the earlier routine is stopped first
    // to keep one check loop per page. An inactive page starts none and gets its loop from a later
    // refresh.
    StopAllCoroutines();
    if (gameObject().activeInHierarchy()) {
        StartCoroutine(CheckWaitTime());
    }
}

platform::Routine PanelBook_Item::CheckWaitTime() {
    while (true) {
        co_await platform::WaitForSeconds(kCheckSeconds);
        if (MinutesLeft() > 0.) {
            WriteWaitTime();
            continue;
        }
        StoredDate::SetLocal(BookRules::CooldownKey(data->_book_id), std::nullopt);
        // Saved before the refresh because Fill reads it back. Left at cooling, the page could
        // return to SetWaitTime, which stops the page's coroutines, this one included.
        Save(BookRules::kSavedClaimable);
        RefleshData();
        if (CtrBookList* list = ctrBookList.get()) {
            // The page has changed group, so the list is sorted again to move it among the
            // claimable ones.
            list->SortBookItem();
        }
        BookBadge::Check();
        co_return;
    }
}

}  // namespace camp
