#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "camp/dispatch/ResourceItem_Card.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/LocalizedText.h"
#include "platform/ui/Text.h"

namespace camp {

class PanelDispatch_Item;

// The view of an offered mission: its place and description, infection chance and time at the mission's
// balance, the difficulty stars, the survivors needed per weapon type and the kinds of loot of its place.
// It is filled afresh from its entry's record whenever it is shown. Its advert button rerolls the mission.
class PanelDispatch_Item_Ready final : public platform::Behaviour {
public:
    static constexpr float kFaded = 0.4f;
    static constexpr std::string_view kInfoSuffix = " 파견 안내글";

    platform::Ref<PanelDispatch_Item> ctrDisPatchItem;
    platform::Ref<platform::LocalizedText> textMapName;
    platform::Ref<platform::LocalizedText> textMapInfo;
    platform::Ref<platform::Text> textRateFail;
    platform::Ref<platform::Text> textDispatchTime;
    std::array<platform::Ref<platform::Text>, 4> textCountWeapons;
    std::array<platform::Ref<platform::CanvasGroup>, 4> canvasGroupWeapons;
    std::vector<platform::Ref<platform::GameObject>> objStars;
    std::vector<platform::Ref<ResourceItem_Card>> rewardItems;
    platform::Ref<platform::Button> btnResearchAd;
    platform::Ref<platform::Image> imgResearchAd;
    float balanceValue = 1.f;

    void SetData();
    void SetBalanceValue();
    void SetRewardItem(int32_t mapID);
    void ClickDispatchResearch();
    // The advert was watched to the end: the mission, when it is still offered, is rerolled in its place
    // and the view refilled.
    void SetDispatchResearch();
    // The advert button takes presses again, at full opacity.
    void EnableResearch(bool enabled);

    // The preview's pictures of a reward map id, first card first; none for an id without a preview.
    static std::span<const int32_t> PreviewOf(int32_t mapID);

protected:
    void OnEnable() override;
};

}  // namespace camp
