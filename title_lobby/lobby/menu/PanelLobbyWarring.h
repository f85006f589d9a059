#pragma once

#include <array>
#include <string_view>

#include "platform/scene/Behaviour.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/LocalizedText.h"

// The day banner the lobby shows after a won battle: the new day slides across, and when water, food or
// the wall will run short the warnings show over a pulsing blood-red dim. Either way the days lived are
// reported and the panel hides at the end.
class PanelLobbyWarring : public platform::Behaviour {
public:
    static constexpr std::string_view kDayParameter = "leftday";
    static constexpr float kOffX = 1334.f;
    static constexpr float kSlideSeconds = 0.2f;
    static constexpr float kHoldSeconds = 2.f;
    static constexpr int kPulses = 10;
    static constexpr int32_t kLowDays = 3;
    static constexpr float kLowWall = 10.f;
    static constexpr std::string_view kFoodCritical = "식량을 당장 구하지 않으면 내일은 없습니다.";
    static constexpr std::string_view kFoodLow = "식량이 부족합니다.";
    static constexpr std::string_view kWaterCritical = "식수를 당장 구하지 않으면 내일은 없습니다.";
    static constexpr std::string_view kWaterLow = "식수가 부족합니다.";
    static constexpr std::string_view kWallCritical =
        "방어벽과 철조망을 당장 업그레이드 하지 않으면 내일은 없습니다.";
    static constexpr std::string_view kWallLow = "방어벽 내구도가 낮습니다.";

    platform::Ref<platform::CanvasGroup> canvasGroupToast;
    // 0 water, 1 food, 2 wall.
    std::array<platform::Ref<platform::GameObject>, 3> objectToast;
    platform::Ref<platform::CanvasGroup> myCanvasGroup;
    platform::Ref<platform::Image> bloodDim;
    platform::Ref<platform::LocalizedText> textDay;
    platform::Ref<platform::GameObject> dayObject;
    bool isWarring = false;
    bool isWarring_Food = false;
    bool isWarring_Water = false;
    bool isWarring_Wall = false;
    platform::Ref<platform::LocalizedText> textWarning_Food;
    platform::Ref<platform::LocalizedText> textWarning_Water;
    platform::Ref<platform::LocalizedText> textWarning_Defence;

    void SuvivorDay();
    void WarringWater();
    void WarringFood();
    void WarringShield();
    void CloseDayInfo();

protected:
    void Awake() override;
    void Start() override;

private:
    void EvaluateWarnings();
    void SlideBanner();
    void PlayWarnings();
    void ShowToast(std::size_t index);
};
