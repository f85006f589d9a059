/*
 * Moves a stage battle on by one wave when the player enters the trigger: from 0 to the second
 * wave, from 1 to the final one. At any other wave number the contact does nothing.
 */
#include "battle/map/CheckBox_NextWave.h"

#include "battle/enemy/MgrEnermy.h"
#include "game_state/data/MgrData.h"
#include "game_state/world/World.h"
#include "platform/physics2d/Collider2D.h"
#include "platform/scene/GameObject.h"

void CheckBox_NextWave::OnTriggerEnter2D(platform::Collider2D& other) {
    if (!other.gameObject().CompareTag("Player") ||
        World::Instance()->battleType != BattleMode_Type::StageMode) {
        return;
    }
    MgrData& data = *MgrData::Instance();
    MgrEnermy* enemies = MgrEnermy::Instance();
    // The wave is raised before the manager hears of it.
    if (data.stageMode_Wave == 0) {
        // Raised even when there is no enemy manager to tell.
        data.stageMode_Wave = 1;
        if (enemies != nullptr) {
            enemies->SetSecondWave_StageMode();
        }
    } else if (data.stageMode_Wave == 1) {
        data.stageMode_Wave = 2;
        if (enemies != nullptr) {
            enemies->SetFinalWave_StageMode();
        }
    }
}
