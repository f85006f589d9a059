/*
 * Fills the skill rows of a survivor sheet and lists its stat texts. WriteInnateSkills decides
 * which skills get a row and leaves the wording to the caller's `fill`, for which FillSkillRow is
 * the shared form. The handles may be empty, so each text is checked before use.
 */
#include "camp/widgets/SurvivorSheetParts.h"

#include "camp/rules/SkillRowText.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Localization.h"

namespace {

// Switches the whole row through the description's parent, so the target caption goes with it. A
// missing description or parent leaves everything as it was.
void ShowRow(platform::LocalizedText* desc, bool shown) {
    if (desc != nullptr && desc->gameObject().parent() != nullptr) {
        desc->gameObject().parent()->SetActive(shown);
    }
}

}  // namespace

void SurvivorSheetParts::WriteInnateSkills(const std::vector<PlayerSkillInfo>& skills,
                                           const FillRow& fill) const {
    // Rows left over from an earlier, longer list would stay visible without this pass.
    for (const platform::Ref<platform::LocalizedText>& skill : text_Skills) {
        ShowRow(skill.get(), false);
    }
    std::size_t row = 0;
    for (const PlayerSkillInfo& skill : skills) {
        // An unlockLevel of -1 marks a skill that works from the start. With levels -1, 5, -1 the
        // first and third skills take rows 0 and 1, because `row` moves on only for a skill that
        // is shown.
        if (skill.unlockLevel != -1) {
            continue;
        }
        if (row >= text_Skills.size()) {
            break;
        }
        platform::LocalizedText* desc = text_Skills[row].get();
        // There may be fewer target captions than descriptions; `fill` then gets null, and it must
        // accept a null description too.
        platform::Text* target = row < text_SkillTargets.size() ? text_SkillTargets[row].get() : nullptr;
        ShowRow(desc, true);
        fill(skill, target, desc);
        ++row;
    }
}

// The text is built even without a description to write to, so the returned values do not depend
// on which widgets exist.
std::array<float, 3> SurvivorSheetParts::FillSkillRow(int32_t skillID, int32_t targetType,
                                                      platform::Text* target, platform::LocalizedText* desc,
                                                      std::array<float, 3> values,
                                                      const SkillPercentage& flags) {
    const SkillRowText row =
        SkillRowText::Build(skillID, targetType, values, flags, platform::Localization::Current());
    if (target != nullptr) {
        // Hides only the caption's own object; the row stays visible.
        target->gameObject().SetActive(false);
    }
    if (desc != nullptr) {
        row.ApplyTo(*desc);
    }
    return row.values;
}

// The pointers lead into this object, so they are valid only while it lives and stays in place.
// Callers match entries by position, with text_moaClick last at index 7.
std::array<const platform::Ref<platform::Text>*, 8> SurvivorSheetParts::StatTexts() const {
    return {&text_velkrastDamage, &text_penetrationRate, &text_attackDelay, &text_burstNum,
            &text_magazine,       &text_reload,          &text_moveSpeed,   &text_moaClick};
}
