/*
 * Translates the item codes carried by gifts into the enum whose number picks a row's picture and
 * title. GiftItemTypeOf scans a constant table from the front and returns the type beside the
 * first equal code. The empty result is what lets GiftBox_Item::SetType tell an unlisted code from
 * a real type, since the value 0 is itself a type.
 */
#include "world_map/gift/GiftItem_Type.h"

#include <array>
#include <utility>

namespace {

using T = GiftItem_Type;

// Fifty codes cover 49 types because two of them, SURVIVOR_EVENT_SS and SURVIVOR_RANDOM_SS, give
// player_SS_37. The size has to follow the rows: one row too many does not compile, and one too
// few leaves a blank code paired with value 0 at the end.
constexpr std::array<std::pair<std::string_view, GiftItem_Type>, 50> kCodes{{
    {"S_BULLET", T::Bullet_0},
    {"BOTTLE_CAPS", T::Cap_1},
    {"VACCINE", T::Serum_2},
    {"FOOD", T::Food_3},
    {"WATER", T::Water_4},
    {"MATERIALS", T::Wood_5},
    {"PARTS", T::Parts_6},
    {"BARBED_WIRE", T::Fence_7},
    {"EXP", T::Exp_8},
    {"COMBAT_GEAR", T::Armor_9},
    {"GRENADE", T::Bomb_10},
    {"KNIFE", T::Knife_11},
    {"STIMULANT", T::Can_12},
    {"MUZZLE_BRAKE", T::Compensator_13},
    {"CUSTOM_GRIP", T::Grip_14},
    {"LARGE_MAGAZINE", T::Mag_15},
    {"LASER_SCOPE", T::Scope_16},
    {"UPGRADE_SEARCH_FOOD", T::Food_Search_Upgrade_17},
    {"UPGRADE_SEARCH_WATER", T::Water_Search_Upgrade_18},
    {"UPGRADE_SEARCH_MATERIALS", T::Wood_Search_Upgrade_19},
    {"UPGRADE_SEARCH_PARTS", T::Parts_Search_Upgrade_20},
    {"UPGRADE_COMBAT_SKILL", T::BattleBook_Upgrade_21},
    {"UPGRADE_FIELD_MANUAL", T::Armor_Upgrade_22},
    {"UPGRADE_GRENADE", T::Bomb_Upgrade_23},
    {"UPGRADE_KNIFE", T::Knife_Upgrade_24},
    {"UPGRADE_STIMULANT", T::Can_Upgrade_25},
    {"UPGRADE_MUZZLE_BRAKE", T::Compensator_Upgrade_26},
    {"UPGRADE_CUSTOM_GRIP", T::Grip_Upgrade_27},
    {"UPGRADE_LARGE_MAGAZINE", T::Mag_Upgrade_28},
    {"UPGRADE_EFFECTIVE_COMBAT", T::BestWeapon_Upgrade_29},
    {"UPGRADE_MEMORY", T::Brain_Upgrade_30},
    {"UPGRADE_CAR", T::Car_Upgrade_31},
    {"EXP_X2", T::Exp_2X_32},
    {"EXP_X3", T::Exp_3X_33},
    {"EXP_X5", T::Exp_5X_34},
    {"FOOD_MAX", T::Food_Max_35},
    {"WATER_MAX", T::Water_Max_36},
    {"SURVIVOR_EVENT_SS", T::player_SS_37},
    {"SURVIVOR_RANDOM_SS", T::player_SS_37},
    {"SURVIVOR_RANDOM_S", T::player_S_38},
    {"SURVIVOR_RANDOM_A", T::player_A_39},
    {"SURVIVOR_RANDOM_B", T::player_B_40},
    {"SURVIVOR_RANDOM_C", T::player_C_41},
    {"SURVIVOR_ID", T::player_ID_42},
    {"SURVIVOR_RANDOM_ALL", T::player_All_43},
    {"1_SURVIVAL_GUIDE", T::UpgradeItem_01_44},
    {"2_SURVIVAL_GUIDE", T::UpgradeItem_02_45},
    {"3_SURVIVAL_GUIDE", T::UpgradeItem_03_46},
    {"NORMAL_SPIN", T::Spin_Free_47},
    {"PREMIUM_SPIN", T::Spin_Special_48},
}};

}  // namespace

// Codes are compared whole and with their case, so EXP gives 8 and EXP_X2 gives 32 although one
// begins with the other.
std::optional<GiftItem_Type> GiftItemTypeOf(std::string_view item_code) {
    for (const auto& [code, type] : kCodes) {
        if (code == item_code) {
            return type;
        }
    }
    return std::nullopt;
}
