#pragma once

#include <cstdint>
#include <optional>

// Which of a skill's three values are fractions that the skill texts show as percentages (the value
// times 100). One table for every screen that writes a skill's description.
struct SkillPercentage {
    bool bPercentage01 = false;
    bool bPercentage02 = false;
    bool bPercentage03 = false;

    // The flags of a skill id of the char_skill table; none for any other id, whose callers keep the
    // flags they had.
    static std::optional<SkillPercentage> Of(int32_t skillID);

    bool operator==(const SkillPercentage&) const = default;
};
