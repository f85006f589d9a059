/*
 * Decides what the seven boxes of the victory panel hold. Fixed rewards come from the map's table
 * rows, the rest from rate draws over listItemData, and a tutorial step uses one listed item
 * throughout. Amounts are drawn from an entry's range, outside the tutorial raised by AdjustCount,
 * and PlaceInBox hands the result to the next ItemBox. The size of listSeletedItem plus
 * boxesLeftOut_ tells the loops how far they are, so a box that cannot be filled has to be counted
 * too.
 */
#include <string>
#include <utility>
#include <vector>

#include "battle/player/WeaponSkills.h"
#include "battle/result/CtrSuffleBox.h"
#include "battle/result/ItemBox.h"
#include "battle/result/MapRewardLoot.h"
#include "battle/result/PanelSearchVictory.h"
#include "game_state/skills/SkillData.h"
#include "game_state/world/World.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/random/RandomSource.h"
#include "platform/ui/Localization.h"
#include "tables/sticky_reward.h"
#include "tables/sticky_reward_hell.h"

namespace {

constexpr float kPercent = 0.01f;

platform::RandomSource& Random() {
    return platform::Engine::Current().random();
}

int32_t MapID() {
    const World* world = World::Instance();
    return world != nullptr ? world->mapID : 0;
}

std::string BoxText(const MapRewardItemData& entry) {
    return platform::Localization::Current().Translate(entry.item_name) + " x" + std::to_string(entry.count);
}

// Adds the skill's value as a flat amount and cuts the fraction: 10 with a value of 2.5 gives 12.
// Without the skill the count passes unchanged.
int32_t PlusSkill(int32_t count, const char* skill) {
    if (const SkillData* found = WeaponSkills::Find(skill)) {
        return static_cast<int32_t>(static_cast<float>(count) + found->value_01);
    }
    return count;
}

// A template because the normal and the hell table have their own row types; a row type needs
// _map_id and a matching MapRewardLoot::EntryOf. The table's order is kept and becomes the box
// order.
template <class Row>
std::vector<MapRewardItemData> FixedRewards(const std::vector<Row>& rows, int32_t mapID) {
    std::vector<MapRewardItemData> fixed;
    for (const Row& row : rows) {
        if (row._map_id == mapID) {
            fixed.push_back(MapRewardLoot::EntryOf(row));
        }
    }
    return fixed;
}

}  // namespace

void PanelSearchVictory::GetRewardListItem() {
    // Reads bHellMode, so the mode must be decided before this call.
    listItemData = MapRewardLoot::Candidates(MapID(), bHellMode);
}

const MapRewardItemData* PanelSearchVictory::FindMapRewardItemData(int32_t rate) const {
    return MapRewardLoot::Find(listItemData, rate);
}

// The result points into listItemData and goes stale as soon as GetRewardListItem replaces the
// list.
const MapRewardItemData* PanelSearchVictory::FindMapRewardItemDataById(int32_t id) const {
    for (const MapRewardItemData& entry : listItemData) {
        if (entry.item_id == id) {
            return &entry;
        }
    }
    return nullptr;
}

// The order is search level, then skill, then vehicle, with the fraction cut between the stages,
// so swapping two of them can change the result. Without a world the drawn count stands.
int32_t PanelSearchVictory::AdjustCount(int32_t itemID, int32_t count) {
    World* world = World::Instance();
    if (world == nullptr) {
        return count;
    }
    switch (itemID) {
        case 102:
            count = PlusSkill(MapRewardLoot::ByLevel(count, world->LevelFindFood()), "2302");
            break;
        case 103:
            count = PlusSkill(MapRewardLoot::ByLevel(count, world->LevelFindWater()), "2301");
            break;
        case 104:
            count = PlusSkill(MapRewardLoot::ByLevel(count, world->LevelFindWood()), "2303");
            break;
        case 106: {
            count = MapRewardLoot::ByLevel(count, world->LevelFindParts());
            // Here the skill's value is a share, not a flat amount, and the fraction is cut once
            // at the end: 10 parts with a rate of 25 make 12.5, a skill of 0.3 makes 16.25, and 16
            // remain. Cutting after the first step would give 15.
            float parts = static_cast<float>(count) *
                          (static_cast<float>(world->groupInfo.GetAddPartsRate()) * kPercent + 1.f);
            if (const SkillData* skill = WeaponSkills::Find("9902")) {
                parts *= skill->value_01 + 1.f;
            }
            count = static_cast<int32_t>(parts);
            break;
        }
        default:
            break;
    }
    if (world->LevelCar() != 0 && MapRewardLoot::TakesVehicleBonus(itemID)) {
        // The rate is in percent: 25 makes a factor of 1.25, which turns 13 into 16.25 and so into
        // 16.
        const float bonus = static_cast<float>(world->GetAddResourceRate()) * kPercent + 1.f;
        count = static_cast<int32_t>(static_cast<float>(count) * bonus);
    }
    return count;
}

