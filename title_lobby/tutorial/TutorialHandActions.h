#pragma once

#include "title_lobby/tutorial/TutotialHand_Type.h"

// What a tap on the pointing hand performs, one row per type: the sound, the element pressed (in the
// lobby, on the world map, in the camp panels or in the battle) and whether the lobby link's blocking then
// ends with the step cleared. A screen that is not there skips its press; the rest of the row still runs.
class TutorialHandActions {
public:
    // Unknown types do nothing.
    static void Perform(TutotialHand_Type type);
};
