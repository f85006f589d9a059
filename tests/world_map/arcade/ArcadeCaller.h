#pragma once

#include <utility>

#include "platform/scene/Behaviour.h"
#include "platform/scene/Routine.h"
#include "world_map/arcade/ArcadeAnswer.h"

namespace campz::test {

// A screen that awaits one arcade request in its own routine, under its own destroy token.
class ArcadeCaller : public platform::Behaviour {
public:
    template <class Send>
    void Start(Send send) {
        done = false;
        StartCoroutine(Await(send(destroyCancellationToken(), &answer)));
    }

    ArcadeAnswer answer;
    bool done = false;

private:
    platform::Routine Await(platform::Routine request) {
        co_await std::move(request);
        done = true;
    }
};

}  // namespace campz::test
