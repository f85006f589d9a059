/*
 * Starts a sortie in two steps: Begin checks and pays, and Run goes on to LoadBattle only when
 * Begin returns Started. The refusals all come before the first write to World, so new checks
 * belong above the fuel payment.
 */
#include "world_map/rules/StartSortie.h"

#include <string>

#include "game_state/loading/GameManager.h"
#include "game_state/records/PlayerInfo.h"
#include "game_state/world/World.h"
#include "world_map/rules/SortieRules.h"

StartSortie::Outcome StartSortie::Run(int32_t bestWeaponType, int32_t wasteFuel) {
    const Outcome outcome = Begin(bestWeaponType, wasteFuel);
    if (outcome == Outcome::Started) {
        LoadBattle();
    }
    return outcome;
}

void StartSortie::LoadBattle() {
    World::Instance()->LoadScene(std::string(kBattleScene), true);
}

StartSortie::Outcome StartSortie::Begin(int32_t bestWeaponType, int32_t wasteFuel) {
    const GameManager* manager = GameManager::Instance();
    if (manager != nullptr && manager->bLoading) {
        return Outcome::Loading;
    }
    World& world = *World::Instance();
    // Fuel equal to the cost is enough: 5 in stock with a cost of 5 passes and leaves 0.
    if (world.CountFuel() < wasteFuel) {
        return Outcome::NoFuel;
    }
    if (!SortieRules::CurrentSurvivorCanGo(world)) {
        return Outcome::NoSurvivor;
    }
    world.CountFuel(world.CountFuel() - wasteFuel);
    world.SaveData();
    // This dereference relies on CurrentSurvivorCanGo having already refused a null current
    // survivor.
    const PlayerInfo& survivor = *world.currentPlayerInfo;
    world.bBestWeapon = survivor.playerWeaponType == bestWeaponType;
    if (SortieRules::AnySlotSet(survivor)) {
        world.groupInfo.totalCount_UseBattleItem += 1;
    }
    world.bFromSearch = true;
    return Outcome::Started;
}
