#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/events/ConcurrentEvent.h"
#include "platform/sdk/AdvertScript.h"

namespace platform {

namespace detail {
class AdvertSdkCore;
}

enum class AdvertFormat { Interstitial, Rewarded };

// An error the advertising SDK reports: a load that found no advert, a show that could not appear.
struct AdvertError {
    std::string message;
};

// What a rewarded advert grants once it has been watched.
struct AdvertReward {
    std::string type;
    std::int32_t amount = 0;
};

// What one showing of an advert earned, as its paid event reports it.
struct AdvertValue {
    std::int64_t valueMicros = 0;
    std::string currencyCode;
};

// One advert the advertising SDK loaded. Its holder shows it once and destroys it when done with it.
// Everything a show does is reported through the events, on the SDK's worker threads and one report a
// frame apart; a destroyed advert reports nothing more. Any thread may call it.
class Advert : public std::enable_shared_from_this<Advert> {
public:
    using RewardCallback = std::function<void(const AdvertReward&)>;
    static constexpr const char* kCannotShow = "the advert was already shown, has expired or was destroyed";

    Advert(std::shared_ptr<detail::AdvertSdkCore> core, std::uint64_t id, AdvertFormat format,
           std::string unitId);

    std::uint64_t id() const { return id_; }
    AdvertFormat format() const { return format_; }
    const std::string& unitId() const { return unitId_; }

    // True until the advert is shown, expires or is destroyed.
    bool CanShow() const;
    // Shows it full screen as its unit's next show script says; an advert that cannot be shown reports a
    // failure instead. A destroyed one does nothing.
    void Show();
    // The show of a rewarded advert: `onReward` is called, on a worker, when the reward is earned.
    void Show(RewardCallback onReward);
    // Releases it: it reports nothing more and drops its handlers.
    void Destroy();

    ConcurrentEvent<const AdvertValue&> paid;
    ConcurrentEvent<> impressionRecorded;
    ConcurrentEvent<> clicked;
    ConcurrentEvent<> fullScreenOpened;
    ConcurrentEvent<> fullScreenClosed;
    ConcurrentEvent<const AdvertError&> fullScreenFailed;

private:
    friend class detail::AdvertSdkCore;
    using Steps = std::shared_ptr<const std::vector<AdvertShowStep>>;

    bool destroyed() const;
    // Runs the step on a worker and asks for the next one a frame later.
    static void RunSteps(std::shared_ptr<Advert> self, Steps steps, std::size_t index,
                         RewardCallback onReward);
    void Perform(const AdvertShowStep& step, const RewardCallback& onReward);

    const std::shared_ptr<detail::AdvertSdkCore> core_;
    const std::uint64_t id_;
    const AdvertFormat format_;
    const std::string unitId_;
    // Guarded by the core's lock.
    bool shown_ = false;
    bool expired_ = false;
    bool destroyed_ = false;
};

}  // namespace platform
