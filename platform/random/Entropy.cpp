/*
 * Fills a buffer from getrandom, which may deliver fewer bytes than asked, so the loop requests
 * the remainder until the span is empty.
 */
#include "platform/random/Entropy.h"

#include <sys/random.h>

#include <cerrno>

namespace platform {

bool Entropy::Fill(std::span<std::uint8_t> out) {
    while (!out.empty()) {
        const ssize_t got = ::getrandom(out.data(), out.size(), 0);
        if (got < 0) {
            // A signal interrupted the call before it delivered bytes; the same remainder is asked
            // for again.
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        out = out.subspan(static_cast<std::size_t>(got));
    }
    return true;
}

}  // namespace platform
