#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Where the app keeps its data between runs: $CAMPZ_DATA_DIR when set, else $XDG_DATA_HOME/campz, else
// $HOME/.local/share/campz. An empty variable counts as unset; XDG_DATA_HOME and HOME count only when
// absolute (a relative one would move with the working folder).
class PersistentFolder {
public:
    // Looks up one environment variable; none when it is not set.
    using EnvironmentLookup = std::function<std::optional<std::string>(std::string_view name)>;

    // None when no rule applies (no usable variable at all).
    static std::optional<std::filesystem::path> Resolve(const EnvironmentLookup& lookup);
    // Resolve over the process environment.
    static std::optional<std::filesystem::path> FromProcessEnvironment();
    static std::optional<std::string> ProcessEnvironment(std::string_view name);
};

}  // namespace platform
