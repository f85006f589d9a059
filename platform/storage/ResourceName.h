#pragma once

#include <string_view>

namespace platform {

// The name of a resource: the last part of its path ("Sounds/common_btn_in" → "common_btn_in").
inline std::string_view ResourceBaseName(std::string_view path) {
    const auto slash = path.rfind('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

}  // namespace platform
