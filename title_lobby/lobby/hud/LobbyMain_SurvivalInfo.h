#pragma once

#include <cstdint>

#include "platform/math/Color.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/ui/LocalizedText.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

// The lobby's survival panel: building levels, the daily water and food balance, the days they last, the
// wall's strength, healthy and total survivors, the stock gauges, and one small info popup per building.
class LobbyMain_SurvivalInfo : public platform::Behaviour {
public:
    static constexpr platform::Color kNegativeBalance{169.f / 255.f, 0.f, 20.f / 255.f, 1.f};
    static constexpr platform::Color kPositiveBalance{1.f / 255.f, 145.f / 255.f, 52.f / 255.f, 1.f};
    static constexpr platform::Color kFewDaysLeft{1.f, 62.f / 255.f, 44.f / 255.f, 180.f / 255.f};
    static constexpr platform::Color kDaysLeft{1.f, 1.f, 1.f, 180.f / 255.f};
    static constexpr const char* kCoveredTerm = "양호";
    static constexpr const char* kDaysTerm = "{[leftday]}일치";
    static constexpr const char* kDayParameter = "leftday";
    static constexpr const char* kResourceInfoPanel = "Panels/Panel_battleitem_info";
    // What World.LeftDayWater and LeftDayFood answer when the yield covers the use.
    static constexpr int32_t kCovered = -9999;

    platform::Ref<platform::Slider> sliderWater;
    platform::Ref<platform::Slider> sliderFood;
    platform::Ref<platform::Text> textLevel_Water;
    platform::Ref<platform::Text> textLevel_Food;
    platform::Ref<platform::Text> textLevel_Well;
    platform::Ref<platform::Text> textLevel_Farm;
    platform::Ref<platform::Text> textLevel_DefenceWall;
    platform::Ref<platform::Text> textLevel_Fence;
    // Each carries a LocalizedText for its term and parameter.
    platform::Ref<platform::Text> textWaterLeft;
    platform::Ref<platform::Text> textFoodLeft;
    platform::Ref<platform::Text> textWallLeft;
    platform::Ref<platform::Text> textWaste_Water;
    platform::Ref<platform::Text> textWaste_Food;
    platform::Ref<platform::Text> textPlayerCountInfo;
    // Placed by the scene; nothing switches them.
    platform::Ref<platform::GameObject> objWarningMarkWater;
    platform::Ref<platform::GameObject> objWarningMarkFood;
    platform::Ref<platform::GameObject> objWarningMarkPalyer;
    platform::Ref<platform::GameObject> objWarningMarkWall;
    platform::Ref<platform::GameObject> objPopupWaterTank;
    platform::Ref<platform::GameObject> objPopupFoodInven;
    platform::Ref<platform::GameObject> objPopupWell;
    platform::Ref<platform::GameObject> objPopupFarm;
    platform::Ref<platform::GameObject> objPopupWall;
    platform::Ref<platform::GameObject> objPopupWall_01;
    platform::Ref<platform::GameObject> objPopupWall_02;
    platform::Ref<platform::GameObject> objLobbyButton_SearchPlayer;

    void SetData();
    void ClickWaterTank();
    void ClickFoodInven();
    void ClickWell();
    void ClickFarm();
    void ClickWall();
    // With a popup: a shown one is hidden; otherwise the five are hidden and it is shown. With none
    // (null): the five are hidden.
    void CloseAllPopup(platform::GameObject* popup);
    void ClosePopup();
    void ClickResourceInfo();
    void ClickAddFood();
    void ClickAddWater();

private:
    void TogglePopup(const platform::Ref<platform::GameObject>& popup, const char* sound);
    static void WriteBalance(platform::Text& text, int32_t balance);
    static void WriteDaysLeft(platform::Text& text, int32_t days);
};
