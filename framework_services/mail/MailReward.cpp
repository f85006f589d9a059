#include "framework_services/mail/MailReward.h"

#include <string>

namespace OrvaneLib {

MailReward::MailReward(const RewardDto& dto)
    : itemId_(dto.game_item_idx), amount_(dto.amount), isPackage_(IsPackageIndex(dto.game_item_idx)) {}

bool MailReward::IsPackageIndex(std::int32_t itemIndex) {
    // The first three characters read back as 131 only when they are "131": decimal text has no leading
    // zeros, and a minus sign makes any prefix negative.
    const std::string text = std::to_string(itemIndex);
    return text.size() >= 3 && text.compare(0, 3, "131") == 0;
}

}  // namespace OrvaneLib
