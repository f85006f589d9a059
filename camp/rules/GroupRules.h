#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class World;

// The group panel's four tabs, in the order of their buttons.
enum class PlayerGroupContent_Type : int32_t { GroupInfo = 0, GamePlay = 1, VIP = 2, Arcade = 3 };

// The group panel's rules: the figures each tab shows, the help popups' terms and what a new group name
// must be.
struct GroupRules {
    // One text of a tab: its value, written as the text or, when a parameter is named, into that
    // parameter of the text's own term.
    struct Figure {
        std::size_t index = 0;
        std::string value;
        std::string_view parameter;
    };
    struct Help {
        std::string_view title;
        std::string_view text;
    };

    static constexpr int32_t kRenameCaps = 30;
    static constexpr std::size_t kNameMinUnits = 2;
    static constexpr std::size_t kNameMaxUnits = 12;
    static constexpr std::string_view kFreeRenameKey = "ChangeGroupName";

    // The figures of a tab, by text position; a position not listed keeps its text.
    static std::vector<Figure> Figures(PlayerGroupContent_Type type, World& world);
    // The help popup's title and text terms for counts 0-5; none for any other count.
    static std::optional<Help> HelpOf(int32_t count);
    // The entry without the white space at its ends, when that is 2 to 12 UTF-16 units long and holds
    // neither '<', '>' nor a control character (the name goes into rich texts and to the server); none
    // otherwise.
    static std::optional<std::string> ValidName(std::string_view entry);
};
