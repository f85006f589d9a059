#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// What a gift is, as its row shows it: the value picks the row's picture and its title term
// "GiftBox_Item_<value>".
enum class GiftItem_Type : int32_t {
    Bullet_0 = 0,
    Cap_1,
    Serum_2,
    Food_3,
    Water_4,
    Wood_5,
    Parts_6,
    Fence_7,
    Exp_8,
    Armor_9,
    Bomb_10,
    Knife_11,
    Can_12,
    Compensator_13,
    Grip_14,
    Mag_15,
    Scope_16,
    Food_Search_Upgrade_17,
    Water_Search_Upgrade_18,
    Wood_Search_Upgrade_19,
    Parts_Search_Upgrade_20,
    BattleBook_Upgrade_21,
    Armor_Upgrade_22,
    Bomb_Upgrade_23,
    Knife_Upgrade_24,
    Can_Upgrade_25,
    Compensator_Upgrade_26,
    Grip_Upgrade_27,
    Mag_Upgrade_28,
    BestWeapon_Upgrade_29,
    Brain_Upgrade_30,
    Car_Upgrade_31,
    Exp_2X_32,
    Exp_3X_33,
    Exp_5X_34,
    Food_Max_35,
    Water_Max_36,
    player_SS_37,
    player_S_38,
    player_A_39,
    player_B_40,
    player_C_41,
    player_ID_42,
    player_All_43,
    UpgradeItem_01_44,
    UpgradeItem_02_45,
    UpgradeItem_03_46,
    Spin_Free_47,
    Spin_Special_48,
};

inline constexpr int32_t kGiftItemTypeCount = 49;

// The type of a gift code; nothing for a code outside the gift table.
std::optional<GiftItem_Type> GiftItemTypeOf(std::string_view item_code);
