#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "camp/rules/SkillPercentage.h"
#include "platform/ui/Localization.h"

namespace platform {
class LocalizedText;
}  // namespace platform

// What one skill row writes: the three values as shown and the description's term with its parameters.
// Every screen that describes a skill (the skill lists, the stats popup, the book's sheet) builds it here.
//
// A value of -1 marks a value the skill lacks: it is tested before any scaling, stays -1 and is not
// passed. Any other value is multiplied by 100 when its percentage flag is set and passed in the general
// number form. "target" is the text of "skill_target_" + target in the current language, or empty when
// the table has none (never the term itself).
struct SkillRowText {
    static constexpr float kNoValue = -1.f;

    std::array<float, 3> values{kNoValue, kNoValue, kNoValue};
    std::string term;
    platform::LocalizationParams parameters;

    static SkillRowText Build(int32_t skillID, int32_t targetType, std::array<float, 3> rawValues,
                              const SkillPercentage& flags, const platform::Localization& localization);

    // Gives the description this term and these parameters, and renders it once.
    void ApplyTo(platform::LocalizedText& description) const;
};
