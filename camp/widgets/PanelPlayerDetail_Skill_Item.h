#pragma once

#include <string_view>

#include "camp/widgets/PlayerSkillItem.h"

// A skill row of the survivor detail panel; it hides its target caption.
class PanelPlayerDetail_Skill_Item : public PlayerSkillItem {
public:
    static constexpr std::string_view kSpecialTitle = "Special Skill";

    PanelPlayerDetail_Skill_Item() : PlayerSkillItem(kSpecialTitle, true) {}
};
