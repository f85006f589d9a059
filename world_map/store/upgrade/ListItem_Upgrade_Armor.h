#pragma once

#include <string>

#include "world_map/store/upgrade/ListItem_Upgrade.h"

// The improved battle suit, sold once: its own level line under myterm2, and the next-level text left
// alone.
class ListItem_Upgrade_Armor : public ListItem_Upgrade {
public:
    static constexpr const char* kNextOpen = "<sprite=1><color=#7BC5FFFF>";
    static constexpr const char* kNextClose = "</color>";
    static constexpr const char* kMaxMark = "<sprite=2>MAX";

    std::string myterm2 = UpgradeSpec::kArmor.toastTerm;

    ListItem_Upgrade_Armor() : ListItem_Upgrade(&UpgradeSpec::kArmor) {}

protected:
    void LevelLines(int32_t shown, bool atMaximum, const UpgradeSpec& spec) override;
};
