#pragma once

#include "camp/widgets/PlayerSkillList.h"

// The skill list of the survivor detail panel, filled once per panel.
class PanelPlayerDetail_Skill : public PlayerSkillList {
public:
    PanelPlayerDetail_Skill() : PlayerSkillList(false, false) {}
};
