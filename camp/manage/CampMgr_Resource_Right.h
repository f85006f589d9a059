#pragma once

#include <cstdint>
#include <vector>

#include "platform/events/Event.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Text.h"

// The right side of the camp's resources view: eighteen stock counters (camp stocks, badges and battle
// items) in five rows of up to four. From its start until it is destroyed each follows its World mirror;
// a stock of 0 shows in red. A missing text is passed over.
class CampMgr_Resource_Right : public platform::Behaviour {
public:
    std::vector<platform::Ref<platform::Text>> valueTexts0;
    std::vector<platform::Ref<platform::Text>> valueTexts1;
    std::vector<platform::Ref<platform::Text>> valueTexts2;
    std::vector<platform::Ref<platform::Text>> valueTexts3;
    std::vector<platform::Ref<platform::Text>> valueTexts4;
    std::vector<platform::Subscription> disposables;

    // Every counter from the World fields.
    void SetData();
    void SubscribeToReactiveProperties();
    static void UpdateResourceText(platform::Text& text, int32_t value);

protected:
    void Start() override;
    void OnDestroy() override;
};
