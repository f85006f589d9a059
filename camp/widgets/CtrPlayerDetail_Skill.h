#pragma once

#include "camp/widgets/PlayerSkillList.h"

// The skills sub-tab of the survivor tab's detail card, refilled for each survivor shown.
class CtrPlayerDetail_Skill : public PlayerSkillList {
public:
    CtrPlayerDetail_Skill() : PlayerSkillList(true, true) {}
};
