#pragma once

namespace UI::Popup {

// Published on the global message broker after a claim has been settled; the open mail box redraws its
// list on it.
struct OnUpdateMailItemList {};

}  // namespace UI::Popup
