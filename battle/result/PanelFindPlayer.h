#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game_state/records/PlayerInfo.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

// The survivor found after a search victory on the day's help map: a random survivor of a tier drawn
// from the map's odds (at the tutorial's recruiting step a tier-1 survivor by the weapon rule), shown with
// its weapon figures, to recruit into the group or turn away; the victory panel follows. SetPlayData
// also shows a given survivor, for the tutorial's first-survivor choice.
class PanelFindPlayer : public platform::Behaviour {
public:
    static constexpr int32_t kTutorialStep = 15;
    static constexpr int32_t kRescuedMission = 3;
    // The tier draw: 1 up to but not 10000.
    static constexpr int32_t kFirstDraw = 1;
    static constexpr int32_t kDrawEnd = 10000;
    static constexpr const char* kNoSlotTerm = "생존자 슬롯이 부족합니다.";
    static constexpr const char* kRecruitEvent = "survivor_recruited";
    static constexpr const char* kRecruitCategory = "recruit";

    void SetPlayData(int32_t id, int32_t grade, int32_t tier);
    void ClickRecruit();
    void ClickReject();

    // The tier whose range of the map's odds holds the draw; 0 when none does.
    static int32_t TierOfDraw(int32_t mapId, int32_t draw);
    // The survivors that may be found at random with the tier, by id.
    static std::vector<int32_t> Candidates(int32_t tier);

    bool bFindPlayer = true;
    int32_t id = 0;
    int32_t grade = 0;
    int32_t tier = 1;
    // A copy of the survivor card template.
    platform::Ref<platform::GameObject> ctrPlayerCard;
    platform::Ref<platform::Text> textDamage;
    platform::Ref<platform::Text> textPerShot;
    platform::Ref<platform::Text> textPenetration;
    platform::Ref<platform::Image> imgChain;
    std::vector<std::string> spriteChains;
    platform::Ref<platform::GameObject> objBtnReject;

protected:
    void Awake() override;

private:
    void FindPlayer();
    // The tutorial's recruit: tier 1, of another weapon type than the favourite when the arcade weapon is
    // the favourite, else of the arcade weapon's type.
    std::vector<int32_t> TutorialCandidates() const;
    // Shows one of the candidates; false when there is none, after the error is logged and the victory
    // panel shown.
    bool ShowOneOf(const std::vector<int32_t>& candidates, int32_t shownTier);
    static void Close();

    // The record the card was last given.
    PlayerInfo shown_;
};
