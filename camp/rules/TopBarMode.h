#pragma once

#include <array>
#include <cstdint>
#include <optional>

// What one mode of the camp panel's top bar shows. Each mode first hides every value group and then shows
// the ones it lists; a button without a say (none) is left as it is.
struct TopBarMode {
    static constexpr std::size_t kGroupCount = 7;

    std::array<bool, kGroupCount> groups{};
    bool emptySpace = false;
    std::optional<bool> home;
    std::optional<bool> backSurvivor;
    std::optional<bool> backDispatch;
    int32_t title = 0;
    // The survivor and slot counts are written afresh.
    bool refreshSurvivorCount = false;

    // Modes 0-3 are the tabs, 4 the survivors' promotion view, 5 the dispatch squad choice; none for any
    // other mode, which changes nothing.
    static std::optional<TopBarMode> Of(int32_t mode);
};
