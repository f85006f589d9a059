/*
 * Starts the implementation that fits the build target and forwards each grant to it, answering a
 * grant that comes too early with a failed result instead of an error.
 */
#include "framework_services/promotion/PromotionManager.h"

#include <utility>

#include "framework_services/ServiceImpl.h"
#include "framework_services/promotion/PromotionAndroid.h"
#include "framework_services/promotion/PromotionIOS.h"
#include "framework_services/promotion/PromotionToss.h"

namespace OrvaneLib {

platform::Task<void> PromotionManager::InitAsync() {
    return StartServiceImplOfTarget<PromotionAndroid, PromotionIOS, PromotionToss>(*this, "Promotion", _impl);
}

platform::Task<IPromotionManager::PromotionResult> PromotionManager::GrantRewardAsync(
    std::string promotionCode, std::int32_t amount) {
    // Null until InitAsync has put an implementation in place.
    IPromotionImpl* impl = _impl.get();
    return impl != nullptr
               ? impl->GrantRewardAsync(std::move(promotionCode), amount)
               : platform::Task<PromotionResult>::FromResult(PromotionResult::Failed(kNotInitialized));
}

}  // namespace OrvaneLib
