#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/scene/Behaviour.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/LocalizedText.h"
#include "platform/ui/Text.h"

namespace camp {

// The game-over panel the lobby creates while the camp is lost: it names the cause (water, then food,
// then the wall) and offers a refill of both tanks for 100 bullets (not when the wall fell) or a restart
// 30 days earlier with parts. Either way clears the defeat, saves, gives the lobby its view back and
// removes the panel. The panel acts once: its removal waits for the end of the frame, and a second press
// in between would pay again.
class PanelDefeat : public platform::Behaviour {
public:
    static constexpr std::string_view kTemplate = "Panels/Panel_defeat";
    static constexpr int32_t kRefillPrice = 100;
    static constexpr int32_t kRestartDays = 30;
    static constexpr int32_t kPartsPerDay = 10;
    static constexpr int32_t kGameOverMission = 9;
    static constexpr std::string_view kShortOfBullets = "강화 총알이 부족합니다.";
    static constexpr std::string_view kWaterMax = "식수 MAX";
    static constexpr std::string_view kFoodMax = "식량 MAX";
    static constexpr std::string_view kPartsParameter = "value";

    // Cause views: 0 food ran out, 1 water ran out, 2 the wall fell.
    std::vector<platform::Ref<platform::GameObject>> panels;
    platform::Ref<platform::GameObject> buttonRight;
    platform::Ref<platform::Text> textRightMax;
    platform::Ref<platform::LocalizedText> textParts;
    int32_t countParts = 0;
    platform::Ref<platform::CanvasGroup> backDim;
    platform::Ref<platform::CanvasGroup> titleObject;
    platform::Ref<platform::CanvasGroup> redDim;
    platform::Ref<platform::CanvasGroup> bottomGroup;
    bool isWater = false;
    platform::Ref<platform::GameObject> objWaterMode;
    platform::Ref<platform::GameObject> objFoodMode;
    platform::Ref<platform::GameObject> objWallMode;

    void ClickMax();
    void ClickWaterMax();
    void ClickFoodMax();
    void ClickRestart();
    void GameOverWater();
    void GameOverFood();
    void GameOverShield();
    void SetData_WaterMode();
    void SetData_FoodMode();
    void SetData_WallMode();

protected:
    void Awake() override;
    void Start() override;

private:
    void Refill();
    void ShowCause(std::size_t view, std::string_view label);
    void ShowMode(const platform::Ref<platform::GameObject>& mode);
    // Tanks full, every survivor cured, the defeat cleared, saved, the lobby given back.
    void Recover();
    void PlayLobbyMusic();
    void Remove();

    bool acted_ = false;
};

}  // namespace camp
