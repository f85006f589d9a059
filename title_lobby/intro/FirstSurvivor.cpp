#include "title_lobby/intro/FirstSurvivor.h"

#include <array>

#include "game_state/records/PlayerInfo.h"
#include "game_state/screens/ICtrPlayerCard.h"
#include "game_state/world/World.h"
#include "platform/scene/GameObject.h"

namespace {

// By gun index: the tier-1 survivors whose weapon types are 0 to 3 (weapons 104, 1101, 2101, 3102).
constexpr std::array<int32_t, 4> kSurvivorByGun = {36, 2, 0, 11};
constexpr int32_t kOtherGunSurvivor = 0;

}  // namespace

int32_t FirstSurvivor::SurvivorId(int32_t gunIndex) {
    if (gunIndex < 0 || static_cast<std::size_t>(gunIndex) >= kSurvivorByGun.size()) {
        return kOtherGunSurvivor;
    }
    return kSurvivorByGun[static_cast<std::size_t>(gunIndex)];
}

int32_t FirstSurvivor::Pick(int32_t gunIndex, bool& picked, platform::GameObject* panel,
                            platform::GameObject* card) {
    if (picked) {
        return -1;
    }
    picked = true;
    const int32_t id = SurvivorId(gunIndex);
    World& world = *World::Instance();
    world.indexFavoriteWeapon = gunIndex;
    ShowCard(panel, card, id, kGrade, kTier);
    world.AddNewPlayer(id, kTier, kGrade);
    return id;
}

void FirstSurvivor::ShowCard(platform::GameObject* panel, platform::GameObject* card, int32_t id,
                             int32_t grade, int32_t tier) {
    if (panel != nullptr) {
        panel->SetActive(true);
    }
    ICtrPlayerCard* shown = card != nullptr ? ICtrPlayerCard::Of(*card) : nullptr;
    if (shown == nullptr) {
        return;
    }
    PlayerInfo info;
    info.playerID = id;
    info.playerGrade = grade;
    info.playerTier = tier;
    shown->SetPlayerData(info);
}
