#pragma once

#include <string_view>

#include "camp/widgets/PlayerSkillItem.h"

// A skill row of the survivor tab's detail card; it leaves its target caption alone.
class CtrPlayerDetail_Skill_Item : public PlayerSkillItem {
public:
    static constexpr std::string_view kSpecialTitle = "스페셜 스킬2";

    CtrPlayerDetail_Skill_Item() : PlayerSkillItem(kSpecialTitle, false) {}
};
