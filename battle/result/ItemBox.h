#pragma once

#include <cstdint>
#include <string>

#include "platform/animation/Animator.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Routine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

class CtrSuffleBox;
class PanelSearchVictory;

// One reward box of the victory screen: filled with an item and its amount, shown closed with a pulsing
// glow, opened by a click (free while the panel has free boxes left, else for special bullets), and then
// paid into World. A box opens once.
class ItemBox : public platform::Behaviour {
public:
    static constexpr int32_t kBulletPrice = 5;
    static constexpr const char* kNoBulletsTerm = "강화 총알이 부족합니다.";
    static constexpr const char* kOpenBool = "OpenBox";

    // Adds count to the World counter of the item id through its property; false, with an error logged
    // and nothing changed, for an id that names no item. The one mapping of item ids to counters.
    static bool PayItem(int32_t itemID, int32_t count);

    // Fills the box: the item's picture and back glow by id, the title, the item and its amount.
    void SettingItem(int32_t id, std::string text, int32_t count);
    // The box's click.
    void OpenBox();
    // Pays the box's item and saves.
    void GetItem();
    // The closed look: the item small inside the box, no title.
    void ShowItem();
    void imageBoxGlowOff();
    // Shows the blue glow pulsing between full and half alpha.
    void EnableBlueGlow();
    // The box's click button (on the animator's object); null without one.
    platform::Button* button() const;
    // SettingItem has run.
    bool filled() const { return filled_; }

    int32_t itemID = 0;
    int32_t itemCount = 0;
    platform::Ref<platform::GameObject> itemGroup;
    platform::Ref<platform::Image> itemImage;
    platform::Ref<platform::Text> textTitle;
    platform::Ref<platform::Image> imageBoxGlow;
    platform::Ref<platform::Image> imageBoxGlowBlue;
    platform::Ref<platform::Image> imageItemBackGlow;
    platform::Ref<platform::Animator> boxAnim;
    platform::Ref<platform::GameObject> boxitemTransform;
    platform::Ref<CtrSuffleBox> _CtrSuffleBox;
    platform::Ref<platform::GameObject> fxBoom;
    platform::Ref<platform::GameObject> fxBoomGun;
    platform::Ref<PanelSearchVictory> panelSearchVictory;

private:
    platform::Routine OpenAnimation();

    bool filled_ = false;
};
