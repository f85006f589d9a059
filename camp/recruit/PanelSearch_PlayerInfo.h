#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "camp/widgets/CtrPlayerCard.h"
#include "camp/widgets/SurvivorSheetParts.h"
#include "game_state/records/PlayerInfo.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/ui/LocalizedText.h"
#include "platform/ui/Text.h"

class World;

namespace camp {

class PanelSearch;

// The survivor stats popup: a survivor's rolled weapon stats against its base weapon's ranges and its
// starting skills. Opened from a search slot it shows the candidate's price and hires it; opened to view
// an owned survivor it shows no price and cannot hire. A hire acts once per opening of the confirmation
// and checks again that the candidate shown is still the stored one.
class PanelSearch_PlayerInfo final : public platform::Behaviour, public SurvivorSheetParts {
public:
    static constexpr std::string_view kNoSlotTerm = "생존자 슬롯이 부족합니다.";
    static constexpr std::string_view kNoCapTerm = "병뚜껑이 부족합니다.";
    static constexpr std::string_view kHiredTerm = "새로운 생존자를 획득했습니다.";

    platform::Ref<PanelSearch> panelSearch;
    platform::Ref<platform::GameObject> objPanelCompare;
    platform::Ref<platform::GameObject> objCap;
    platform::Ref<platform::GameObject> objBullet;
    platform::Ref<platform::Text> text_Cost;
    platform::Ref<platform::GameObject> objBuyButton;
    platform::Ref<platform::GameObject> objPopup;
    platform::Ref<platform::Text> text_cost_popup;
    platform::Ref<platform::GameObject> objCap_Popup;
    platform::Ref<platform::GameObject> objBullet_Popup;
    PlayerInfo playerInfo;
    int32_t cost = 10;
    bool bBulletMode = false;
    int32_t indexSearch = 0;
    int32_t skillID = 0;
    float value01 = -1.f;
    float value02 = -1.f;
    float value03 = -1.f;
    bool bPercentage01 = false;
    bool bPercentage02 = false;
    bool bPercentage03 = false;

    void SetData(const PlayerInfo& info, int32_t cost, bool bulletmode, int32_t indexSearch);
    void SetPlayerInfo(const PlayerInfo& info);
    void ClickBuyPlayer();
    void ShowPopupBuy();
    void ClickClosePopup();
    void ClickBuyPopup();
    void ClickClose();
    void ClickCompare();
    // Offers the next survivor slot through the lobby's slot popup, which prices itself.
    void ShowPopupAddSlot();
    void SetSkillItem(int32_t skillID, int32_t targetType, platform::Text* target,
                      platform::LocalizedText* desc, float value01, float value02, float value03);
    void CheckPercentage(int32_t skillID);
    void AddPlayerToList();

    // False while it shows an owned survivor.
    bool hiring() const { return hiring_; }

private:
    void ShowSurvivor(const PlayerInfo& info);
    void WriteStats();
    void WriteSkills();
    void ShowPrice(bool shown);
    bool CanPay(bool warn);
    // Entry indexSearch of the stored list is still the candidate shown.
    bool StillStored(const World& world) const;
    void ListAsPopup(platform::GameObject& object);

    bool hiring_ = false;
    bool confirmArmed_ = false;
};

}  // namespace camp
