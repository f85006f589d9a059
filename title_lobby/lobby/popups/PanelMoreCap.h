#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "platform/scene/Behaviour.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Text.h"

// The offer to buy the caps a survivor hire lacks with bullets: 5 bullets a cap, 1 bullet when none is
// missing. Buying or not, the panel that opened it refreshes its resource texts and the offer goes.
class PanelMoreCap : public platform::Behaviour {
public:
    static constexpr std::string_view kTemplate = "Panels/Popup_more_cap";
    static constexpr int32_t kBulletsPerCap = 5;

    platform::Ref<platform::Text> textCapCount;
    platform::Ref<platform::Text> textCost;
    // Set by the opener: its panel's resource refresh; may be empty.
    std::function<void()> updateResourceInfo;
    int32_t countCap = 0;
    int32_t cost = 0;

    // A negative count is refused: logged, nothing shown.
    void SetCapCount(int32_t count);
    void ClickBuy();
    void ClickCancel();
};
