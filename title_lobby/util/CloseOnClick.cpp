/*
 * Closes a popup on click, acting only while the target is active in the hierarchy, so a repeated
 * click plays no second sound.
 */
#include "title_lobby/util/CloseOnClick.h"

#include <algorithm>

#include "game_state/sound/SoundManager.h"
#include "title_lobby/lobby/MgrPopupObject.h"

void CloseOnClick::OnPointerClick(const platform::PointerEventData& /*data*/) {
    platform::GameObject* target = targetPopup.alive() ? targetPopup.get() : gameObject().parent();
    if (target == nullptr || !target->activeInHierarchy()) {
        return;
    }
    SoundManager::Instance()->PlayEffect("common_btn_close");
    if (MgrPopupObject* popups = MgrPopupObject::Instance()) {
        // Every entry for this popup goes, duplicates included; without a popup manager the target
        // is still hidden.
        std::erase_if(popups->objPopups(),
                      [target](const platform::Ref<platform::GameObject>& popup) { return popup == target; });
    }
    target->SetActive(false);
    ClickTookEffect();
}
