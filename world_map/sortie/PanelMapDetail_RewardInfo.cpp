/*
 * Looks up the loot kinds of a map in a fixed table and deals them out to the preview's slots.
 */
#include "world_map/sortie/PanelMapDetail_RewardInfo.h"

#include <map>

namespace {

using K = MapDetail_RewardItem;

// The table is built on the first call and kept, so references into it stay valid. The order
// inside each list is the order of the slots.
const std::map<int32_t, std::vector<K>>& Table() {
    static const std::map<int32_t, std::vector<K>> kTable = {
        {101, {K::Water}},
        {102, {K::Food}},
        {103, {K::Wood}},
        {104, {K::Fuel, K::Parts}},
        {201, {K::Serum}},
        {202, {K::Food, K::Water}},
        {203, {K::Wood, K::Fuel, K::Parts}},
        {204, {K::Wood, K::Parts, K::Fence, K::Armor}},
        {205, {K::Food, K::Water, K::Wood}},
        {206, {K::Cap, K::Wood}},
        {301, {K::Food, K::Water}},
        {302, {K::Cap, K::Food, K::Water}},
        {303, {K::Wood, K::Fuel}},
        {304, {K::Wood, K::Parts, K::Fence}},
        {305, {K::Cap, K::Food, K::Water, K::Wood, K::Parts}},
        {306, {K::Bomb, K::Knife, K::Compensator, K::Magazine, K::Scope, K::Grip}},
    };
    return kTable;
}

}  // namespace

const std::vector<MapDetail_RewardItem>& PanelMapDetail_RewardInfo::KindsOf(int32_t mapID) {
    // A lasting empty list lets an unknown map return a reference too.
    static const std::vector<K> kNone;
    const auto found = Table().find(mapID);
    return found != Table().end() ? found->second : kNone;
}

void PanelMapDetail_RewardInfo::SetData(int32_t mapID) {
    // All slots are emptied first; otherwise going from map 306 with six kinds to map 101 with one
    // would leave five old pictures.
    for (const platform::Ref<PanelMapDetail_RewardItemSlot>& slot : rewardItems) {
        if (slot) {
            slot->SetItem(-1);
        }
    }
    const std::vector<K>& kinds = KindsOf(mapID);
    // Map 104 puts 4 (Fuel) in slot 0 and 5 (Parts) in slot 1. Kinds beyond the last slot are
    // dropped.
    for (std::size_t k = 0; k < kinds.size() && k < rewardItems.size(); ++k) {
        if (PanelMapDetail_RewardItemSlot* slot = rewardItems[k].get()) {
            slot->SetItem(static_cast<int32_t>(kinds[k]));
        }
    }
}
