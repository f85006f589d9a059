/*
 * Checks in each update for the back key or a finished raid and then has World load the lobby,
 * with bLeaving_ keeping the load from being asked for twice.
 */
#include "battle/raid/RaidExit.h"

#include <algorithm>

#include "battle/raid/CtrPlayer_Raid.h"
#include "battle/raid/MgrPlayerRaid.h"
#include "game_state/world/World.h"
#include "platform/input/Input.h"

bool RaidExit::SquadHome() const {
    const MgrPlayerRaid* manager = squad.get();
    // Before the first send nobody is out, and none_of over an empty range is true, so a raid that
    // has not begun is ruled out here.
    if (manager == nullptr || manager->indexPlayer < 1 || manager->CanSend()) {
        return false;
    }
    // Survivors never sent do not count: with eight survivors and six points, the two still
    // waiting at the rear do not keep the raid open.
    const std::size_t sent =
        std::min(static_cast<std::size_t>(manager->indexPlayer), manager->listPlayer.size());
    return std::none_of(manager->listPlayer.begin(),
                        manager->listPlayer.begin() + static_cast<std::ptrdiff_t>(sent),
                        [](const platform::Ref<CtrPlayer_Raid>& survivor) {
                            return survivor.alive() && survivor->gameObject().activeSelf();
                        });
}

void RaidExit::Leave() {
    if (bLeaving_) {
        return;
    }
    bLeaving_ = true;
    World::Instance()->LoadScene(kLobbyScene, true);
}

void RaidExit::Update() {
    if (!bLeaving_ && (platform::Input::GetKey(platform::KeyCode::Escape) || SquadHome())) {
        Leave();
    }
}
