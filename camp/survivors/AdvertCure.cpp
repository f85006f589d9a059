/*
 * Plays a rewarded advert and, once it is earned, cures the survivor through SurvivorActions
 * without using serum. Run holds only a weak reference across the wait, then reads the position
 * again from the record, because the index passed in may be stale by then.
 */
#include "camp/survivors/AdvertCure.h"

#include <memory>

#include "camp/rules/SurvivorActions.h"
#include "game_state/ads/AdvertReward.h"
#include "game_state/records/PlayerInfo.h"
#include "game_state/sound/SoundManager.h"
#include "game_state/world/World.h"

namespace camp {

platform::Task<std::optional<int32_t>> AdvertCure::Run(int32_t index,
                                                       platform::CancellationToken screenGone) {
    World& world = *World::Instance();
    const std::weak_ptr<PlayerInfo> patient = SurvivorActions::At(world, index) != nullptr
                                                  ? world.listPlayer[static_cast<std::size_t>(index)]
                                                  : std::shared_ptr<PlayerInfo>{};
    const platform::Task<bool> showing = AdvertReward::Show();
    const bool earned = co_await showing;
    // The lock gives null when nothing else owns the record any more, or when the index matched no
    // survivor at the start.
    const std::shared_ptr<PlayerInfo> survivor = patient.lock();
    if (screenGone.IsCancellationRequested() || !earned || !survivor) {
        co_return std::nullopt;
    }
    SoundManager::Instance()->PlayEffect("survivor_sfx_cure");
    if (!SurvivorActions::Cure(world, survivor->index, false)) {
        co_return std::nullopt;
    }
    co_return survivor->index;
}

}  // namespace camp
