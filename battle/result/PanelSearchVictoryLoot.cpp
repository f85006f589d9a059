#include <string>
#include <utility>
#include <vector>

#include "battle/player/WeaponSkills.h"
#include "battle/result/CtrSuffleBox.h"
#include "battle/result/ItemBox.h"
#include "battle/result/PanelSearchVictory.h"
#include "game_state/skills/SkillData.h"
#include "game_state/world/World.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/random/RandomSource.h"
#include "platform/ui/Localization.h"
#include "tables/map01_reward.h"
#include "tables/map01_reward_hell.h"
#include "tables/map02_reward.h"
#include "tables/map02_reward_hell.h"
#include "tables/map03_reward.h"
#include "tables/map03_reward_hell.h"
#include "tables/sticky_reward.h"
#include "tables/sticky_reward_hell.h"

namespace {

// A loot draw: 1 up to but not 10000.
constexpr int32_t kFirstRate = 1;
constexpr int32_t kRateEnd = 10000;
constexpr int32_t kZone1Last = 199;
constexpr int32_t kZone2Last = 299;
constexpr float kLevelStep = 0.1f;
constexpr float kPercent = 0.01f;

const std::vector<MapRewardRow>& LootRows(int32_t mapID, bool hell) {
    if (mapID <= kZone1Last) {
        return hell ? map01_reward_hell::Instance().Rows : map01_reward::Instance().Rows;
    }
    if (mapID <= kZone2Last) {
        return hell ? map02_reward_hell::Instance().Rows : map02_reward::Instance().Rows;
    }
    return hell ? map03_reward_hell::Instance().Rows : map03_reward::Instance().Rows;
}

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

// count x (level x 0.1 + 1), truncated; unchanged at level 0.
int32_t ByLevel(int32_t count, int32_t level) {
    if (level == 0) {
        return count;
    }
    const float factor = static_cast<float>(level) * kLevelStep + 1.f;
    return static_cast<int32_t>(static_cast<float>(count) * factor);
}

int32_t PlusSkill(int32_t count, const char* skill) {
    if (const SkillData* found = WeaponSkills::Find(skill)) {
        return static_cast<int32_t>(static_cast<float>(count) + found->value_01);
    }
    return count;
}

bool TakesVehicleBonus(int32_t itemID) {
    return itemID != 301 && (itemID < 401 || itemID > 403);
}

// The columns every reward row shares; the roll slice stays 0..0.
template <class Row>
MapRewardItemData EntryOf(const Row& row) {
    MapRewardItemData entry;
    entry.item_name = row._item_name;
    entry.img_index = row._img_index;
    entry.item_id = row._item_id;
    entry.count_min = row._count_min;
    entry.count_max = row._count_max;
    return entry;
}

template <class Row>
std::vector<MapRewardItemData> FixedRewards(const std::vector<Row>& rows, int32_t mapID) {
    std::vector<MapRewardItemData> fixed;
    for (const Row& row : rows) {
        if (row._map_id == mapID) {
            fixed.push_back(EntryOf(row));
        }
    }
    return fixed;
}

}  // namespace

void PanelSearchVictory::GetRewardListItem() {
    listItemData.clear();
    const int32_t mapID = MapID();
    for (const MapRewardRow& row : LootRows(mapID, bHellMode)) {
        if (row._map_id != mapID) {
            continue;
        }
        MapRewardItemData entry = EntryOf(row);
        entry.rate_min = row._rate_min;
        entry.rate_max = row._rate_max;
        listItemData.push_back(std::move(entry));
    }
}

const MapRewardItemData* PanelSearchVictory::FindMapRewardItemData(int32_t rate) const {
    for (const MapRewardItemData& entry : listItemData) {
        if (entry.rate_min <= rate && rate <= entry.rate_max) {
            return &entry;
        }
    }
    return nullptr;
}

const MapRewardItemData* PanelSearchVictory::FindMapRewardItemDataById(int32_t id) const {
    for (const MapRewardItemData& entry : listItemData) {
        if (entry.item_id == id) {
            return &entry;
        }
    }
    return nullptr;
}

int32_t PanelSearchVictory::AdjustCount(int32_t itemID, int32_t count) {
    World* world = World::Instance();
    if (world == nullptr) {
        return count;
    }
    switch (itemID) {
        case 102:
            count = PlusSkill(ByLevel(count, world->LevelFindFood()), "2302");
            break;
        case 103:
            count = PlusSkill(ByLevel(count, world->LevelFindWater()), "2301");
            break;
        case 104:
            count = PlusSkill(ByLevel(count, world->LevelFindWood()), "2303");
            break;
        case 106: {
            count = ByLevel(count, world->LevelFindParts());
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
    if (world->LevelCar() != 0 && TakesVehicleBonus(itemID)) {
        const float bonus = static_cast<float>(world->GetAddResourceRate()) * kPercent + 1.f;
        count = static_cast<int32_t>(static_cast<float>(count) * bonus);
    }
    return count;
}

int32_t PanelSearchVictory::DrawLootCount(const MapRewardItemData& entry) {
    return Random().RangeInt(entry.count_min, entry.count_max);
}

void PanelSearchVictory::PlaceInBox(MapRewardItemData entry) {
    const std::size_t index = listSeletedItem.size();
    CtrSuffleBox* row = ctrSuffleBox.get();
    ItemBox* box = row != nullptr && index < row->itemBox.size() ? row->itemBox[index].get() : nullptr;
    if (box == nullptr) {
        platform::Log::Error("[PanelSearchVictory] There is no box " + std::to_string(index) + " for item " +
                             std::to_string(entry.item_id));
        ++boxesLeftOut_;
        return;
    }
    box->SettingItem(entry.item_id, BoxText(entry), entry.count);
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
        entry.count = AdjustCount(entry.item_id, Random().RangeInt(entry.count_min, entry.count_max + 1));
        PlaceInBox(std::move(entry));
    }
}

bool PanelSearchVictory::AnyDrawableEntry() const {
    for (const MapRewardItemData& entry : listItemData) {
        const bool reachable =
            entry.rate_min <= entry.rate_max && entry.rate_min < kRateEnd && entry.rate_max >= kFirstRate;
        if (reachable && !(bSkipSerum && entry.item_id == kSerumItem)) {
            return true;
        }
    }
    return false;
}

void PanelSearchVictory::SetItemLoop() {
    if (bSkipSerum && !AnyDrawableEntry()) {
        platform::Log::Error("[PanelSearchVictory] Map " + std::to_string(MapID()) +
                             " has no loot but serum, which is skipped: the rolls stop");
        return;
    }
    while (listSeletedItem.size() + boxesLeftOut_ < kBoxCount) {
        const int32_t rate = Random().RangeInt(kFirstRate, kRateEnd);
        const MapRewardItemData* found = FindMapRewardItemData(rate);
        if (found == nullptr) {
            platform::Log::Error("[PanelSearchVictory] No loot of map " + std::to_string(MapID()) +
                                 " holds the draw " + std::to_string(rate) + ": the box is left out");
            ++boxesLeftOut_;
            continue;
        }
        if (bSkipSerum && found->item_id == kSerumItem) {
            continue;
        }
        MapRewardItemData entry;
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
        entry.count = DrawLootCount(entry);
        PlaceInBox(std::move(entry));
    }
}
