#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "camp/rules/GradeUpgradeInfo.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Ref.h"
#include "platform/ui/LocalizedText.h"
#include "platform/ui/Text.h"

// The promotion panels' comparison block: six labelled rows of what a grade gives, for the grade before
// and the grade after a promotion. Labels are localisation terms, values plain texts; a grade outside
// a table changes nothing.
class CtrPlayerCard_Info_Upgrade : public platform::Behaviour {
public:
    platform::Ref<platform::LocalizedText> textInfo01;
    platform::Ref<platform::LocalizedText> textInfo02;
    platform::Ref<platform::LocalizedText> textInfo03;
    platform::Ref<platform::LocalizedText> textInfo04;
    platform::Ref<platform::LocalizedText> textInfo05;
    platform::Ref<platform::LocalizedText> textInfo06;
    // The values of rows 1 to 6, in this order.
    platform::Ref<platform::Text> textPlayerMaxLevel;
    platform::Ref<platform::Text> textSkillEffect;
    platform::Ref<platform::Text> textAddPart;
    platform::Ref<platform::Text> textSlotCount;
    platform::Ref<platform::Text> textWasteFood;
    platform::Ref<platform::Text> textWasteWater;

    // Grades 0 to 3.
    void SetStarData(int32_t grade);
    // Grades 1 to 4.
    void SetAfterStarData(int32_t grade);

private:
    void Show(const std::optional<GradeUpgradeInfo>& info);
};
