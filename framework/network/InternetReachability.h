#pragma once

#include "platform/Engine.h"

namespace OrvaneLib {

// True when the platform reports that the internet is not reachable.
inline bool InternetUnreachable() {
    return platform::Engine::Current().application().internetReachability() ==
           platform::NetworkReachability::NotReachable;
}

}  // namespace OrvaneLib
