#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class DispatchItemInfo;
class PlayerInfo;

// The arithmetic of the dispatch board: a mission's balance from its difficulty and place, the squad
// factor, the texts of a mission's time and infection chance, the order in which a squad is stored and
// the catch-up of the new-mission timer. All of it is single precision where the board's values are.
class DispatchRules {
public:
    // Missions the board holds at most, and the wait between two new ones.
    static constexpr int32_t kBoardSize = 5;
    static constexpr int64_t kWaitSeconds = 10800;
    static constexpr int32_t kWeaponTypes = 4;
    static constexpr int32_t kTiers = 5;

    // The balance before the place's add for difficulties 1-7; none for any other difficulty.
    static std::optional<float> DifficultyBalance(int32_t difficulty);
    // The mission's balance: its difficulty's value (the previous balance for a difficulty outside 1-7)
    // plus the difficult_add of its place row (none for a row the table lacks).
    static float Balance(const DispatchItemInfo& mission, float previous);
    // The difficult_add of the mission's place row; 0 for a row the table lacks.
    static float PlaceAdd(const DispatchItemInfo& mission);
    // A single-precision value cut toward zero, kept inside the 32-bit range (NaN gives 0).
    static int32_t Truncated(float value);
    // (1 - 0.005 x the squad's tier sum) x balance; no floor.
    static float SquadFactor(int64_t tierSum, float balance);
    // The chance for one squad member, factor x rate x 0.01 with two decimals and "%".
    static std::string ChanceText(float factor, int32_t rateInfection);
    // factor x minutes cut to whole minutes, and its text "HH:MM:00" (hours at least two digits).
    static int32_t ScaledMinutes(float factor, int32_t minutes);
    static int32_t ScaledChance(float factor, int32_t rateInfection);
    static std::string TimeText(float factor, int32_t minutes);
    // A countdown's text "HH:MM:SS"; a negative time shows as "00:00:00".
    static std::string CountdownText(int64_t secondsLeft);
    // The squad's unique ids as stored: tier 5 first down to tier 1, each tier by grade, lowest first.
    // A tier outside 1-5 goes with the nearest one.
    static std::vector<int32_t> SquadOrder(const std::vector<const PlayerInfo*>& squad);
    // The number of a weapon type's needed survivors in a mission (type 0-3; another type is type 3's).
    static int32_t NeedOf(const DispatchItemInfo& mission, int32_t weaponType);

    // The catch-up of an ended wait with `missions` on the board, `secondsPast` (rounded) since its end.
    struct CatchUp {
        // Missions to create now.
        int32_t create = 0;
        // The timer is set to "empty" (the board is full).
        bool empty = false;
        // Otherwise the new end lies this many seconds before now (the rest of an unfinished period).
        int64_t secondsBeforeNow = 0;
    };
    static CatchUp CatchUpOf(int32_t missions, int64_t secondsPast);
};
