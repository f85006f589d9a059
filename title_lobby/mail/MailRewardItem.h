#pragma once

#include <cstdint>
#include <string_view>

#include "framework/interfaces/IMailReward.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace UI::Popup {

// One reward icon with its amount, in a mail entry or the mail detail.
class MailRewardItem : public platform::Behaviour {
public:
    static constexpr std::string_view kTemplate = "_UI/Popup/MailRewardItem";
    static constexpr float kSpacing = 10.f;

    platform::Ref<platform::Image> imageItem;
    platform::Ref<platform::Text> textAmount;

    // The icon at its own size, and the amount in decimal.
    void SetItem(const platform::Sprite& spriteItem, std::int32_t amount);

    // A shown copy of the reward template under `content` for each reward that has an icon, in order;
    // a reward without one is left out. The icons line up from the left. Then the hidden template, when
    // given, stays hidden.
    static void AddIcons(const OrvaneLib::MailRewardList& rewards, platform::GameObject& content,
                         MailRewardItem* hiddenTemplate);
};

}  // namespace UI::Popup
