/*
 * Turns the two counts into one of three looks and writes the numbers only into the texts of the
 * look shown. Both counts must be set before SetData, which leaves the outcome in bActive.
 */
#include "camp/dispatch/WeaponItem_DispatchReady.h"

#include <string>

#include "camp/manage/PanelText.h"
#include "title_lobby/ui/ScreenLayout.h"

namespace camp {

void WeaponItem_DispatchReady::SetData() {
    const bool empty = countNeedPlayer <= 0;
    // With a need of 2, one ticked gives the default look and two or three the complete one.
    const bool met = !empty && countCurrentPlayer >= countNeedPlayer;
    ScreenLayout::Show(objEmpty, empty);
    ScreenLayout::Show(objDefault, !empty && !met);
    ScreenLayout::Show(objComplete, met);
    const std::string need = std::to_string(countNeedPlayer);
    const std::string ticked = std::to_string(countCurrentPlayer);
    if (empty) {
        PanelText::Write(textCount_CurrentPlayer_Empty, ticked);
    } else if (met) {
        PanelText::Write(textCount_NeedPlayer_Complete, need);
        PanelText::Write(textCount_CurrentPlayer_Complete, ticked);
    } else {
        PanelText::Write(textCount_NeedPlayer, need);
        PanelText::Write(textCount_CurrentPlayer, ticked);
    }
    bActive = empty || met;
}

}  // namespace camp
