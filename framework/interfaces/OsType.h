#pragma once

#include <cstdint>
#include <string>

namespace OrvaneLib {

// The operating system the app runs on.
enum class OsType : std::int32_t { Unknown = 0, Android = 1, iOS = 2, Editor = 3 };

// The value's name ("Unknown", "Android", "iOS", "Editor"); a value the enumeration does not name is
// written as its number.
inline std::string OsTypeName(OsType value) {
    switch (value) {
        case OsType::Unknown:
            return "Unknown";
        case OsType::Android:
            return "Android";
        case OsType::iOS:
            return "iOS";
        case OsType::Editor:
            return "Editor";
    }
    return std::to_string(static_cast<std::int32_t>(value));
}

}  // namespace OrvaneLib
