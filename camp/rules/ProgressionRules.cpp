/*
 * Prices the level, weapon and promotion steps of a survivor and links promotion materials to the
 * counters World holds for them. A promotion's data runs from Recipe, which lists ids and counts,
 * through Covers, which compares them with Stock, to Take, which lowers the counters. Stock and
 * Take find the counter through the same id table, so a material added there is known to both.
 * Nothing but World changes, and only in Take.
 */
#include "camp/rules/ProgressionRules.h"

#include <array>

#include "game_state/data/MgrData.h"
#include "game_state/records/PlayerInfo.h"
#include "game_state/world/World.h"
#include "platform/math/Mathf.h"
#include "tables/promote_recipe.h"
#include "tables/velkrast_rate_table.h"

namespace camp {

namespace {

// A material's World counter as its getter and setter.
struct Counter {
    int32_t id;
    int32_t (World::*get)() const;
    void (World::*set)(int32_t);
};

using G = int32_t (World::*)() const;
using S = void (World::*)(int32_t);

// World overloads one name as getter and setter, so each cast picks the overload whose address is
// stored. The table is built on the first call and lives until the program ends, which keeps the
// pointers from CounterOf valid.
const std::array<Counter, 11>& Counters() {
    static const std::array<Counter, 11> kCounters = {{
        {201, static_cast<G>(&World::CountArmor), static_cast<S>(&World::CountArmor)},
        {202, static_cast<G>(&World::CountBomb), static_cast<S>(&World::CountBomb)},
        {203, static_cast<G>(&World::CountKnife), static_cast<S>(&World::CountKnife)},
        {204, static_cast<G>(&World::CountCan), static_cast<S>(&World::CountCan)},
        {205, static_cast<G>(&World::CountCompensator), static_cast<S>(&World::CountCompensator)},
        {206, static_cast<G>(&World::CountMagazine), static_cast<S>(&World::CountMagazine)},
        {207, static_cast<G>(&World::CountScope), static_cast<S>(&World::CountScope)},
        {208, static_cast<G>(&World::CountGrip), static_cast<S>(&World::CountGrip)},
        {401, static_cast<G>(&World::CountUpgradeItem01), static_cast<S>(&World::CountUpgradeItem01)},
        {402, static_cast<G>(&World::CountUpgradeItem02), static_cast<S>(&World::CountUpgradeItem02)},
        {403, static_cast<G>(&World::CountUpgradeItem03), static_cast<S>(&World::CountUpgradeItem03)},
    }};
    return kCounters;
}

// Gives null for an id outside the table; Stock and Take both test for it before using the member
// pointers.
const Counter* CounterOf(int32_t id) {
    for (const Counter& counter : Counters()) {
        if (counter.id == id) {
            return &counter;
        }
    }
    return nullptr;
}

}  // namespace

int32_t ProgressionRules::PlayerLevelPrice(int32_t level) {
    return PlayerInfo::GetNeedLevepUpExp(level);
}

// The exponent restarts with each band while the base keeps growing, so the price drops at a
// band's start: level 24 costs 240 * 1.1^24, truncated to 2363, and level 25 costs 250 * 1, which
// is 250.
int32_t ProgressionRules::ListPlayerLevelPrice(int32_t level) {
    const float growth = platform::Mathf::Pow(1.1f, static_cast<float>(level % kBand));
    return static_cast<int32_t>(static_cast<float>(level * 10) * growth);
}

int32_t ProgressionRules::WeaponLevelPrice(int32_t level) {
    return PlayerInfo::GetNeedWeaponLevepUpExp(level);
}

// Level 24 gives 0.96, level 25 falls back to 0 and level 30 gives 0.2.
float ProgressionRules::BandProgress(int32_t level) {
    return static_cast<float>(level % kBand) / static_cast<float>(kBand);
}

// Reads the rate from the table's first row, or 0 when the table is empty. The per cent is
// truncated before the tier multiplies it: a rate of 0.025 becomes 2, so tier 3 gives 6 and not 7.
int32_t ProgressionRules::BonusDamagePercent(int32_t tier) {
    const auto& rows = velkrast_rate_table::Instance().Rows;
    const float rate = rows.empty() ? 0.f : rows[0]._levelup_dmg_add_rate;
    return tier * static_cast<int32_t>(rate * 100.f);
}

int32_t ProgressionRules::PromotionCost(int32_t tier, int32_t tutorialUpgradeStep) {
    return tutorialUpgradeStep == kTutorialFreeStep ? 0 : tier * 100;
}

std::optional<std::vector<RecipeMaterial>> ProgressionRules::Recipe(int32_t tier, int32_t grade,
                                                                    int32_t weaponType) {
    const promote_recipeRow* row = MgrData::GetPlayerUpradeRecipe(tier, grade, weaponType);
    // A missing row must stay distinct from an empty recipe, because Covers accepts an empty list
    // as paid for.
    if (row == nullptr) {
        return std::nullopt;
    }
    std::vector<RecipeMaterial> recipe;
    for (const auto& [item, count] : MgrData::GetPlayerUpgradeItems(*row)) {
        recipe.push_back(RecipeMaterial{item, count});
    }
    return recipe;
}

int32_t ProgressionRules::Stock(const World& world, int32_t id) {
    const Counter* counter = CounterOf(id);
    return counter != nullptr ? (world.*(counter->get))() : 0;
}

// Hands the setter the stock minus count without comparing the two, so Covers belongs before it.
void ProgressionRules::Take(World& world, int32_t id, int32_t count) {
    if (const Counter* counter = CounterOf(id)) {
        (world.*(counter->set))((world.*(counter->get))() - count);
    }
}

// An id outside the counter table has a stock of 0, so a recipe that needs at least one of it is
// never covered.
bool ProgressionRules::Covers(const World& world, const std::vector<RecipeMaterial>& recipe) {
    for (const RecipeMaterial& material : recipe) {
        if (Stock(world, material.id) < material.count) {
            return false;
        }
    }
    return true;
}

}  // namespace camp
