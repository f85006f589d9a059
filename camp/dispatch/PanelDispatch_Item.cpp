/*
 * Switches one board entry between its views according to its record's state, and passes presses
 * on to the board. SetData first hides the views, then ShowState turns on the matching one and
 * activates or hides the entry itself. For an offered mission the board receives the record, for a
 * cancellation the entry.
 */
#include "camp/dispatch/PanelDispatch_Item.h"

#include "camp/dispatch/CtrDispatch.h"
#include "game_state/data/MgrData.h"
#include "game_state/sound/SoundManager.h"
#include "title_lobby/ui/ScreenLayout.h"

namespace camp {

void PanelDispatch_Item::SetData() {
    HideViews();
    ShowState();
}

void PanelDispatch_Item::HideViews() {
    // The views all go off first because ShowView turns one on and never turns another off.
    for (const platform::Ref<platform::GameObject>& view : objMode) {
        ScreenLayout::Show(view, false);
    }
}

void PanelDispatch_Item::ShowState() {
    const DispatchItemState state = info ? info->state : DispatchItemState::disable;
    switch (state) {
        case DispatchItemState::wait:
            ShowView(kWaitView, kNormalBackground);
            break;
        case DispatchItemState::ready:
            ShowView(kReadyView, kOfferedBackground);
            break;
        case DispatchItemState::active:
        // Running and finished missions share one view, so a change between these states keeps the
        // same view index.
        case DispatchItemState::finish:
        case DispatchItemState::finishByBullet:
            ShowView(kRunningView, kNormalBackground);
            break;
        default:
            // An index of objMode.size() is past the last view, so ShowView sets the background
            // and turns no view on.
            ShowView(objMode.size(), kNormalBackground);
            gameObject().SetActive(false);
            return;
    }
    // Shown after its view is chosen, so only that view starts.
    gameObject().SetActive(true);
}

void PanelDispatch_Item::ShowView(std::size_t view, std::size_t background) {
    platform::Image* picture = imgBG.get();
    // With too few sprites the background keeps its present picture.
    if (picture != nullptr && background < spriteBGs.size()) {
        picture->sprite(spriteBGs[background].name);
    }
    if (view < objMode.size()) {
        ScreenLayout::Show(objMode[view], true);
    }
}

void PanelDispatch_Item::ClickDispatchReady() {
    SoundManager::Instance()->PlayEffect("common_btn_in");
    CtrDispatch* board = ctrDisPatch.get();
    if (board != nullptr && info) {
        board->SetReady(info);
    }
}

void PanelDispatch_Item::DispatchCanel() {
    if (CtrDispatch* board = ctrDisPatch.get()) {
        board->ClickDispatchCancelOpen(*this);
    }
}

void PanelDispatch_Item::CreateDispacthMap() {
    MgrData& data = *MgrData::Instance();
    data.CreateDispatchItem();
    data.SaveData_Dispatch();
}

}  // namespace camp
