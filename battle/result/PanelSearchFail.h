#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/scene/Behaviour.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Routine.h"
#include "platform/tasks/Task.h"
#include "platform/time/DateTime.h"
#include "platform/ui/Image.h"
#include "platform/ui/LocalizedText.h"
#include "platform/ui/Text.h"

class LoadingProgress;

// The panel of a lost battle, in two modes. Fail mode is the defeat panel of "Result Search": it pays the
// battle's experience, infects the fielded survivor and offers a cure by serum or by rewarded advert on
// the way home. Time-out mode is made over the frozen battle when its countdown runs out: it pays the
// experience earned so far, and sells 60 more seconds for special bullets or 30 for an advert, or goes
// home, which ends the day. Both offer the timed gift. Each way home acts once.
//
// Its files: PanelSearchFail.cpp (opening, cures, extra time, home), PanelSearchFailAds.cpp (the
// connectivity check, the adverts and the gift).
class PanelSearchFail : public platform::Behaviour {
public:
    static constexpr int32_t kBulletsForTime = 10;
    static constexpr float kBulletTime = 60.f;
    static constexpr float kAdvertTime = 30.f;
    static constexpr int32_t kTimeAdvert = 2;
    static constexpr int32_t kCureAdvert = 3;
    static constexpr int32_t kGiftAdvert = 4;
    static constexpr const char* kLobbyScene = "Lobby Main";
    static constexpr const char* kNoSerumTerm = "백신이 부족합니다.";
    static constexpr const char* kNoBulletsTerm = "강화 총알이 부족합니다.";
    static constexpr const char* kCuredTerm = "생존자가 치료되었습니다.";
    static constexpr const char* kHeldTerm = "보유";

    void InitData();

    // Buttons.
    void ClickHeal01();
    void ClickHeal02();
    void ClickTime01();
    void ClickTime02();
    void ClickAd_Gift();
    void ClickHome();

    // Reports reachability to the callback; unreachable also shows the network warning for 2 s of real
    // time, which runs on while the battle is frozen.
    void CheckWifi(const std::function<void(bool)>& callback);
    void CheckWifi_Success();
    static bool checkInternetConnection();
    platform::Task<void> ShowAdRewardAsync();

    // The timed gift.
    void StartTimeGift();
    void SetGiftItem();
    void GetGiftItem();

    bool bFailMode = true;
    int32_t exp = 0;
    bool isRewardInfoGift = false;
    std::optional<platform::DateTime> startTime_gift;
    int32_t indexGiftItem = 0;
    int32_t _indexWifi = 0;
    bool bSendGiftItem = false;

    platform::Ref<platform::GameObject> objFailMode;
    platform::Ref<platform::GameObject> objTimeOutMode;
    platform::Ref<platform::Text> textExp;
    platform::Ref<platform::Text> textCountSerum;
    platform::Ref<platform::Text> textCountBullet_TimeOut;
    platform::Ref<LoadingProgress> loading;
    platform::Ref<platform::GameObject> objRewardInfoGift;
    platform::Ref<platform::Image> imgGiftItem;
    std::vector<std::string> spriteGifts;
    platform::Ref<platform::LocalizedText> textGiftItemName;

protected:
    void Awake() override;

private:
    void OpenFailMode();
    void OpenTimeOutMode();
    void RefreshSerumText();
    void AdvertButton(int32_t indexWifi);
    // The advert's reward in each mode.
    void CureByAdvert();
    void ContinueAfterAdvert();
    // Extra time granted: the battle goes on behind its pause panel and the panel goes.
    void ContinueBattle(float seconds);
    // The night's upkeep and the lobby, once for every way home.
    void GoHome();

    bool homePressed_ = false;
};