int32_t PanelSearchVictory::DrawLootCount(const MapRewardItemData& entry) {
    return MapRewardLoot::DrawCount(entry);
}

void PanelSearchVictory::PlaceInBox(MapRewardItemData entry) {
    // The selected list doubles as the box cursor: with two items placed, the next goes into box
    // 2, counted from 0.
    const std::size_t index = listSeletedItem.size();
    CtrSuffleBox* row = ctrSuffleBox.get();
    ItemBox* box = row != nullptr && index < row->itemBox.size() ? row->itemBox[index].get() : nullptr;
    if (box == nullptr) {
        platform::Log::Error("[PanelSearchVictory] There is no box " + std::to_string(index) + " for item " +
                             std::to_string(entry.item_id));
        // Without this count the filling loops would never reach kBoxCount and would run forever.
        ++boxesLeftOut_;
        return;
    }
    box->SettingItem(entry.item_id, BoxText(entry), entry.count);
    // Moved last, since the box settings above still read the entry.
    listSeletedItem.push_back(std::move(entry));
}

void PanelSearchVictory::SetItemStickyReward() {
    PlaceFixedRewards(FixedRewards(sticky_reward::Instance().Rows, MapID()));
}

void PanelSearchVictory::SetItemStickyReward_Hell() {
    PlaceFixedRewards(FixedRewards(sticky_reward_hell::Instance().Rows, MapID()));
}

void PanelSearchVictory::PlaceFixedRewards(std::vector<MapRewardItemData> fixed) {
    for (MapRewardItemData& entry : fixed) {
        // The + 1 is there so that a fixed reward can reach count_max, which a loot draw stops
        // short of: a range of 2 to 4 is passed as 2 and 5.
        entry.count = AdjustCount(entry.item_id, Random().RangeInt(entry.count_min, entry.count_max + 1));
        PlaceInBox(std::move(entry));
    }
}

bool PanelSearchVictory::AnyDrawableEntry() const {
    return MapRewardLoot::AnyDrawable(listItemData, bSkipSerum);
}

void PanelSearchVictory::SetItemLoop() {
    // A skipped serum draw counts as nothing, so a list with no other drawable loot would keep the
    // loop below spinning.
    if (bSkipSerum && !AnyDrawableEntry()) {
        platform::Log::Error("[PanelSearchVictory] Map " + std::to_string(MapID()) +
                             " has no loot but serum, which is skipped: the rolls stop");
        return;
    }
    while (listSeletedItem.size() + boxesLeftOut_ < kBoxCount) {
        const int32_t rate = MapRewardLoot::DrawRate();
        const MapRewardItemData* found = FindMapRewardItemData(rate);
        if (found == nullptr) {
            platform::Log::Error("[PanelSearchVictory] No loot of map " + std::to_string(MapID()) +
                                 " holds the draw " + std::to_string(rate) + ": the box is left out");
            ++boxesLeftOut_;
            continue;
        }
        if (bSkipSerum && found->item_id == kSerumItem) {
            // The box is not given up: the loop draws a new rate for the same place.
            continue;
        }
        MapRewardItemData entry;
        // Works on a copy, because the amount is written into the entry and the same list entry
        // may be drawn again.
        entry.CopyData(*found);
        entry.count = AdjustCount(entry.item_id, DrawLootCount(entry));
        PlaceInBox(std::move(entry));
    }
}

void PanelSearchVictory::SetItemTutorial(int32_t itemID) {
    const MapRewardItemData* found = FindMapRewardItemDataById(itemID);
    if (found == nullptr) {
        platform::Log::Error("[PanelSearchVictory] Map " + std::to_string(MapID()) + " has no loot of item " +
                             std::to_string(itemID) + " for the tutorial: no box is filled");
        return;
    }
    const MapRewardItemData tutorial = *found;
    while (listSeletedItem.size() + boxesLeftOut_ < kBoxCount) {
        MapRewardItemData entry;
        entry.CopyData(tutorial);
        // Taken as drawn, without AdjustCount, so upgrades and skills do not change the tutorial's
        // amounts.
        entry.count = DrawLootCount(entry);
        PlaceInBox(std::move(entry));
    }
}
