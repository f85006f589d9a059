#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "battle/result/MapRewardItemData.h"
#include "battle/result/MapRewardLoot.h"
#include "battle/result/ResultAdvert.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Routine.h"
#include "platform/tasks/Task.h"
#include "platform/time/DateTime.h"
#include "platform/ui/Image.h"
#include "platform/ui/LocalizedText.h"
#include "platform/ui/Text.h"

class CtrSuffleBox;
class LoadingProgress;

// The victory panel of "Result Search" after a won search or stage battle. On creation it pays the
// battle's experience (once per battle, whoever pays it), picks the map's loot list and, past the
// tutorial, offers the timed gift; its intro then fills the seven boxes (fixed rewards, then loot rolls,
// or the tutorial's item) before they become clickable. Free boxes: 3 after a search battle, 1 after a
// stage battle, two more once for a rewarded advert; further boxes cost special bullets. Home runs the
// night's upkeep and goes to the lobby, once.
//
// Its files: PanelSearchVictory.cpp (opening, intro, counters, home), PanelSearchVictoryLoot.cpp (the
// box contents), PanelSearchVictoryAds.cpp (the gift and the adverts).
class PanelSearchVictory : public platform::Behaviour {
public:
    static constexpr std::size_t kBoxCount = 7;
    static constexpr int32_t kSearchFreeBoxes = 3;
    static constexpr int32_t kStageFreeBoxes = 1;
    static constexpr int32_t kAdvertBoxes = 2;
    static constexpr int32_t kSerumItem = MapRewardLoot::kSerumItem;
    static constexpr int32_t kSerumSkipAbove = MapRewardLoot::kSerumSkipAbove;
    static constexpr float kSlide = 700.f;
    static constexpr const char* kWarningPanel = ResultAdvert::kWarningPanel;

    // The entries.
    void InitData();
    void GetRewardListItem();
    void SetItemStickyReward();
    void SetItemStickyReward_Hell();
    void SetItemLoop();
    // Fills all boxes with the tutorial step's item; no count adjustment.
    void SetItemTutorial(int32_t itemID);
    // The first entry of the loot list whose slice holds the rate, or null.
    const MapRewardItemData* FindMapRewardItemData(int32_t rate) const;
    const MapRewardItemData* FindMapRewardItemDataById(int32_t id) const;
    // The amount after the search upgrades, the team's skills and the vehicle bonus.
    static int32_t AdjustCount(int32_t itemID, int32_t count);

    // The boxes.
    void ClickBox();
    void UpdateInfo();
    void ShowRewardInfoEnd();

    // Buttons.
    void ClickAd();
    void ClickAd_Gift();
    void ClickHome();

    // The connectivity check: the spinner while it runs; reachable calls onSuccess, else the box lock is
    // cleared, onFail runs and the network warning shows for 2 s of game time.
    void CheckWifi(const std::function<void()>& onSuccess, const std::function<void()>& onFail);
    void CheckWifi_Success();
    void CheckWifi_Fail();
    static bool checkInternetConnection();
    platform::Task<void> ShowAdRewardAsync();

    // The timed gift.
    void StartTimeGift();
    void SetGiftItem();
    void GetGiftItem();

    std::vector<MapRewardItemData> listItemData;
    std::vector<MapRewardItemData> listSeletedItem;
    bool bHellMode = false;
    bool bSkipSerum = false;
    int32_t countItem = 0;
    int32_t totalCountItem = 0;
    int32_t exp = 0;
    bool isRewardInfoGift = false;
    bool bLockBox = false;
    std::optional<platform::DateTime> startTime_gift;
    bool bSendGiftItem = false;
    int32_t indexGiftItem = 0;
    int32_t _indexWifi = 0;

    platform::Ref<platform::Text> textExp;
    platform::Ref<platform::Text> textCount;
    platform::Ref<platform::Text> textTotalCount;
    platform::Ref<platform::Text> textCount_Gift;
    platform::Ref<platform::Text> textTotalCount_Gift;
    platform::Ref<platform::Text> textTotalCount_Bullet;
    platform::Ref<platform::GameObject> objRewardInfo;
    platform::Ref<platform::GameObject> objRewardInfoGift;
    platform::Ref<platform::GameObject> objRewardInfoEnd;
    platform::Ref<platform::GameObject> rewardObjects;
    platform::Ref<platform::GameObject> objButtonHome;
    platform::Ref<platform::GameObject> objButtonAd;
    platform::Ref<platform::GameObject> objButtonAd_Gift;
    platform::Ref<platform::GameObject> objButtonAd_GiftItem;
    platform::Ref<platform::Text> textVictory;
    std::vector<platform::Ref<platform::GameObject>> rewardNormalObject;
    std::vector<platform::Ref<platform::GameObject>> rewardGiftObject;
    platform::Ref<platform::GameObject> fxLastBoom;
    platform::Ref<CtrSuffleBox> ctrSuffleBox;
    platform::Ref<platform::Image> imgGiftItem;
    std::vector<std::string> spriteGifts;
    platform::Ref<platform::LocalizedText> textGiftItemName;
    platform::Ref<LoadingProgress> loading;

protected:
    void Awake() override;
    void Start() override;

private:
    platform::Routine Intro();
    // An advert button's click: the lock, the sound and the connectivity check for the button.
    void CheckAdvert(int32_t indexWifi);
    // Draws the box amount of a loot entry: count_min up to but not count_max.
    static int32_t DrawLootCount(const MapRewardItemData& entry);
    // Puts the entry into the next box and the selected list.
    void PlaceInBox(MapRewardItemData entry);
    void PlaceFixedRewards(std::vector<MapRewardItemData> fixed);
    // Some entry other than a skipped serum has a slice that a loot draw can reach.
    bool AnyDrawableEntry() const;
    void FillBoxes();
    void RefreshTexts();
    const std::vector<platform::Ref<platform::GameObject>>& ShownRows() const;

    // Boxes the loot rolls left out for want of an entry.
    std::size_t boxesLeftOut_ = 0;
    bool homePressed_ = false;
};
