/*
 * Feeds enemies into the map and tends the list of those it has placed. The staged mode runs one
 * pass per coroutine: CoSpawnEnermy draws an entry, places it through PlaceCopy, then starts its
 * successor, or CoWaitSpawnEnermy while the map is full, until countEnermy reaches
 * totalCountEnermy. CoSpawnArcade is a single loop with no such total and derives its level and
 * tier from countEnermy. Both modes take a copy from the pool, wait out its start-up, and only
 * then set it up and book it in listEnermy. Two further loops work on that list, one switching
 * visibility by camera and one sorting by distance to the survivor.
 */
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <string>

#include "battle/enemy/MgrEnermy.h"
#include "battle/enemy/MgrEnermyDetail.h"
#include "game_state/skills/MgrSkill.h"
#include "platform/Log.h"
#include "platform/render/Camera.h"
#include "platform/scene/Transform.h"
#include "platform/tasks/Wait.h"
#include "platform/time/Time.h"
#include "tables/enermy.h"

namespace {

using MgrEnermyDetail::Random;

// The unit's own start-up runs in this first tenth of a second before it is set up.
constexpr float kPlaceWait = 0.1f;
// A full map is looked at again only this often, so a freed place can stay empty for up to a
// second.
constexpr float kCapWait = 1.f;
constexpr float kCullEvery = 0.1f;
constexpr float kSortEvery = 0.5f;
// Enemies enter at a height in this band.
constexpr float kLowestY = -2.5f;
constexpr float kHighestY = -0.7f;
// An enemy this far outside the screen, as a share of its width or height, is still drawn.
constexpr float kViewMargin = 0.1f;
constexpr int32_t kArcadeTopLevel = 100;
constexpr int32_t kArcadePlacementsPerLevel = 10;
// The skill that speeds the survivor up in a crowd.
constexpr const char* kCrowdSkill = "1803";
// Re-picks at once after a skipped row; past this many in one frame the loop waits a frame, so a table
// that offers nothing to place cannot hold the frame.
constexpr int32_t kPicksPerFrame = 64;

// An arcade tier, by the count of placements in its hundred: the kinds it keeps away and its pace.
struct IdRange {
    // Both ends belong to the range: 1121 to 1123 covers three ids.
    int32_t first;
    int32_t last;
};
struct ArcadeTier {
    std::array<IdRange, 5> excluded;
    // How many slots of excluded are filled. The remaining slots are zero ranges, which would
    // match id 0 if they were tested.
    std::size_t count;
    float minWait;
    float maxWait;
};
constexpr IdRange kGiantClowns{1121, 1123};
constexpr IdRange kGiantTwoHeads{1131, 1133};
constexpr IdRange kJumpingGorillas{3001, 3003};
constexpr IdRange kShieldSoldiers{6001, 6003};
constexpr IdRange kChargingBears{4011, 4019};
constexpr IdRange kPlainZombies{1001, 1028};
// Indexed by (countEnermy % kTierCycle) / kTierSpan, so the number of tiers times kTierSpan must
// cover kTierCycle: 5 x 20 = 100. Changing one of the three alone can push the index past the end
// or leave a tier unreached.
constexpr std::array<ArcadeTier, 5> kArcadeTiers = {{
    {{kGiantClowns, kGiantTwoHeads, kJumpingGorillas, kShieldSoldiers, kChargingBears}, 5, 1.5f, 2.f},
    {{kGiantTwoHeads, kJumpingGorillas, kChargingBears}, 3, 1.2f, 1.8f},
    {{kJumpingGorillas, kChargingBears}, 2, 1.f, 1.6f},
    {{kGiantClowns, kGiantTwoHeads, kChargingBears}, 3, 0.7f, 1.4f},
    {{kPlainZombies, kGiantClowns, kGiantTwoHeads}, 3, 0.6f, 1.3f},
}};
constexpr int32_t kTierSpan = 20;
constexpr int32_t kTierCycle = 100;

// Tests only the first count ranges, so a tier with fewer than five exclusions ignores its empty
// slots.
bool Excludes(const ArcadeTier& tier, int32_t id) {
    return std::any_of(tier.excluded.begin(), tier.excluded.begin() + static_cast<std::ptrdiff_t>(tier.count),
                       [id](const IdRange& r) { return id >= r.first && id <= r.last; });
}

// Leaves out the square root, as the sort only compares distances, and ignores z.
float SquaredDistanceXY(const platform::Vector3& a, const platform::Vector3& b) {
    const float dx = a.x - b.x;
    const float dy = a.y - b.y;
    return dx * dx + dy * dy;
}

}  // namespace

// ---- placing --------------------------------------------------------------------------------------------

platform::GameObject* MgrEnermy::PlaceCopy(const std::string& templateName, platform::Vector3 position) {
    PoolingSystem* pool = poolingSystem.get();
    platform::GameObject* copy =
        pool != nullptr ? pool->InstantiateAPS(templateName, position, 0.f) : nullptr;
    // A missing pool and a pool without a copy end the same way: one log line and a null that the
    // caller must handle.
    if (copy == nullptr) {
        platform::Log::Error("[MgrEnermy] No copy of \"" + templateName + "\" to place: the pick is skipped");
    }
    return copy;
}

