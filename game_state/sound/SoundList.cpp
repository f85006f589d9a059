/*
 * Builds the name of a random battle track from the shared prefix.
 */
#include "game_state/sound/SoundList.h"

#include "platform/Engine.h"

std::string SoundList::PlayerBgmPlay() {
    // The upper bound is exclusive; drawing 4 gives "bgm_play_common_default4".
    const int32_t track = platform::Engine::Current().random().RangeInt(1, 10);
    return std::string(kBattleBgmPrefix) + std::to_string(track);
}
