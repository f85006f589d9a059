#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

// What a survivor grade gives, in the six rows the promotion panels compare: each row's label (a
// localisation term) and its value (a plain text). Rows 1, 4, 5 and 6 always name damage, the level cap,
// the food and the water savings; rows 2 and 3 the two stats that change at that promotion step.
struct GradeUpgradeInfo {
    std::array<std::string_view, 6> labels;
    std::array<std::string_view, 6> values;

    // The grade before a promotion, 0 to 3; none for any other grade.
    static std::optional<GradeUpgradeInfo> Before(int32_t grade);
    // The grade after a promotion, 1 to 4; none for any other grade.
    static std::optional<GradeUpgradeInfo> After(int32_t grade);
};
