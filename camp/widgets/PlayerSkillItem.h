#pragma once

#include <cstdint>
#include <string_view>

#include "platform/scene/Behaviour.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/ui/LocalizedText.h"
#include "platform/ui/Text.h"

// One row of a survivor's skill list: the title ("Lv." and the unlock level, or the special-skill
// title), the localised description with its target and up to three values, and the overlay of a locked
// skill. The camp's detail card and the survivor detail panel each have their own row kind, which differ
// in the special title and in whether the target caption is hidden.
class PlayerSkillItem : public platform::Behaviour {
public:
    platform::Ref<platform::Text> textTitle;
    platform::Ref<platform::Text> textTarget;
    platform::Ref<platform::LocalizedText> textDesc;
    platform::Ref<platform::GameObject> objDisalbe;

    int32_t skillID = 0;
    // The unlock level; 0 for a special skill.
    int32_t level = 0;
    int32_t targetType = 0;
    // The values as shown: percentages already times 100; -1 for a value the skill lacks.
    float value01 = 0.f;
    float value02 = 0.f;
    float value03 = 0.f;
    bool bPercentage01 = false;
    bool bPercentage02 = false;
    bool bPercentage03 = false;

    void SetItem(int32_t id, int32_t unlockLevel, int32_t target, float first, float second, float third);
    // The percentage flags of the skill id; an id outside the table leaves them as they are.
    void CheckPercentage(int32_t skillid);

protected:
    PlayerSkillItem(std::string_view specialTitleTerm, bool hidesTarget)
        : specialTitleTerm_(specialTitleTerm), hidesTarget_(hidesTarget) {}

private:
    std::string_view specialTitleTerm_;
    bool hidesTarget_;
};
