#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/BoundedLog.h"
#include "platform/sdk/Advert.h"
#include "platform/sdk/AdvertScript.h"

namespace platform {

class MainThreadQueue;
class ThreadPool;

// One call the advertising SDK received.
struct AdvertSdkCall {
    enum class Kind { Initialize, Load, CanShow, Show, Destroy };

    Kind kind;
    AdvertFormat format = AdvertFormat::Interstitial;
    std::string unitId;
    std::uint64_t advertId = 0;  // the advert's id for its own calls; 0 otherwise
};

namespace detail {

// What the advertising SDK and the adverts it handed out share: the scripts, the record of calls and
// the threads it reports on. One lock guards it and every advert's flags, as the SDK may be called
// from any thread. It lives as long as its last advert; its threads are the engine's, so no advert
// may be shown after the engine has gone.
class AdvertSdkCore : public std::enable_shared_from_this<AdvertSdkCore> {
public:
    static constexpr const char* kNoAdvert = "no advert is available for this ad unit";

    AdvertSdkCore(ThreadPool& pool, std::shared_ptr<MainThreadQueue> mainQueue)
        : pool_(pool), mainQueue_(std::move(mainQueue)) {}

    std::mutex& mutex() const { return mutex_; }

    // With the lock held.
    void Record(AdvertSdkCall call) { calls_.Add(std::move(call)); }
    AdvertLoadScript NextLoad(const std::string& unitId);
    AdvertShowScript NextShow(const std::string& unitId);
    std::shared_ptr<Advert> Make(AdvertFormat format, const std::string& unitId);
    void Expire(const std::string& unitId);
    void Hold(std::function<void()> unanswered) { unanswered_.push_back(std::move(unanswered)); }

    void AddLoad(const std::string& unitId, AdvertLoadScript script) {
        loadScripts_[unitId].push_back(std::move(script));
    }
    void AddShow(const std::string& unitId, AdvertShowScript script) {
        showScripts_[unitId].push_back(std::move(script));
    }
    const BoundedLog<AdvertSdkCall>& calls() const { return calls_; }
    const std::vector<std::uint64_t>& made() const { return made_; }

    // Without the lock: runs the work on a worker thread, or in the next frame on the main thread.
    void OnWorker(std::function<void()> work);
    void NextFrame(std::function<void()> work);
    // Runs the work on a worker once the next frame has begun: how the SDK answers, so an answer never
    // reaches its caller before the call has returned and the frame has ended.
    void Later(std::function<void()> work);

private:
    mutable std::mutex mutex_;
    ThreadPool& pool_;
    std::shared_ptr<MainThreadQueue> mainQueue_;
    BoundedLog<AdvertSdkCall> calls_;
    std::map<std::string, std::deque<AdvertLoadScript>> loadScripts_;
    std::map<std::string, std::deque<AdvertShowScript>> showScripts_;
    std::uint64_t nextId_ = 0;
    std::vector<std::uint64_t> made_;
    std::vector<std::weak_ptr<Advert>> adverts_;
    // The loads scripted never to answer keep their callbacks here.
    std::vector<std::function<void()>> unanswered_;
};

}  // namespace detail

}  // namespace platform
