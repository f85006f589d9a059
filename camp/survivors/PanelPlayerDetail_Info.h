#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/render/Sprite.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

class PlayerInfo;

namespace camp {

class PanelPlayerDetail;

// The survivor detail panel's stats block: the grade, the weapon's stats, the survivor and weapon levels
// with the price of the next one and the progress through the current band of 25, and the two level-ups.
// The survivor's level is priced by the list's rule (experience L x 10 x 1.1^(L mod 25)); a level-up is
// refused only above the cap. Neither level-up plays a sound.
class PanelPlayerDetail_Info final : public platform::Behaviour {
public:
    static constexpr std::string_view kTrainingHelp = "Panels/Popup_help_training";
    static constexpr std::string_view kLevelUpTerm = "생존자 레벨이 상승하였습니다.";
    static constexpr std::string_view kWeaponLevelUpTerm = "생존자 무기 레벨이 상승하였습니다.";

    platform::Ref<PanelPlayerDetail> panelPlayerDetail;
    std::vector<platform::Sprite> spriteBG;
    platform::Ref<platform::Image> imgBG;
    platform::Ref<platform::GameObject> objButtonTraining;
    platform::Ref<platform::Text> textGrade;
    platform::Ref<platform::Text> textPlayerLevel;
    platform::Ref<platform::Text> textWeaponLevel;
    platform::Ref<platform::Text> textDamage;
    platform::Ref<platform::Text> textShotSpeed;
    platform::Ref<platform::Text> textPenetrationRate;
    platform::Ref<platform::Text> textPlayerLevel_Need;
    platform::Ref<platform::Text> textWeaponLevel_Need;
    platform::Ref<platform::Slider> sliderPlayerLevel;
    platform::Ref<platform::Slider> sliderWeaponLevel;
    int32_t needExpPlayerLevelup = 0;
    int32_t needExpWeaponLevelup = 0;
    int32_t maxPlayerLevel = 900;
    std::shared_ptr<PlayerInfo> playerInfo;

    void SetPlayerInfo(std::shared_ptr<PlayerInfo> info);
    void SetGrade(int32_t grade);
    void ClickPlayerLevelUp();
    void ClickWeaponLevelUp();
    void ClickInfo();
};

}  // namespace camp
