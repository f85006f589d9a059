/*
 * Loads a raid survivor and walks it through its turn. InitData must come first, as it gives the
 * weapon its player record and both of them their stats. PlayerMoveToPos then walks to the firing
 * position and starts the weapon's automatic fire, whose end calls PlayerMoveToFinishPos. Both
 * walks go through WalkTo, which differs only in what it runs on arrival.
 */
#include "battle/raid/CtrPlayer_Raid.h"

#include <optional>
#include <string>
#include <utility>

#include "battle/player/SurvivorStats.h"
#include "battle/raid/CtrPlayerAttack_Raid.h"
#include "game_state/records/PlayerInfo.h"
#include "game_state/world/World.h"
#include "platform/Log.h"

namespace {

constexpr float kSpeedScale = 1.5f;
constexpr float kSamePlace = 1e-5f;

}  // namespace

void CtrPlayer_Raid::Awake() {
    TakeParts();
    ctrPlayerAttack = gameObject().GetComponent<CtrPlayerAttack_Raid>();
    agent = gameObject().GetComponent<platform::NavAgent2D>();
}

CtrPlayerAttack* CtrPlayer_Raid::Weapon() const {
    return ctrPlayerAttack.get();
}

void CtrPlayer_Raid::InitData(int32_t indexPlayer) {
    CtrPlayerAttack_Raid* weapon = ctrPlayerAttack.get();
    // The record is looked up on the first call only; later calls reset the state and ignore
    // indexPlayer. An index outside the list leaves the weapon's record as it was.
    if (!bInit) {
        const auto& records = World::Instance()->listPlayer;
        if (weapon != nullptr && indexPlayer >= 0 && static_cast<std::size_t>(indexPlayer) < records.size()) {
            weapon->playerInfo = records[static_cast<std::size_t>(indexPlayer)];
        }
        if (weapon != nullptr && weapon->playerInfo != nullptr) {
            GetDataFromDB(weapon->playerInfo->playerID);
        }
        bInit = true;
    }
    bMove = bRoll = bDie = false;
    totalHealth = health = data.originHealth;
    // A moveSpeed of 2 gives 3 here. The navigation agent doesn't use this value: its speed is set
    // from fAnimationMoveSpeed.
    fOriginSpeed = fSpeed = data.moveSpeed * kSpeedScale;
    if (weapon != nullptr) {
        // The weapon copies this survivor's data, so it is set up only after that data has been
        // loaded.
        weapon->InitData();
    }
    StopAllCoroutines();
}

void CtrPlayer_Raid::GetDataFromDB(int32_t id) {
    CtrPlayerAttack_Raid* weapon = ctrPlayerAttack.get();
    // The stats are loaded from the record held by the weapon, so that must be assigned before
    // this call. Without a record or a successful load, the error is logged and the current stats
    // stay.
    const PlayerInfo* info = weapon != nullptr ? weapon->playerInfo.get() : nullptr;
    std::optional<SurvivorStats::Loaded> loaded =
        info != nullptr ? SurvivorStats::Load(*info, id) : std::nullopt;
    if (!loaded) {
        platform::Log::Error("[CtrPlayer_Raid] no survivor " + std::to_string(id) + " to send");
        return;
    }
    TakeStats(*loaded);
    if (platform::NavAgent2D* walker = agent.get()) {
        walker->speed = fAnimationMoveSpeed;
    }
}

// ---- walking --------------------------------------------------------------------------------------------

void CtrPlayer_Raid::WalkTo(platform::Vector2 target, std::function<void(CtrPlayer_Raid&)> arrived) {
    // An offset of (3, 4) becomes the direction (0.6, 0.8). Within 1e-5 of the target the zero
    // vector is used instead, as so short an offset has no dependable direction.
    const platform::Vector2 offset = target - myTransform->position().xy();
    const platform::Vector2 direction =
        offset.magnitude() <= kSamePlace ? platform::Vector2() : offset.normalized();
    PlayerMove(direction);
    platform::NavAgent2D* walker = agent.get();
    // Without an agent only the direction has been passed on: nothing walks and arrived is not
    // called.
    if (walker == nullptr) {
        return;
    }
    // The callback outlives this call, so it owns arrived and holds the survivor by Ref, doing
    // nothing if the survivor is gone by then.
    walker->SetDestination(target,
                           [self = platform::Ref<CtrPlayer_Raid>(*this), arrived = std::move(arrived)] {
                               if (CtrPlayer_Raid* live = self.get()) {
                                   arrived(*live);
                               }
                           });
}

void CtrPlayer_Raid::PlayerMoveToPos(platform::Vector2 target) {
    WalkTo(target, [](CtrPlayer_Raid& survivor) {
        // The walk is ended before the firing starts, so the survivor is no longer in its moving
        // state when the first shot begins.
        survivor.PlayerMoveEnd();
        if (CtrPlayerAttack_Raid* weapon = survivor.ctrPlayerAttack.get()) {
            weapon->AutoFire();
        }
    });
}

void CtrPlayer_Raid::PlayerMoveToFinishPos() {
    // Arrival at startPos ends the survivor's turn by deactivating its object.
    WalkTo(startPos, [](CtrPlayer_Raid& survivor) { survivor.gameObject().SetActive(false); });
}
