/*
 * Draws recruiting candidates: a number from the random source picks a tier, the tier picks a
 * survivor, and Candidate fills a fresh record for it. Roll repeats this for the six slots, and
 * RevealOrder then shuffles the slot indices. The functions that map a draw to a tier are separate
 * from those that draw, so the tables can be used with a number obtained elsewhere. All draws
 * share the engine's random source, so adding, dropping or moving one changes the results that
 * follow it.
 */
#include "camp/rules/RecruitRules.h"

#include <vector>

#include "battle/result/PanelFindPlayer.h"
#include "platform/Engine.h"

namespace {

struct TierBound {
    int32_t upTo;
    int32_t tier;
};

// Bounds are inclusive and must rise, since TierOf stops at the first match. Of the 9999 possible
// draws, tiers 1 to 5 get 7000, 2000, 600, 300 and 99: draw 9000 gives tier 2 and 9001 gives tier
// 3.
constexpr std::array<TierBound, 4> kNormalTiers = {{{7000, 1}, {9000, 2}, {9600, 3}, {9900, 4}}};
constexpr TierBound kBulletTier = {7000, 4};
constexpr std::array<TierBound, 2> kHireBulletTiers = {{{8000, 3}, {9500, 4}}};
constexpr int32_t kTopTier = 5;

constexpr std::array<int32_t, 5> kCapPrices = {10, 50, 100, 250, 500};
// A 0 here means that the tier has no bullet price; Price turns it into an empty result, never a
// free candidate.
constexpr std::array<int32_t, 5> kBulletPrices = {0, 0, 500, 1500, 3000};

int32_t Draw() {
    return platform::Engine::Current().random().RangeInt(RecruitRules::kFirstDraw, RecruitRules::kDrawEnd);
}

// The first bound the draw does not pass gives the tier; past them all, the top tier.
template <std::size_t N>
int32_t TierOf(const std::array<TierBound, N>& bounds, int32_t draw) {
    for (const TierBound& bound : bounds) {
        if (draw <= bound.upTo) {
            return bound.tier;
        }
    }
    return kTopTier;
}

}  // namespace

int32_t RecruitRules::NormalTier(int32_t draw) {
    return TierOf(kNormalTiers, draw);
}

int32_t RecruitRules::BulletTier(int32_t draw) {
    return draw <= kBulletTier.upTo ? kBulletTier.tier : kTopTier;
}

int32_t RecruitRules::HireBulletTier(int32_t draw) {
    return TierOf(kHireBulletTiers, draw);
}

int32_t RecruitRules::DrawTierRoll() {
    return Draw();
}

std::optional<int32_t> RecruitRules::Price(bool bulletMode, int32_t tier) {
    if (tier < 1 || tier > kTopTier) {
        return std::nullopt;
    }
    // Tiers count from 1 and the arrays from 0, so the range check above guards this index. Tier 3
    // costs 100 caps or 500 bullets.
    const int32_t price = (bulletMode ? kBulletPrices : kCapPrices)[static_cast<std::size_t>(tier - 1)];
    if (price == 0) {
        return std::nullopt;
    }
    return price;
}

int32_t RecruitRules::DrawNormalTier() {
    return NormalTier(Draw());
}

int32_t RecruitRules::DrawBulletTier(bool firstSearch) {
    return firstSearch ? kTopTier : BulletTier(Draw());
}

std::optional<int32_t> RecruitRules::DrawSurvivor(int32_t tier) {
    const std::vector<int32_t> ids = PanelFindPlayer::Candidates(tier);
    // Returns before drawing, so an empty tier uses up no random number here and the later slots
    // move up in the sequence.
    if (ids.empty()) {
        return std::nullopt;
    }
    const int32_t pick = platform::Engine::Current().random().RangeInt(0, static_cast<int32_t>(ids.size()));
    return ids[static_cast<std::size_t>(pick)];
}

// The two calls on the record take no arguments and can only work from what it already holds, so
// the id and tier are set before SetRandomValue, and the levels before SetSkillList.
PlayerInfo RecruitRules::Candidate(int32_t id, int32_t tier, bool bulletMode) {
    PlayerInfo info;
    info.playerID = id;
    info.playerTier = tier;
    info.playerGrade = 0;
    info.stateBulletMode = bulletMode ? 1 : 0;
    info.SetRandomValue();
    info.playerItemSlot01 = -1;
    info.playerItemSlot02 = -1;
    info.playerItemSlot03 = -1;
    info.stateSerum = 0;
    info.stateDispatch = 0;
    info.playerLevel = 1;
    info.playerWeaponLevel = 1;
    info.SetSkillList();
    return info;
}

std::array<std::optional<PlayerInfo>, RecruitRules::kSlotCount> RecruitRules::Roll(bool firstSearch) {
    std::array<std::optional<PlayerInfo>, kSlotCount> slots;
    for (int32_t i = 0; i < kSlotCount; ++i) {
        const bool bullet = i == kBulletSlot;
        const int32_t tier = bullet ? DrawBulletTier(firstSearch) : DrawNormalTier();
        if (const std::optional<int32_t> id = DrawSurvivor(tier)) {
            slots[static_cast<std::size_t>(i)] = Candidate(*id, tier, bullet);
        }
    }
    return slots;
}

std::array<int32_t, RecruitRules::kSlotCount> RecruitRules::RevealOrder() {
    std::vector<int32_t> left;
    for (int32_t i = 0; i < kSlotCount; ++i) {
        left.push_back(i);
    }
    std::array<int32_t, kSlotCount> order{};
    // Each pick is erased from the remaining indices, so none repeats: pick 2 from 0 to 5 takes
    // slot 2, and pick 2 again takes slot 3.
    for (int32_t& entry : order) {
        const int32_t pick =
            platform::Engine::Current().random().RangeInt(0, static_cast<int32_t>(left.size()));
        entry = left[static_cast<std::size_t>(pick)];
        left.erase(left.begin() + pick);
    }
    return order;
}
