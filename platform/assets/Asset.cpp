/*
 * Derives an asset's name from its path by text alone.
 */
#include "platform/assets/Asset.h"

namespace platform {

std::string Asset::NameOf(std::string_view path) {
    const std::size_t slash = path.find_last_of('/');
    std::string_view last = slash == std::string_view::npos ? path : path.substr(slash + 1);
    // Only the last extension goes, and a leading dot stays: "a/b.tar.gz" gives "b.tar", "a/.cfg"
    // gives ".cfg".
    if (const std::size_t dot = last.rfind('.'); dot != std::string_view::npos && dot > 0) {
        last = last.substr(0, dot);
    }
    return std::string(last);
}

}  // namespace platform
