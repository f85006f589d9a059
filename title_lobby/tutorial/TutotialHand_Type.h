#pragma once

#include <cstdint>

// What a tap on the pointing hand performs: the element the hand points at, pressed for the player.
enum class TutotialHand_Type : int32_t {
    Action_GoToMap,
    Action_Map_Stream,
    Action_Map_Ready,
    Action_Play_Search,
    Action_GoToLobby,
    Action_Replay_Search,
    Action_Map_Farm,
    Action_Map_Alley,
    Action_Change_Bullet,
    Action_Click_WaterTank,
    Action_Upgrade_WaterTank,
    Action_Click_FoodInven,
    Action_Upgrade_FoodInven,
    Action_Click_Wall,
    Action_Upgrade_Wall,
    Action_Click_Survival,
    Action_Click_Store,
    Action_Click_Friend,
    Action_Click_Arcade,
    Action_Click_Survival_LevelUp,
    Action_Click_Survival_Upgrade,
    Action_Click_Survival_Close,
    Action_Click_Upgrade_Upgrade,
    Action_Click_Upgrade_Close,
    Action_Click_BookList,
    Action_Click_Dispatch,
};
