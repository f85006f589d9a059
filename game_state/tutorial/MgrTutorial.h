#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "framework/base/Singleton.h"
#include "game_state/save/LegacyText.h"

// The tutorial's state and its step machine: the steps done, the lobby buttons unlocked and the switches
// that show them, and the upgrade part's progress. It lives with the game state because the save carries
// it; it reaches the lobby only through the lobby's tutorial link, which places the pointing hand and
// calls back when a step is done. Game-wide singleton.
class MgrTutorial : public OrvaneLib::Singleton<MgrTutorial> {
public:
    static constexpr std::string_view kTypeName = "MgrTutorial";
    // The index of a finished tutorial.
    static constexpr int32_t kTutorialOver = 36;

    // --- The step machine ---
    // The lobby's tutorial link places each hand; without it (another scene, or none) the index still
    // moves, nothing is shown, and the next lobby entry shows what the index asks for.

    // Lobby entry: nothing before the state is loaded; then resumes (StartStep) and redraws the lobby
    // link's buttons.
    void SetData();
    // Resumes at the first step of the current block. While the survivor button is unlocked and the
    // upgrade part's promotion is not made, that is the upgrade part again, from its start.
    void StartStep();
    // The current step is done: logs "tutorial_step", moves on and saves. From 36 on the index stays.
    void ClearStep();
    // The step entries: each sets the index to its number less one and shows that step. The first also
    // locks every button but arcade again and saves.
    void Step_01();
    void Step_02();
    void Step_03();
    void Step_04();
    void Step_05();
    void Step_06();
    void Step_07();
    void Step_08();
    void Step_09();
    void Step_10();
    void Step_11();
    void Step_12();
    void Step_13();
    void Step_14();
    void Step_15();
    void Step_16();
    void Step_17();
    void Step_18();
    void Step_19();
    void Step_20();
    void Step_21();
    void Step_22();
    void Step_23();
    void Step_24();
    void Step_25();
    void Step_26();
    void Step_27();
    void Step_28();
    void Step_29();
    void Step_30();
    void Step_31();
    void Step_32();
    void Step_33();
    void Step_34();
    void Step_35();
    void Step_36();
    // The survivor-upgrade part. The first starts it (or goes on to the second once the level-up was made),
    // ClearStepUpgrade moves on from the part's current step; each step entered is saved. Nothing moves past
    // the fifth.
    void Step_Upgrade_01();
    void Step_Upgrade_02();
    void Step_Upgrade_03();
    void Step_Upgrade_04();
    void Step_Upgrade_05();
    void ClearStepUpgrade();
    // The step's analytics name; "step_" and the number outside 0-35.
    static std::string GetStepName(int32_t step);
    // Every step is done.
    bool IsTutorialOver() const;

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
    // Only arcade unlocked and shown.
    void LockButtonsButArcade();
    // Sets the index and shows the step's toast and placement.
    void EnterStep(int32_t index);
    // Sets the upgrade part's index, saves and shows its placement.
    void EnterUpgradeStep(int32_t index);
    // What a lobby entry shows again at the index.
    void Resume(int32_t index);
    void LogStep(int32_t step);
};
