/*
 * Prepares a skill's description in two steps: Build gathers the term, the target text and the
 * scaled values, and ApplyTo passes them to a text widget. The widget is untouched until ApplyTo
 * runs.
 */
#include "camp/rules/SkillRowText.h"

#include <optional>

#include "platform/text/NumberText.h"
#include "platform/ui/LocalizedText.h"

namespace {

constexpr const char* kValueNames[] = {"value01", "value02", "value03"};

}  // namespace

SkillRowText SkillRowText::Build(int32_t skillID, int32_t targetType, std::array<float, 3> rawValues,
                                 const SkillPercentage& flags, const platform::Localization& localization) {
    SkillRowText row;
    row.term = "skill_" + std::to_string(skillID);
    const std::optional<std::string> target = localization.Find("skill_target_" + std::to_string(targetType));
    row.parameters["target"] = target.value_or("");
    const std::array<bool, 3> percent = {flags.bPercentage01, flags.bPercentage02, flags.bPercentage03};
    for (std::size_t i = 0; i < rawValues.size(); ++i) {
        // With raw values 0.25, -1 and 3 and only the first flag set, value01 is passed as 25,
        // value02 is left out and value03 is passed as 3.
        if (rawValues[i] == kNoValue) {
            continue;
        }
        row.values[i] = percent[i] ? rawValues[i] * 100.f : rawValues[i];
        row.parameters[kValueNames[i]] = platform::NumberText::Format(row.values[i]);
    }
    return row;
}

void SkillRowText::ApplyTo(platform::LocalizedText& description) const {
    // Clearing first keeps a value of the previously shown skill from surviving when this one
    // lacks it. The term is set last, once the parameters are complete.
    description.ClearParameters();
    for (const auto& [name, value] : parameters) {
        description.SetParameterValue(name, value, false);
    }
    description.term(term);
}
