#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "tests/support/BattleDriver.h"

class CtrPlayer_Raid;
class MgrPlayerRaid;
class PlayerInfo;

namespace campz::test {

// One owned survivor of a raid: its character row, its weapon type (below 0: the row's own) and the
// record's stats that set the raid's pace.
struct RaidSurvivor {
    int32_t playerID = 0;
    int32_t weaponType = -1;
    int32_t grade = 0;
    int32_t magazine = 2;
    float reload = 0.5f;
    float attackRange = 20.f;
};

// The raid scene run headless on the battle driver: the owned survivors as World's list, the raid scene
// beside the battle scenes, presses of the add control by frame, and a log of the squad in frame order on
// the battle driver's log: each send ("raid send t=… survivor=k to=(x,y)"), each shot ("raid shot t=…
// survivor=k"), each arrival back ("raid back t=… survivor=k").
class RaidDriver {
public:
    RaidDriver(std::vector<RaidSurvivor> survivors, std::uint32_t seed, BattleContext context = {});
    RaidDriver(std::vector<RaidSurvivor> survivors, std::unique_ptr<platform::RandomSource> random,
               BattleContext context = {});

    // The records of World's list, to change before the load.
    std::vector<std::shared_ptr<PlayerInfo>>& records();
    void Load();
    void PressAdd(std::int64_t frame);

    void Step();
    void Run(int frames);
    bool RunUntil(const std::function<bool()>& condition, int maxFrames = 5'000);

    BattleDriver& battle() { return battle_; }
    MgrPlayerRaid* squad();
    CtrPlayer_Raid* survivor(std::size_t k);
    std::vector<std::string> Lines(const std::string& text) const { return battle_.Lines(text); }

private:
    void SetUpSquad(const std::vector<RaidSurvivor>& survivors);
    void Observe();

    BattleDriver battle_;
    struct Seen {
        bool moving = false;
        bool active = true;
        std::size_t upperCalls = 0;
    };
    std::vector<Seen> seen_;
};

}  // namespace campz::test
