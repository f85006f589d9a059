/*
 * Draws one entry of the stage list and turns a tap on it into the stage to play. CtrStagePanel
 * sets mapID and then calls SetStageNumber, SetMode and SetStar, in that order because SetMode
 * depends on the number. ClickStage stores the choice in World and MgrData, hands the map to
 * PanelMapDetail and closes the list.
 */
#include "world_map/stage/ListItem_Stage.h"

#include <string>

#include "game_state/data/MgrData.h"
#include "game_state/world/World.h"
#include "world_map/rules/SortieRules.h"
#include "world_map/sortie/PanelMapDetail.h"
#include "world_map/sortie/SortieUi.h"
#include "world_map/stage/CtrStagePanel.h"

namespace {

constexpr platform::Color kLockTint{40.f / 255.f, 47.f / 255.f, 54.f / 255.f, 1.f};
constexpr platform::Color kReadyTint{97.f / 255.f, 110.f / 255.f, 122.f / 255.f, 1.f};

// Gives null for an index outside the list, so callers leave the picture or colour as it was. The
// pointer leads into the vector and holds only while that is unchanged.
template <class T>
const T* At(const std::vector<T>& items, int32_t index) {
    return index >= 0 && static_cast<std::size_t>(index) < items.size()
               ? &items[static_cast<std::size_t>(index)]
               : nullptr;
}

}  // namespace

void ListItem_Stage::Awake() {
    SortieUi::Bind(button, *this, &ListItem_Stage::ClickStage);
}

void ListItem_Stage::SetStageNumber(int32_t num) {
    stageNumber = num;
    if (platform::Text* text = textStageNum.get()) {
        // Stages count from 0 inside and from 1 on screen: number 0 reads "1".
        text->text(std::to_string(num + 1));
    }
}

void ListItem_Stage::SetMode(int32_t value) {
    // Only the value 1 means ready; 0, 2 or anything else shows the stage as locked.
    mode = value == 1 ? StageItem_Mode::Ready : StageItem_Mode::Lock;
    // The enum's value doubles as the index into spriteBG, colorTexts and objModes, so those lists
    // must hold Lock first and Ready second.
    const int32_t index = static_cast<int32_t>(mode);
    if (platform::Image* bg = imgBG.get(); bg != nullptr && At(spriteBG, index) != nullptr) {
        bg->sprite(At(spriteBG, index)->name);
    }
    if (platform::Text* text = textStageNum.get(); text != nullptr && At(colorTexts, index) != nullptr) {
        text->color(*At(colorTexts, index));
    }
    for (std::size_t k = 0; k < objModes.size(); ++k) {
        SortieUi::Show(objModes[k], static_cast<int32_t>(k) == index);
    }
    World& world = *World::Instance();
    // A negative favourite is corrected in World itself, before it is used in the choice below.
    if (world.indexFavoriteWeapon < 0) {
        world.indexFavoriteWeapon = 0;
    }
    const MgrData& data = *MgrData::Instance();
    // No result counts as type 0, which then picks the first weapon picture.
    bestWeaponType = SortieRules::BestWeaponType(BattleMode_Type::StageMode, world.indexFavoriteWeapon,
                                                 stageNumber, data.stageMode_MapNumber, 0)
                         .value_or(0);
    if (platform::Image* weapon = imgWeapon.get()) {
        if (const platform::Sprite* picture = At(spriteWeapon, bestWeaponType)) {
            weapon->sprite(picture->name);
        }
        // Comes after the sprite is set, because the native size is that of the current picture.
        weapon->SetNativeSize();
        weapon->color(mode == StageItem_Mode::Lock ? kLockTint : kReadyTint);
    }
}

void ListItem_Stage::SetStar(int32_t count) {
    starCount = count;
    for (std::size_t k = 0; k < objStars.size(); ++k) {
        // A count of 2 shows the first two stars and hides the rest; 0 hides them all.
        SortieUi::Show(objStars[k], static_cast<int32_t>(k) < count);
    }
}

void ListItem_Stage::ClickStage() {
    // A locked stage takes no tap, however the tap arrives.
    if (mode != StageItem_Mode::Ready) {
        return;
    }
    SortieUi::Play(SortieUi::kOpen);
    PanelMapDetail* detail = _PanelMapDetail.get();
    if (detail != nullptr) {
        detail->gameObject().SetActive(true);
    }
    // Battle type and stage number are stored before SetMapData, so the detail panel can already
    // find this tap's choice when it fills itself.
    World::Instance()->battleType = BattleMode_Type::StageMode;
    MgrData::Instance()->stageMode_StageNumber = stageNumber;
    if (detail != nullptr) {
        detail->SetMapData(mapID);
    }
    if (CtrStagePanel* panel = _PanelStage.get()) {
        panel->ClosePanel();
    }
}
