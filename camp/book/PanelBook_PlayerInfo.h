#pragma once

#include <cstdint>
#include <vector>

#include "camp/widgets/SurvivorSheetParts.h"
#include "game_state/records/PlayerSkillInfo.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Ref.h"
#include "platform/ui/LocalizedText.h"
#include "platform/ui/Text.h"

namespace camp {

// The book's survivor sheet: a survivor by table id alone, held or not. It shows the card, the stat ranges
// of the survivor's unpromoted weapon row and its innate skills with their unpromoted values; it reads
// only tables. The back key closes it.
class PanelBook_PlayerInfo : public platform::Behaviour, public SurvivorSheetParts {
public:
    platform::Ref<platform::Text> text_Damage;
    std::vector<PlayerSkillInfo> listSkills;
    int32_t playerID = -1;
    int32_t _skillID = 0;
    float _value01 = -1.f;
    float _value02 = -1.f;
    float _value03 = -1.f;
    bool _bPercentage01 = false;
    bool _bPercentage02 = false;
    bool _bPercentage03 = false;

    // An id that is no survivor of the character table shows nothing new.
    void SetData(int32_t _id);
    void SetSkillList();
    void SetSkillItem(int32_t skillID, int32_t targetType, platform::Text* textTarget,
                      platform::LocalizedText* textDesc, float value01, float value02, float value03);
    void CheckPercentage(int32_t _skillid);
    void ClickClose();

private:
    void WriteStats(int32_t weaponID, int32_t weaponType);
    void WriteSkills();
};

}  // namespace camp
