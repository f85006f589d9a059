#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "camp/widgets/CtrPlayerUI.h"
#include "camp/widgets/GradeFace.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace camp {

class PanelPlayerSearch;

// One card of the hire list: a survivor in its grade's colours with its price, hired by tapping the card.
// A hire gives the survivor freshly rolled stats; a card that showed a stored candidate removes that
// candidate from the stored list.
class PanelPlayerSearch_Item final : public platform::Behaviour {
public:
    static constexpr std::string_view kNoSlotTerm = "생존자 슬롯이 부족합니다.";
    static constexpr std::string_view kNoCapTerm = "병뚜껑이 부족합니다.";
    static constexpr std::string_view kHiredTerm = "새로운 생존자를 획득했습니다.";
    static constexpr float kLabelStep = 15.f;

    platform::Ref<PanelPlayerSearch> panelPlayerSearch;
    int32_t indexItem = 0;
    bool bBulletMode = false;
    int32_t cost = 0;
    int32_t id = -1;
    int32_t grade = 0;
    int32_t tier = 1;
    int32_t weaponType = 0;
    std::vector<platform::Sprite> spriteBGs;
    platform::Ref<platform::Image> imgBG;
    std::vector<platform::Ref<platform::Image>> imgStars;
    std::vector<platform::Sprite> spriteWeapons;
    platform::Ref<platform::Image> imgWeapon;
    platform::Ref<platform::Text> textPlayerName;
    platform::Ref<platform::Text> textGradeName;
    platform::Ref<platform::Text> textCost;
    platform::Ref<platform::GameObject> objCap;
    platform::Ref<platform::GameObject> objBullet;
    platform::Ref<CtrPlayerUI> ctrPlayerUI;

    void ClickPlayerItem();
    // An id of -1, or one that is no survivor, changes nothing.
    void SetPlayerData(int32_t id, int32_t grade, int32_t tier);
    void SetWeapon(int32_t weaponType, int32_t grade);

private:
    GradeFace::Parts Face() const;
    bool Pay();
    void OfferCaps(int32_t missing);
    void WritePrice();
};

}  // namespace camp
