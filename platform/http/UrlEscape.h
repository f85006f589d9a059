#pragma once

#include <string>
#include <string_view>

namespace platform {

// The text as it may stand in a URL as one query value or path segment: the unreserved characters
// (letters, digits, "-", ".", "_" and "~") stay, every other byte of its UTF-8 becomes "%XX" with
// capital hexadecimal digits.
std::string EscapeDataString(std::string_view text);

}  // namespace platform
