/*
 * Shows an item's picture, name and description in a popup that is reused for each item. SetText
 * and ShowInfo each fill a part: the first the name and the description term, the second the
 * picture and the description's parameter, along with the opening animation. Reset brings back the
 * clear, shrunk state on waking, hiding and disabling, so each showing starts from there.
 */
#include "camp/widgets/PopupItemInfo.h"

#include "camp/rules/BattleItemInfoParameter.h"
#include "game_state/screens/IMgrPopupObject.h"
#include "game_state/sound/SoundManager.h"
#include "game_state/world/World.h"
#include "platform/scene/Transform.h"
#include "platform/tween/TransformTween.h"
#include "platform/tween/WidgetTween.h"
#include "platform/ui/Localization.h"

void PopupItemInfo::Awake() {
    Reset();
}

void PopupItemInfo::OnDisable() {
    Reset();
}

void PopupItemInfo::Reset() {
    if (platform::Image* dim = blackDim.get()) {
        // The fade is stopped first; still running, it would raise the alpha again after it is
        // cleared.
        platform::Tween::Kill(*dim);
        dim->alpha(0.f);
    }
    if (platform::GameObject* body = popup.get()) {
        platform::Tween::Kill(body->transform());
        body->transform().localScale({0.f, 0.f, 0.f});
    }
}

void PopupItemInfo::SetText(const std::string& myterm) {
    if (platform::Text* name = textItemname.get()) {
        name->text(platform::Localization::Current().Translate(myterm));
    }
    if (platform::LocalizedText* info = textinfo.get()) {
        // The name is translated here, but the description goes in as a term, because its text
        // also takes the parameter ShowInfo sets.
        info->term(myterm + std::string(kDescriptionSuffix));
    }
}

void PopupItemInfo::ShowInfo(int32_t itemid) {
    SoundManager::Instance()->PlayEffect("common_btn_option");
    if (platform::Image* picture = imageItem.get()) {
        const std::optional<platform::Sprite> sprite =
            GetSprite(spriteItem, std::string(kPicturePrefix) + std::to_string(itemid));
        // An item without a picture gets an empty name, so that the previous item's picture does
        // not stay; the native size is then left alone.
        picture->sprite(sprite.has_value() ? sprite->name : std::string());
        if (sprite.has_value()) {
            picture->SetNativeSize();
        }
    }
    // Comes before the tweens: if this wakes the widget, Awake runs Reset, which would kill them
    // and shrink the body again.
    gameObject().SetActive(true);
    if (platform::Image* dim = blackDim.get()) {
        platform::WidgetTween::Fade(*dim, 1.f, kShowSeconds).SetEase(platform::Ease::OutFlash);
    }
    if (platform::GameObject* body = popup.get()) {
        platform::TransformTween::Scale(body->transform(), 1.f, kShowSeconds)
            .SetEase(platform::Ease::OutFlash);
    }
    if (IMgrPopupObject* popups = IMgrPopupObject::slot.get()) {
        popups->objPopups().emplace_back(gameObject());
    }
    if (platform::LocalizedText* info = textinfo.get()) {
        // Cleared even when the item has no parameter, or the value of the item shown before would
        // remain.
        info->ClearParameters();
        if (const std::optional<BattleItemInfoParameter> parameter =
                BattleItemInfoParameter::Of(itemid, *World::Instance())) {
            info->SetParameterValue(parameter->name, parameter->value);
        }
    }
}

void PopupItemInfo::HideInfo() {
    Reset();
    gameObject().SetActive(false);
}

std::optional<platform::Sprite> PopupItemInfo::GetSprite(const std::vector<platform::Sprite>& sprites,
                                                         std::string_view name) {
    for (const platform::Sprite& sprite : sprites) {
        if (sprite.name == name) {
            return sprite;
        }
    }
    return std::nullopt;
}
