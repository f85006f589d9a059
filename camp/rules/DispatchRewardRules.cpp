/*
 * Turns a finished mission's difficulty, minutes and candidate loot into experience and a list of
 * loot pieces. RollLoot drives the loot: for each piece RollPiece picks a candidate, MapRewardLoot
 * draws its count, and PieceAmount grows that count by the bonuses and the loot balance.
 * Bonuses::Of reads the levels and rates from World beforehand, so one roll works from one
 * snapshot. Nothing is kept between calls; the caller carries the previous balance into
 * LootBalance.
 */
#include "camp/rules/DispatchRewardRules.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>

#include "battle/result/MapRewardLoot.h"
#include "camp/rules/DispatchRules.h"
#include "game_state/records/DispatchItemInfo.h"
#include "game_state/world/World.h"
#include "platform/Log.h"

namespace {

constexpr std::array<float, 7> kDifficultyLootBalance = {0.8f, 1.0f, 1.2f, 1.4f, 1.6f, 1.8f, 2.0f};
constexpr float kExpPerMinute = 0.5f;
constexpr float kPercent = 0.01f;
constexpr int32_t kFood = 102;
constexpr int32_t kWater = 103;
constexpr int32_t kWood = 104;
constexpr int32_t kParts = 106;

int32_t Scaled(int32_t count, float factor) {
    return DispatchRules::Truncated(static_cast<float>(count) * factor);
}

// A negative level counts as level 0.
int32_t FindBonus(int32_t count, int32_t level) {
    return MapRewardLoot::ByLevel(count, std::max(level, 0));
}

}  // namespace

DispatchRewardRules::Bonuses DispatchRewardRules::Bonuses::Of(World& world) {
    Bonuses bonuses;
    bonuses.levelFindFood = world.LevelFindFood();
    bonuses.levelFindWater = world.LevelFindWater();
    bonuses.levelFindWood = world.LevelFindWood();
    bonuses.levelFindParts = world.LevelFindParts();
    bonuses.addPartsRate = world.groupInfo.GetAddPartsRate();
    bonuses.levelCar = world.LevelCar();
    bonuses.addResourceRate = world.GetAddResourceRate();
    return bonuses;
}

std::optional<float> DispatchRewardRules::DifficultyLootBalance(int32_t difficulty) {
    if (difficulty < 1 || difficulty > static_cast<int32_t>(kDifficultyLootBalance.size())) {
        return std::nullopt;
    }
    return kDifficultyLootBalance[static_cast<std::size_t>(difficulty - 1)];
}

float DispatchRewardRules::LootBalance(const DispatchItemInfo& mission, float previous) {
    return DifficultyLootBalance(mission.levelDifficulty).value_or(previous) +
           DispatchRules::PlaceAdd(mission);
}

// 125 minutes with addRateExp 10 give 125 x 0.5 x 1.1 = 68.75, cut to 68.
int32_t DispatchRewardRules::Experience(int32_t originMinutes, int32_t addRateExp) {
    const float rate = 1.f + static_cast<float>(addRateExp) * kPercent;
    return DispatchRules::Truncated(static_cast<float>(originMinutes) * kExpPerMinute * rate);
}

int32_t DispatchRewardRules::PieceCount(int32_t draw) {
    return draw < kFivePiecesBelow ? kManyPieces : kFewPieces;
}

// The order of the steps matters because each one cuts: 5 drawn with addResourceRate 15 and
// balance 1.6 becomes 5.75, cut to 5, then 8, where a single cut at the end would give 9.
int32_t DispatchRewardRules::PieceAmount(int32_t itemID, int32_t drawn, const Bonuses& bonuses,
                                         float lootBalance) {
    int32_t count = drawn;
    switch (itemID) {
        case kFood:
            count = FindBonus(count, bonuses.levelFindFood);
            break;
        case kWater:
            count = FindBonus(count, bonuses.levelFindWater);
            break;
        case kWood:
            count = FindBonus(count, bonuses.levelFindWood);
            break;
        case kParts:
            count = FindBonus(count, bonuses.levelFindParts);
            count = Scaled(count, 1.f + kPercent * static_cast<float>(bonuses.addPartsRate));
            break;
        default:
            break;
    }
    // Without a vehicle the resource rate has no effect, even when it is not 0.
    if (bonuses.levelCar > 0 && MapRewardLoot::TakesVehicleBonus(itemID)) {
        count = Scaled(count, 1.f + kPercent * static_cast<float>(bonuses.addResourceRate));
    }
    // The floor keeps a small draw alive: 1 at balance 0.8 is cut to 0 and raised back to 1.
    return std::max(Scaled(count, lootBalance), 1);
}

std::optional<MapRewardItemData> DispatchRewardRules::RollPiece(
    const std::vector<MapRewardItemData>& candidates, bool skipSerum) {
    for (int32_t draws = 0; draws < kMaxDraws; ++draws) {
        const MapRewardItemData* found = MapRewardLoot::Find(candidates, MapRewardLoot::DrawRate());
        // A skipped serum costs a draw, not the piece.
        if (found == nullptr || (skipSerum && found->item_id == MapRewardLoot::kSerumItem)) {
            continue;
        }
        MapRewardItemData piece;
        piece.CopyData(*found);
        return piece;
    }
    return std::nullopt;
}

std::vector<MapRewardItemData> DispatchRewardRules::RollLoot(const std::vector<MapRewardItemData>& candidates,
                                                             int32_t pieces, bool skipSerum,
                                                             const Bonuses& bonuses, float lootBalance) {
    std::vector<MapRewardItemData> rolled;
    // Without this check a list that can yield nothing would use up kMaxDraws draws and log an
    // error for every piece.
    if (!MapRewardLoot::AnyDrawable(candidates, skipSerum)) {
        return rolled;
    }
    for (int32_t k = 0; k < pieces; ++k) {
        std::optional<MapRewardItemData> piece = RollPiece(candidates, skipSerum);
        if (!piece) {
            platform::Log::Error("[DispatchRewardRules] No loot found in " + std::to_string(kMaxDraws) +
                                 " draws: the piece is left out");
            // The failed piece still counts as a turn of the loop, so the result can be shorter
            // than `pieces`.
            continue;
        }
        piece->count = PieceAmount(piece->item_id, MapRewardLoot::DrawCount(*piece), bonuses, lootBalance);
        rolled.push_back(std::move(*piece));
    }
    return rolled;
}
