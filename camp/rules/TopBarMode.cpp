/*
 * Builds a fixed layout for each known mode, with Groups turning a list of positions into flags.
 * For example, mode 4 shows group 0 alone, the empty space and the survivor back button, hides
 * home, and has no say on the dispatch back button.
 */
#include "camp/rules/TopBarMode.h"

#include <initializer_list>

namespace {

// Positions not listed stay false; each one listed must be below kGroupCount, as the write is not
// bounds-checked.
std::array<bool, TopBarMode::kGroupCount> Groups(std::initializer_list<std::size_t> shown) {
    std::array<bool, TopBarMode::kGroupCount> groups{};
    for (const std::size_t group : shown) {
        groups[group] = true;
    }
    return groups;
}

}  // namespace

std::optional<TopBarMode> TopBarMode::Of(int32_t mode) {
    switch (mode) {
        case 0:
            return TopBarMode{Groups({0, 3}), true, true, std::nullopt, std::nullopt, 0, false};
        case 1:
            return TopBarMode{Groups({3, 4, 5, 6}), false, true, std::nullopt, std::nullopt, 1, true};
        case 2:
            return TopBarMode{Groups({}), false, true, std::nullopt, std::nullopt, 2, false};
        case 3:
            return TopBarMode{Groups({0, 3}), true, true, std::nullopt, std::nullopt, 3, false};
        case 4:
            return TopBarMode{Groups({0}), true, false, true, std::nullopt, 4, false};
        case 5:
            return TopBarMode{Groups({}), false, false, false, true, 5, false};
        default:
            return std::nullopt;
    }
}
