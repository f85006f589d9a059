#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "tables/MapRewardRow.h"
#include "tests/tables/ItemVocabulary.h"
#include "tests/tables/TableExpectations.h"

namespace campz::test {

// The sixteen items that every loot map lists first, in this order.
inline const std::vector<int32_t>& CommonLootItems() {
    static const std::vector<int32_t> items = {101, 102, 103, 104, 105, 106, 107, 108,
                                               201, 202, 203, 204, 205, 206, 207, 208};
    return items;
}

// As the readers do: every row of the map, in row order.
inline std::vector<const MapRewardRow*> RowsOfMap(const std::vector<MapRewardRow>& rows, int32_t map) {
    return RowsWhere(rows, [map](const MapRewardRow& row) { return row._map_id == map; });
}

// As the readers do: the first row of the map whose slice holds the roll, both ends inclusive.
inline const MapRewardRow* Roll(const std::vector<MapRewardRow>& rows, int32_t map, int32_t roll) {
    for (const MapRewardRow* row : RowsOfMap(rows, map)) {
        if (row->_rate_min <= roll && roll <= row->_rate_max) {
            return row;
        }
    }
    return nullptr;
}

// Rows grouped by map in the order of `maps`, each map listing `items` in order; every map's slices
// follow the row order from 1 to 10000 without gap or overlap; grade 0, count_min <= count_max, and the
// item's term and picture in every row but those named in `termExceptions`.
inline void ExpectLootLayout(const std::vector<MapRewardRow>& rows, const std::vector<std::string>& rowNames,
                             const std::vector<int32_t>& maps, const std::vector<int32_t>& items,
                             const std::set<std::string>& termExceptions = {}) {
    ASSERT_EQ(rows.size(), maps.size() * items.size());
    for (std::size_t k = 0; k < rows.size(); ++k) {
        const MapRewardRow& row = rows[k];
        const std::size_t place = k % items.size();
        const std::string& name = rowNames[k];
        EXPECT_EQ(row._map_id, maps[k / items.size()]) << name;
        EXPECT_EQ(row._item_id, items[place]) << name;
        EXPECT_EQ(row._grade, 0) << name;
        EXPECT_LE(row._count_min, row._count_max) << name;
        EXPECT_GE(row._count_min, 1) << name;
        EXPECT_EQ(row._rate_min, place == 0 ? 1 : rows[k - 1]._rate_max + 1) << name;
        EXPECT_LE(row._rate_min, row._rate_max) << name;
        if (place + 1 == items.size()) {
            EXPECT_EQ(row._rate_max, 10000) << name;
        }
        const auto vocabulary = ItemVocabulary().find(row._item_id);
        ASSERT_NE(vocabulary, ItemVocabulary().end()) << name;
        EXPECT_EQ(row._img_index, vocabulary->second.img_index) << name;
        if (!termExceptions.contains(name)) {
            EXPECT_EQ(row._item_name, vocabulary->second.term) << name;
        }
    }
}

// Slice widths by item and then by map, as (plain table, hell twin); a plain width of 0 marks an item
// that only the hell twin has.
using WidthPairs = std::vector<std::vector<std::pair<int32_t, int32_t>>>;

// The widths of both twins; `items` is the hell twin's item order, whose plain rows come first.
inline void ExpectWidths(const std::vector<MapRewardRow>& plain, const std::vector<MapRewardRow>& hell,
                         const std::vector<int32_t>& maps, const std::vector<int32_t>& items,
                         const WidthPairs& widths) {
    ASSERT_EQ(widths.size(), items.size());
    for (std::size_t m = 0; m < maps.size(); ++m) {
        const std::vector<const MapRewardRow*> plainRows = RowsOfMap(plain, maps[m]);
        const std::vector<const MapRewardRow*> hellRows = RowsOfMap(hell, maps[m]);
        ASSERT_EQ(hellRows.size(), items.size()) << maps[m];
        int32_t plainTotal = 0;
        int32_t hellTotal = 0;
        for (std::size_t i = 0; i < items.size(); ++i) {
            const auto [plainWidth, hellWidth] = widths[i][m];
            if (plainWidth > 0) {
                ASSERT_LT(i, plainRows.size()) << maps[m];
                EXPECT_EQ(plainRows[i]->_rate_max - plainRows[i]->_rate_min + 1, plainWidth)
                    << "map " << maps[m] << " item " << items[i];
            }
            EXPECT_EQ(hellRows[i]->_rate_max - hellRows[i]->_rate_min + 1, hellWidth)
                << "hell map " << maps[m] << " item " << items[i];
            plainTotal += plainWidth;
            hellTotal += hellWidth;
        }
        EXPECT_EQ(plainTotal, 10000) << maps[m];
        EXPECT_EQ(hellTotal, 10000) << maps[m];
    }
}

using CountRange = std::pair<int32_t, int32_t>;

// The hell twin repeats the plain table's common items with both count ends tripled, except where
// `exceptions` gives the range by (map, item); the items it adds after them come with exactly 1.
inline void ExpectHellCounts(const std::vector<MapRewardRow>& plain, const std::vector<MapRewardRow>& hell,
                             const std::vector<int32_t>& maps,
                             const std::map<std::pair<int32_t, int32_t>, CountRange>& exceptions) {
    for (const int32_t map : maps) {
        const std::vector<const MapRewardRow*> plainRows = RowsOfMap(plain, map);
        const std::vector<const MapRewardRow*> hellRows = RowsOfMap(hell, map);
        ASSERT_EQ(plainRows.size(), CommonLootItems().size()) << map;
        ASSERT_GT(hellRows.size(), plainRows.size()) << map;
        for (std::size_t i = 0; i < hellRows.size(); ++i) {
            const MapRewardRow& row = *hellRows[i];
            const CountRange counts{row._count_min, row._count_max};
            if (i >= plainRows.size()) {
                EXPECT_EQ(counts, CountRange(1, 1)) << "map " << map << " item " << row._item_id;
                continue;
            }
            EXPECT_EQ(row._item_id, plainRows[i]->_item_id);
            const auto exception = exceptions.find({map, row._item_id});
            const CountRange expected =
                exception != exceptions.end()
                    ? exception->second
                    : CountRange(3 * plainRows[i]->_count_min, 3 * plainRows[i]->_count_max);
            EXPECT_EQ(counts, expected) << "map " << map << " item " << row._item_id;
        }
    }
}

}  // namespace campz::test
