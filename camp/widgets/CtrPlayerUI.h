#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game_state/screens/ICtrPlayerUI.h"
#include "platform/animation/SkeletonAnimation.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Image.h"

class characterRow;

// A survivor's figure: two skeletal halves (upper and lower body, wearing the same skin) with the upper
// one looping its idle animation, or, in image mode, a still picture. Cards and the screens that need no
// card show a survivor through it.
class CtrPlayerUI : public platform::Behaviour, public ICtrPlayerUI {
public:
    static constexpr std::string_view kIdlePistol = "Cha_Default_Pistol";
    static constexpr std::string_view kIdle = "Cha_Default";

    // Set on the template; an empty half is passed over.
    platform::Ref<platform::SkeletonAnimation> upper;
    platform::Ref<platform::SkeletonAnimation> lower;
    bool bImageMode = false;
    // The still pictures by the character table's skin_index.
    std::vector<platform::Sprite> spritePlayer;
    // The image of the widget's own object, taken when it wakes.
    platform::Ref<platform::Image> imgPlayer;

    // Every survivor wears its base skin, whatever its grade. An unknown id changes nothing.
    void SetPlaySkin(int32_t id) override;
    // A survivor drawn over every row of the character table, wearing its base skin below a draw of 0.5
    // and its promoted one from 0.5 on (the picture alone in image mode).
    void SetPlaySkin_Random() override;
    // Does nothing: an infected survivor looks the same.
    void SetPlaySkinDie() {}

protected:
    void Awake() override;

private:
    void ShowPicture(int32_t skinIndex);
    void PlayIdle(int32_t weaponType);
};
