/*
 * Checks and applies survivor actions on the world's listPlayer, addressed by list position. Both
 * refusals look the survivor up through At and return a toast term, or nothing when the action may
 * go ahead. MakeLeader and Cure test first and save last, so a false return leaves the world
 * untouched.
 */
#include "camp/rules/SurvivorActions.h"

#include "game_state/records/PlayerInfo.h"
#include "game_state/world/World.h"

namespace camp {

PlayerInfo* SurvivorActions::At(World& world, int32_t index) {
    const auto& list = world.listPlayer;
    return index >= 0 && static_cast<std::size_t>(index) < list.size()
               ? list[static_cast<std::size_t>(index)].get()
               : nullptr;
}

PlayerInfo* SurvivorActions::Owned(World& world, const std::shared_ptr<PlayerInfo>& info) {
    if (!info) {
        return nullptr;
    }
    // A record whose index now leads to a different record, or outside the list, is no longer
    // owned, so pointers are compared rather than contents.
    PlayerInfo* owned = At(world, info->index);
    return owned == info.get() ? owned : nullptr;
}

std::optional<std::string_view> SurvivorActions::LeaderRefusal(World& world, int32_t index) {
    const PlayerInfo* survivor = At(world, index);
    if (survivor == nullptr || survivor->stateDispatch != 0) {
        return kAwayLeaderTerm;
    }
    return std::nullopt;
}

std::optional<std::string_view> SurvivorActions::ExileRefusal(World& world, int32_t index) {
    // Tested first, so a lone survivor who is also on a mission gets the last-survivor term.
    if (world.listPlayer.size() <= 1) {
        return kLastExileTerm;
    }
    const PlayerInfo* survivor = At(world, index);
    if (survivor == nullptr || survivor->stateDispatch == 1) {
        return kAwayExileTerm;
    }
    return std::nullopt;
}

bool SurvivorActions::MakeLeader(World& world, int32_t index) {
    if (LeaderRefusal(world, index)) {
        return false;
    }
    world.SetPlayerInfo(index);
    world.SaveData();
    return true;
}

bool SurvivorActions::Cure(World& world, int32_t index, bool bySerum) {
    PlayerInfo* survivor = At(world, index);
    if (survivor == nullptr || survivor->stateSerum != 1 || (bySerum && world.CountSerum() < 1)) {
        return false;
    }
    if (bySerum) {
        world.CountSerum(world.CountSerum() - 1);
        world.groupInfo.AddCountUseSerum();
    }
    survivor->stateSerum = 0;
    world.SaveData();
    return true;
}

}  // namespace camp
