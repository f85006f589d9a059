/*
 * Shows either the enabled or the disabled object, skipping an unset one.
 */
#include "title_lobby/intro/PanelSelectWeapon_Item.h"

void PanelSelectWeapon_Item::SetEable(bool enable) {
    if (objEnable) {
        objEnable->SetActive(enable);
    }
    if (objDisable) {
        objDisable->SetActive(!enable);
    }
}
