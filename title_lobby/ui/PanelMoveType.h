#pragma once

#include "framework_services/ui_runtime/popup/PanelMoveType.h"

namespace Manager::Popup {

// How a popup's panel slides in and out (None, LeftToRight, RightToLeft, TopToBot, BotToTop): the game's
// popups slide as the UI runtime's do, placed by the same steps.
using PanelMoveType = OrvaneAsset::PanelMoveType;

}  // namespace Manager::Popup