platform::Routine MgrEnermy::CoSpawnEnermy() {
    // Checked before any draw. Returning here also ends the chain, because no successor is
    // started.
    if (totalRate <= 0) {
        platform::Log::Warning("[MgrEnermy] The spawn list is empty: no enemy is placed");
        co_return;
    }
    platform::RandomSource& random = Random();
    // With rateLeftSpawn at 0.3, a draw of 0.2 gives true: the enemy enters at posX_Left and is
    // turned with SetDirection(true).
    const bool right = random.Value01() < rateLeftSpawn;
    const float x = right ? posX_Left : posX_Right;
    const float y = random.RangeFloat(kLowestY, kHighestY);
    // The draw never reaches totalRate itself; with a total of 1 it is 1.
    const std::optional<MapEnermyData> entry = FindMapEnermyData(random.RangeInt(1, std::max(totalRate, 2)));
    // A draw that matches no entry leaves placed null without a log line. The pass then goes
    // straight to its pause and the chain carries on.
    platform::GameObject* placed = entry.has_value() ? PlaceCopy(entry->templateName, {x, y, 0.f}) : nullptr;
    if (placed != nullptr) {
        // Held as a Ref because the object may be gone when the wait below ends; a raw pointer
        // could not tell.
        const platform::Ref<platform::GameObject> copy(*placed);
        co_await platform::WaitForSeconds(kPlaceWait);
        if (CtrEnermy* enemy = copy.alive() ? copy->GetComponent<CtrEnermy>() : nullptr) {
            // Assigned ahead of InitData, so the floor is already in place while the unit is set
            // up.
            enemy->minHealth = hpMin;
            enemy->InitData(entry->enermyID, level);
            enemy->SetDirection(right);
            enemy->SetDropItem();
            listEnermy.emplace_back(*enemy);
            // Counts placements, not survivors: a failed pass adds nothing, and nothing in this
            // code lowers it when an enemy dies.
            ++countEnermy;
            ApplyCrowdSpeedSkill();
        }
    }
    co_await platform::WaitForSeconds(random.RangeFloat(minSpawnTiem, maxSpawnTime));
    // Tested after the pause, so the last enemy is followed by one more wait before the chain
    // ends.
    if (countEnermy >= totalCountEnermy) {
        co_return;
    }
    // Exactly one follow-up is started, either the next pass or the waiter that will start it, so
    // the chain never forks.
    if (GetCurrentEnermyCount() < maxCountEnermyOnMap) {
        StartSpawnRoutine(CoSpawnEnermy(), coSpawnEnermy);
    } else {
        StartCoroutine(CoWaitSpawnEnermy());
    }
}

platform::Routine MgrEnermy::CoWaitSpawnEnermy() {
    // Waits before the first look, since the caller has just found the map full.
    do {
        co_await platform::WaitForSeconds(kCapWait);
    } while (GetCurrentEnermyCount() >= maxCountEnermyOnMap);
    StartSpawnRoutine(CoSpawnEnermy(), coSpawnEnermy);
}

platform::Routine MgrEnermy::CoSpawnArcade() {
    // Each turn of this loop is one pass; a skipped pick begins the next at once.
    int32_t picks = 0;
    // No real frame has this number, so the first skipped pick starts its count at 1.
    std::int64_t pickFrame = -1;
    for (;;) {
        // Integer division: 137 placements give level 13, and from 1000 placements on the level
        // stays at 100.
        level = std::min(countEnermy / kArcadePlacementsPerLevel, kArcadeTopLevel);
        platform::RandomSource& random = Random();
        // Even odds here; rateLeftSpawn plays no part in the arcade.
        const bool right = random.Value01() > 0.5f;
        const float x = right ? posX_Left : posX_Right;
        const float y = random.RangeFloat(kLowestY, kHighestY);
        const std::vector<enermyRow>& rows = enermy::Instance().Rows;
        // Must come before the pick below, which needs at least one row to index.
        if (rows.empty()) {
            platform::Log::Error("[MgrEnermy] The enemy table is empty: the arcade places nothing");
            co_return;
        }
        // A reference into the table, read again after the start-up wait, so the rows must not be
        // rebuilt while this loop runs. The upper bound of the draw is exclusive, which keeps the
        // index inside the table.
        const enermyRow& row =
            rows[static_cast<std::size_t>(random.RangeInt(0, static_cast<int32_t>(rows.size())))];
        // After 137 placements the remainder is 37, and 37 / 20 picks tier 1. The tier is fixed
        // before countEnermy grows, so the pause after a placement still uses the tier that chose
        // it.
        const ArcadeTier& tier =
            kArcadeTiers[static_cast<std::size_t>((countEnermy % kTierCycle) / kTierSpan)];
        // Both filters run before PlaceCopy, so a rejected row never takes a copy from the pool.
        platform::GameObject* placed = IsFlyEnermy(row._id) || Excludes(tier, row._id)
                                           ? nullptr
                                           : PlaceCopy(row._prefab_name, {x, y, 0.f});
        if (placed != nullptr) {
            const platform::Ref<platform::GameObject> copy(*placed);
            co_await platform::WaitForSeconds(kPlaceWait);
            if (CtrEnermy* enemy = copy.alive() ? copy->GetComponent<CtrEnermy>() : nullptr) {
                enemy->minHealth = hpMin;
                enemy->InitData(row._id, level);
                enemy->SetDirection(right);
                listEnermy.emplace_back(*enemy);
                ++countEnermy;
            }
            // Also reached when the copy vanished during start-up: the pause is kept although
            // nothing was counted.
            co_await platform::WaitForSeconds(random.RangeFloat(tier.minWait, tier.maxWait));
        } else {
            const std::int64_t frame = platform::Time::frameCount();
            // Counts skips within one frame and restarts at 1 in a new one. The 64th skip in a
            // frame yields until the next, where the count begins again.
            picks = frame == pickFrame ? picks + 1 : 1;
            pickFrame = frame;
            if (picks >= kPicksPerFrame) {
                co_await platform::NextFrame();
            }
        }
        // Tests before waiting, so a map with room adds no delay. After a skipped pick it also
        // holds back the next one while the map is full.
        while (GetCurrentEnermyCount() >= maxCountEnermyOnMap) {
            co_await platform::WaitForSeconds(kCapWait);
        }
    }
}

