/*
 * Turns a mail's reward list into a row of icons: AddIcons finds each reward's sprite, copies the
 * registered template and has the copy fill itself through SetItem. Without a SpriteControl no
 * sprite is found, so the row stays empty.
 */
#include "title_lobby/mail/MailRewardItem.h"

#include <optional>
#include <string>

#include "game_state/resources/SpriteControl.h"
#include "platform/scene/Object.h"

namespace UI::Popup {

void MailRewardItem::SetItem(const platform::Sprite& spriteItem, std::int32_t amount) {
    if (platform::Image* image = imageItem.get()) {
        image->sprite(spriteItem.name);
        // Comes after the sprite is set, because the native size is that of the current sprite.
        image->SetNativeSize();
    }
    if (platform::Text* text = textAmount.get()) {
        text->text(std::to_string(amount));
    }
}

void MailRewardItem::AddIcons(const OrvaneLib::MailRewardList& rewards, platform::GameObject& content,
                              MailRewardItem* hiddenTemplate) {
    const SpriteControl* icons = SpriteControl::Instance();
    // Counts the icons placed, not the rewards visited, so a skipped reward leaves no gap in the
    // row.
    std::size_t shown = 0;
    for (const std::shared_ptr<const OrvaneLib::IMailReward>& reward : rewards) {
        const std::optional<platform::Sprite> sprite =
            icons != nullptr ? icons->GetSprite(reward->ItemID()) : std::nullopt;
        if (!sprite) {
            continue;
        }
        platform::GameObject* copy = platform::Object::Instantiate(kTemplate, &content);
        MailRewardItem* item = copy != nullptr ? copy->GetComponent<MailRewardItem>() : nullptr;
        if (item == nullptr) {
            continue;
        }
        copy->SetActive(true);
        item->SetItem(*sprite, reward->Amount());
        // Side by side from the left edge of the content.
        platform::Transform& rect = copy->transform();
        const float width = rect.sizeDelta().x + kSpacing;
        // Positions count from the content's centre, hence the half width taken off. With a step
        // of 80 in a content of 800, the first icon's centre is at 40 - 400 = -360 and the
        // second's at -280.
        rect.anchoredPosition(
            {width * (static_cast<float>(shown) + 0.5f) - content.transform().sizeDelta().x / 2.f, 0.f});
        ++shown;
    }
    if (hiddenTemplate != nullptr) {
        hiddenTemplate->gameObject().SetActive(false);
    }
}

}  // namespace UI::Popup
