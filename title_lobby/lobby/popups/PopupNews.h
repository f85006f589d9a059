#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "game_state/loading/LoadingProgress.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Routine.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"

class MgrData;

// The lobby's news: up to three banner pictures and the news titles of the publisher's service reply,
// and three social-page buttons (Facebook, Twitter, the publisher's own page), each paying a one-time
// visit reward of 30 bullets, booked on the spot and announced as sent to the gift box. However it is
// closed (its button, the back key, offline at a social button), the lobby comes back into view and runs
// its once-per-scene data step.
class PopupNews : public platform::Behaviour {
public:
    static constexpr std::size_t kBannerSlots = 3;
    static constexpr int32_t kVisitBullets = 30;
    static constexpr float kVisitDelaySeconds = 0.5f;
    static constexpr float kSpinnerSeconds = 10.f;
    static constexpr std::string_view kVisitToastTerm = "강화 총알 {[value01]}개를 선물함으로 보냈습니다.";

    std::vector<platform::Ref<platform::Text>> textTitles;
    // 0 Facebook, 1 Twitter, 2 the publisher's page.
    std::array<platform::Ref<platform::GameObject>, 3> objRewardBox;
    std::array<platform::Ref<platform::GameObject>, kBannerSlots> objBanners;
    std::array<platform::Ref<platform::RawImage>, kBannerSlots> rawImagebanners;
    std::array<platform::Ref<LoadingProgress>, kBannerSlots> loadingP;
    // The social button being handled: 1 Facebook, 2 Twitter, 3 the publisher's page.
    int32_t indexSnsProcess = 0;

    void ClickTitle(int32_t index);
    void ClickBanner01();
    void ClickBanner02();
    void ClickBanner03();
    void ClickFaceBook();
    void ClickTwitter();
    void ClickVunto();
    void ClickClose();
    void CheckWifi_Success();
    void CheckWifi_Fail();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    using VisitFlag = int32_t MgrData::*;

    void ShowBanners();
    void ShowTitles();
    void RefreshRewardBoxes();
    // The lobby in view again, its once-per-scene data step and the side menu's badge.
    void GiveLobbyBack();
    void ClickSocial(int32_t index);
    platform::Routine GetBannerImage(std::size_t count);
    // The visit reward of one page, 0.5 s after its button.
    platform::Routine DelayLikeCo(VisitFlag flag);
};
