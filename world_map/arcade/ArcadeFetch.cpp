/*
 * Stop retires the old fetch fully, its number, routine and token, before Start stores a new
 * handle over the last one.
 */
#include "world_map/arcade/ArcadeFetch.h"

#include <utility>

void ArcadeFetch::Stop(platform::Behaviour& owner) {
    ++number_;
    if (handle_) {
        owner.StopCoroutine(handle_);
        handle_ = {};
    }
    cancel_.Cancel();
    cancel_ = platform::CancellationSource::CreateLinked({owner.destroyCancellationToken()});
}

void ArcadeFetch::Start(platform::Behaviour& owner, platform::Routine routine) {
    handle_ = owner.StartCoroutine(std::move(routine));
}
