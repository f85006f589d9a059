#pragma once

#include <string_view>

#include "framework_services/promotion/UnsupportedPromotion.h"

namespace OrvaneLib {

// The Android build has no host app to grant promotions: every grant answers "NOT_SUPPORTED".
class PromotionAndroid final : public UnsupportedPromotion {
public:
    static constexpr std::string_view kTypeName = "OrvaneLib.PromotionAndroid";
};

}  // namespace OrvaneLib
