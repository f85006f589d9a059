#pragma once

#include <string_view>

#include "camp/buildings/TapOutside.h"
#include "camp/rules/BuildingRules.h"
#include "platform/math/Color.h"
#include "platform/render/Sprite.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace camp {

// A building's upgrade popup of the lobby map, on the lobby's interface Screen. Its one button starts the
// timed upgrade for the material, or, while the construction runs, finishes it now for bullets. The
// popup keeps no state: World holds the levels and stocks, MgrTime the construction.
//
// The water tank, food store, well and farm close on a press outside them and join the back-key list
// when shown; the wall and the fence belong to the survival panel's wall group, which closes them after
// a start or a finish, and slide their title.
template <class Screen>
class BuildingPopup : public Screen {
public:
    using Base = BuildingPopup;

    static constexpr std::string_view kUpgradeSound = "agit_sfx_upgrade";
    static constexpr std::string_view kWarningSound = "common_sfx_tooltip_warning";
    static constexpr std::string_view kBulletPopup = "Panels/Popup_move_bullet";
    static constexpr std::string_view kShortOfBullets = "강화 총알이 부족합니다.";
    static constexpr std::string_view kShortOfFence = "철조망이 부족합니다.";
    static constexpr std::string_view kMaxTerm = "MAX";
    static constexpr std::string_view kCoveredTerm = "양호";
    static constexpr std::string_view kDaysTerm = "일치";
    static constexpr std::string_view kDaysParameter = "leftday";
    static constexpr platform::Color kShort{169.f / 255.f, 0.f, 20.f / 255.f};
    static constexpr platform::Color kEnough{1.f / 255.f, 145.f / 255.f, 52.f / 255.f};
    static constexpr float kTitleShownX = -460.f;
    static constexpr float kTitleSlide = 160.f;
    static constexpr float kTitleSeconds = 0.1f;

    platform::Ref<platform::Text> textLevel;
    platform::Ref<platform::Text> textPrice;
    platform::Ref<platform::Text> textPrice_Disable;
    platform::Ref<platform::Text> textPrice_Complete;
    platform::Ref<platform::GameObject> objUpgrade;
    platform::Ref<platform::GameObject> objDisableButton;
    platform::Ref<platform::GameObject> objUpgrade_Complete;
    platform::Ref<platform::Image> btnBg;
    platform::Sprite spriteBlue;
    platform::Sprite spriteYellow;
    // Tanks: the stock, the days it lasts (with a LocalizedText), the gauge and the capacities.
    platform::Ref<platform::Text> textGauge;
    platform::Ref<platform::Text> textLeftDay;
    platform::Ref<platform::Slider> slider;
    platform::Ref<platform::Text> textCurrentValue;
    platform::Ref<platform::Text> textNextValue;
    // Well and farm: the net gain, the yield and the use a day.
    platform::Ref<platform::Text> textWaste;
    platform::Ref<platform::Text> textAdd;
    platform::Ref<platform::Text> textRemove;
    // Wall and fence: the sliding title.
    platform::Ref<platform::GameObject> tfTitle;
    // The pointer is over the popup (its enter and exit events).
    bool _isEnter = false;

    Building building() const { return building_; }
    void SetData() override;
    void ClickUpgrade();
    bool IsPointerOverChildUI() const;
    void OnPointerEnter() { _isEnter = true; }
    void OnPointerExit() { _isEnter = false; }

protected:
    explicit BuildingPopup(Building building) : building_(building) {}
    void OnEnable() override;
    void Update() override;

private:
    bool ClosesOnTapOutside() const { return building_ != Building::Wall && building_ != Building::Fence; }
    void WriteTank();
    void WriteYield();
    void WriteButtons();
    void ShowMax();
    // Pays the finish-now price and completes the construction; false when short of bullets (warned).
    bool FinishNow();
    // Pays the material and starts the construction; false when short (the fence warns).
    bool StartNow();
    void SlideTitle();
    void AfterTapOutsideAction();
    void AfterWallGroupAction();

    const Building building_;
    TapOutside tapOutside_;
};

}  // namespace camp
