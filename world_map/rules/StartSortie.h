#pragma once

#include <cstdint>
#include <string_view>

// The start of a search or stage sortie from its preparation, on World and the game manager: checks,
// then pays the fuel, saves, writes the battle context and asks for the battle scene with the loading
// screen. A refused start changes nothing at all.
class StartSortie {
public:
    static constexpr std::string_view kBattleScene = "Play Search";

    enum class Outcome {
        Started,
        // A scene load runs: a start now would pay for a load that the game manager drops.
        Loading,
        NoFuel,
        // No survivor is able to go, or the current one is infected or away on dispatch.
        NoSurvivor,
    };

    // The checks in this order: the running load, the fuel, the survivor. Started: fuel less the cost
    // (through its setter), World saved, bBestWeapon by the current survivor's weapon type, one more
    // sortie with battle items when any slot is set, bFromSearch, the scene asked for.
    static Outcome Run(int32_t bestWeaponType, int32_t wasteFuel);
    // The same checks and payment without asking for the scene, for a start that shows something first
    // (the region map's fade to black) and then calls LoadBattle.
    static Outcome Begin(int32_t bestWeaponType, int32_t wasteFuel);
    // The battle scene with the loading screen.
    static void LoadBattle();
};
