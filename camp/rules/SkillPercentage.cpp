/*
 * Looks up which values of a skill are percentages in a fixed table that groups skill ids by their
 * three flags.
 */
#include "camp/rules/SkillPercentage.h"

#include <algorithm>
#include <array>
#include <initializer_list>

namespace {

// The list does not own its ids; they live as long as the static table because it is
// brace-initialised in place.
struct Group {
    std::initializer_list<int32_t> ids;
    SkillPercentage flags;
};

}  // namespace

std::optional<SkillPercentage> SkillPercentage::Of(int32_t skillID) {
    static const std::array<Group, 5> kGroups = {{
        {{1101, 1104, 1201, 1203, 1205, 1301, 1401, 1403, 1501, 1503, 1504, 1601, 1801, 1802, 2001, 2002,
          2202, 9902, 9903},
         {true, false, false}},
        {{1102, 1202, 1402, 1502}, {true, true, false}},
        {{1103, 1302}, {true, false, true}},
        {{1105, 1106, 1107, 1204, 1206, 1207, 1303, 1304, 1305, 1404, 1405, 1406, 1505, 1506, 1507, 1803},
         {false, true, false}},
        {{1701, 2101, 2201, 2301, 2302, 2303, 9901}, {false, false, false}},
    }};
    // An id in the all-false group still returns flags, unlike an unlisted id, which returns
    // nothing. Skill 1103 marks its first and third values.
    for (const Group& group : kGroups) {
        if (std::find(group.ids.begin(), group.ids.end(), skillID) != group.ids.end()) {
            return group.flags;
        }
    }
    return std::nullopt;
}
