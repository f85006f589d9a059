#pragma once

#include <cstdint>
#include <vector>

#include "platform/math/Color.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "world_map/stage/StageItem_Mode.h"

class CtrStagePanel;
class PanelMapDetail;

// One stage of the stage list: its number, stars, lock or ready look and the best weapon type. A tap
// in Ready opens the sortie detail in stage mode.
class ListItem_Stage : public platform::Behaviour {
public:
    StageItem_Mode mode = StageItem_Mode::Lock;
    int32_t mapID = 0;
    int32_t stageNumber = 0;
    int32_t starCount = 0;
    int32_t bestWeaponType = 0;
    platform::Ref<platform::Text> textStageNum;
    std::vector<platform::Ref<platform::GameObject>> objStars;
    platform::Ref<platform::Image> imgBG;
    std::vector<platform::Sprite> spriteBG;
    platform::Ref<platform::Image> imgWeapon;
    std::vector<platform::Sprite> spriteWeapon;
    std::vector<platform::Ref<platform::GameObject>> objModes;
    std::vector<platform::Color> colorTexts;
    platform::Ref<platform::Button> button;
    platform::Ref<CtrStagePanel> _PanelStage;
    platform::Ref<PanelMapDetail> _PanelMapDetail;

    void SetStageNumber(int32_t num);
    void SetMode(int32_t value);
    void SetStar(int32_t count);
    void ClickStage();

protected:
    void Awake() override;
};
