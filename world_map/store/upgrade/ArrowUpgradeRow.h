#pragma once

#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Text.h"
#include "world_map/sortie/SortieUi.h"
#include "world_map/store/upgrade/ListItem_Upgrade.h"

// A row whose layout also shows an arrow and the next value, both hidden at the maximum.
class ArrowUpgradeRow : public ListItem_Upgrade {
public:
    platform::Ref<platform::GameObject> objArrow;
    platform::Ref<platform::Text> textNextValue;

protected:
    explicit ArrowUpgradeRow(const UpgradeSpec* spec) : ListItem_Upgrade(spec) {}

    void AfterValue(bool atMaximum) override {
        SortieUi::Show(objArrow, !atMaximum);
        if (platform::Text* next = textNextValue.get()) {
            next->gameObject().SetActive(!atMaximum);
        }
    }
};
