/*
 * Runs a raid on top of the battle driver and turns the squad's state into log lines. The
 * constructor registers the raid scene and fills World's list with survivor records, which can
 * still be changed through records() until Load. Each Step advances the battle and then compares
 * every squad member with what was seen of it after the previous step, noting sends, returns and
 * shots. Before a squad manager exists, the lookups give null and nothing is observed.
 */
#include "tests/support/RaidDriver.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "battle/raid/CtrPlayer_Raid.h"
#include "battle/raid/MgrPlayerRaid.h"
#include "battle/raid/RaidScene.h"
#include "game_state/records/PlayerInfo.h"
#include "game_state/world/World.h"
#include "platform/animation/Animator.h"
#include "platform/scene/Object.h"
#include "platform/scene/SceneManager.h"
#include "platform/time/Time.h"
#include "tables/character.h"

namespace campz::test {

RaidDriver::RaidDriver(std::vector<RaidSurvivor> survivors, std::uint32_t seed, BattleContext context)
    : RaidDriver(std::move(survivors), std::make_unique<platform::RandomSource>(seed), std::move(context)) {}

RaidDriver::RaidDriver(std::vector<RaidSurvivor> survivors, std::unique_ptr<platform::RandomSource> random,
                       BattleContext context)
    : battle_(std::move(context), std::move(random)) {
    RaidScene::Register(battle_.engine());
    SetUpSquad(survivors);
}

void RaidDriver::SetUpSquad(const std::vector<RaidSurvivor>& survivors) {
    World& world = battle_.world();
    world.listPlayer.clear();
    for (const RaidSurvivor& survivor : survivors) {
        // Records are numbered from the list's size before the push, so the first three get index
        // 0, 1, 2 and uniqueID 100, 101, 102.
        auto info = std::make_shared<PlayerInfo>();
        info->index = static_cast<int32_t>(world.listPlayer.size());
        info->uniqueID = 100 + info->index;
        info->playerID = survivor.playerID;
        info->playerGrade = survivor.grade;
        const characterRow* row = PlayerInfo::CharacterRow(survivor.playerID);
        // A weapon type of 0 or more wins; below 0 the character row's type is used, and 0 when
        // the playerID has no row.
        info->playerWeaponType =
            survivor.weaponType >= 0 ? survivor.weaponType : (row != nullptr ? row->_weapon_type : 0);
        info->magazine = survivor.magazine;
        info->reload = survivor.reload;
        info->attackRange = survivor.attackRange;
        info->penetrationRate = 0;
        world.listPlayer.push_back(std::move(info));
    }
}

std::vector<std::shared_ptr<PlayerInfo>>& RaidDriver::records() {
    return battle_.world().listPlayer;
}

void RaidDriver::Load() {
    platform::SceneManager::LoadScene(RaidScene::kRaidScene);
}

void RaidDriver::PressAdd(std::int64_t frame) {
    // The manager is looked up when the frame comes and not when the press is scripted, so presses
    // can be scripted before Load. With no manager by then, the press does nothing.
    battle_.At(frame, "raid add", [this] {
        if (MgrPlayerRaid* manager = squad()) {
            manager->ClickAddPlayer();
        }
    });
}

void RaidDriver::Step() {
    battle_.Step();
    Observe();
}

void RaidDriver::Run(int frames) {
    for (int i = 0; i < frames; ++i) {
        Step();
    }
}

bool RaidDriver::RunUntil(const std::function<bool()>& condition, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (condition()) {
            return true;
        }
        Step();
    }
    // One more check after the last step, so a condition met by that step counts. With maxFrames 0
    // this is the only check.
    return condition();
}

MgrPlayerRaid* RaidDriver::squad() {
    return platform::Object::FindFirstObjectByType<MgrPlayerRaid>();
}

CtrPlayer_Raid* RaidDriver::survivor(std::size_t k) {
    MgrPlayerRaid* manager = squad();
    return manager != nullptr && k < manager->listPlayer.size() ? manager->listPlayer[k].get() : nullptr;
}

void RaidDriver::Observe() {
    MgrPlayerRaid* manager = squad();
    if (manager == nullptr) {
        return;
    }
    // The list only grows, so the state kept for a slot survives a shorter squad list.
    seen_.resize(std::max(seen_.size(), manager->listPlayer.size()));
    // Scaled nanoseconds to seconds: 1,500,000,000 is logged as t=1.500.
    const double now = static_cast<double>(battle_.engine().time().scaledNs) * 1e-9;
    for (std::size_t k = 0; k < manager->listPlayer.size(); ++k) {
        const CtrPlayer_Raid* member = manager->listPlayer[k].get();
        if (member == nullptr) {
            continue;
        }
        Seen& seen = seen_[k];
        const bool active = member->gameObject().activeSelf();
        // A send is the step on which bMove turns true for an active member whose agent has a
        // destination other than its start position. Heading back to startPos is therefore not
        // logged as a send.
        if (member->bMove && !seen.moving && active && member->agent.alive() &&
            member->agent->destination()) {
            const platform::Vector2 to = *member->agent->destination();
            if (to != member->startPos) {
                battle_.Note(
                    fmt::format("raid send t={:.3f} survivor={} to=({:.1f},{:.1f})", now, k, to.x, to.y));
            }
        }
        // Updated whether or not a line was noted, so one move gives at most one send line.
        seen.moving = member->bMove;
        if (seen.active && !active) {
            battle_.Note(fmt::format("raid back t={:.3f} survivor={}", now, k));
        }
        seen.active = active;
        const platform::Animator* upper = member->animatorPlayer_Upper.get();
        if (upper == nullptr) {
            continue;
        }
        const auto& calls = upper->log();
        const std::size_t total = calls.dropped() + calls.size();
        // Resumes after the calls already handled and skips those the log has dropped. With 10
        // seen, 4 dropped and 8 held, i runs over 10 and 11 and reads entries 6 and 7.
        for (std::size_t i = std::max(seen.upperCalls, calls.dropped()); i < total; ++i) {
            const platform::AnimatorRecord& call = calls.entries()[i - calls.dropped()];
            // Setting "Attack" to 0 is recorded too, but is no shot.
            if (call.name == "Attack" && call.value != 0) {
                battle_.Note(fmt::format("raid shot t={:.3f} survivor={}", now, k));
            }
        }
        seen.upperCalls = total;
    }
}

}  // namespace campz::test
