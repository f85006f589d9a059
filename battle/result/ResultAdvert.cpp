/*
 * Gives the result panels their common advert and gift steps as static helpers that keep no state
 * of their own. The two asynchronous ones outlive a single frame, so they guard against what may
 * be destroyed meanwhile: the warning through a Ref, the calling panel through its cancellation
 * token.
 */
#include "battle/result/ResultAdvert.h"

#include "battle/result/TimedGift.h"
#include "game_state/ads/ADManager.h"
#include "game_state/resources/ResourcePool.h"
#include "platform/Engine.h"
#include "platform/device/Application.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Object.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Transform.h"
#include "platform/tasks/Wait.h"
#include "platform/ui/Image.h"
#include "platform/ui/LocalizedText.h"

bool ResultAdvert::Reachable() {
    return platform::Engine::Current().application().internetReachability() !=
           platform::NetworkReachability::NotReachable;
}

platform::Routine ResultAdvert::ShowNetworkWarning(platform::GameObject& parent, bool realTime) {
    platform::GameObject* warning = ResourcePool::Instantiate(kWarningPanel, parent);
    if (warning == nullptr) {
        co_return;
    }
    warning->transform().localPosition(platform::Vector3{});
    // The parent may take the warning down during the wait, so it is looked up again before being
    // destroyed.
    const platform::Ref<platform::GameObject> shown(*warning);
    // Game time stands still while a battle is frozen, and a wait on it would leave the warning
    // up.
    if (realTime) {
        co_await platform::WaitForSecondsRealtime(kWarningSeconds);
    } else {
        co_await platform::WaitForSeconds(kWarningSeconds);
    }
    if (platform::GameObject* live = shown.get()) {
        platform::Object::Destroy(*live);
    }
}

platform::Task<std::optional<bool>> ResultAdvert::ShowRewarded(platform::CancellationToken destroyed) {
    ADManager* ads = ADManager::Instance();
    if (ads == nullptr) {
        co_return std::nullopt;
    }
    const platform::Task<bool> showing = ads->ShowRewardedAsync();
    // Waits on a condition instead of on the task itself, so that the token can end the wait while
    // the advert is still showing.
    platform::WaitAwaiter shown = platform::WaitUntil([showing] { return showing.IsCompleted(); }, destroyed);
    co_await shown;
    // Must come before Result: after a cancelled wait the advert may not have finished.
    if (destroyed.IsCancellationRequested()) {
        co_return std::nullopt;
    }
    co_return showing.Result();
}

void ResultAdvert::ShowGift(int32_t index, platform::LocalizedText* label, platform::Image* image,
                            const std::vector<std::string>& sprites) {
    if (index < 0 || index >= static_cast<int32_t>(TimedGift::Rows().size())) {
        return;
    }
    const TimedGift::Row& row = TimedGift::Rows()[static_cast<std::size_t>(index)];
    if (label != nullptr) {
        label->term(std::string(row.labelTerm));
        label->SetParameterValue("count", std::string(row.labelCount));
    }
    // A picture list shorter than the gift table leaves the old picture, while the label is
    // already set.
    if (image != nullptr && static_cast<std::size_t>(index) < sprites.size()) {
        image->sprite(sprites[static_cast<std::size_t>(index)]);
    }
}