// Switches the skill only when the crowd crosses the threshold, using bApply as the remembered
// state, so repeated calls on the same side change nothing.
void MgrEnermy::ApplyCrowdSpeedSkill() {
    auto& skills = MgrSkill::Instance()->skillDatas;
    const auto found = skills.find(kCrowdSkill);
    if (found == skills.end()) {
        return;
    }
    SkillData& skill = found->second;
    // The threshold counts in whole enemies; an endless one counts as reached.
    const float threshold = std::trunc(skill.value_01);
    // With value_01 at 10.7 the threshold is 10, so the tenth enemy already makes a crowd. The
    // finite test also sends NaN to the crowded side.
    const bool crowded =
        !std::isfinite(threshold) || static_cast<float>(GetCurrentEnermyCount()) >= threshold;
    if (crowded == skill.bApply) {
        return;
    }
    skill.bApply = crowded;
    if (CtrPlayer* player = ctrPlayer.get()) {
        // With value_02 at 0.2 the crowded rate is 1.2; leaving the crowd passes the neutral 1.
        player->AddSpeedRate(crowded ? 1.f + skill.value_02 : 1.f);
    }
}

// ---- culling and sorting --------------------------------------------------------------------------------

void MgrEnermy::CheckVisable() {
    // Without a main camera each enemy keeps the visibility it last had.
    const platform::Camera* camera = platform::Camera::main();
    if (camera == nullptr) {
        return;
    }
    for (const platform::Ref<CtrEnermy>& ref : listEnermy) {
        CtrEnermy* enemy = ref.get();
        if (enemy == nullptr || enemy->bSkipVisable) {
            continue;
        }
        const platform::Vector3 point = camera->WorldToViewportPoint(enemy->transform().position());
        // Viewport coordinates run from 0 to 1 across the screen, so the margin accepts -0.1 to
        // 1.1 on both axes. The z test rejects points behind the camera, which can still project
        // into that range.
        const bool visible = point.x >= -kViewMargin && point.x <= 1.f + kViewMargin &&
                             point.y >= -kViewMargin && point.y <= 1.f + kViewMargin && point.z > 0.f;
        enemy->SetVisable(visible);
    }
}

platform::Routine MgrEnermy::CoCheckVisable() {
    for (;;) {
        CheckVisable();
        co_await platform::WaitForSeconds(kCullEvery);
    }
}

platform::Routine MgrEnermy::CoSortEnermy() {
    for (;;) {
        // Waiting first means the continue below cannot spin without yielding when there is no
        // player.
        co_await platform::WaitForSeconds(kSortEvery);
        const CtrPlayer* player = ctrPlayer.get();
        if (player == nullptr) {
            continue;
        }
        const platform::Vector3 target = player->transform().position();
        // A unit gone from the scene sorts last; its booking still finds it.
        auto distance = [&target](const platform::Ref<CtrEnermy>& ref) {
            const CtrEnermy* enemy = ref.get();
            return enemy != nullptr ? SquaredDistanceXY(enemy->transform().position(), target)
                                    : std::numeric_limits<float>::infinity();
        };
        // Nearest first. Stability keeps enemies at equal distance, and the vanished ones at
        // infinity, in their previous order instead of shuffling them on each pass.
        std::stable_sort(listEnermy.begin(), listEnermy.end(),
                         [&distance](const platform::Ref<CtrEnermy>& a, const platform::Ref<CtrEnermy>& b) {
                             return distance(a) < distance(b);
                         });
    }
}
