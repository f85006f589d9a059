#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "framework/base/Singleton.h"
#include "game_state/save/LegacyText.h"

// The tutorial's state: the steps done, the lobby buttons unlocked and the switches that show them, and
// the upgrade part's progress. It lives with the game state because the save carries it; the tutorial's
// step machine works on these fields. Game-wide singleton.
class MgrTutorial : public OrvaneLib::Singleton<MgrTutorial> {
public:
    static constexpr std::string_view kTypeName = "MgrTutorial";

    // The tutorial section of the save: nothing before bStart. The save writes the ten saved fields; the
    // load marks the state loaded and applies the saved section (the shown buttons derived from it), or,
    // when the save has none, starts a new game's tutorial (only arcade unlocked and shown) and saves it.
    void SaveData_Tutorial();
    void LoadData_Tutorial();

    // The older text "jsonString_Tutorial", read once by the migration: nothing before bStart; otherwise
    // the state is marked loaded and each of the ten saved fields present is taken (the others keep their
    // values), and the shown buttons follow from it, arcade always; "empty" gives a new game's tutorial,
    // not saved. False, changing nothing, when the text does not read or a value is not a whole number.
    // Prepare gives what applying the checked text does.
    bool LoadData_Tutorial_Legacy();
    std::optional<LegacyApply> PrepareData_Tutorial_Legacy();

    // --- Fields, in their declared order ---
    // Start-up gate, set by World's first frame: without it nothing is saved or loaded.
    bool bStart = false;
    // The last step's index.
    int32_t indexTutorialEnd = 35;
    // Steps done, 0 to 36.
    int32_t indexTutorial = 0;
    // 1 once that lobby button is unlocked.
    int32_t stateButton_Survivor = 0;
    int32_t stateButton_Store = 0;
    int32_t stateButton_Arcade = 0;
    int32_t stateButton_BookList = 0;
    int32_t stateButton_Dispatch = 0;
    // 1 once the first week's retry phase of the battle is over.
    int32_t stateReborn = 0;
    // Steps done of the survivor-upgrade part, 0 to 4 (5: the part is complete).
    int32_t indexTutorial_Upgrade = 0;
    // 1 once the upgrade part's promotion, and its level-up, were made.
    int32_t stateUpgrade = 0;
    int32_t stateLevelUp = 0;
    // The lobby buttons shown.
    bool bEnableButton_Survivor = true;
    bool bEnableButton_Store = true;
    bool bEnableButton_Arcade = true;
    bool bEnableButton_BookList = true;
    bool bEnableButton_Dispatch = true;
    // The state was loaded in this run.
    bool bLoadData = false;

    // The shown buttons from the unlock states, as every load derives them: arcade always.
    void ShowUnlockedButtons();

private:
    // A new game's tutorial: only arcade unlocked and shown.
    void SetNewGameState();
};
