#pragma once

#include <cstdint>

class PanelFindPlayer;

// The new game's first pick, shared by both weapon panels: the gun decides the first survivor, one
// fixed tier-1 survivor per weapon type. A panel picks once: the flag it hands in is set by the first
// pick, and a later pick changes nothing.
class FirstSurvivor {
public:
    static constexpr int32_t kTier = 1;
    static constexpr int32_t kGrade = 0;

    // The survivor id for the gun index; 0 for an index that is no gun.
    static int32_t SurvivorId(int32_t gunIndex);

    // Unless `picked` is set: sets it, remembers the gun as the favourite weapon, shows the survivor card
    // panel filled with that survivor (grade 0, tier 1) and adds the survivor to the group, which saves the
    // world. The survivor id, or none (-1) when the panel had picked already.
    static int32_t Pick(int32_t gunIndex, bool& picked, PanelFindPlayer* panel);
};
