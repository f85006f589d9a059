/*
 * Fills the battle-item list with the World's stocks and keeps track of which item is selected.
 * Start writes the counts once through SetData, so a later stock change shows only after another
 * SetData. ClickItem moves the selection and redraws both marks and tooltips from indexItem.
 */
#include "camp/manage/PanelBattleItemInfo.h"

#include <utility>

#include "camp/manage/PanelText.h"
#include "camp/rules/ResourceSummaryText.h"
#include "game_state/sound/SoundManager.h"
#include "game_state/world/World.h"
#include "platform/scene/Object.h"

namespace {

void Write(const platform::Ref<platform::Text>& text, int32_t count) {
    PanelText::Write(text, ResourceSummaryText::Count(count));
}

// An index of -1 equals no position, so everything is hidden. A missing object is skipped but
// still counts as a place, which keeps later ones aligned.
void ShowOnly(const std::vector<platform::Ref<platform::GameObject>>& objects, int32_t index) {
    for (std::size_t k = 0; k < objects.size(); ++k) {
        if (platform::GameObject* object = objects[k].get()) {
            object->SetActive(static_cast<int32_t>(k) == index);
        }
    }
}

}  // namespace

void PanelBattleItemInfo::Start() {
    SetData();
}

void PanelBattleItemInfo::SetData() {
    const World& world = *World::Instance();
    Write(textArmorInfo, world.CountArmor());
    Write(textBombInfo, world.CountBomb());
    Write(textKnifeInfo, world.CountKnife());
    Write(textCanInfo, world.CountCan());
    Write(textGripInfo, world.CountGrip());
    Write(textScopeInfo, world.CountScope());
    Write(textMagInfo, world.CountMagazine());
    Write(textComInfo, world.CountCompensator());
}

void PanelBattleItemInfo::ClickItem(int32_t index) {
    // With item 3 selected, a tap on 3 gives -1 and a tap on 5 gives 5.
    indexItem = index == indexItem ? -1 : index;
    ShowOnly(objSelected, indexItem);
    ShowOnly(objTooltips, indexItem);
}

void PanelBattleItemInfo::ClickClose() {
    SoundManager::Instance()->PlayEffect("common_btn_close");
    platform::Object::Destroy(gameObject());
}
