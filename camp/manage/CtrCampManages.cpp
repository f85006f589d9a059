/*
 * Switches the camp panel between its tabs and keeps view, button picture and top bar in step. The
 * first state is set just once, by Awake or by an earlier SeletTap, whichever comes first. From
 * then on a switch hides the old tab, moves the top bar, shows the new tab and records its number.
 * Enabling only decides which buttons are visible.
 */
#include "camp/manage/CtrCampManages.h"

#include <array>

#include "game_state/sound/SoundManager.h"
#include "game_state/tutorial/MgrTutorial.h"

namespace camp {

namespace {

template <class T>
T* At(const std::vector<platform::Ref<T>>& list, int32_t index) {
    // With four entries, 0 to 3 are looked up; -1 or 4 gives null.
    return index >= 0 && static_cast<std::size_t>(index) < list.size() ? list[index].get() : nullptr;
}

const platform::Sprite* SpriteAt(const std::vector<platform::Sprite>& list, int32_t index) {
    return index >= 0 && static_cast<std::size_t>(index) < list.size() ? &list[index] : nullptr;
}

}  // namespace

void CtrCampManages::Awake() {
    ::CtrCampManages::Awake();
    EnsureFirstState();
}

void CtrCampManages::OnEnable() {
    const MgrTutorial& tutorial = *MgrTutorial::Instance();
    const std::array<bool, 4> unlocked = {true, tutorial.bEnableButton_Survivor,
                                          tutorial.bEnableButton_BookList, tutorial.bEnableButton_Dispatch};
    for (std::size_t tab = 0; tab < unlocked.size(); ++tab) {
        if (platform::Image* button = At(tapImage, static_cast<int32_t>(tab))) {
            button->gameObject().SetActive(unlocked[tab]);
        }
    }
}

void CtrCampManages::EnsureFirstState() {
    if (!firstStateSet_) {
        firstStateSet_ = true;
        FirstTapSetting(0);
    }
}

void CtrCampManages::FirstTapSetting(int32_t index) {
    // Every view is hidden first, so only the chosen one is active whatever state the layout left.
    for (std::size_t tab = 0; tab < panels.size(); ++tab) {
        ShowTab(static_cast<int32_t>(tab), false);
    }
    selectTapIndex = index;
    SetTopBar(index);
    ShowTab(index, true);
}

void CtrCampManages::SeletTap(int32_t index) {
    // An opener may choose a tab before Awake has run. Setting the first state now keeps a later
    // Awake from putting the panel back on tab 0.
    EnsureFirstState();
    if (index == selectTapIndex) {
        return;
    }
    SoundManager::Instance()->PlayEffect("common_btn_tab");
    ShowTab(selectTapIndex, false);
    SetTopBar(index);
    ShowTab(index, true);
    // Stored last, as hiding the old tab above still needs the old number.
    selectTapIndex = index;
}

void CtrCampManages::ShowTab(int32_t index, bool shown) {
    if (platform::GameObject* view = At(panels, index)) {
        view->SetActive(shown);
    }
    platform::Image* button = At(tapImage, index);
    const platform::Sprite* sprite = SpriteAt(shown ? tapActvie : tapDefault, index);
    if (button != nullptr && sprite != nullptr) {
        button->sprite(sprite->name);
    }
}

void CtrCampManages::SetTopBar(int32_t index) {
    if (CtrCampTopbar* bar = _CtrCampTopbar.get()) {
        bar->SetTopBar(index);
    }
}

}  // namespace camp
