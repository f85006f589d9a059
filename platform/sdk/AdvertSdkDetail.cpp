/*
 * Plays back scripted answers unit by unit, hands out adverts and passes work between the main
 * thread and the workers. Each unit id has its own queues of load and show scripts, used front
 * first, and a unit with nothing queued gets a fixed answer. The script and advert functions run
 * with the lock held, the threading ones without it.
 */
#include "platform/sdk/AdvertSdkDetail.h"

#include <utility>

#include "platform/tasks/MainThreadQueue.h"
#include "platform/tasks/ThreadPool.h"

namespace platform::detail {

AdvertLoadScript AdvertSdkCore::NextLoad(const std::string& unitId) {
    auto it = loadScripts_.find(unitId);
    if (it == loadScripts_.end() || it->second.empty()) {
        return AdvertLoadScript::Fails(kNoAdvert);
    }
    AdvertLoadScript next = std::move(it->second.front());
    it->second.pop_front();
    return next;
}

AdvertShowScript AdvertSdkCore::NextShow(const std::string& unitId) {
    auto it = showScripts_.find(unitId);
    if (it == showScripts_.end() || it->second.empty()) {
        return AdvertShowScript::Watched();
    }
    AdvertShowScript next = std::move(it->second.front());
    it->second.pop_front();
    return next;
}

std::shared_ptr<Advert> AdvertSdkCore::Make(AdvertFormat format, const std::string& unitId) {
    // Ids start at 1, as 0 in a recorded call means no advert.
    auto advert = std::make_shared<Advert>(shared_from_this(), ++nextId_, format, unitId);
    made_.push_back(advert->id());
    // Dropping released adverts here keeps the list from growing with every advert ever made.
    std::erase_if(adverts_, [](const std::weak_ptr<Advert>& weak) { return weak.expired(); });
    adverts_.push_back(advert);
    return advert;
}

void AdvertSdkCore::Expire(const std::string& unitId) {
    for (const std::weak_ptr<Advert>& weak : adverts_) {
        if (const std::shared_ptr<Advert> advert = weak.lock(); advert && advert->unitId() == unitId) {
            advert->expired_ = true;
        }
    }
}

void AdvertSdkCore::OnWorker(std::function<void()> work) {
    pool_.Submit(std::move(work));
}

void AdvertSdkCore::NextFrame(std::function<void()> work) {
    mainQueue_->Post(std::move(work));
}

void AdvertSdkCore::Later(std::function<void()> work) {
    // Two hops, main queue then pool; the captured self keeps the core alive in between.
    NextFrame(
        [self = shared_from_this(), work = std::move(work)]() mutable { self->OnWorker(std::move(work)); });
}

}  // namespace platform::detail
