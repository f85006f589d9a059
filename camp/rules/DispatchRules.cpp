/*
 * Holds the number work of the dispatch board as functions without state of their own; only
 * PlaceAdd reads outside its arguments, from the place table. Balance feeds SquadFactor, and that
 * factor then scales both the minutes and the infection chance, as numbers or as texts. Truncated
 * is the shared way back to whole numbers, used by DispatchRewardRules too. SquadOrder and
 * CatchUpOf stand apart from this chain.
 */
#include "camp/rules/DispatchRules.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "game_state/records/DispatchItemInfo.h"
#include "game_state/records/PlayerInfo.h"
#include "platform/text/NumberText.h"
#include "tables/dispatch_map_table.h"

namespace {

constexpr std::array<float, 7> kDifficultyBalance = {1.0f, 1.1f, 1.2f, 1.3f, 1.4f, 1.5f, 1.6f};
constexpr float kTierStep = 0.005f;
constexpr float kPercent = 0.01f;
constexpr int32_t kMinutesPerHour = 60;

std::string TwoDigits(int64_t value) {
    return platform::NumberText::Format(static_cast<double>(value), platform::NumberText::Pattern::TwoDigits);
}

}  // namespace

int32_t DispatchRules::Truncated(float value) {
    // NaN passes through std::clamp unchanged, and converting it to an integer is undefined, so it
    // is caught first.
    if (std::isnan(value)) {
        return 0;
    }
    // The upper bound is the largest float below 2^31; 2147483647 itself would round up to
    // 2147483648 as a float and no longer fit the cast.
    const float clamped = std::clamp(value, -2147483648.f, 2147483520.f);
    return static_cast<int32_t>(clamped);
}

std::optional<float> DispatchRules::DifficultyBalance(int32_t difficulty) {
    if (difficulty < 1 || difficulty > static_cast<int32_t>(kDifficultyBalance.size())) {
        return std::nullopt;
    }
    return kDifficultyBalance[static_cast<std::size_t>(difficulty - 1)];
}

float DispatchRules::Balance(const DispatchItemInfo& mission, float previous) {
    return DifficultyBalance(mission.levelDifficulty).value_or(previous) + PlaceAdd(mission);
}

float DispatchRules::PlaceAdd(const DispatchItemInfo& mission) {
    const auto& rows = dispatch_map_table::Instance().Rows;
    if (mission.indexMap >= 0 && static_cast<std::size_t>(mission.indexMap) < rows.size()) {
        return static_cast<float>(rows[static_cast<std::size_t>(mission.indexMap)]._difficult_add);
    }
    return 0.f;
}

// A tier sum of 20 at balance 1.2 gives (1 - 0.1) x 1.2 = 1.08.
float DispatchRules::SquadFactor(int64_t tierSum, float balance) {
    return (1.f - kTierStep * static_cast<float>(tierSum)) * balance;
}

// The rate counts hundredths of a percent: factor 1.08 and rate 500 show as "5.40%".
std::string DispatchRules::ChanceText(float factor, int32_t rateInfection) {
    const float chance = factor * static_cast<float>(rateInfection) * kPercent;
    return platform::NumberText::Format(chance, platform::NumberText::Pattern::Fixed2) + "%";
}

int32_t DispatchRules::ScaledMinutes(float factor, int32_t minutes) {
    return Truncated(factor * static_cast<float>(minutes));
}

// Stays in the rate's own unit, which fits a draw below 10000: 1.08 x 333 = 359.64 is cut to 359.
int32_t DispatchRules::ScaledChance(float factor, int32_t rateInfection) {
    return Truncated(factor * static_cast<float>(rateInfection));
}

// Factor 1.08 and 130 minutes give 140.4, cut to 140, so "02:20:00"; hours do not wrap at a day.
std::string DispatchRules::TimeText(float factor, int32_t minutes) {
    const int32_t total = ScaledMinutes(factor, minutes);
    return TwoDigits(total / kMinutesPerHour) + ":" + TwoDigits(total % kMinutesPerHour) + ":00";
}

std::string DispatchRules::CountdownText(int64_t secondsLeft) {
    const int64_t left = std::max<int64_t>(secondsLeft, 0);
    return TwoDigits(left / 3600) + ":" + TwoDigits(left / 60 % 60) + ":" + TwoDigits(left % 60);
}

std::vector<int32_t> DispatchRules::SquadOrder(const std::vector<const PlayerInfo*>& squad) {
    std::array<std::vector<const PlayerInfo*>, kTiers> byTier;
    for (const PlayerInfo* member : squad) {
        if (member != nullptr) {
            // The clamp also keeps the index inside the kTiers groups.
            byTier[static_cast<std::size_t>(std::clamp(member->playerTier, 1, kTiers) - 1)].push_back(member);
        }
    }
    std::vector<int32_t> ids;
    for (int32_t tier = kTiers; tier >= 1; --tier) {
        std::vector<const PlayerInfo*>& group = byTier[static_cast<std::size_t>(tier - 1)];
        // The stable sort leaves members of equal grade in the order the squad came in.
        std::stable_sort(group.begin(), group.end(), [](const PlayerInfo* a, const PlayerInfo* b) {
            return a->playerGrade < b->playerGrade;
        });
        for (const PlayerInfo* member : group) {
            ids.push_back(member->uniqueID);
        }
    }
    return ids;
}

int32_t DispatchRules::NeedOf(const DispatchItemInfo& mission, int32_t weaponType) {
    switch (weaponType) {
        case 0:
            return mission.countWeapon01;
        case 1:
            return mission.countWeapon02;
        case 2:
            return mission.countWeapon03;
        default:
            return mission.countWeapon04;
    }
}

// With 3 missions and 25000 seconds past, two whole waits fit and two places are free: create is
// 2, empty is true and 3400 seconds remain. With 1 mission create is also 2, but the board then
// holds 3 and empty stays false.
DispatchRules::CatchUp DispatchRules::CatchUpOf(int32_t missions, int64_t secondsPast) {
    CatchUp result;
    // A board already over its size has no room rather than a negative one.
    const int64_t room = std::max<int64_t>(int64_t{kBoardSize} - missions, 0);
    const int64_t past = std::max<int64_t>(secondsPast, 0);
    result.create = static_cast<int32_t>(std::min(past / kWaitSeconds, room));
    result.empty = int64_t{missions} + result.create >= kBoardSize;
    result.secondsBeforeNow = past % kWaitSeconds;
    return result;
}
