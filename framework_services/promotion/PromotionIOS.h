#pragma once

#include <string_view>

#include "framework_services/promotion/UnsupportedPromotion.h"

namespace OrvaneLib {

// The iOS build has no host app to grant promotions either: every grant answers "NOT_SUPPORTED".
class PromotionIOS final : public UnsupportedPromotion {
public:
    static constexpr std::string_view kTypeName = "OrvaneLib.PromotionIOS";
};

}  // namespace OrvaneLib
