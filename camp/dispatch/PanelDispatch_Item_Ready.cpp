/*
 * Fills the view of an offered mission from its entry's record and handles the reroll by advert.
 * SetData runs on enable and after a reroll, and works out the balance before the texts that
 * depend on it. The reroll takes two steps: ClickDispatchResearch locks the button and hands this
 * view to the board, and SetDispatchResearch later has the board reroll the record and refills the
 * view.
 */
#include "camp/dispatch/PanelDispatch_Item_Ready.h"

#include <string>
#include <utility>

#include "camp/dispatch/CtrDispatch.h"
#include "camp/dispatch/PanelDispatch_Item.h"
#include "camp/manage/PanelText.h"
#include "camp/rules/DispatchRules.h"
#include "game_state/sound/SoundManager.h"
#include "tables/dispatch_map_table.h"
#include "title_lobby/ui/ScreenLayout.h"

namespace camp {

namespace {

struct Preview {
    int32_t mapID;
    std::vector<int32_t> pictures;
};

// Built once on the first call and kept for the whole run, which is what lets PreviewOf return
// spans into it.
const std::vector<Preview>& Previews() {
    static const std::vector<Preview> kPreviews = {
        {101, {2}},
        {102, {1}},
        {103, {3}},
        {104, {4, 5}},
        {201, {3, 6}},
        {202, {1, 2}},
        {203, {1, 2, 3, 4, 5}},
        {204, {3, 5, 7, 8}},
        {205, {1, 2, 10}},
        {206, {1, 2, 3, 5}},
        {301, {1, 2, 3, 4, 5, 13}},
        {302, {0, 1, 2}},
        {303, {3, 4}},
        {304, {3, 5, 7, 11}},
        {305, {0, 1, 2, 3, 5}},
        {306, {9, 10, 12, 13, 14, 15}},
    };
    return kPreviews;
}

// Null when the entry is gone or holds no record. The pointer does not own the record, so it
// should not be kept beyond the call.
const DispatchItemInfo* MissionOf(const platform::Ref<PanelDispatch_Item>& entry) {
    const PanelDispatch_Item* live = entry.get();
    return live != nullptr ? live->info.get() : nullptr;
}

// indexMap is a position in Rows, not a map id. For a position outside the table SetData leaves
// the place texts as they are and shows no loot.
const dispatch_map_tableRow* PlaceOf(const DispatchItemInfo& mission) {
    const auto& rows = dispatch_map_table::Instance().Rows;
    if (mission.indexMap < 0 || static_cast<std::size_t>(mission.indexMap) >= rows.size()) {
        return nullptr;
    }
    return &rows[static_cast<std::size_t>(mission.indexMap)];
}

void Term(const platform::Ref<platform::LocalizedText>& text, std::string term) {
    if (platform::LocalizedText* live = text.get()) {
        live->term(std::move(term));
    }
}

}  // namespace

std::span<const int32_t> PanelDispatch_Item_Ready::PreviewOf(int32_t mapID) {
    for (const Preview& preview : Previews()) {
        if (preview.mapID == mapID) {
            return preview.pictures;
        }
    }
    return {};
}

void PanelDispatch_Item_Ready::OnEnable() {
    SetData();
}

void PanelDispatch_Item_Ready::EnableResearch(bool enabled) {
    if (platform::Button* button = btnResearchAd.get()) {
        button->interactable(enabled);
    }
    if (platform::Image* image = imgResearchAd.get()) {
        image->alpha(enabled ? 1.f : kFaded);
    }
}

void PanelDispatch_Item_Ready::SetData() {
    // Comes before the record check, so the button is released even when there is no mission to
    // show.
    EnableResearch(true);
    const DispatchItemInfo* mission = MissionOf(ctrDisPatchItem);
    if (mission == nullptr) {
        return;
    }
    // Must precede the chance and time texts, which read balanceValue.
    SetBalanceValue();
    const dispatch_map_tableRow* place = PlaceOf(*mission);
    if (place != nullptr) {
        Term(textMapName, place->_map_name);
        Term(textMapInfo, place->_map_name + std::string(kInfoSuffix));
    }
    PanelText::Write(textRateFail, DispatchRules::ChanceText(balanceValue, mission->rateInfection));
    PanelText::Write(textDispatchTime, DispatchRules::TimeText(balanceValue, mission->timeDispatch));
    for (std::size_t star = 0; star < objStars.size(); ++star) {
        // A difficulty of 3 shows stars 0, 1 and 2 and hides the others.
        ScreenLayout::Show(objStars[star], static_cast<int32_t>(star) < mission->levelDifficulty);
    }
    // The type indexes two arrays of four, so kWeaponTypes must not exceed 4. A type that needs
    // nobody still shows its 0, faded to 0.4.
    for (int32_t type = 0; type < DispatchRules::kWeaponTypes; ++type) {
        const int32_t need = DispatchRules::NeedOf(*mission, type);
        PanelText::Write(textCountWeapons[static_cast<std::size_t>(type)], std::to_string(need));
        if (platform::CanvasGroup* block = canvasGroupWeapons[static_cast<std::size_t>(type)].get()) {
            block->alpha(need > 0 ? 1.f : kFaded);
        }
    }
    SetRewardItem(place != nullptr ? place->_reward_map_id : 0);
}

void PanelDispatch_Item_Ready::SetBalanceValue() {
    if (const DispatchItemInfo* mission = MissionOf(ctrDisPatchItem)) {
        balanceValue = DispatchRules::Balance(*mission, balanceValue);
    }
}

void PanelDispatch_Item_Ready::SetRewardItem(int32_t mapID) {
    // Clears the cards first, since the new place may have fewer pictures than the last. The
    // clearing value is -1 because 0 is a real picture, used by ids 302 and 305.
    for (const platform::Ref<ResourceItem_Card>& card : rewardItems) {
        if (ResourceItem_Card* live = card.get()) {
            live->SetItem(-1);
        }
    }
    const std::span<const int32_t> pictures = PreviewOf(mapID);
    // Stops at the shorter of the two lists: id 104 puts pictures 4 and 5 on the first two cards,
    // and surplus pictures are dropped.
    for (std::size_t k = 0; k < pictures.size() && k < rewardItems.size(); ++k) {
        if (ResourceItem_Card* live = rewardItems[k].get()) {
            live->SetItem(pictures[k]);
        }
    }
}

void PanelDispatch_Item_Ready::ClickDispatchResearch() {
    SoundManager::Instance()->PlayEffect("common_btn_in");
    // Locked before the board is asked, so a second press cannot start another request. The lock
    // lasts until SetData or EnableResearch(true) runs.
    EnableResearch(false);
    PanelDispatch_Item* entry = ctrDisPatchItem.get();
    CtrDispatch* board = entry != nullptr ? entry->ctrDisPatch.get() : nullptr;
    if (board != nullptr) {
        board->SetResearch_Ad(*this);
    }
}

void PanelDispatch_Item_Ready::SetDispatchResearch() {
    PanelDispatch_Item* entry = ctrDisPatchItem.get();
    CtrDispatch* board = entry != nullptr ? entry->ctrDisPatch.get() : nullptr;
    // The state is checked again because the mission may have changed since the press. A board
    // that is not null implies a live entry, so entry->info can be read here.
    if (board == nullptr || !entry->info || entry->info->state != DispatchItemState::ready) {
        return;
    }
    // The record is passed by reference and SetData then reads it again through the entry, which
    // also releases the advert button.
    board->DispatchResearch(*entry->info);
    SetData();
}

}  // namespace camp
