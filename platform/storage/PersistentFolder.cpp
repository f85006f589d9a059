/*
 * Works out the data folder from environment variables, reached through a lookup function so that
 * the order of the rules can be run against made-up values. The disk is not consulted: the folder
 * returned may not exist yet.
 */
#include "platform/storage/PersistentFolder.h"

#include <cstdlib>

namespace platform {

namespace fs = std::filesystem;

namespace {

std::optional<fs::path> NonEmpty(const PersistentFolder::EnvironmentLookup& lookup, std::string_view name) {
    auto value = lookup(name);
    if (!value || value->empty()) {
        return std::nullopt;
    }
    return fs::path(*value);
}

std::optional<fs::path> Absolute(const PersistentFolder::EnvironmentLookup& lookup, std::string_view name) {
    auto value = NonEmpty(lookup, name);
    if (!value || !value->is_absolute()) {
        return std::nullopt;
    }
    return value;
}

}  // namespace

std::optional<fs::path> PersistentFolder::Resolve(const EnvironmentLookup& lookup) {
    // Taken as it stands: a relative path is accepted here, and no "campz" is appended as in the
    // rules below.
    if (auto own = NonEmpty(lookup, "CAMPZ_DATA_DIR")) {
        return own;
    }
    if (auto dataHome = Absolute(lookup, "XDG_DATA_HOME")) {
        return *dataHome / "campz";
    }
    if (auto home = Absolute(lookup, "HOME")) {
        return *home / ".local" / "share" / "campz";
    }
    return std::nullopt;
}

std::optional<fs::path> PersistentFolder::FromProcessEnvironment() {
    return Resolve(ProcessEnvironment);
}

std::optional<std::string> PersistentFolder::ProcessEnvironment(std::string_view name) {
    // getenv needs a terminating NUL, which a string_view does not promise.
    const std::string key(name);
    const char* value = std::getenv(key.c_str());
    if (value == nullptr) {
        return std::nullopt;
    }
    // Copied at once, since a later change to the environment may overwrite the text getenv points
    // to.
    return std::string(value);
}

}  // namespace platform
