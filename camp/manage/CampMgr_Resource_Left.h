#pragma once

#include "platform/scene/Behaviour.h"
#include "platform/scene/Ref.h"
#include "platform/ui/LocalizedText.h"
#include "platform/ui/Text.h"

// The left side of the camp's resources view: the day, the survivors, the defence rate and the day's
// water and food balance, a snapshot of World written each time the view is shown.
class CampMgr_Resource_Left : public platform::Behaviour {
public:
    static constexpr const char* kDayParameter = "leftday";

    platform::Ref<platform::LocalizedText> textCountDay;
    platform::Ref<platform::Text> textCountPlayer;
    platform::Ref<platform::Text> textDefenceRate;
    platform::Ref<platform::Text> textWater_Add;
    platform::Ref<platform::Text> textWater_Waste;
    platform::Ref<platform::Text> textWater_Total;
    platform::Ref<platform::Text> textFood_Add;
    platform::Ref<platform::Text> textFood_Waste;
    platform::Ref<platform::Text> textFood_Total;

    void SetData();
};
