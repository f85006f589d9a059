#pragma once

#include <cstdint>
#include <vector>

#include "platform/math/Color.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/ui/LocalizedText.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace camp {

// The book's collection milestone bar: the distinct survivors held against the book's 80, and a claim of
// 100 bullets for each further 10 held. Recomputed at each showing and after each claim.
class PanelPlayerBookInfo : public platform::Behaviour {
public:
    static constexpr const char* kClaimTerm = "강화 총알 {[value01]}개를 획득했습니다.";

    platform::Ref<platform::Slider> sliderPlayerCount;
    platform::Ref<platform::Text> textPlayerCount;
    platform::Ref<platform::Text> textPlayerTotalCount;
    platform::Ref<platform::Text> textRate;
    std::vector<platform::Ref<platform::Text>> textPercents;
    platform::Ref<platform::GameObject> objReward_Active;
    platform::Ref<platform::GameObject> objReward_Deactive;
    platform::Ref<platform::LocalizedText> paramRewardPlayerCount;
    platform::Color colorActive{18.f / 255.f, 174.f / 255.f, 47.f / 255.f, 1.f};
    platform::Color colorDeactive{54.f / 255.f, 63.f / 255.f, 71.f / 255.f, 1.f};
    int32_t playerCount = 0;
    int32_t playerTotalCount = 10;

    void SetData();
    // One milestone per press, and only while the held count reaches it.
    void ClickReward();

protected:
    void Awake() override;
    void OnEnable() override;
};

}  // namespace camp
