#pragma once

#include "title_lobby/ui/PopupBase.h"

namespace Manager::Popup {

// A popup of the stack with nothing of its own; no popup type names it yet.
class PopupDailyQuest : public PopupBase {};

}  // namespace Manager::Popup
