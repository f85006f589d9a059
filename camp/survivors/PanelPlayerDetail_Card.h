#pragma once

#include <cstdint>
#include <vector>

#include "camp/widgets/CtrPlayerUI.h"
#include "camp/widgets/GradeFace.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/tasks/Task.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

class PlayerInfo;

namespace camp {

class PanelPlayerDetail;

// The survivor detail panel's card: the survivor in its grade's colours with its tier stars, the button
// that fields it (or the mark that it is fielded) and, while it is infected, the heal by serum or, with
// none left, by a rewarded advert. A refused fielding toasts; an accepted one, and each cure, saves.
class PanelPlayerDetail_Card final : public platform::Behaviour {
public:
    platform::Ref<PanelPlayerDetail> panelPlayerDetail;
    std::vector<platform::Sprite> spriteBG;
    platform::Ref<platform::Image> imgBG;
    platform::Ref<platform::Text> textName;
    platform::Ref<platform::Text> textGradeName;
    std::vector<platform::Ref<platform::Image>> imgRankStar;
    std::vector<platform::Sprite> spriteWeapons;
    platform::Ref<platform::Image> imgWeapon;
    platform::Ref<CtrPlayerUI> ctrPlayerUI;
    platform::Ref<platform::GameObject> objSelect;
    platform::Ref<platform::GameObject> objSelectCheck;
    platform::Ref<platform::GameObject> objSerum;
    platform::Ref<platform::GameObject> objSerumAD;
    int32_t id = 0;
    int32_t grade = 0;
    int32_t tier = 1;

    void SetPlayerData(const PlayerInfo& info);
    void SetPlayerData(int32_t id, int32_t grade, int32_t tier);
    void SetWeapon(int32_t weaponType, int32_t grade);
    void SetGrade(int32_t grade);
    void ClickSelect();
    void ClickSerum();
    void ClickSerumAd();

    // A heal by advert is under way.
    bool Healing() const { return healing_; }

protected:
    void Awake() override;

private:
    GradeFace::Parts Face() const;
    int32_t Index() const;
    // The heal's parts hidden, the fielding's shown.
    void ShowHealed();
    void ShowLeader();
    platform::Task<void> HealByAdvert();

    bool healing_ = false;
};

}  // namespace camp
