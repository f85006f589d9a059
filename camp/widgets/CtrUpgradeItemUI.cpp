/*
 * Turns a material's id into an index into spriteItems and shows that picture, keeping the present
 * one when the list is too short.
 */
#include "camp/widgets/CtrUpgradeItemUI.h"

namespace {

constexpr int32_t kFirstBattleItem = 201;
constexpr int32_t kLastBattleItem = 208;
constexpr int32_t kFirstBattleItemPicture = 3;

}  // namespace

int32_t CtrUpgradeItemUI::PictureOf(int32_t id) {
    if (id >= kFirstBattleItem && id <= kLastBattleItem) {
        // 201 gives 201 - 201 + 3 = 3 and 208 gives 10, so spriteItems needs eleven entries to
        // serve the whole range.
        return id - kFirstBattleItem + kFirstBattleItemPicture;
    }
    switch (id) {
        case 402:
            return 1;
        case 403:
            return 2;
        default:
            return 0;
    }
}

void CtrUpgradeItemUI::SetItem(int32_t id) {
    const auto picture = static_cast<std::size_t>(PictureOf(id));
    platform::Image* icon = imgItem.get();
    if (icon != nullptr && picture < spriteItems.size()) {
        icon->sprite(spriteItems[picture].name);
    }
}
