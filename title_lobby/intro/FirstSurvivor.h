#pragma once

#include <cstdint>

namespace platform {
class GameObject;
}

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
    // panel with its card filled (ShowCard) and adds the survivor to the group, which saves the world.
    // The survivor id, or none (-1) when the panel had picked already.
    static int32_t Pick(int32_t gunIndex, bool& picked, platform::GameObject* panel,
                        platform::GameObject* card);

    // Shows the panel and fills the card (a copy of the survivor card template, when there is one) with
    // that survivor: nothing is drawn at random. The battle's survivor-found panel does the same through
    // its SetPlayData(id, grade, tier) once it sits on this panel.
    static void ShowCard(platform::GameObject* panel, platform::GameObject* card, int32_t id, int32_t grade,
                         int32_t tier);
};
