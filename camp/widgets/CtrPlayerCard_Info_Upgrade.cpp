/*
 * Fills the rows of a promotion panel's comparison block: the two public methods differ only in
 * the table they ask, and a grade without an entry arrives as an empty optional that leaves the
 * old texts standing.
 */
#include "camp/widgets/CtrPlayerCard_Info_Upgrade.h"

#include <string>

void CtrPlayerCard_Info_Upgrade::SetStarData(int32_t grade) {
    Show(GradeUpgradeInfo::Before(grade));
}

void CtrPlayerCard_Info_Upgrade::SetAfterStarData(int32_t grade) {
    Show(GradeUpgradeInfo::After(grade));
}

void CtrPlayerCard_Info_Upgrade::Show(const std::optional<GradeUpgradeInfo>& info) {
    if (!info) {
        return;
    }
    // Position is the only link between a widget and its text: labels[2] takes info->labels[2] and
    // values[2] takes info->values[2], so both arrays must keep the row order.
    const std::array<const platform::Ref<platform::LocalizedText>*, 6> labels = {
        &textInfo01, &textInfo02, &textInfo03, &textInfo04, &textInfo05, &textInfo06};
    const std::array<const platform::Ref<platform::Text>*, 6> values = {
        &textPlayerMaxLevel, &textSkillEffect, &textAddPart, &textSlotCount, &textWasteFood, &textWasteWater};
    for (std::size_t row = 0; row < labels.size(); ++row) {
        if (*labels[row]) {
            (*labels[row])->term(std::string(info->labels[row]));
        }
        if (*values[row]) {
            (*values[row])->text(std::string(info->values[row]));
        }
    }
}
