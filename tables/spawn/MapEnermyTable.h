#pragma once

#include <cstddef>
#include <cstdint>

#include "tables/GeneratedTable.h"
#include "tables/spawn/MapEnermyRow.h"

// What the 32 enemy-spawn tables share: 80 rows of one shape with the same row names, one per spawnable
// enemy kind. A table derives as `class map_201 final : public MapEnermyTable<map_201>`, befriends
// TableHolder<map_201> and hands its compiled-in rows (tables/data/map_201.inc) to this constructor. Each
// table has its own `rowIds` type, so an id of one table is no id of another.
template <typename Table>
class MapEnermyTable : public GeneratedTable<Table, MapEnermyRow> {
public:
    static constexpr std::size_t RowCount = 80;

    // clang-format off
    enum class rowIds : int32_t {
        MapEnermy_00, MapEnermy_01, MapEnermy_02, MapEnermy_03, MapEnermy_04,
        MapEnermy_05, MapEnermy_06, MapEnermy_07, MapEnermy_08, MapEnermy_09,
        MapEnermy_10, MapEnermy_11, MapEnermy_12, MapEnermy_13, MapEnermy_14,
        MapEnermy_15, MapEnermy_16, MapEnermy_17, MapEnermy_18, MapEnermy_19,
        MapEnermy_20, MapEnermy_21, MapEnermy_22, MapEnermy_23, MapEnermy_24,
        MapEnermy_25, MapEnermy_26, MapEnermy_27, MapEnermy_28, MapEnermy_29,
        MapEnermy_30, MapEnermy_31, MapEnermy_32, MapEnermy_33, MapEnermy_34,
        MapEnermy_35, MapEnermy_36, MapEnermy_37, MapEnermy_38, MapEnermy_39,
        MapEnermy_40, MapEnermy_41, MapEnermy_42, MapEnermy_43, MapEnermy_44,
        MapEnermy_45, MapEnermy_46, MapEnermy_47, MapEnermy_48, MapEnermy_49,
        MapEnermy_50, MapEnermy_51, MapEnermy_52, MapEnermy_53, MapEnermy_54,
        MapEnermy_55, MapEnermy_56, MapEnermy_57, MapEnermy_58, MapEnermy_59,
        MapEnermy_60, MapEnermy_61, MapEnermy_62, MapEnermy_63, MapEnermy_64,
        MapEnermy_65, MapEnermy_66, MapEnermy_67, MapEnermy_68, MapEnermy_69,
        MapEnermy_70, MapEnermy_71, MapEnermy_72, MapEnermy_73, MapEnermy_74,
        MapEnermy_75, MapEnermy_76, MapEnermy_77, MapEnermy_78, MapEnermy_79,
    };
    // clang-format on

    using Source = typename GeneratedTable<Table, MapEnermyRow>::Source;

    // True when the data's rows bear the names of `rowIds` in order; each table checks its data with it.
    static constexpr bool NamesFollowRowIds(const Source (&rows)[RowCount]) {
        for (std::size_t k = 0; k < RowCount; ++k) {
            if (!IsMapEnermyRowName(rows[k].name, k)) {
                return false;
            }
        }
        return true;
    }

protected:
    // A data file with a row too many or too few does not compile.
    explicit MapEnermyTable(const Source (&rows)[RowCount]) : GeneratedTable<Table, MapEnermyRow>(rows) {}
};
