/*
 * Takes one skill's raw data, works out its display values and writes them to the row's widgets.
 * The percentage flags, the formatted values and the level are also kept in the row's fields.
 */
#include "camp/widgets/PlayerSkillItem.h"

#include <optional>
#include <string>

#include "camp/rules/SkillPercentage.h"
#include "camp/rules/SkillRowText.h"
#include "platform/ui/Localization.h"

void PlayerSkillItem::SetItem(int32_t id, int32_t unlockLevel, int32_t target, float first, float second,
                              float third) {
    skillID = id;
    // Must come before Build, which receives the flags this sets.
    CheckPercentage(skillID);
    const platform::Localization& localization = platform::Localization::Current();
    const SkillRowText row = SkillRowText::Build(skillID, target, {first, second, third},
                                                 {bPercentage01, bPercentage02, bPercentage03}, localization);
    // Taken from the built row, not from the arguments, so the fields agree with the description.
    value01 = row.values[0];
    value02 = row.values[1];
    value03 = row.values[2];
    targetType = target;
    level = unlockLevel;
    if (textTitle) {
        // Level 5 reads "Lv.5"; level 0 marks a special skill and takes the title term given by
        // the derived row kind.
        textTitle->text(level != 0 ? "Lv." + std::to_string(level)
                                   : localization.Translate(specialTitleTerm_));
    }
    if (hidesTarget_ && textTarget) {
        textTarget->gameObject().SetActive(false);
    }
    if (textDesc) {
        row.ApplyTo(*textDesc);
    }
}

void PlayerSkillItem::CheckPercentage(int32_t skillid) {
    if (const std::optional<SkillPercentage> flags = SkillPercentage::Of(skillid)) {
        bPercentage01 = flags->bPercentage01;
        bPercentage02 = flags->bPercentage02;
        bPercentage03 = flags->bPercentage03;
    }
}
