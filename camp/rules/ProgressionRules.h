#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

class World;

namespace camp {

// One promotion material: an item id and how many of it a promotion takes.
struct RecipeMaterial {
    int32_t id = -1;
    int32_t count = 0;
};

// What raising a survivor costs and gives: the level and weapon prices, the level cap test, the bonus
// step at the end of each band of 25 levels, the promotion's bullet price and materials, and the World
// stock behind each material id. Prices are truncated single-precision results.
class ProgressionRules {
public:
    static constexpr int32_t kBand = 25;
    static constexpr int32_t kTopGrade = 4;
    static constexpr int32_t kTutorialFreeStep = 1;
    static constexpr int32_t kTutorialPromotionStep = 2;
    static constexpr std::string_view kLevelToastTerm = "생존자 레벨이 상승하였습니다.";
    static constexpr std::string_view kWeaponToastTerm = "생존자 무기 레벨이 상승하였습니다.";

    // The detail card's experience price of the next survivor level: it grows by a tenth per band.
    static int32_t PlayerLevelPrice(int32_t level);
    // The survivor list's experience price of the same step: it grows by a tenth per level within the
    // band and falls back at each band's start.
    static int32_t ListPlayerLevelPrice(int32_t level);
    // Parts for the next weapon level (both screens).
    static int32_t WeaponLevelPrice(int32_t level);
    // A level-up is refused only above the cap, so the cap itself may still be raised by one.
    static bool MayLevel(int32_t level, int32_t cap) { return level <= cap; }
    // The last level of a band: its step up is the bonus step.
    static bool IsBonusStep(int32_t level) { return level % kBand == kBand - 1; }
    // How far the level stands through its band, 0 up to just below 1.
    static float BandProgress(int32_t level);
    // The damage bonus in per cent that a completed survivor band of this tier adds to the group.
    static int32_t BonusDamagePercent(int32_t tier);

    // The bullets a promotion of this tier costs; nothing at the promotion tutorial's free step.
    static int32_t PromotionCost(int32_t tier, int32_t tutorialUpgradeStep);
    // The materials of the promotion from this grade, in recipe order; none when no recipe row exists.
    static std::optional<std::vector<RecipeMaterial>> Recipe(int32_t tier, int32_t grade, int32_t weaponType);
    // The stock of a material id (battle items 201-208, badges 401-403); 0 for any other id.
    static int32_t Stock(const World& world, int32_t id);
    // Lowers a material's stock by count through its setter; any other id is left alone.
    static void Take(World& world, int32_t id, int32_t count);
    // Every material's stock covers its need.
    static bool Covers(const World& world, const std::vector<RecipeMaterial>& recipe);
};

}  // namespace camp
