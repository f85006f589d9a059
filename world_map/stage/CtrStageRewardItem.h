#pragma once

#include <cstdint>
#include <vector>

#include "platform/scene/Behaviour.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"

class CtrStagePanel;

// One chest of the stage list (10, 20 or 30 stars of the shown difficulty). A tap pays a claimable chest
// once; any other tap does nothing.
class CtrStageRewardItem : public platform::Behaviour {
public:
    platform::Ref<CtrStagePanel> panelStage;
    int32_t currentLevel = 0;
    int32_t indexReward = 0;
    std::vector<platform::Ref<platform::GameObject>> objModes;
    platform::Ref<platform::CanvasGroup> canvasGroupIcon;
    platform::Ref<platform::Button> button;

    void SetMode(int32_t state);
    void ClickReward();

protected:
    void Awake() override;
};
