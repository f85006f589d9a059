#pragma once

#include <cstdint>
#include <string>

#include "platform/scene/Behaviour.h"
#include "platform/scene/Routine.h"

// The mine drop of the charging bears: flies dropped around the owner, one every 0.1 s. It has no area.
class AttackData_Mine : public platform::Behaviour {
public:
    static constexpr int32_t kFirstFly = 1991;

    void StartDropMine();
    // Does nothing: the mine has no area to switch off.
    void AreaOff() {}
    // The fly a bear of that id drops; the first fly for any other owner.
    static int32_t FlyIdOf(int32_t ownerId);

    std::string strMineName = "Enermy 00_99 Fly";
    int32_t minCount = 3;
    // Exclusive.
    int32_t maxCount = 6;
    float fRange = 3.f;
    // Out of 1000: the chance that a mine attack drops at all.
    int32_t rateSpawn = 1000;

private:
    platform::Routine ProcessDrop();
};
