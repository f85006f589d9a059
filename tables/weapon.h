#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "tables/GeneratedTable.h"
#include "tables/TableRow.h"

class weaponRow : public TableRow<weaponRow, 39> {
public:
    // The row name is not kept; the cells are converted in column order.
    weaponRow(std::string_view rowName, const Cells& cells);

    static const std::array<TableColumn<weaponRow>, 39>& ColumnList();

    int32_t _id = 0;
    std::string _name;
    int32_t _type = 0;
    float _damage = 0.0f;
    float _min_damage = 0.0f;
    float _max_damage = 0.0f;
    int32_t _bullet_per_shot = 0;
    int32_t _penetration_rate = 0;
    int32_t _min_penetration_rate = 0;
    int32_t _max_penetration_rate = 0;
    float _velkrast_dmg = 0.0f;
    float _min_velkrast_dmg = 0.0f;
    float _max_velkrast_dmg = 0.0f;
    float _range = 0.0f;
    float _min_range = 0.0f;
    float _max_range = 0.0f;
    float _attack_delay = 0.0f;
    float _min_attack_delay = 0.0f;
    float _max_attack_delay = 0.0f;
    float _reload = 0.0f;
    float _min_reload = 0.0f;
    float _max_reload = 0.0f;
    float _move_speed = 0.0f;
    float _min_move_speed = 0.0f;
    float _max_move_speed = 0.0f;
    int32_t _magazine = 0;
    int32_t _min_magazine = 0;
    int32_t _max_magazine = 0;
    float _moa_click = 0.0f;
    float _min_moa_click = 0.0f;
    float _max_moa_click = 0.0f;
    float _moa_press = 0.0f;
    float _min_moa_press = 0.0f;
    float _max_moa_press = 0.0f;
    int32_t _burst_mode = 0;
    int32_t _burst_num = 0;
    int32_t _min_burst_num = 0;
    int32_t _max_burst_num = 0;
    float _burst_attack_delay = 0.0f;
};

// The survivors' weapons, 176 rows: for each weapon id a base row "Weapon_<id>" (grade 0) and a promoted
// row "Weapon_<id>_Upgrade" (grades 1 to 4) that repeats it. Readers look rows up by those names.
class weapon : public GeneratedTable<weapon, weaponRow> {
public:
    enum class rowIds : int32_t {
#define TABLE_ROW(name, ...) name,
#include "tables/data/weapon.inc"
#undef TABLE_ROW
    };

private:
    friend class TableHolder<weapon>;
    weapon();
};

using Nestedweapon = TableHolder<weapon>;
