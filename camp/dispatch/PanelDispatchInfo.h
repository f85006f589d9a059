#pragma once

#include <cstdint>
#include <string_view>

#include "platform/scene/Behaviour.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace camp {

// The camp's dispatch level, 1 to 10, and its level-up for bottle caps (level x 20). The level sets the
// odds of the difficulties new and rerolled missions draw.
class PanelDispatchInfo final : public platform::Behaviour {
public:
    static constexpr int32_t kMaxLevel = 10;
    static constexpr int32_t kCapsPerLevel = 20;
    static constexpr std::string_view kCapShortageTerm = "병뚜껑이 부족합니다.";

    int32_t level = 1;
    int32_t cost = kCapsPerLevel;
    platform::Ref<platform::Text> textLevel;
    platform::Ref<platform::Text> textCostUpgrade;
    platform::Ref<platform::Button> btnUpgrade;
    platform::Ref<platform::GameObject> objUpagrade;
    platform::Ref<platform::GameObject> objMax;

    void SetData();
    void ClickUpagrade();

protected:
    void OnEnable() override;
};

}  // namespace camp
