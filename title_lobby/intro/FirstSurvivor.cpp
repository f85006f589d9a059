/*
 * Maps a gun index to a fixed survivor and carries out the one-time pick, whose flag belongs to
 * the calling panel.
 */
#include "title_lobby/intro/FirstSurvivor.h"

#include <array>

#include "battle/result/PanelFindPlayer.h"
#include "game_state/world/World.h"
#include "platform/scene/GameObject.h"

namespace {

// By gun index: the tier-1 survivors whose weapon types are 0 to 3 (weapons 104, 1101, 2101, 3102).
constexpr std::array<int32_t, 4> kSurvivorByGun = {36, 2, 0, 11};
constexpr int32_t kOtherGunSurvivor = 0;

}  // namespace

// Index 3 gives 11, while -1 or 4 gives 0; gun 2 gives 0 as well, so a 0 does not tell a bad
// index.
int32_t FirstSurvivor::SurvivorId(int32_t gunIndex) {
    if (gunIndex < 0 || static_cast<std::size_t>(gunIndex) >= kSurvivorByGun.size()) {
        return kOtherGunSurvivor;
    }
    return kSurvivorByGun[static_cast<std::size_t>(gunIndex)];
}

int32_t FirstSurvivor::Pick(int32_t gunIndex, bool& picked, PanelFindPlayer* panel) {
    if (picked) {
        return -1;
    }
    picked = true;
    const int32_t id = SurvivorId(gunIndex);
    World& world = *World::Instance();
    // Set before AddNewPlayer, so that the save made there includes it.
    world.indexFavoriteWeapon = gunIndex;
    if (panel != nullptr) {
        panel->gameObject().SetActive(true);
        panel->SetPlayData(id, kGrade, kTier);
    }
    // Tier comes before grade here, the reverse of SetPlayData above.
    world.AddNewPlayer(id, kTier, kGrade);
    return id;
}
