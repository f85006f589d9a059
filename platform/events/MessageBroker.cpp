/*
 * Holds the shared broker, built on the first call to Default.
 */
#include "platform/events/MessageBroker.h"

namespace platform {

MessageBroker& MessageBroker::Default() {
    static MessageBroker broker;
    return broker;
}

}  // namespace platform
