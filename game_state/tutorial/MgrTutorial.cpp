#include "game_state/tutorial/MgrTutorial.h"

#include "game_state/save/DataConverter.h"
#include "game_state/save/DataLoader.h"
#include "game_state/save/UserGameDataStore.h"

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
    indexTutorial = 0;
    stateButton_Survivor = 0;
    stateButton_Store = 0;
    stateButton_Arcade = 1;
    stateButton_BookList = 0;
    stateButton_Dispatch = 0;
    stateReborn = 0;
    indexTutorial_Upgrade = 0;
    stateUpgrade = 0;
    stateLevelUp = 0;
    bEnableButton_Survivor = false;
    bEnableButton_Store = false;
    bEnableButton_Arcade = true;
    bEnableButton_BookList = false;
    bEnableButton_Dispatch = false;
    SaveData_Tutorial();
}
