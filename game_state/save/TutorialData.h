#pragma once

#include <cstdint>

#include "platform/text/Json.h"

namespace GameData {

// The tutorial section ("tutorialData"): MgrTutorial's saved values. The lobby-button switches are not
// kept; a load derives them.
struct TutorialData {
    int32_t indexTutorial = 0;
    int32_t stateButton_Survivor = 0;
    int32_t stateButton_Store = 0;
    int32_t stateButton_Arcade = 0;
    int32_t stateButton_BookList = 0;
    int32_t stateButton_Dispatch = 0;
    int32_t stateReborn = 0;
    int32_t indexTutorial_Upgrade = 0;
    int32_t stateUpgrade = 0;
    int32_t stateLevelUp = 0;
};
CAMPZ_JSON_RECORD(TutorialData, indexTutorial, stateButton_Survivor, stateButton_Store, stateButton_Arcade,
                  stateButton_BookList, stateButton_Dispatch, stateReborn, indexTutorial_Upgrade,
                  stateUpgrade, stateLevelUp)

}  // namespace GameData
