#pragma once

#include <string_view>

#include "camp/buildings/PanelBaseCamp_ResourceInfo.h"
#include "camp/buildings/PanelBaseCamp_Rows.h"
#include "camp/manage/PanelResourceInfo.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Image.h"

namespace camp {

// The stand-alone base-camp panel: the material counters, the resource summary and the six building rows.
// Made out of sight; each showing refreshes it and slides its pieces in, and when the right panel has
// arrived the lobby's own view is hidden. Nothing in the game opens it yet.
class PanelBaseCamp : public platform::Behaviour {
public:
    static constexpr std::string_view kTemplate = "Camp/PanelBaseCamp";
    static constexpr float kSlideSeconds = 0.15f;
    static constexpr float kFadeSeconds = 0.25f;
    static constexpr float kRightDelay = 0.05f;
    static constexpr float kTopBarShift = 100.f;
    static constexpr float kSideShift = 1500.f;

    platform::Ref<PanelBaseCamp_ResourceInfo> resourceInfo;
    platform::Ref<PanelResourceInfo> resourceInfoMain;
    platform::Ref<PanelBaseCamp_WaterInven> itemWaterInven;
    platform::Ref<PanelBaseCamp_FoodInven> itemFoodInven;
    platform::Ref<PanelBaseCamp_Wall> itemWall;
    platform::Ref<PanelBaseCamp_Fence> itemFence;
    platform::Ref<PanelBaseCamp_Well> itemWell;
    platform::Ref<PanelBaseCamp_Farm> itemFarm;
    platform::Ref<platform::Image> background;
    platform::Ref<platform::GameObject> topBar;
    platform::Ref<platform::GameObject> leftPanel;
    platform::Ref<platform::GameObject> rightPanel;

    void SetData();
    void UpdateResourceInfo() { SetData(); }
    void ClosePanel();
    void ClickStore();

protected:
    void Awake() override;
    void OnEnable() override;

private:
    void OutPosition();
    void Leave();
};

}  // namespace camp
