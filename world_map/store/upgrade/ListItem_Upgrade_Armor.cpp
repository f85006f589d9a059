/*
 * Puts current and next level into one text: level 0 reads the term, Lv.0 and a coloured Lv.1,
 * while the maximum ends in the MAX mark.
 */
#include "world_map/store/upgrade/ListItem_Upgrade_Armor.h"

#include "platform/ui/Localization.h"

void ListItem_Upgrade_Armor::LevelLines(int32_t shown, bool atMaximum, const UpgradeSpec& /*spec*/) {
    Write(textLevel, LevelText(shown));
    const std::string head = platform::Localization::Current().Translate(myterm2) + " " + LevelText(shown);
    Write(textCurrentLevel,
          atMaximum ? head + kMaxMark : head + kNextOpen + LevelText(shown + 1) + kNextClose);
}
