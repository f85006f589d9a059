/*
 * Moves the tutorial's progress between memory and the save. A load takes either the current
 * section or the older text, and both ways mark the state loaded, which SetData in the step
 * machine waits for. The saved unlock numbers and the shown-button switches are separate fields,
 * so whoever changes the first must bring the second into line. The bStart gate comes before every
 * read and write here.
 */
#include "game_state/tutorial/MgrTutorial.h"

#include <utility>
#include <vector>

#include "game_state/save/DataConverter.h"
#include "game_state/save/DataLoader.h"
#include "game_state/save/UserGameDataStore.h"

namespace {

// The ten saved fields under their keys.
const std::vector<std::pair<std::string_view, int32_t MgrTutorial::*>>& SavedFields() {
    static const std::vector<std::pair<std::string_view, int32_t MgrTutorial::*>> fields = {
        {"indexTutorial", &MgrTutorial::indexTutorial},
        {"stateButton_Survivor", &MgrTutorial::stateButton_Survivor},
        {"stateButton_Store", &MgrTutorial::stateButton_Store},
        {"stateButton_Arcade", &MgrTutorial::stateButton_Arcade},
        {"stateButton_BookList", &MgrTutorial::stateButton_BookList},
        {"stateButton_Dispatch", &MgrTutorial::stateButton_Dispatch},
        {"stateReborn", &MgrTutorial::stateReborn},
        {"indexTutorial_Upgrade", &MgrTutorial::indexTutorial_Upgrade},
        {"stateUpgrade", &MgrTutorial::stateUpgrade},
        {"stateLevelUp", &MgrTutorial::stateLevelUp},
    };
    return fields;
}

}  // namespace

void MgrTutorial::SaveData_Tutorial() {
    if (!bStart) {
        return;
    }
    UserGameDataStore::SaveSection("tutorialData", &GameData::UserGameData::tutorialData,
                                   DataConverter::ConvertTutorialData());
}

void MgrTutorial::LoadData_Tutorial() {
    if (!bStart) {
        return;
    }
    bLoadData = true;
    std::optional<GameData::TutorialData> saved =
        UserGameDataStore::StoredSection(&GameData::UserGameData::tutorialData);
    if (saved) {
        DataLoader::ApplyTutorialData(saved);
        return;
    }
    // A player without a section gets the starting values, saved at once so that the next load
    // finds a section.
    SetNewGameState();
    SaveData_Tutorial();
}

bool MgrTutorial::LoadData_Tutorial_Legacy() {
    return RunLegacy(PrepareData_Tutorial_Legacy());
}

// An empty optional means failure; having nothing to do is still a valid LegacyApply.
std::optional<LegacyApply> MgrTutorial::PrepareData_Tutorial_Legacy() {
    if (!bStart) {
        return NoLegacyChange();
    }
    LegacyText text = LegacyText::Load("jsonString_Tutorial");
    if (text.empty()) {
        return LegacyApply([this] {
            bLoadData = true;
            SetNewGameState();
        });
    }
    // Values are collected first and assigned only in the returned action, so a bad value late in
    // the text cannot leave the state half changed.
    std::vector<std::pair<int32_t MgrTutorial::*, int32_t>> values;
    for (const auto& [key, field] : SavedFields()) {
        if (const std::optional<int32_t> value = text.Int(key)) {
            values.emplace_back(field, *value);
        }
    }
    // Checked after the loop because a field that yields no value is merely skipped there.
    if (text.failed()) {
        return std::nullopt;
    }
    return LegacyApply([this, values = std::move(values)] {
        bLoadData = true;
        for (const auto& [field, value] : values) {
            this->*field = value;
        }
        ShowUnlockedButtons();
    });
}

void MgrTutorial::SetNewGameState() {
    indexTutorial = 0;
    stateReborn = 0;
    indexTutorial_Upgrade = 0;
    stateUpgrade = 0;
    stateLevelUp = 0;
    LockButtonsButArcade();
}

// Sets the numbers and the switches together, so no call to ShowUnlockedButtons is needed
// afterwards.
void MgrTutorial::LockButtonsButArcade() {
    stateButton_Survivor = 0;
    stateButton_Store = 0;
    stateButton_Arcade = 1;
    stateButton_BookList = 0;
    stateButton_Dispatch = 0;
    bEnableButton_Survivor = false;
    bEnableButton_Store = false;
    bEnableButton_Arcade = true;
    bEnableButton_BookList = false;
    bEnableButton_Dispatch = false;
}

void MgrTutorial::ShowUnlockedButtons() {
    // Any number but 0 shows the button.
    bEnableButton_Survivor = stateButton_Survivor != 0;
    bEnableButton_Store = stateButton_Store != 0;
    // The arcade button is on after any load, whatever was saved.
    bEnableButton_Arcade = true;
    bEnableButton_BookList = stateButton_BookList != 0;
    bEnableButton_Dispatch = stateButton_Dispatch != 0;
}
