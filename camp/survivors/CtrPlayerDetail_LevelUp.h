#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/animation/ParticleSystem.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Routine.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/LocalizedText.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "title_lobby/neighbours/CtrPlayerDetail_LevelUp.h"

class PlayerInfo;

namespace camp {

// The detail card's level-up block: the survivor level (paid in experience, within the level cap) and
// the weapon level (paid in parts). The last step of each band of 25 goes through a bonus button that
// pays, raises to the band's end and shows the bonus notice. A press acts only on a survivor still owned
// and re-checks the cap and the stock, so nothing is paid that cannot be paid.
class CtrPlayerDetail_LevelUp final : public ::CtrPlayerDetail_LevelUp {
public:
    static constexpr int32_t kUnfilledCap = 900;
    static constexpr float kDisabledAlpha = 0.25f;
    static constexpr float kNoticeSeconds = 0.1f;
    static constexpr float kNoticeHoldSeconds = 2.f;
    static constexpr float kHelpFadeSeconds = 0.3f;
    static constexpr float kHelpScaleSeconds = 0.15f;

    platform::Ref<platform::Text> textPlayerLevel;
    platform::Ref<platform::Text> textWeaponLevel;
    platform::Ref<platform::Text> textPlayerLevel_Need;
    platform::Ref<platform::Text> textWeaponLevel_Need;
    platform::Ref<platform::Slider> sliderPlayerLevel;
    platform::Ref<platform::Slider> sliderWeaponLevel;
    platform::Ref<platform::Button> btnPlayerLevelUp;
    platform::Ref<platform::Button> btnWeaponLevelUp;
    platform::Ref<platform::GameObject> btnPlayerLevelUp_Bonus;
    platform::Ref<platform::GameObject> btnWeaponLevelUp_Bonus;
    platform::Ref<platform::GameObject> objToastBonus;
    platform::Ref<platform::LocalizedText> locParamMgr_AddDmgRate;
    std::vector<platform::Ref<platform::ParticleSystem>> fxLevelup;
    platform::Ref<platform::GameObject> helpPanelLevelup;
    platform::Ref<platform::GameObject> helpPanelLevelupWeapon;
    platform::Ref<platform::Image> helpDim;

    int32_t maxPlayerLevel = kUnfilledCap;
    int32_t needExpPlayerLevelup = 0;
    int32_t needExpWeaponLevelup = 0;
    std::shared_ptr<PlayerInfo> playerInfo;

    // Shows the survivor's levels, prices and bars; hides both bonus buttons.
    void SetPlayerInfo(std::shared_ptr<PlayerInfo> info);

    void ClickPlayerLevelUp() override;
    void ClickPlayerLevelUp_Bonus();
    void ClickWeaponLevelUp();
    void ClickWeaponLevelUp_Bonus();
    void ClickHelpLevelup();
    void ClickHelpLevelupWeapon();
    void ClickCloseHelp();

protected:
    void OnEnable() override;

private:
    // The survivor shown while it is still owned where the block found it; else null.
    PlayerInfo* Shown() const;
    bool MayLevelPlayer(const PlayerInfo& info) const;
    bool MayLevelWeapon() const;
    void ShowBonus(const platform::Ref<platform::GameObject>& bonus,
                   const platform::Ref<platform::Button>& button, bool bonusShown);
    void PayPlayerLevel(PlayerInfo& info);
    void PayWeaponLevel(PlayerInfo& info);
    void PlayEffects();
    void OpenHelp(const platform::Ref<platform::GameObject>& panel);
    void RunNotice(bool withDamage, int32_t tier);
    platform::Routine NoticeCo();

    platform::RoutineHandle notice_;
};

}  // namespace camp
