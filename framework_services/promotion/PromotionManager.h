#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "framework/ManagerRef.h"
#include "framework/base/SingletonMB.h"
#include "framework/interfaces/IPromotionManager.h"
#include "framework_services/promotion/IPromotionImpl.h"

namespace OrvaneLib {

// Promotion rewards granted by the host app, forwarded to the implementation of the running target on
// the child "Promotion": PromotionIOS on iOS, PromotionToss in the host app, PromotionAndroid elsewhere.
// Every outcome is a result record; before the start it is "NOT_INITIALIZED".
class PromotionManager final : public SingletonMB<PromotionManager>, public IPromotionManager {
public:
    static constexpr std::string_view kTypeName = "OrvaneLib.PromotionManager";
    static constexpr const char* kNotInitialized = "NOT_INITIALIZED";

    platform::Task<void> InitAsync();
    platform::Task<PromotionResult> GrantRewardAsync(std::string promotionCode, std::int32_t amount) override;

private:
    ManagerRef<IPromotionImpl> _impl;
};

}  // namespace OrvaneLib
